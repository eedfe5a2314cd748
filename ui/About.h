// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The about box: product name, version and the program's icon.

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TAboutBox;
}

namespace orv {
class Desktop;
}

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(orv::Desktop& desktop, QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Only the close box gets here (Esc does nothing): answer 2.
    void reject() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    orv::Desktop& desktop_;
};

extern QPointer<TAboutBox> AboutBox;
