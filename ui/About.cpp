#include "About.h"

TAboutBox* AboutBox = nullptr;
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}
