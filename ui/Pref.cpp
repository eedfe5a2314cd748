#include "Pref.h"

TPrefDlg* PrefDlg = nullptr;
TPrefDlg::TPrefDlg(QWidget* parent) : QDialog(parent) {}
