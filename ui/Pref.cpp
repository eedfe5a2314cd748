// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The preferences dialog and its clickable colour panels.

#include "Pref.h"

#include "Choosers.h"
#include "Desktop.h"
#include "DialogFrame.h"
#include "GlyphButton.h"
#include "Guard.h"
#include "QtValues.h"
#include "ui_Pref.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>

QPointer<TPrefDlg> PrefDlg;

namespace {

template <std::size_t N>
void FillFormatList(QComboBox* list, const std::array<orv::FormatRow, N>& table) {
    for (const orv::FormatRow& row : table)
        list->addItem(QString::fromUtf8(row.DialogText.data(), qsizetype(row.DialogText.size())));
}

// Qt clicks a button reached by its accelerator only 100 ms later, so an Enter
// typed right after Alt+R would press OK before the check box had toggled.
class ImmediateAccelerator final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        orv::Guarded([button] {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
        return true;
    }
};

// Widens a closed list whose longest item the form's width would cut: to what
// the style asks for that item (some styles pad the caption beyond the edit
// field), as far as the column beside it allows, and at least until the
// item fits the edit field.
void WidenForLongestItem(QComboBox* list, int columnLeft) {
    const QFontMetrics metrics = list->fontMetrics();
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // Styles leave a pixel on each side of the edit field.
    const int lacking = longest - (field.width() - 2);
    if (lacking <= 0)
        return;
    const int wanted =
        list->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, metrics.height()), list)
            .width();
    const int room = columnLeft - 2 - list->x();
    list->resize(std::max(list->width() + lacking, std::min(wanted, room)), list->height());
}

// Selects `index` when the table has that row; anything else shows no selection.
void SelectRow(QComboBox* list, int index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

// The list's own view selects the row shown, as it does only while it is
// open, so that a reader finds the chosen item selected in the closed list.
void SelectInView(QComboBox* list) {
    QItemSelectionModel* selection = list->view()->selectionModel();
    const QModelIndex row = list->model()->index(list->currentIndex(), list->modelColumn());
    if (row.isValid())
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// The row the user picked, or `current` when nothing is selected.
std::uint8_t PickedRow(const QComboBox* list, std::uint8_t current) {
    const int row = list->currentIndex();
    return row >= 0 && row < list->count() ? std::uint8_t(row) : current;
}

} // namespace

TPrefDlg::TPrefDlg(const orv::ClockState& state, orv::Desktop& desktop, orv::Choosers& choosers,
                   OKHandler onOK, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPrefDlg>()), desktop_(desktop),
      choosers_(choosers), onOK_(std::move(onOK)), state_(state) {
    ui_->setupUi(this);
    orv::SetDialogFrame(*this, desktop);
    setFixedSize(433, 251);

    // A Japanese face of the old desktop; where it is missing Qt falls back
    // on the plain sans face at the same size.
    QFont tabFont(QStringLiteral("ＭＳ ゴシック"), 9);
    tabFont.setStyleHint(QFont::SansSerif);
    ui_->TabbedNotebook1->tabBar()->setFont(tabFont);

    // Labels size themselves to their text where the fallback face runs wider.
    for (QLabel* label : {ui_->label13, ui_->Label1, ui_->Label2, ui_->Label3})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());

    ui_->ForegndColorPanel->setTextFormat(Qt::PlainText);
    ui_->OKBtn->SetKind(orv::ButtonKind::Ok);
    ui_->CancelBtn->SetKind(orv::ButtonKind::Cancel);
    FitTranslatedCaptions();

    auto* accelerator = new ImmediateAccelerator(this);
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(ui_->RscVisible),
                                 static_cast<QAbstractButton*>(ui_->TopMost)})
        box->installEventFilter(accelerator);

    FillFormatList(ui_->DateFmt, orv::DateFormats);
    FillFormatList(ui_->TimeFmt, orv::TimeFormats);
    for (QComboBox* list : {ui_->DateFmt, ui_->TimeFmt})
        WidenForLongestItem(list, ui_->Label2->x());
    // Lists that a long caption pushed right and that still want their
    // width push the font and background column right in turn.
    const int overflow =
        std::max(ui_->DateFmt->geometry().right(), ui_->TimeFmt->geometry().right()) + 3 -
        ui_->Label2->x();
    if (overflow > 0)
        for (QWidget* column :
             {static_cast<QWidget*>(ui_->Label2), static_cast<QWidget*>(ui_->Label3),
              static_cast<QWidget*>(ui_->BkgndColorPanel)})
            column->move(column->x() + overflow, column->y());

    connect(ui_->BkgndColorPanel, &orv::ClickPanel::clicked, this,
            [this] { orv::Guarded([this] { BkgndColorPanelClick(); }); });
    connect(ui_->ForegndColorPanel, &orv::ClickPanel::clicked, this,
            [this] { orv::Guarded([this] { ForegndColorPanelClick(); }); });
    // The answer is OK even when the write-back fails half-way: what was
    // written stays written, and the caller fits the window to it.
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] {
        orv::Guarded([this] { OKBtnClick(); });
        done(1);
    });
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &TPrefDlg::reject);

    orv::EnterPresses(*this, *ui_->OKBtn);

    orv::Guarded([this] { FormCreate(); });
    for (QComboBox* list : {ui_->DateFmt, ui_->TimeFmt}) {
        SelectInView(list);
        connect(list, &QComboBox::currentIndexChanged, this, [list] { SelectInView(list); });
    }
    ui_->TabbedNotebook1->setFocus();
}

