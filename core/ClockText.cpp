#include "ClockText.h"

namespace orv {

std::string FormatDateTime(std::string_view, const LocalDateTime&, const Separators&) { return {}; }

std::string ComposeClockText(const ClockFields&, const ClockSource&, const Separators&,
                             ResourceSource&) {
    return "   Orvane Pro 1.00   ";
}

} // namespace orv
