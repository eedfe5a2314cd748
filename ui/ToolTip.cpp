// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's tool tip and its showing.

#include "ToolTip.h"

#include "Guard.h"

#include <QCoreApplication>
#include <QDate>
#include <QHelpEvent>
#include <QLocale>
#include <QTime>
#include <QToolTip>
#include <QWidget>

namespace orv {
namespace {

// The locale's long time format less the time zone ("t"), which the clock
// knows nothing of; quoted text stays as it is.
QString WithoutZone(const QString& format) {
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // Both quote marks are kept, so QLocale still reads the text between them as literal.
        // "h:mm:ss AP t" loses its t here, and simplified() then trims the space left at the end.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    return kept.simplified();
}

} // namespace

QString StripToolTip(const LocalDateTime& moment, const QLocale& locale,
                     const std::optional<FreeFigures>& figures) {
    const QDate date(moment.Year, moment.Month, moment.Day);
    const QTime time(moment.Hour, moment.Minute, moment.Second);
    QString tip = locale.toString(date, QLocale::LongFormat) + u' ' +
                  locale.toString(time, WithoutZone(locale.timeFormat(QLocale::LongFormat)));
    if (figures) {
        // Only %1 is replaced; the percent sign after it stays, so a User of 42 reads "U: 42% free
        // memory".
        tip += u'\n' + QCoreApplication::translate("orv::StripToolTip", "U: %1% free memory")
                           .arg(locale.toString(figures->User));
        tip +=
            u'\n' + QCoreApplication::translate("orv::StripToolTip", "G: %1% idle processor time")
                        .arg(locale.toString(figures->Gdi));
    }
    return tip;
}

ToolTipOnDemand::ToolTipOnDemand(QWidget& widget, std::function<QString()> compose)
    : QObject(&widget), widget_(widget), compose_(std::move(compose)) {
    // Qt reads this attribute from the window, not the child, so the widget must already sit in
    // its final window.
    widget.window()->setAttribute(Qt::WA_AlwaysShowToolTips);
    widget.installEventFilter(this);
}

bool ToolTipOnDemand::eventFilter(QObject*, QEvent* event) {
    // False lets every other event go on to the widget; true below keeps it from handling the tip
    // itself.
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto& help = static_cast<const QHelpEvent&>(*event);
    Guarded([&] { Show(help.globalPos()); });
    return true;
}

void ToolTipOnDemand::Follow() {
    // QToolTip is shared by the whole application, so matching the text tells our tip from another
    // widget's.
    if (!shown_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shown_)
        Show(at_);
}

void ToolTipOnDemand::Show(QPoint at) {
    // Follow reuses this position, so a recomposed tip stays put when the mouse has moved.
    at_ = at;
    shown_ = compose_();
    QToolTip::showText(at, shown_, &widget_);
}

} // namespace orv