TPrefDlg::~TPrefDlg() = default;

// Captions longer in another language than in English push what stands
// beside them aside, so that nothing covers them.
void TPrefDlg::FitTranslatedCaptions() {
    // The lists start after the longer of their two labels.
    int listLeft = ui_->DateFmt->x();
    for (const QLabel* label : {ui_->label13, ui_->Label1})
        listLeft = std::max(listLeft, label->x() + label->sizeHint().width() + 3);
    for (QComboBox* list : {ui_->DateFmt, ui_->TimeFmt}) {
        const int right = list->geometry().right();
        list->setGeometry(listLeft, list->y(), right + 1 - listLeft, list->height());
    }
    // The check boxes may take the room up to the right column.
    for (QCheckBox* box : {ui_->RscVisible, ui_->TopMost}) {
        const int room = ui_->Label2->x() - 2 - box->x();
        box->resize(std::max(box->width(), std::min(box->sizeHint().width(), room)), box->height());
    }
    // The heading over the two panels reads on from "Font &".
    const int headingEnd = ui_->Label2->x() + ui_->Label2->sizeHint().width() +
                           ui_->Label2->fontMetrics().horizontalAdvance(u' ');
    if (headingEnd > ui_->Label3->x())
        ui_->Label3->move(headingEnd, ui_->Label3->y());
    // The buttons grow to the left, Cancel keeping its right edge.
    int right = ui_->CancelBtn->geometry().right();
    const int gap = ui_->CancelBtn->x() - ui_->OKBtn->geometry().right() - 1;
    for (orv::GlyphButton* button : {ui_->CancelBtn, ui_->OKBtn}) {
        const int wanted = orv::GlyphButton::Margin + button->iconSize().width() +
                           button->fontMetrics().horizontalAdvance(button->text()) + 8;
        const int width = std::max(button->width(), wanted);
        const int left = std::min(button->x(), right + 1 - width);
        button->setGeometry(left, button->y(), width, button->height());
        right = left - gap - 1;
    }
}

void TPrefDlg::showEvent(QShowEvent* event) {
    // The notebook lays out its page only now, under the style in force.
    orv::Guarded([this] { FitPage(); });
    QDialog::showEvent(event);
}

// Styles with a taller tab, a larger check box or wider lists than the form
// was drawn for would cut or cover a control of the page.
void TPrefDlg::FitPage() {
    const QWidget* page = ui_->General;
    constexpr int gap = 3;
    // Check boxes as tall as their indicator, on the same middle, and as
    // wide as their caption up to the column of the panels.
    for (QCheckBox* box : {ui_->RscVisible, ui_->TopMost}) {
        const QSize wanted = box->sizeHint();
        const int height = std::max(box->height(), wanted.height());
        const int width =
            std::max(box->width(), std::min(wanted.width(), ui_->Label2->x() - gap - box->x()));
        box->setGeometry(box->x(), box->y() - (height - box->height()) / 2, width, height);
    }
    // The column of the two panels moves right for a list that runs into it
    // and ends before the page's edge: the panel narrows as far as it must,
    // then the lists do; the sample stays in the panel's middle.
    int lacking = 0;
    for (const QComboBox* list : {ui_->DateFmt, ui_->TimeFmt})
        lacking = std::max(lacking, list->geometry().right() + gap - ui_->Label2->x());
    orv::ClickPanel* panel = ui_->BkgndColorPanel;
    if (lacking > 0)
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->Label2, ui_->Label3, panel})
            w->move(w->x() + lacking, w->y());
    QWidget* sample = ui_->ForegndColorPanel;
    if (const int over = panel->geometry().right() + gap - page->width(); over > 0) {
        const int width = std::max(sample->width() + 2 * gap, panel->width() - over);
        const int back = over - (panel->width() - width);
        panel->setGeometry(panel->x() - back, panel->y(), width, panel->height());
        for (QLabel* label : {ui_->Label2, ui_->Label3})
            label->move(label->x() - back, label->y());
    }
    // A heading's box ends at the page's edge, its text before it.
    for (QLabel* label : {ui_->Label2, ui_->Label3})
        label->resize(std::min(label->width(),
                               std::max(page->width() - label->x(), label->sizeHint().width())),
                      label->height());
    for (QComboBox* list : {ui_->DateFmt, ui_->TimeFmt})
        if (const int over = list->geometry().right() + gap - ui_->Label2->x(); over > 0)
            list->resize(list->width() - over, list->height());
    // The background panel ends above the page's edge.
    if (const int over = panel->geometry().bottom() + gap - page->height(); over > 0)
        panel->resize(panel->width(), panel->height() - over);
    sample->move((panel->width() - sample->width()) / 2, (panel->height() - sample->height()) / 2);
}

