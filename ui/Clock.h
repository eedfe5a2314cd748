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

class QLabel;
class QScreen;
class QMenu;
class QAction;
class QTimer;
class QMouseEvent;

namespace Ui {
class TClockForm;
}

// What the window reads from the machine; tests replace each part.
struct ClockFormEnv {
    const orv::ClockSource* Clock = nullptr;  // null: the system clock
    orv::ResourceSource* Resources = nullptr; // null: /proc
    orv::Separators Separators{};             // read once at start by main
    QString SettingsPath;                     // empty: beside the executable
};

class TClockForm : public QWidget {
    Q_OBJECT

public:
    explicit TClockForm(ClockFormEnv env = {}, QWidget* parent = nullptr);
    ~TClockForm() override; // runs FormDestroy (the last save)

    // --- the clock state, read and written by the preferences dialog ---
    orv::ClockFields& Fields() { return fields_; }
    const orv::ClockFields& Fields() const { return fields_; }
    bool StayOnTop() const;        // form style
    void SetStayOnTop(bool on);    // re-creates the native window when it changes
    orv::Color LabelColor() const; // ClockLabel background
    void SetLabelColor(orv::Color c);
    orv::FontDesc LabelFont() const; // ClockLabel font, text colour included
    void SetLabelFont(const orv::FontDesc& font);
    QLabel* ClockLabel() const { return clockLabel_; }

    void SaveSettings(); // raises orv::SettingsWriteError when refused
    void FitWindowToText();
    QString SettingsPath() const;

    // Tests capture the error handler's messages here instead of a modal box;
    // an empty function restores the box.
    using MessageSink = std::function<void(const QString& message)>;
    static void SetMessageSinkForTesting(MessageSink sink);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void Timer1Timer();
    QString ComposeClockText() const;
    void LoadSettings();
    void ApplyLoaded(const orv::ClockFields& fields, const orv::Appearance& appearance);
    void Dock();
    void WatchPrimaryScreen(QScreen* screen);
    void Exit1Click();
    void About1Click();
    void Preference1Click();
    void ShowAppException(const QString& message);
    void BeginMove();
    void EndMove();
    void SwapLabelColors();
    void ClockLabelMouseDown(Qt::MouseButton button, QPoint at);
    void ClockLabelMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint at);
    void ClockLabelMouseUp(Qt::MouseButton button, QPoint at);
    void PopupAt(QPoint globalPos);
    void ApplyLabelColors();
    QPoint LabelPoint(const QMouseEvent& event) const;
    QAction* AddMenuItem(const char* name, const QString& caption, void (TClockForm::*handler)());

    std::unique_ptr<Ui::TClockForm> ui_;
    ClockFormEnv env_;
    std::unique_ptr<orv::ClockSource> ownClock_;
    std::unique_ptr<orv::ResourceSource> ownResources_;
    orv::Color labelColor_ = orv::clNavy;
    orv::FontDesc labelFont_;
    QMetaObject::Connection screenWatch_;

    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Move1 = nullptr;
    QAction* Preference1 = nullptr;
    QAction* About1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;

    orv::ClockFields fields_;
    orv::ClockLabel* clockLabel_ = nullptr; // its setText repaints only what changed
};

// The one clock window while it exists.
extern QPointer<TClockForm> ClockForm;
