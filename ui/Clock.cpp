#include "Clock.h"

#include <QLabel>

QPointer<TClockForm> ClockForm;

TClockForm::TClockForm(ClockFormEnv, QWidget* parent) : QWidget(parent) {
    clockLabel_ = new QLabel(this);
    clockLabel_->setObjectName("ClockLabel");
}
TClockForm::~TClockForm() = default;
bool TClockForm::StayOnTop() const { return false; }
void TClockForm::SetStayOnTop(bool) {}
orv::Color TClockForm::LabelColor() const { return 0; }
void TClockForm::SetLabelColor(orv::Color) {}
orv::FontDesc TClockForm::LabelFont() const { return {}; }
void TClockForm::SetLabelFont(const orv::FontDesc&) {}
void TClockForm::SaveSettings() {}
void TClockForm::FitWindowToText() {}
QString TClockForm::SettingsPath() const { return {}; }
