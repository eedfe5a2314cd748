// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// The machine's side of the clock on Linux: the local time, the locale's
// separators and the two free-resource figures from /proc.

#include "ClockText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

// The local date and time `seconds` after the epoch (localtime_r); nothing
// when the C library cannot break it down or its year does not fit an int.
std::optional<LocalDateTime> LocalDateTimeAt(std::int64_t seconds);

// The local date and time of the system clock, in whole seconds.
class SystemClock final : public ClockSource {
public:
    std::optional<LocalDateTime> Now() const override;
};

// The separator characters that a C-library date and time format uses
// (e.g. "%d.%m.%Y" gives '.'), each falling back to '/' and ':'. The date's
// is one of "/.-" or the fallback: a comma or colon there separates no date.
Separators SeparatorsFromFormats(std::string_view dateFormat, std::string_view timeFormat);

// The desktop locale's separators (LC_TIME from the environment); read once at start.
Separators ReadLocaleSeparators();

// U = MemAvailable / MemTotal in percent (meminfo; without MemAvailable,
// MemFree + Buffers + Cached + SReclaimable); G = idle CPU in percent
// since the previous call (stat). Both rounded down, 0..100. When a file
// cannot be read or parsed, both figures keep the caller's values.
// Both files stay open and are read from their start on each call; one that
// cannot be opened or read, or that is no regular file, is opened anew on the
// next call.
class ProcResources final : public ResourceSource {
public:
    explicit ProcResources(const std::string& procRoot = "/proc");
    void GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) override;

private:
    // One file kept open, read with pread.
    class File {
    public:
        explicit File(std::string path) : path_(std::move(path)) {}
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        // What pread gives from offset 0 into `buf`, or nothing (then the
        // file is closed, to be opened again on the next read).
        std::optional<std::string_view> Read(std::span<char> buf);

    private:
        void Close();
        std::string path_;
        int fd_ = -1;
    };

    File stat_;
    File meminfo_;
    std::uint64_t prevIdle_ = 0;
    std::uint64_t prevTotal_ = 0;
};

} // namespace orv
