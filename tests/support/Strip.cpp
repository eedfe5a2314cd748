// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip fixture.

#include "Strip.h"

#include "Files.h"
#include "Settings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace orv::test {

// Runs a real clock window against a settings file in a temporary folder. The file is written
// here, before Start() builds the form; Env() hands the form the fakes, and End() shuts it down
// and frees it. Tests steer it by changing the fakes or sending events, and the lookups
// dereference Form, so they need Start() first.
Strip::Strip(const QString& ini) : Path(Dir.filePath(QString::fromLatin1(SettingsFileName))) {
    if (!ini.isEmpty())
        WriteBytes(Path, ini.toStdString());
}

Strip::~Strip() {
    End();
}

// Leaves Form null, so the destructor's call does nothing after a test has ended the strip itself.
void Strip::End() {
    if (Form)
        Form->Shutdown();
    Form.reset();
}

// The form gets raw pointers into this object and a callback holding `this`, so the strip must
// outlive it and stay where it is.
ClockFormEnv Strip::Env() {
    ClockFormEnv env;
    env.Clock = &Clock;
    env.Resources = &Figures;
    env.SettingsPath = Path;
    env.Choosers = &Choosers;
    env.ShowMessage = [this](const QString& m) { Messages << m; };
    return env;
}

TClockForm& Strip::Start() {
    Form = std::make_unique<TClockForm>(Env());
    Form->show();
    return *Form;
}

QLabel* Strip::Label() const {
    return Form->findChild<QLabel*>(QStringLiteral("ClockLabel"));
}
QTimer* Strip::Timer() const {
    return Form->findChild<QTimer*>(QStringLiteral("Timer1"));
}
QMenu* Strip::Menu() const {
    return Form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
}
void Strip::Trigger(const char* action) const {
    Form->findChild<QAction*>(QLatin1String(action))->trigger();
}

void Strip::Mouse(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers) const {
    QLabel* label = Label();
    QMouseEvent event(type, label->mapFromGlobal(QPointF(global)), QPointF(global), button, held,
                      modifiers);
    QApplication::sendEvent(label, &event);
}

std::string Strip::File() const {
    return ReadBytes(Path);
}

QStringList Strip::SavedLines() const {
    QStringList lines;
    // Trimming also drops the "\r" of a CRLF ending; a final newline leaves an empty last entry.
    for (const QString& line : QString::fromStdString(File()).split(QLatin1Char('\n')))
        lines << line.trimmed();
    return lines;
}

ClockState Strip::Saved() const {
    return LoadSettings(Path);
}

} // namespace orv::test
