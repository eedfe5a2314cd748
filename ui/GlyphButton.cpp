// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Push buttons with our own check-mark and cross glyphs.

#include "GlyphButton.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv {
namespace {

constexpr int GlyphSide = 16;

// Outlines on a 16 x 16 grid. The corners sit on pixel centres and the
// strokes run at 45 degrees, so at 1x every edge pixel is either in or out.
const QPolygonF
    CheckMark({{1.5, 7.5}, {3.5, 5.5}, {6.5, 8.5}, {12.5, 2.5}, {14.5, 4.5}, {6.5, 12.5}});
const QPolygonF Cross({{2.5, 4.5},
                       {4.5, 2.5},
                       {8, 6},
                       {11.5, 2.5},
                       {13.5, 4.5},
                       {10, 8},
                       {13.5, 11.5},
                       {11.5, 13.5},
                       {8, 10},
                       {4.5, 13.5},
                       {2.5, 11.5},
                       {6, 8}});

QPixmap DrawGlyph(ButtonKind kind, int scale) {
    QPixmap pixmap(GlyphSide * scale, GlyphSide * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(scale, scale);
    // At 1x smoothing would only blur the staircase; at 2x it rounds it off.
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    painter.setPen(Qt::NoPen);
    if (kind == ButtonKind::Ok) {
        painter.setBrush(QColor(0, 128, 0));
        painter.drawPolygon(CheckMark);
    } else {
        painter.setBrush(QColor(192, 0, 0));
        painter.drawPolygon(Cross);
    }
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace

QIcon ButtonGlyph(ButtonKind kind) {
    QIcon icon;
    icon.addPixmap(DrawGlyph(kind, 1));
    icon.addPixmap(DrawGlyph(kind, 2));
    return icon;
}

void GlyphButton::SetKind(ButtonKind kind) {
    setIcon(ButtonGlyph(kind));
    setIconSize(QSize(GlyphSide, GlyphSide));
    if (kind == ButtonKind::Ok)
        setDefault(true);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QIcon glyph = option.icon;
    // The style draws the button and its focus frame; glyph and caption are ours.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QPoint shift;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    const QSize side = iconSize();
    const QRect glyphRect =
        QRect(QPoint(Margin, (height() - side.height()) / 2), side).translated(shift);
    glyph.paint(&painter, glyphRect, Qt::AlignCenter,
                isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect room = QRect(QPoint(glyphRect.right() + 1, shift.y()),
                             QPoint(width() - 1 + shift.x(), height() - 1 + shift.y()));
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         caption, QPalette::ButtonText);
}

} // namespace orv
