// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The dialogs' shared frame, clickable panel and palette setter.

#include "DialogFrame.h"

#include "Desktop.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace orv {

void SetDialogFrame(QDialog& dialog, Desktop& desktop) {
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    desktop.MakeStripDialog(dialog);
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

namespace {

// Return, or Enter on the keypad, with no other modifier held.
bool IsEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Presses the dialog's default button for Enter on any of its controls but
// a push button, which presses itself. Seen before the control, since some
// platform themes make Enter toggle a check box.
class EnterPressesDefault final : public QObject {
public:
    EnterPressesDefault(QDialog& dialog, QAbstractButton& button)
        : QObject(&dialog), dialog_(dialog), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent*>(event)))
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->window() != &dialog_ || qobject_cast<QPushButton*>(control))
            return false;
        event->accept();
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && button_.isEnabled() &&
            button_.isVisible())
            button_.click();
        return true;
    }

private:
    QDialog& dialog_;
    QAbstractButton& button_;
};

} // namespace

void EnterPresses(QDialog& dialog, QAbstractButton& button) {
    auto* filter = new EnterPressesDefault(dialog, button);
    for (QWidget* control : dialog.findChildren<QWidget*>())
        if (!qobject_cast<QPushButton*>(control))
            control->installEventFilter(filter);
}

void ClickPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        Press();
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    if (!text().isEmpty()) {
        // QLabel pins a caption wider than itself to the left edge; a line as
        // wide as the text, centred on the panel, is cut evenly on both sides.
        QRect line(0, 0, std::max(room.width(), fontMetrics().horizontalAdvance(text())),
                   room.height());
        line.moveCenter(room.center());
        painter.setClipRect(room);
        style()->drawItemText(&painter, line, int(alignment()) | Qt::TextSingleLine, palette(),
                              isEnabled(), text(), foregroundRole());
        painter.setClipping(false);
    }
    if (!hasFocus())
        return;
    // A dotted inverted outline reads on any background colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(room.adjusted(2, 2, -3, -3));
}

} // namespace orv
