#pragma once
// The machine's side of the clock on Linux: the local time, the locale's
// separators and the two free-resource figures from /proc.

#include "ClockText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// The local date and time of the system clock (std::chrono + localtime_r).
class SystemClock final : public ClockSource {
public:
    LocalDateTime Now() const override;
};

// The separator characters that a C-library date and time format uses
// (e.g. "%d.%m.%Y" gives '.'), each falling back to '/' and ':'.
Separators SeparatorsFromFormats(std::string_view dateFormat, std::string_view timeFormat);

// The desktop locale's separators (LC_TIME from the environment); read once at start.
Separators ReadLocaleSeparators();

// U = MemAvailable / MemTotal in percent (meminfo); G = idle CPU in percent
// since the previous call (stat). Both rounded down, 0..100. When a file
// cannot be read or parsed, both figures keep the caller's values.
class ProcResources final : public ResourceSource {
public:
    explicit ProcResources(std::string procRoot = "/proc");
    void GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) override;

private:
    std::string procRoot_;
    std::uint64_t prevIdle_ = 0;
    std::uint64_t prevTotal_ = 0;
};

} // namespace orv
