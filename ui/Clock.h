// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The clock window: a borderless strip whose only content is ClockLabel.

#include "ClockLabel.h"
#include "ClockState.h"
#include "ClockText.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QScreen;
class QMenu;
class QTimer;
class QMouseEvent;

namespace Ui {
class TClockForm;
}

namespace orv {
class Choosers;
class ToolTipOnDemand;
class Desktop;
struct SettingsPlace;
} // namespace orv

// What the window reads from the machine and whom it asks; tests replace
// each part. Null and empty parts take the real ones.
struct ClockFormEnv {
    const orv::ClockSource* Clock = nullptr;  // the system clock
    orv::ResourceSource* Resources = nullptr; // /proc
    orv::Separators Separators{};             // read once at start by main
    QString SettingsPath;                     // FindSettingsPlace()
    orv::Choosers* Choosers = nullptr;        // the standard font and colour choosers
    orv::Desktop* Desktop = nullptr;          // the one MakeDesktop picks for the platform
    std::function<void(const QString& message)> ShowMessage; // the error box
};

class TClockForm : public QWidget {
    Q_OBJECT

public:
    explicit TClockForm(ClockFormEnv env = {}, QWidget* parent = nullptr);
    ~TClockForm() override;

    // The end: the strip stops ticking and answering, and the last save runs
    // (FormDestroy), whose refusal may show a message box and wait for it.
    // Call it once before the strip is destroyed, while the event loop may
    // still run; the destructor saves nothing.
    void Shutdown();

    const orv::ClockState& State() const { return state_; }
    // Takes `state` whole and shows it: font, colours, stay-on-top, place.
    void SetState(const orv::ClockState& state);

    void SaveSettings(); // raises orv::SettingsWriteError when refused
    void FitWindowToText();
    orv::SettingsPlace SettingsPath() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    bool Detach();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void Timer1Timer();
    QString ComposeClockText() const;
    void LoadSettings();
    void ShowState();
    void Dock();
    void FrameStrip(QPoint shownAt);
    void PlaceStrip(QPoint shownAt);
    QPoint ShownAt() const;
    void Exit1Click();
    void About1Click();
    void Preference1Click();
    void PrefDlgOK(const orv::ClockState& edited);
    void ShowAppException(const QString& message);
    void BeginMove();
    // Ended by the menu opening, the mode ends unannounced: the menu speaks.
    void EndMove(bool announce = true);
    void SwapLabelColors();
    void ClockLabelMouseDown(Qt::MouseButton button, QPoint at);
    void ClockLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint at);
    void ClockLabelMouseUp(Qt::MouseButton button, QPoint at);
    void PopupAt(QPoint globalPos);
    void PopupAtStrip();
    void ApplyLabelColors();
    orv::ClockLabel* Label() const; // its setText repaints only what changed
    orv::Desktop& Desktop() const { return *env_.Desktop; }
    QPoint LabelPoint(const QMouseEvent& event) const;
    void AddMenuItem(const char* name, const QString& caption, void (TClockForm::*handler)());

    std::unique_ptr<Ui::TClockForm> ui_;
    ClockFormEnv env_;
    std::unique_ptr<orv::ClockSource> ownClock_;
    std::unique_ptr<orv::ResourceSource> ownResources_;
    std::unique_ptr<orv::Desktop> ownDesktop_;
    std::unique_ptr<orv::Choosers> ownChoosers_;
    orv::ClockState state_;
    std::string tickText_; // kept from tick to tick
    bool shutDown_ = false;

    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    orv::ToolTipOnDemand* toolTip_ = nullptr;
};

// The one clock window while it exists.
extern QPointer<TClockForm> ClockForm;
