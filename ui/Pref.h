#pragma once
// The preferences dialog: working copies of the clock state, written back
// into the clock window and saved only on OK.

#include "ClockState.h"

#include <QDialog>

#include <memory>

class QKeyEvent;

namespace Ui {
class TPrefDlg;
}

class TPrefDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPrefDlg(QWidget* parent = nullptr);
    ~TPrefDlg() override;

    // Cancel, Esc and the close box all answer 2; QDialog's own answer is 0.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void BkgndColorPanelClick();
    void ForegndColorPanelClick();
    void OKBtnClick();
    void FormKeyDown(const QKeyEvent& key);

    void ShowBackground(orv::Color color);
    void ShowSampleFont(const orv::FontDesc& font);

    std::unique_ptr<Ui::TPrefDlg> ui_;
    // Kept exactly as the clock window gave them, so that an untouched value
    // goes back unchanged, whatever Qt makes of it on screen.
    orv::Color background_ = orv::clNavy;
    orv::FontDesc sampleFont_;
};

extern TPrefDlg* PrefDlg;
