// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The standard font and colour choosers behind the seam.

#include "Choosers.h"

#include "Desktop.h"
#include "FontChooser.h"
#include "QtValues.h"

#include <QColorDialog>

namespace orv {

namespace {

// The dialog that opened a chooser has the focus back when it closes, on
// the control it had (Qt keeps that per window).
struct FocusBack {
    QWidget* parent;
    Desktop& desktop;
    ~FocusBack() {
        if (parent)
            desktop.GiveFocus(*parent->window());
    }
};

} // namespace

std::optional<FontDesc> StandardChoosers::ChooseFont(QWidget* parent, const FontDesc& initial) {
    const FocusBack back{parent, desktop_};
    return FontChooser::Choose(parent, initial, desktop_);
}

std::optional<Color> StandardChoosers::ChooseColor(QWidget* parent, Color initial) {
    const FocusBack back{parent, desktop_};
    QColorDialog chooser(ToQColor(initial), parent);
    desktop_.MakeStripDialog(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(chooser.selectedColor());
}

} // namespace orv
