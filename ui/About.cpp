// The about box.

#include "About.h"

#include "Pref.h"
#include "ProgramIcon.h"
#include "ui_About.h"

#include <QKeyEvent>
#include <QStyle>

QPointer<TAboutBox> AboutBox;

namespace {

void SetTextColor(QLabel* label, QColor color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    Ui::TAboutBox ui;
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(354, 125);

    ui.ProgramIcon->setPixmap(orv::ProgramIcon().pixmap(32, 32));

    const QColor navy(0, 0, 128);
    SetTextColor(ui.ProductName, navy);
    SetTextColor(ui.Version, QColor(255, 0, 0));
    SetTextColor(ui.Copyright, navy);
    SetTextColor(ui.Label1, navy);
    SetTextColor(ui.Label2, QColor(128, 0, 0));
    for (QLabel* label : {ui.ProductName, ui.Version, ui.Copyright, ui.Label1, ui.Label2})
        label->adjustSize();

    ui.OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui.OKButton->setDefault(true);
    ui.OKButton->setFocus();
    connect(ui.OKButton, &QPushButton::clicked, this, &TAboutBox::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::reject() {
    done(2);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
    orv::CentreOnScreen(*this);
    QDialog::showEvent(event);
}
