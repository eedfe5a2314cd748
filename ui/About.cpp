// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The about box.

#include "About.h"

#include "Desktop.h"
#include "DialogFrame.h"
#include "GlyphButton.h"
#include "ProgramIcon.h"
#include "Version.h"
#include "ui_About.h"

#include <QKeyEvent>

#include <algorithm>

QPointer<TAboutBox> AboutBox;

namespace {

// The button face the navy, red and maroon lines were chosen for. They keep
// it under any desktop palette, since a dark face would swallow them.
const QColor LightButtonFace(192, 192, 192);

} // namespace

TAboutBox::TAboutBox(orv::Desktop& desktop, QWidget* parent) : QDialog(parent), desktop_(desktop) {
    Ui::TAboutBox ui;
    ui.setupUi(this);
    orv::SetDialogFrame(*this, desktop);
    setFixedSize(354, 125);

    orv::SetPaletteColor(*this, QPalette::Window, LightButtonFace);
    // The panel's bevels are shaded from its own face, not the desktop's.
    ui.Panel1->setPalette(QPalette(LightButtonFace));

    ui.Version->setText(QStringLiteral("Ver ") + QLatin1String(orv::ProgramVersion));
    ui.ProgramIcon->setPixmap(orv::ProgramIcon().pixmap(32, 32));

    const QColor navy(0, 0, 128);
    orv::SetPaletteColor(*ui.ProductName, QPalette::WindowText, navy);
    orv::SetPaletteColor(*ui.Version, QPalette::WindowText, QColor(255, 0, 0));
    orv::SetPaletteColor(*ui.Copyright, QPalette::WindowText, navy);
    orv::SetPaletteColor(*ui.Label1, QPalette::WindowText, navy);
    orv::SetPaletteColor(*ui.Label2, QPalette::WindowText, QColor(128, 0, 0));
    for (QLabel* label : {ui.ProductName, ui.Version, ui.Copyright, ui.Label1, ui.Label2})
        label->adjustSize();
    // A longer translation moves left rather than run off the panel.
    for (QLabel* label : {ui.Copyright, ui.Label1}) {
        const int over = label->geometry().right() + 4 - ui.Panel1->width();
        if (over > 0)
            label->move(std::max(4, label->x() - over), label->y());
    }

    // A reader opening the box hears the name and the version first.
    setAccessibleName(windowTitle() + QStringLiteral(", ") + ui.Version->text());

    ui.OKButton->SetKind(orv::ButtonKind::Ok);
    ui.OKButton->setFocus();
    connect(ui.OKButton, &QPushButton::clicked, this, &TAboutBox::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::reject() {
    done(2);
}

void TAboutBox::done(int result) {
    desktop_.DialogClosing(*this);
    QDialog::done(result);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
