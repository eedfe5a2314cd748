#pragma once
// The clock window: a borderless strip whose only content is ClockLabel.

#include "ClockState.h"
#include "ClockText.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;
class QAction;
class QTimer;

// What the window reads from the machine; tests replace each part.
struct ClockFormEnv {
    const orv::ClockSource* Clock = nullptr;   // null: the system clock
    orv::ResourceSource* Resources = nullptr;  // null: /proc
    orv::Separators Separators{};              // read once at start by main
    QString SettingsPath;                      // empty: beside the executable
};

class TClockForm : public QWidget {
    Q_OBJECT

public:
    explicit TClockForm(ClockFormEnv env = {}, QWidget* parent = nullptr);
    ~TClockForm() override; // runs FormDestroy (the last save)

    // --- the clock state, read and written by the preferences dialog ---
    orv::ClockFields& Fields() { return fields_; }
    const orv::ClockFields& Fields() const { return fields_; }
    bool StayOnTop() const;          // form style
    void SetStayOnTop(bool on);      // re-creates the native window when it changes
    orv::Color LabelColor() const;   // ClockLabel background
    void SetLabelColor(orv::Color c);
    orv::FontDesc LabelFont() const; // ClockLabel font, text colour included
    void SetLabelFont(const orv::FontDesc& font);
    QLabel* ClockLabel() const { return clockLabel_; }

    void SaveSettings();     // raises orv::SettingsWriteError when refused
    void FitWindowToText();
    QString SettingsPath() const;

    // ... the rest is private to the window's implementation.
    // (handlers: FormCreate, FormDestroy, FormKeyDown, Timer1Timer, Exit1Click,
    //  About1Click, Preference1Click, ShowAppException, BeginMove, EndMove,
    //  SwapLabelColors, ClockLabelMouseDown/Move/Up, LoadSettings, ComposeClockText)

private:
    orv::ClockFields fields_;
    QLabel* clockLabel_ = nullptr;
};

// The one clock window while it exists.
extern QPointer<TClockForm> ClockForm;
