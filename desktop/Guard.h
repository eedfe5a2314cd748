// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Exceptions never cross Qt's event loop: every handler of our forms runs its
// body through Guarded, which hands anything thrown to the application's
// error handler and returns.

#include <QString>

#include <functional>
#include <utility>

namespace orv {

using AppErrorHandler = std::function<void(const QString& message)>;

// Installs the handler that Guarded reports to (the clock window installs its
// ShowAppException first thing). With none installed the message goes to stderr.
void SetAppErrorHandler(AppErrorHandler handler);
void ReportAppException(const QString& message);

namespace detail {
void ReportCurrentException() noexcept; // call only inside a catch block
}

template <class F> void Guarded(F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (...) {
        detail::ReportCurrentException();
    }
}

namespace detail {
template <auto Callback> struct GuardedCall;
template <class... Args, void (*Callback)(Args...)> struct GuardedCall<Callback> {
    static void Run(Args... args) noexcept {
        Guarded([&] { Callback(args...); });
    }
};
} // namespace detail

// A function of ours that C code calls back (a libwayland listener), as a
// function pointer of the library's type whose body runs through Guarded:
// nothing is ever thrown into the library.
template <auto Callback>
inline constexpr auto GuardedCallback = &detail::GuardedCall<Callback>::Run;

} // namespace orv
