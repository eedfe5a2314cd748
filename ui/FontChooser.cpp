// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The font chooser of our own.

#include "FontChooser.h"

#include "DialogFrame.h"
#include "Guard.h"
#include "QtValues.h"
#include "ui_FontChooser.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Edits a copy of a font description through a dialog's controls and hands it back on acceptance.
// The constructor fills the controls before it connects their signals, so the filling does not
// count as the user picking a face. From then on a change in a control runs UpdateState, which
// ties the OK button to the size check and redraws the sample from Selected. Choose reads Selected
// once more after acceptance, so the caller gets the values the sample was drawn from.
struct NamedColor {
    const char* Name;
    Color Value; // 0x00BBGGRR
};

// The 16 basic colours, in the order font choosers have always listed them.
constexpr std::array<NamedColor, 16> BasicColors{{
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("orv::FontChooser", "White"), 0xFFFFFF},
}};

// The values double as row indexes of the Style box: the constructor selects a row by them and
// Selected compares the current row with them. Their order and that of the box's rows must stay
// the same.
enum StyleRow { Regular, Bold, Italic, BoldItalic };

int StyleRowOf(const FontDesc& f) {
    return f.Bold ? (f.Italic ? BoldItalic : Bold) : (f.Italic ? Italic : Regular);
}

QIcon Swatch(Color c) {
    QPixmap pixmap(24, 14);
    pixmap.fill(ToQColor(c));
    return QIcon(pixmap);
}

// Where two foundries ship a family, Qt lists it as "Family [foundry]"; the
// stored face and the sample's caption keep the family alone.
QString FaceName(const QFont& font) {
    // Only a bracketed part at the very end goes, with the spaces before it: "Sans [abc]" gives
    // "Sans", while "Sans [abc] Mono" stays whole.
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\]]*\]$)"));
    return font.family().remove(foundry);
}

} // namespace

// An initial size out of range still appears in the size box as given, but the fallback is
// clamped: 100 shows as 100 with OK disabled, while the sample uses 72.
FontChooser::FontChooser(const FontDesc& initial, Desktop& desktop, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FontChooser>()), initial_(initial),
      lastGoodSize_(std::clamp(initial.Size, MinFontSize, MaxFontSize)) {
    ui_->setupUi(this);
    SetDialogFrame(*this, desktop);

    ui_->Face->setCurrentFont(ToQFont(initial));
    ui_->Style->setCurrentIndex(StyleRowOf(initial));

    for (int size : QFontDatabase::standardSizes())
        if (size >= MinFontSize && size <= MaxFontSize)
            ui_->Size->addItem(QString::number(size));
    ui_->Size->setValidator(new QIntValidator(MinFontSize, MaxFontSize, ui_->Size));
    // A size missing from the list gives index -1, which clears the edit field, so the text has to
    // be set after this call.
    ui_->Size->setCurrentIndex(ui_->Size->findText(QString::number(initial.Size)));
    ui_->Size->setEditText(QString::number(initial.Size));

    ui_->Underline->setChecked(initial.Underline);
    ui_->StrikeOut->setChecked(initial.StrikeOut);

    // The colour travels as the row's data, so reading it back depends neither on the translated
    // name nor on the row number.
    for (const NamedColor& c : BasicColors)
        ui_->TextColor->addItem(Swatch(c.Value), tr(c.Name), QVariant::fromValue(c.Value));
    int colorRow = ui_->TextColor->findData(QVariant::fromValue(initial.FontColor));
    if (colorRow < 0) {
        // Keep a colour chosen elsewhere rather than forcing one of the 16.
        ui_->TextColor->addItem(Swatch(initial.FontColor), tr("Custom"),
                                QVariant::fromValue(initial.FontColor));
        colorRow = ui_->TextColor->count() - 1;
    }
    ui_->TextColor->setCurrentIndex(colorRow);

    SetPaletteColor(*ui_->SizeHint, QPalette::WindowText, Qt::red);
    // The hint keeps its place in the layout while hidden, so the other controls do not shift when
    // it comes and goes during typing.
    QSizePolicy keepRoom = ui_->SizeHint->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui_->SizeHint->setSizePolicy(keepRoom);

    // A face the system lacks shows as its substitute; unless the user picks
    // another, the requested name is what comes back.
    connect(ui_->Face, &QFontComboBox::currentFontChanged, this, [this] {
        // Set before the update, because Selected takes the face from the box only once this is
        // true.
        faceTouched_ = true;
        orv::Guarded([this] { UpdateState(); });
    });
    const auto update = [this] { orv::Guarded([this] { UpdateState(); }); };
    connect(ui_->Style, &QComboBox::currentIndexChanged, this, update);
    connect(ui_->Size, &QComboBox::editTextChanged, this, update);
    connect(ui_->Underline, &QCheckBox::toggled, this, update);
    connect(ui_->StrikeOut, &QCheckBox::toggled, this, update);
    connect(ui_->TextColor, &QComboBox::currentIndexChanged, this, update);
    connect(ui_->Buttons, &QDialogButtonBox::accepted, this, &FontChooser::accept);
    connect(ui_->Buttons, &QDialogButtonBox::rejected, this, &FontChooser::reject);
    // Nothing was connected while the controls were filled, so the button, hint and sample get
    // their first state here.
    UpdateState();
}

// Defined here because the unique_ptr needs the complete Ui::FontChooser to delete it, and the
// header only declares that class.
FontChooser::~FontChooser() = default;

std::optional<FontDesc> FontChooser::Choose(QWidget* parent, const FontDesc& initial,
                                            Desktop& desktop) {
    FontChooser chooser(initial, desktop, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.Selected();
}

// The validator decides: 6 and 72 pass, while 5, 73 and an empty field do not.
bool FontChooser::SizeAcceptable() const {
    return ui_->Size->lineEdit()->hasAcceptableInput();
}

FontDesc FontChooser::Selected() const {
    // Starting from the initial description keeps its face name when the user has not picked
    // another.
    FontDesc f = initial_;
    if (faceTouched_)
        f.Name = CutFaceName(FaceName(ui_->Face->currentFont()).toStdString());
    // Half-typed sizes fall back to the last good one: on the way from 10 to 12 the field holds
    // "1", and the result stays at 10 until the 2 is typed.
    f.Size = SizeAcceptable() ? ui_->Size->currentText().toInt() : lastGoodSize_;
    const int style = ui_->Style->currentIndex();
    f.Bold = style == Bold || style == BoldItalic;
    f.Italic = style == Italic || style == BoldItalic;
    f.Underline = ui_->Underline->isChecked();
    f.StrikeOut = ui_->StrikeOut->isChecked();
    f.FontColor = ui_->TextColor->currentData().value<Color>();
    return f;
}

// Checks the size itself, since a disabled OK button does not stop a direct call; on refusal the
// dialog stays open.
void FontChooser::accept() {
    if (!SizeAcceptable())
        return;
    QDialog::accept();
}

void FontChooser::UpdateState() {
    const bool sizeOk = SizeAcceptable();
    if (sizeOk)
        lastGoodSize_ = ui_->Size->currentText().toInt();
    ui_->Buttons->button(QDialogButtonBox::Ok)->setEnabled(sizeOk);
    ui_->SizeHint->setVisible(!sizeOk);

    const FontDesc f = Selected();
    ui_->Sample->setFont(ToQFont(f));
    SetPaletteColor(*ui_->Sample, QPalette::WindowText, ToQColor(f.FontColor));
}

} // namespace orv
