// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What noticing a new system time zone costs a tick. The tick reads the local
// time (clock_gettime + localtime_r, which loads the zone once and never looks
// at it again). Asking glibc to look again each tick is a tzset() before it:
// with TZ unset that stats /etc/localtime and, since it keeps the name it
// read, frees it and copies it anew, one allocation a tick. A file watch costs the
// tick nothing; it pays one tzset that re-reads the zone file per change,
// timed here by switching TZ between two zone files.
//
// The allocs/iter column counts malloc calls.

#include "Platform.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <optional>

extern "C" void* __libc_malloc(std::size_t size);

namespace {
std::atomic<long> Allocations{0};
}

// Every malloc of the process, glibc's own included, goes through here.
extern "C" void* malloc(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

// Runs with TZ unset, as a desktop session does, so that glibc reads /etc/localtime.
class SystemZone {
public:
    SystemZone() {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        ::unsetenv("TZ");
        ::tzset();
    }
    ~SystemZone() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Allocations.load() - before) / static_cast<double>(state.iterations()));
}

// The tick's clock read as it is, and with a file watch beside it.
void BM_LocalTime(benchmark::State& state) {
    const SystemZone zone;
    const orv::SystemClock clock;
    const long before = Allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(clock.Now());
    CountAllocations(state, before);
}
BENCHMARK(BM_LocalTime);

// The tick's clock read after asking glibc to look at the zone again.
void BM_TzsetThenLocalTime(benchmark::State& state) {
    const SystemZone zone;
    const orv::SystemClock clock;
    const long before = Allocations.load();
    for (auto _ : state) {
        ::tzset();
        benchmark::DoNotOptimize(clock.Now());
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_TzsetThenLocalTime);

// What a watch pays once per change: a tzset that reads a zone file anew.
void BM_TzsetAfterAChange(benchmark::State& state) {
    const SystemZone zone;
    const char* zones[] = {":/usr/share/zoneinfo/Europe/Berlin",
                           ":/usr/share/zoneinfo/America/New_York"};
    int next = 0;
    const long before = Allocations.load();
    for (auto _ : state) {
        ::setenv("TZ", zones[next], 1);
        next ^= 1;
        ::tzset();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_TzsetAfterAChange);

} // namespace

BENCHMARK_MAIN();
