// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The strip's tool tip: the full date and time in the user's locale and,
// with the figures on, what they are. Composed when it is to be shown, never
// by a tick.

#include "ClockText.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QLocale;
class QWidget;

namespace orv {

// "Saturday, March 15, 1997 2:05:09 PM" in `locale`, day and month names
// spelled out, the time without its zone; with `figures`, a line for each
// saying what it is, in the user's language.
QString StripToolTip(const LocalDateTime& moment, const QLocale& locale,
                     const std::optional<FreeFigures>& figures);

// Shows what `compose` gives as the tool tip of `widget` when the mouse
// rests on it, whether or not its window is active (the strip never is).
class ToolTipOnDemand final : public QObject {
public:
    ToolTipOnDemand(QWidget& widget, std::function<QString()> compose);

    // While our tip shows, composes it anew; call on each tick. Costs a
    // test and nothing else when it does not show.
    void Follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QPoint at);

    QWidget& widget_;
    std::function<QString()> compose_;
    QString shown_; // the text of our tip, empty before it first shows
    QPoint at_;
};

} // namespace orv
