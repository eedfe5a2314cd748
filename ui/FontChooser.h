// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Our font chooser: face, style, size (6 to 72 points only), underline,
// strike-out and one of the 16 basic text colours, with a sample.
// QFontDialog offers neither a text colour nor a size range.

#include "ClockState.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class FontChooser;
}

namespace orv {

class Desktop;

inline constexpr int MinFontSize = 6;
inline constexpr int MaxFontSize = 72;

class FontChooser : public QDialog {
    Q_OBJECT

public:
    FontChooser(const FontDesc& initial, Desktop& desktop, QWidget* parent = nullptr);
    ~FontChooser() override;

    // Runs the chooser modally; empty when the user cancelled.
    static std::optional<FontDesc> Choose(QWidget* parent, const FontDesc& initial,
                                          Desktop& desktop);

    // The font as the controls show it now.
    FontDesc Selected() const;
    bool SizeAcceptable() const;

    void accept() override; // refuses a size outside 6..72

private:
    void UpdateState();

    std::unique_ptr<Ui::FontChooser> ui_;
    FontDesc initial_;
    bool faceTouched_ = false;
    int lastGoodSize_;
};

} // namespace orv
