// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The dialogs' OK and Cancel buttons: our own green check mark and red cross,
// drawn 2 px from the button's left edge, with the caption centred in the
// room between the glyph and the right edge.

#include <QIcon>
#include <QPushButton>

namespace orv {

enum class ButtonKind { Ok, Cancel };

// The kind's glyph, drawn for 1x and 2x screens.
QIcon ButtonGlyph(ButtonKind kind);

class GlyphButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    static constexpr int Margin = 2; // from the left edge to the glyph

    // Shows the kind's glyph; an OK button is also the default button.
    void SetKind(ButtonKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orv
