#include "Choosers.h"

#include "Appearance.h"
#include "DesktopHints.h"
#include "FontChooser.h"

#include <QColorDialog>

namespace orv {
namespace {

class StandardChoosers final : public Choosers {
public:
    std::optional<FontDesc> ChooseFont(QWidget* parent, const FontDesc& initial) override {
        return FontChooser::Choose(parent, initial);
    }
    std::optional<Color> ChooseColor(QWidget* parent, Color initial) override {
        QColorDialog chooser(ToQColor(initial), parent);
        MakeStripDialog(chooser);
        if (chooser.exec() != QDialog::Accepted)
            return std::nullopt;
        return FromQColor(chooser.selectedColor());
    }
};

StandardChoosers standardChoosers;
Choosers* current = &standardChoosers;

} // namespace

Choosers& CurrentChoosers() {
    return *current;
}

void SetChoosers(Choosers* choosers) {
    current = choosers ? choosers : &standardChoosers;
}

} // namespace orv
