// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// A clock window reading and writing OrvTimer.ini in a folder of its own,
// with a fixed clock, fixed figures and answered choosers; the error
// handler's messages are collected instead of shown.

#include "Clock.h"
#include "Fakes.h"
#include "StandInChoosers.h"

#include <QEvent>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QLabel;
class QMenu;
class QTimer;

namespace orv::test {

struct Strip {
    QTemporaryDir Dir;
    QString Path;
    FixedClock Clock;
    FixedFigures Figures;
    StandInChoosers Choosers;
    QStringList Messages;
    std::unique_ptr<TClockForm> Form;

    // `ini`, when given, is the settings file the strip starts with.
    explicit Strip(const QString& ini = {});
    ~Strip();

    TClockForm& Start(); // creates and shows the window
    // Ends it as the program does: the last save, then the window goes.
    void End();
    ClockFormEnv Env();

    QLabel* Label() const;
    QTimer* Timer() const;
    QMenu* Menu() const;
    void Trigger(const char* action) const;
    // A mouse event for the label, at a point on the screen.
    void Mouse(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    std::string File() const;       // the settings file's bytes
    QStringList SavedLines() const; // its lines, trimmed
    ClockState Saved() const;       // what a fresh load of it gives
};

} // namespace orv::test
