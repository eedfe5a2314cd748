// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The local time, the locale's separators and the /proc figures on Linux.

#include "Platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <ctime>
#include <optional>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

std::optional<LocalDateTime> LocalDateTimeAt(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (t != seconds || localtime_r(&t, &tm) == nullptr || tm.tm_year > INT_MAX - 1900)
        return std::nullopt;
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                         tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

std::optional<LocalDateTime> SystemClock::Now() const {
    // The kernel's seconds, not std::chrono::system_clock, whose 64-bit count
    // of nanoseconds runs out in April 2262 and wraps to 1677. tv_sec is the
    // whole seconds, rounded down before 1970 as well.
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    return LocalDateTimeAt(now.tv_sec);
}

namespace {

bool IsAsciiPunct(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

// The first separator a strftime format prints: a punctuation character outside
// the conversions, or the one a well-known compound conversion stands for.
std::optional<char> FirstSeparator(std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i++];
        if (c != '%') {
            if (IsAsciiPunct(c))
                return c;
            continue;
        }
        // glibc flags, field width, then the E/O modifiers.
        while (i < format.size() &&
               std::string_view("_-0^#+").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O'))
            ++i;
        if (i >= format.size())
            break;
        switch (format[i++]) {
        case 'D': // %m/%d/%y
            return '/';
        case 'F': // %Y-%m-%d
            return '-';
        case 'T': // %H:%M:%S
        case 'R': // %H:%M
        case 'r': // %I:%M:%S %p
            return ':';
        default:
            break;
        }
    }
    return std::nullopt;
}

// What stands between day, month and year in a numeric date. The Arabic
// locales' "%d %b, %Y" gives the comma, which belongs to a written-out date.
bool IsDateSeparator(char c) {
    return c == '/' || c == '.' || c == '-';
}

} // namespace

Separators SeparatorsFromFormats(std::string_view dateFormat, std::string_view timeFormat) {
    Separators result;
    if (const auto c = FirstSeparator(dateFormat); c && IsDateSeparator(*c))
        result.Date = *c;
    if (const auto c = FirstSeparator(timeFormat))
        result.Time = *c;
    return result;
}

Separators ReadLocaleSeparators() {
    const char* current = std::setlocale(LC_TIME, nullptr);
    const std::string previous = current != nullptr ? current : "C";
    std::setlocale(LC_TIME, "");
    // nl_langinfo's text belongs to the locale; copy it before switching back.
    const std::string dateFormat = nl_langinfo(D_FMT);
    const std::string timeFormat = nl_langinfo(T_FMT);
    std::setlocale(LC_TIME, previous.c_str());
    return SeparatorsFromFormats(dateFormat, timeFormat);
}

namespace {

// Enough for all of meminfo's lines we read and for stat's first line, however
// many CPUs follow it.
using ProcBuffer = std::array<char, 4096>;

// Skips blanks, then reads one decimal number; advances `text` past it.
std::optional<std::uint64_t> ReadNumber(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// The number on the line that begins with `key` (e.g. "MemTotal:").
std::optional<std::uint64_t> MeminfoValue(std::string_view text, std::string_view key) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) // cut by the read
            break;
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.starts_with(key)) {
            line.remove_prefix(key.size());
            return ReadNumber(line);
        }
    }
    return std::nullopt;
}

// The kernel's estimate of what can be had without swapping. Kernels before
// 3.14, and containers that make up their own meminfo, have none: there it is
// estimated as the free memory and the caches the kernel can drop.
std::optional<std::uint64_t> AvailableMemory(std::string_view meminfo) {
    if (const auto available = MeminfoValue(meminfo, "MemAvailable:"))
        return available;
    const auto free = MeminfoValue(meminfo, "MemFree:");
    if (!free)
        return std::nullopt;
    std::uint64_t sum = *free;
    for (const std::string_view key : {"Buffers:", "Cached:", "SReclaimable:"})
        sum += MeminfoValue(meminfo, key).value_or(0);
    return sum;
}

std::optional<std::uint16_t> UserFigure(std::string_view meminfo) {
    const auto total = MeminfoValue(meminfo, "MemTotal:");
    const auto available = AvailableMemory(meminfo);
    if (!total || !available || *total == 0)
        return std::nullopt;
    if (*available >= *total)
        return 100;
    return static_cast<std::uint16_t>(*available * 100 / *total);
}

struct CpuTimes {
    std::uint64_t Idle = 0;
    std::uint64_t Total = 0;
};

// The aggregate "cpu " line: user nice system idle iowait irq softirq steal
// guest guest_nice. guest and guest_nice are already counted in user and nice,
// so the total stops at steal.
std::optional<CpuTimes> ReadCpuTimes(std::string_view stat) {
    constexpr std::string_view key = "cpu ";
    if (!stat.starts_with(key))
        return std::nullopt;
    const std::size_t end = stat.find('\n');
    if (end == std::string_view::npos) // cut by the read
        return std::nullopt;
    std::string_view line = stat.substr(key.size(), end - key.size());
    std::array<std::uint64_t, 8> fields{};
    std::size_t count = 0;
    while (count < fields.size()) {
        const auto value = ReadNumber(line);
        if (!value)
            break;
        fields[count++] = *value;
    }
    if (count < 4) // user nice system idle; older kernels stop there
        return std::nullopt;
    CpuTimes times;
    times.Idle = fields[3] + fields[4];
    for (const std::uint64_t f : fields)
        times.Total += f;
    return times;
}

} // namespace

ProcResources::File::~File() {
    Close();
}

void ProcResources::File::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// One pread: procfs hands out the whole of a small file at once, and the lines
// read here are the first ones; a short read leaves a cut line, which the
// parsers refuse. Only a regular file is read: a FIFO or a device put in the
// file's place would block the tick, on the open or on the read.
std::optional<std::string_view> ProcResources::File::Read(std::span<char> buf) {
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)))
            Close();
    }
    if (fd_ < 0)
        return std::nullopt;
    ssize_t n;
    do
        n = ::pread(fd_, buf.data(), buf.size(), 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        Close();
        return std::nullopt;
    }
    return std::string_view(buf.data(), static_cast<std::size_t>(n));
}

ProcResources::ProcResources(const std::string& procRoot)
    : stat_(procRoot + "/stat"), meminfo_(procRoot + "/meminfo") {}

void ProcResources::GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) {
    ProcBuffer buf;
    const auto stat = stat_.Read(buf);
    const auto times = stat ? ReadCpuTimes(*stat) : std::nullopt;
    if (!times)
        return;
    const std::uint64_t totalDelta = times->Total - prevTotal_;
    const std::uint64_t idleDelta = times->Idle >= prevIdle_ ? times->Idle - prevIdle_ : 0;
    const bool counted = times->Total > prevTotal_;
    prevIdle_ = times->Idle;
    prevTotal_ = times->Total;
    if (!counted)
        return;

    const auto meminfo = meminfo_.Read(buf);
    const auto user = meminfo ? UserFigure(*meminfo) : std::nullopt;
    if (!user)
        return;

    UserFree = *user;
    GdiFree =
        static_cast<std::uint16_t>(std::min<std::uint64_t>(idleDelta * 100 / totalDelta, 100));
}

} // namespace orv
