// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The locale separators and the /proc figures, read from fixture files.

#include "Platform.h"
#include "Fakes.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

using namespace orv;
namespace fs = std::filesystem;

namespace {

// A /proc stand-in made of the fixture files a test names.
class ProcRoot {
public:
    ProcRoot() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir_ = fs::path(::testing::TempDir()) /
               ("orv-proc-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ProcRoot() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Writes fixture `fixture` into `name`, in place as the kernel changes a
    // /proc file; nullptr removes `name`.
    void Put(const char* name, const char* fixture) {
        if (fixture == nullptr) {
            fs::remove_all(dir_ / name);
            return;
        }
        std::ifstream in(fs::path(ORV_CORE_FIXTURES) / fixture, std::ios::binary);
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << in.rdbuf();
    }
    // A new file under `name`: one kept open before goes on reading the old one.
    void Replace(const char* name, const char* fixture) {
        Put(name, nullptr);
        Put(name, fixture);
    }
    std::string Path() const { return dir_.string(); }

private:
    fs::path dir_;
};

struct Figures {
    std::uint16_t User, Gdi;
    friend bool operator==(const Figures&, const Figures&) = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << "U" << f.User << " G" << f.Gdi;
}

Figures Ask(ProcResources& proc, Figures callers = {7, 9}) {
    proc.GetFreeResources(callers.User, callers.Gdi);
    return callers;
}

TEST(ProcResources, FiguresSinceBootThenSinceThePreviousCall) {
    ProcRoot root;
    root.Put("meminfo", "meminfo");
    root.Put("stat", "stat-1");
    ProcResources proc(root.Path());

    // 13599999 of 16000000 kB free; 73999 of 100000 ticks idle (guest excluded).
    EXPECT_EQ(Ask(proc), (Figures{84, 73}));

    root.Put("stat", "stat-2"); // 599 of the next 1000 ticks idle
    EXPECT_EQ(Ask(proc), (Figures{84, 59}));

    // No tick since: nothing to measure, so the caller's figures stay.
    EXPECT_EQ(Ask(proc), (Figures{7, 9}));

    // Counters that went back start a new measurement instead of wrapping.
    root.Put("stat", "stat-1");
    EXPECT_EQ(Ask(proc), (Figures{7, 9}));
    root.Put("stat", "stat-2");
    EXPECT_EQ(Ask(proc), (Figures{84, 59}));
}

TEST(ProcResources, KeepsItsFilesOpen) {
    ProcRoot root;
    root.Put("meminfo", "meminfo");
    root.Put("stat", "stat-1");
    ProcResources proc(root.Path());
    EXPECT_EQ(Ask(proc), (Figures{84, 73}));
    // Read where it was opened, not looked up again by name.
    root.Replace("meminfo", "meminfo-overfull");
    root.Put("stat", "stat-2");
    EXPECT_EQ(Ask(proc), (Figures{84, 59}));
}

TEST(ProcResources, OpensAFileAgainAfterItWasMissingOrFailed) {
    ProcRoot root;
    root.Put("stat", "stat-1");
    ProcResources proc(root.Path());
    EXPECT_EQ(Ask(proc), (Figures{7, 9}));
    fs::create_directory(fs::path(root.Path()) / "meminfo"); // opens, but pread fails
    root.Put("stat", "stat-2");
    EXPECT_EQ(Ask(proc), (Figures{7, 9}));
    root.Replace("meminfo", "meminfo");
    root.Put("stat", "stat-3"); // 599 of 1000 ticks idle since stat-2
    EXPECT_EQ(Ask(proc), (Figures{84, 59}));
}

// What the strip shows: the figures of the last answer when /proc has nothing
// new, as when the fitting asks again right after the first tick.
TEST(ProcResources, FreeResourcesKeepTheLastAnswer) {
    ProcRoot root;
    ProcResources proc(root.Path());
    EXPECT_EQ(proc.FreeResources().User, 0); // nothing yet
    EXPECT_EQ(proc.FreeResources().Gdi, 0);

    root.Put("meminfo", "meminfo");
    root.Put("stat", "stat-1");
    for (int ask = 0; ask < 2; ++ask) { // the second one within the same kernel tick
        const FreeFigures figures = proc.FreeResources();
        EXPECT_EQ((Figures{figures.User, figures.Gdi}), (Figures{84, 73})) << "ask " << ask;
    }
    root.Put("meminfo", "stat-empty"); // unreadable
    root.Put("stat", "stat-2");
    const FreeFigures figures = proc.FreeResources();
    EXPECT_EQ((Figures{figures.User, figures.Gdi}), (Figures{84, 73}));
}

struct ProcCase {
    const char* Name;
    const char* Meminfo; // fixture, or nullptr for a missing file
    const char* Stat;
    std::optional<Figures> Expected; // nullopt: the caller's figures stay
};

void PrintTo(const ProcCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProcFiles : public ::testing::TestWithParam<ProcCase> {};

TEST_P(ProcFiles, GiveFiguresOrLeaveTheCallersAlone) {
    const ProcCase& c = GetParam();
    ProcRoot root;
    root.Put("meminfo", c.Meminfo);
    root.Put("stat", c.Stat);
    ProcResources proc(root.Path());
    Figures got{};
    ASSERT_NO_THROW(got = Ask(proc));
    EXPECT_EQ(got, c.Expected.value_or(Figures{7, 9}));
}

INSTANTIATE_TEST_SUITE_P(
    ProcResources, ProcFiles,
    ::testing::Values(
        ProcCase{"OldKernelStat", "meminfo", "stat-old-kernel", Figures{84, 80}},
        ProcCase{"MoreAvailableThanTotal", "meminfo-overfull", "stat-1", Figures{100, 73}},
        ProcCase{"NoFiles", nullptr, nullptr, std::nullopt},
        ProcCase{"NoMeminfo", nullptr, "stat-1", std::nullopt},
        ProcCase{"NoStat", "meminfo", nullptr, std::nullopt},
        ProcCase{"GarbledMeminfo", "meminfo-garbled", "stat-1", std::nullopt},
        // Without MemAvailable (before Linux 3.14): free, buffers, page cache and
        // reclaimable slab, 13772832 of 16000000 kB; the idle figure as ever.
        ProcCase{"MeminfoWithoutAvailable", "meminfo-old-kernel", "stat-1", Figures{86, 73}},
        ProcCase{"GarbledStat", "meminfo", "stat-garbled", std::nullopt},
        ProcCase{"StatWithoutTotalLine", "meminfo", "stat-no-total", std::nullopt},
        ProcCase{"EmptyStat", "meminfo", "stat-empty", std::nullopt},
        ProcCase{"ZeroMemTotal", "meminfo-zero", "stat-1", std::nullopt},
        ProcCase{"ZeroCpuTotal", "meminfo", "stat-zero", std::nullopt}));

// What may stand in the place of a /proc file: bound over it in a container,
// or a file system that no longer answers.
enum class FileKind { Regular, Fifo, Directory, Missing, Empty, CharDevice };

struct KindCase {
    const char* Name;
    FileKind Kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.Name;
}

class ProcFileKinds
    : public ::testing::TestWithParam<std::tuple<KindCase, const char* /* file */>> {};

TEST_P(ProcFileKinds, OnlyARegularFileIsReadAndNothingBlocks) {
    const auto& [c, file] = GetParam();
    ProcRoot root;
    root.Put("meminfo", "meminfo");
    root.Put("stat", "stat-1");
    const fs::path path = fs::path(root.Path()) / file;
    switch (c.Kind) {
    case FileKind::Regular:
        break;
    case FileKind::Fifo: // no writer: opening it to read waits for one
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case FileKind::Directory:
        fs::remove(path);
        fs::create_directory(path);
        break;
    case FileKind::Missing:
        fs::remove(path);
        break;
    case FileKind::Empty:
        root.Put(file, "stat-empty");
        break;
    case FileKind::CharDevice:
        fs::remove(path);
        fs::create_symlink("/dev/null", path);
        break;
    }
    ProcResources proc(root.Path());
    // A read that blocks ends the test instead of hanging it.
    ::alarm(10);
    const Figures got = Ask(proc);
    ::alarm(0);
    EXPECT_EQ(got, (c.Kind == FileKind::Regular ? Figures{84, 73} : Figures{7, 9}));
}

INSTANTIATE_TEST_SUITE_P(
    ProcResources, ProcFileKinds,
    ::testing::Combine(::testing::Values(KindCase{"Regular", FileKind::Regular},
                                         KindCase{"Fifo", FileKind::Fifo},
                                         KindCase{"Directory", FileKind::Directory},
                                         KindCase{"Missing", FileKind::Missing},
                                         KindCase{"Empty", FileKind::Empty},
                                         KindCase{"CharDevice", FileKind::CharDevice}),
                       ::testing::Values("stat", "meminfo")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param);
    });

TEST(ProcResources, MissingRootLeavesTheCallersFigures) {
    ProcResources proc("/nonexistent/orv-proc");
    EXPECT_EQ(Ask(proc), (Figures{7, 9}));
}

struct SeparatorCase {
    const char* DateFormat;
    const char* TimeFormat;
    char Date, Time;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) {
    *os << '"' << c.DateFormat << "\" \"" << c.TimeFormat << '"';
}

class LocaleFormats : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(LocaleFormats, GiveTheirSeparators) {
    const SeparatorCase& c = GetParam();
    const Separators s = SeparatorsFromFormats(c.DateFormat, c.TimeFormat);
    EXPECT_EQ(s.Date, c.Date);
    EXPECT_EQ(s.Time, c.Time);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, LocaleFormats,
    ::testing::Values(SeparatorCase{"%d.%m.%Y", "%T", '.', ':'},       // de_DE
                      SeparatorCase{"%Y-%m-%d", "%H:%M:%S", '-', ':'}, // ISO
                      SeparatorCase{"%m/%d/%Y", "%r", '/', ':'},       // en_US
                      SeparatorCase{"%m/%d/%y", "%H:%M:%S", '/', ':'}, // C
                      SeparatorCase{"%F", "%R", '-', ':'}, SeparatorCase{"%D", "%H.%M", '/', '.'},
                      SeparatorCase{"%e. %B %Y", "%Hh%M", '.', ':'},    // a letter is no separator
                      SeparatorCase{"%-d.%-m.%Y", "%_H:%M", '.', ':'},  // flags are no separators
                      SeparatorCase{"%Ey/%Om/%d", "%OH:%OM", '/', ':'}, // nor modifiers
                      SeparatorCase{"%10d-%m", "%%%H;%M", '-', ';'},    // width, "%%"
                      SeparatorCase{"%d %b, %Y", "%H:%M", '/', ':'},    // ar_OM: no date separator
                      SeparatorCase{"%a, %Y.eko %bren %da", "%T", '/', ':'}, // eu_ES
                      SeparatorCase{"%Y\xe5\xb9\xb4%m\xe6\x9c\x88%d\xe6\x97\xa5",
                                    "%H\xe6\x99\x82%M", '/', ':'}, // no ASCII separator
                      SeparatorCase{"", "", '/', ':'}, SeparatorCase{"%", "%E", '/', ':'}));

TEST(Separators, ReadFromTheLocaleAndLcTimeRestored) {
    if (std::setlocale(LC_TIME, "C.UTF-8") == nullptr)
        GTEST_SKIP() << "no C.UTF-8 locale";
    const char* saved = std::getenv("LC_ALL");
    const std::optional<std::string> savedAll =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("LC_ALL", "C", 1);

    const Separators s = ReadLocaleSeparators();

    EXPECT_EQ(s.Date, '/');
    EXPECT_EQ(s.Time, ':');
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "C.UTF-8");
    if (savedAll)
        ::setenv("LC_ALL", savedAll->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    std::setlocale(LC_TIME, "C");
}

// The process's zone for one test, restored after it.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* tz) {
        if (const char* old = std::getenv("TZ"))
            saved_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneForTest() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

struct MomentCase {
    const char* Name;
    std::int64_t Seconds;
    std::optional<LocalDateTime> Local; // in UTC
};

void PrintTo(const MomentCase& c, std::ostream* os) {
    *os << c.Name;
}

class Moments : public ::testing::TestWithParam<MomentCase> {};

TEST_P(Moments, ReadAsTheCalendarHasThem) {
    const ZoneForTest utc("UTC");
    const MomentCase& c = GetParam();
    EXPECT_EQ(LocalDateTimeAt(c.Seconds), c.Local);
}

INSTANTIATE_TEST_SUITE_P(
    SystemClock, Moments,
    ::testing::Values(
        MomentCase{"Epoch", 0, LocalDateTime{1970, 1, 1, 0, 0, 0, 4}},
        MomentCase{"SecondBeforeTheEpoch", -1, LocalDateTime{1969, 12, 31, 23, 59, 59, 3}},
        // Where 64-bit nanoseconds end, and the second after.
        MomentCase{"LastNanosecondSecond", 9223372036, LocalDateTime{2262, 4, 11, 23, 47, 16, 5}},
        MomentCase{"PastNanoseconds", 9223372037, LocalDateTime{2262, 4, 11, 23, 47, 17, 5}},
        MomentCase{"LastSecondOf9999", 253402300799, LocalDateTime{9999, 12, 31, 23, 59, 59, 5}},
        MomentCase{"Year10000", 253402300800, LocalDateTime{10000, 1, 1, 0, 0, 0, 6}},
        MomentCase{"LastYearAnIntHolds", 67767976233532799,
                   LocalDateTime{2147483647, 12, 31, 23, 59, 59, 2}},
        // The C library still breaks these down, but the year is past an int.
        MomentCase{"YearPastAnInt", 67767976233532800, std::nullopt},
        MomentCase{"PastTheCLibrary", 67768036191676800, std::nullopt},
        MomentCase{"LastTimeT", INT64_MAX, std::nullopt},
        MomentCase{"FirstTimeT", INT64_MIN, std::nullopt}));

TEST(SystemClock, GivesTheLocalTimeInWholeSeconds) {
    // Retry when a second boundary falls between the reads. CLOCK_REALTIME, not
    // time(), which may run on the coarse clock a tick behind.
    const auto seconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return ts.tv_sec;
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = seconds();
        const std::optional<LocalDateTime> now = SystemClock().Now();
        if (seconds() != before)
            continue;
        std::tm tm{};
        ASSERT_NE(localtime_r(&before, &tm), nullptr);
        EXPECT_EQ(now, (LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                      tm.tm_min, tm.tm_sec, tm.tm_wday}));
        return;
    }
    FAIL() << "the second kept changing";
}

} // namespace