void TPrefDlg::reject() {
    done(2);
}

void TPrefDlg::done(int result) {
    desktop_.DialogClosing(*this);
    QDialog::done(result);
}

// ShortcutOverride reaches the dialog before the shortcut map and before the
// focused control's key press, so the labels' Alt+F and Alt+B accelerators
// cannot swallow the keys. The event is left ignored: the key goes on as usual.
bool TPrefDlg::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride)
        orv::Guarded([&] { FormKeyDown(static_cast<const QKeyEvent&>(*event)); });
    // Qt marks the focus only once a key has moved it (set before showing,
    // the mark does not last); the notebook's tab holds the focus from the
    // start, and a keyboard user needs to see that.
    if (event->type() == QEvent::WindowActivate)
        setAttribute(Qt::WA_KeyboardFocusChange);
    return QDialog::event(event);
}

void TPrefDlg::FormCreate() {
    const orv::ClockFields& fields = state_.Fields;
    SelectRow(ui_->TimeFmt, fields.TimeFormat);
    SelectRow(ui_->DateFmt, fields.DateFormat);
    ui_->RscVisible->setChecked(fields.DisplayResource);
    ui_->TopMost->setChecked(state_.Look.StayOnTop);
    ShowBackground(state_.Look.BackgroundColor);
    ShowSampleFont(state_.Look.Font);
}

void TPrefDlg::BkgndColorPanelClick() {
    if (const auto color = choosers_.ChooseColor(this, state_.Look.BackgroundColor))
        ShowBackground(*color);
}

void TPrefDlg::ForegndColorPanelClick() {
    if (const auto font = choosers_.ChooseFont(this, state_.Look.Font))
        ShowSampleFont(*font);
}

void TPrefDlg::OKBtnClick() {
    orv::ClockState edited = state_;
    edited.Fields.TimeFormat = PickedRow(ui_->TimeFmt, edited.Fields.TimeFormat);
    edited.Fields.DateFormat = PickedRow(ui_->DateFmt, edited.Fields.DateFormat);
    edited.Fields.DisplayResource = ui_->RscVisible->isChecked();
    edited.Look.StayOnTop = ui_->TopMost->isChecked();
    if (onOK_)
        onOK_(edited);
}

void TPrefDlg::FormKeyDown(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::AltModifier && held != Qt::ControlModifier)
        return;
    void (TPrefDlg::*chooser)() = nullptr;
    if (key.key() == Qt::Key_F)
        chooser = &TPrefDlg::ForegndColorPanelClick;
    else if (key.key() == Qt::Key_B)
        chooser = &TPrefDlg::BkgndColorPanelClick;
    else
        return;
    // The chooser runs once the key has been handled, so that a label's
    // accelerator has moved the focus before the chooser's own loop starts;
    // when the chooser closes, the focus comes back to that control.
    QMetaObject::invokeMethod(
        this, [this, chooser] { orv::Guarded([this, chooser] { (this->*chooser)(); }); },
        Qt::QueuedConnection);
}

void TPrefDlg::ShowBackground(orv::Color color) {
    state_.Look.BackgroundColor = color;
    // A reader hears the label beside the panel and then what it shows.
    const QColor shown = orv::ToQColor(color);
    ui_->BkgndColorPanel->setAccessibleName(
        tr("red %1, green %2, blue %3").arg(shown.red()).arg(shown.green()).arg(shown.blue()));
    // The sample fills no background of its own, so it shows this colour too.
    orv::SetPaletteColor(*ui_->BkgndColorPanel, QPalette::Window, orv::ToQColor(color));
}

void TPrefDlg::ShowSampleFont(const orv::FontDesc& font) {
    state_.Look.Font = font;
    state_.Look.Font.Name = orv::CutFaceName(font.Name);
    const QString face = QString::fromStdString(state_.Look.Font.Name);
    ui_->ForegndColorPanel->setFont(orv::ToQFont(state_.Look.Font));
    orv::SetPaletteColor(*ui_->ForegndColorPanel, QPalette::WindowText,
                         orv::ToQColor(font.FontColor));
    ui_->ForegndColorPanel->setText(face);
    ui_->ForegndColorPanel->setAccessibleName(tr("%1, %2 pt").arg(face).arg(state_.Look.Font.Size));
}
