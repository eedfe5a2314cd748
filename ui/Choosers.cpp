// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The standard font and colour choosers behind the seam.

#include "Choosers.h"

#include "Desktop.h"
#include "FontChooser.h"
#include "QtValues.h"

#include <QColorDialog>

namespace orv {

std::optional<FontDesc> StandardChoosers::ChooseFont(QWidget* parent, const FontDesc& initial) {
    return FontChooser::Choose(parent, initial, desktop_);
}

std::optional<Color> StandardChoosers::ChooseColor(QWidget* parent, Color initial) {
    QColorDialog chooser(ToQColor(initial), parent);
    desktop_.MakeStripDialog(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(chooser.selectedColor());
}

} // namespace orv
