// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// ComposeClockText for the longest clock text (yy/mm/dd/www, hh:mm:ss am/pm, resources
// shown, fixed clock and figures) against a baseline that builds the same text
// with std::strftime and snprintf in the "C" locale. Both return a std::string.

#include "ClockText.h"
#include "Fakes.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>

using namespace orv;
using orv::test::FixedClock;
using orv::test::FixedFigures;

namespace {

std::string Baseline(const ClockSource& clock, ResourceSource& resources) {
    const LocalDateTime t = clock.Now().value();
    std::tm tm{};
    tm.tm_year = t.Year - 1900;
    tm.tm_mon = t.Month - 1;
    tm.tm_mday = t.Day;
    tm.tm_hour = t.Hour;
    tm.tm_min = t.Minute;
    tm.tm_sec = t.Second;
    tm.tm_wday = t.Weekday;
    char when[64];
    const std::size_t n = std::strftime(when, sizeof when, "%y/%m/%d/%a  %I:%M:%S %p", &tm);
    for (std::size_t i = n - 2; i < n; ++i)
        when[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(when[i])));
    std::uint16_t user = 0;
    std::uint16_t gdi = 0;
    resources.GetFreeResources(user, gdi);
    char text[256];
    const int len = std::snprintf(text, sizeof text, "   %s  U:%u%%  G:%u%%   ", when,
                                  unsigned{user}, unsigned{gdi});
    return std::string(text, static_cast<std::size_t>(len));
}

ClockFields Longest() {
    ClockFields f;
    f.DateFormat = DateRow::YYMMDDWWW;
    f.TimeFormat = TimeRow::HHMMSSAMPM;
    f.DisplayResource = true;
    return f;
}

void BM_ComposeClockText(benchmark::State& state) {
    const FixedClock clock;
    FixedFigures resources;
    const ClockFields fields = Longest();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeClockText(fields, clock, {}, resources));
}
BENCHMARK(BM_ComposeClockText);

void BM_StrftimeBaseline(benchmark::State& state) {
    const FixedClock clock;
    FixedFigures resources;
    std::setlocale(LC_ALL, "C");
    if (Baseline(clock, resources) != ComposeClockText(Longest(), clock, {}, resources)) {
        state.SkipWithError("the baseline prints another text");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Baseline(clock, resources));
}
BENCHMARK(BM_StrftimeBaseline);

} // namespace

BENCHMARK_MAIN();
