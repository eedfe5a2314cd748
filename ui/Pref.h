#pragma once
#include <QDialog>

class TPrefDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPrefDlg(QWidget* parent = nullptr);
};

extern TPrefDlg* PrefDlg;
