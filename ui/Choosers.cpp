// The standard font and colour choosers behind the seam.

#include "Choosers.h"

#include "DesktopHints.h"
#include "FontChooser.h"
#include "QtValues.h"

#include <QColorDialog>

namespace orv {
namespace {

class DesktopChoosers final : public Choosers {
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

} // namespace

Choosers& StandardChoosers() {
    static DesktopChoosers choosers;
    return choosers;
}

} // namespace orv
