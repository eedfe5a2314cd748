#include "Platform.h"

namespace orv {

LocalDateTime SystemClock::Now() const { return {}; }
Separators SeparatorsFromFormats(std::string_view, std::string_view) { return {}; }
Separators ReadLocaleSeparators() { return {}; }
ProcResources::ProcResources(std::string procRoot) : procRoot_(std::move(procRoot)) {}
void ProcResources::GetFreeResources(std::uint16_t&, std::uint16_t&) {}

} // namespace orv
