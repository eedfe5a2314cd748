// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What the two free-resource figures cost a tick: one read of each /proc file
// the strip keeps open, and the whole GetFreeResources call, each timed hot (in
// a loop) and as a tick meets it, after 900 ms asleep. /proc/uptime, whose idle
// time leaves iowait out, is timed beside them as the cheaper source there is.
// The CPU column is the figure: the kernel writes each file out on every read.

#include "Platform.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>

namespace {

constexpr auto TickSleep = std::chrono::milliseconds(900);
constexpr int AsleepTicks = 12;

void BM_Pread(benchmark::State& state, const char* path, bool asleep) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open the file");
        return;
    }
    std::array<char, 16384> buf{};
    for (auto _ : state) {
        if (asleep) {
            state.PauseTiming();
            std::this_thread::sleep_for(TickSleep);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(::pread(fd, buf.data(), buf.size(), 0));
    }
    ::close(fd);
}

void BM_FreeResourcesAsleep(benchmark::State& state) {
    orv::ProcResources resources;
    std::uint16_t user = 0;
    std::uint16_t gdi = 0;
    resources.GetFreeResources(user, gdi);
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(TickSleep);
        state.ResumeTiming();
        resources.GetFreeResources(user, gdi);
        benchmark::DoNotOptimize(user);
        benchmark::DoNotOptimize(gdi);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Pread, stat_hot, "/proc/stat", false);
BENCHMARK_CAPTURE(BM_Pread, meminfo_hot, "/proc/meminfo", false);
BENCHMARK_CAPTURE(BM_Pread, uptime_hot, "/proc/uptime", false);
BENCHMARK_CAPTURE(BM_Pread, stat_asleep, "/proc/stat", true)->Iterations(AsleepTicks);
BENCHMARK_CAPTURE(BM_Pread, meminfo_asleep, "/proc/meminfo", true)->Iterations(AsleepTicks);
BENCHMARK_CAPTURE(BM_Pread, uptime_asleep, "/proc/uptime", true)->Iterations(AsleepTicks);
BENCHMARK(BM_FreeResourcesAsleep)->Iterations(AsleepTicks);

BENCHMARK_MAIN();
