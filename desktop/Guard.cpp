// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Reports what an event handler threw to the installed error handler.

#include "Guard.h"

#include "ClockState.h"
#include "TextError.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>
#include <stdexcept>

namespace orv {
namespace {
AppErrorHandler& Handler() {
    static AppErrorHandler handler;
    return handler;
}
} // namespace

void SetAppErrorHandler(AppErrorHandler handler) {
    Handler() = std::move(handler);
}

void ReportAppException(const QString& message) {
    if (Handler())
        Handler()(message);
    else
        qWarning().noquote() << message;
}

namespace detail {
void ReportCurrentException() noexcept {
    QString message;
    try {
        throw;
    } catch (const std::exception& e) {
        const auto* text = dynamic_cast<const TextError*>(&e);
        message = text ? QString::fromStdU16String(text->Text()) : QString::fromUtf8(e.what());
    } catch (...) {
        message = QCoreApplication::translate("orv::Guard", "Unknown error");
    }
    // Messages are short strings; the handler itself must not throw out of here.
    try {
        ReportAppException(message.left(qsizetype(MaxShortString)));
    } catch (...) {
    }
}
} // namespace detail

} // namespace orv
