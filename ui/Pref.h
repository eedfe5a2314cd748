// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The preferences dialog: it is handed a copy of the clock state, edits it in
// its controls and hands the edited state back only on OK.

#include "ClockState.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QKeyEvent;

namespace Ui {
class TPrefDlg;
}

namespace orv {
class Choosers;
class Desktop;
} // namespace orv

class TPrefDlg : public QDialog {
    Q_OBJECT

public:
    using OKHandler = std::function<void(const orv::ClockState& edited)>;

    // `onOK` receives the edited state when OK is pressed; the dialog answers
    // OK even when it raises (what it did stays done).
    TPrefDlg(const orv::ClockState& state, orv::Desktop& desktop, orv::Choosers& choosers,
             OKHandler onOK, QWidget* parent = nullptr);
    ~TPrefDlg() override;

    // Cancel, Esc and the close box all answer 2; QDialog's own answer is 0.
    void reject() override;
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void BkgndColorPanelClick();
    void ForegndColorPanelClick();
    void OKBtnClick();
    void FormKeyDown(const QKeyEvent& key);

    void FitTranslatedCaptions();
    void FitPage();
    void ShowBackground(orv::Color color);
    void ShowSampleFont(const orv::FontDesc& font);

    std::unique_ptr<Ui::TPrefDlg> ui_;
    orv::Desktop& desktop_;
    orv::Choosers& choosers_;
    OKHandler onOK_;
    // The state as handed over; the colour and the font stay exact copies, so
    // that an untouched value goes back unchanged, whatever Qt makes of it.
    orv::ClockState state_;
};

extern QPointer<TPrefDlg> PrefDlg;
