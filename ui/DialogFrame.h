// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// What the program's dialogs share: the fixed, application-modal dialog
// frame, the clickable panel of the preferences dialog, and the setter for
// one colour of a widget's palette.

#include <QLabel>
#include <QPalette>

class QAbstractButton;
class QDialog;

namespace orv {

class Desktop;

// A fixed dialog frame with the close box as its only button; application-modal,
// and a dialog of the strip on the desktop (see Desktop::MakeStripDialog).
void SetDialogFrame(QDialog& dialog, Desktop& desktop);

// Enter and the keypad's Enter press `button` from every control of `dialog`
// made so far, whatever the platform theme makes of Enter; a focused push
// button is pressed itself.
void EnterPresses(QDialog& dialog, QAbstractButton& button);

// Sets one role in every colour group of the widget's own palette.
void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// A panel that reports a left click released inside it, and Space while it
// has the keyboard focus, which it shows (Enter is the dialog's). Clicks never reach the
// panel beneath it. Its caption stays centred even where it is wider than
// the panel.
class ClickPanel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // As a click: what a screen reader's press action does.
    void Press() { emit clicked(); }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace orv
