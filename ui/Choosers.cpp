// The standard font and colour choosers behind the seam.

#include "Choosers.h"

#include "QtValues.h"
#include "FontChooser.h"

#include <QColorDialog>

namespace orv {
namespace {

class DesktopChoosers final : public Choosers {
public:
    std::optional<FontDesc> ChooseFont(QWidget* parent, const FontDesc& initial) override {
        return FontChooser::Choose(parent, initial);
    }
    std::optional<Color> ChooseColor(QWidget* parent, Color initial) override {
        const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent);
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }
};

} // namespace

Choosers& StandardChoosers() {
    static DesktopChoosers choosers;
    return choosers;
}

} // namespace orv
