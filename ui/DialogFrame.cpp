// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The dialogs' shared frame, clickable panel and palette setter.

#include "DialogFrame.h"

#include "Desktop.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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

void ClickPanel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Taken, so that Enter presses this panel and not the dialog's OK.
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
