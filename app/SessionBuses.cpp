// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Which of the session's buses answer, before the toolkit waits for them.

#include "SessionBuses.h"

#include "BusProbe.h"

#include <QLoggingCategory>

#include <cstdlib>
#include <string>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcBus, "orv.bus", QtWarningMsg)

namespace orv {
namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

BusCheck::BusCheck() {
    session_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Unset, libdbus looks for the bus in the runtime folder.
    if (session_.isEmpty() && !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray socket = qgetenv("XDG_RUNTIME_DIR") + "/bus";
        if (::access(socket.constData(), F_OK) == 0)
            session_ = "unix:path=" + socket;
    }
    accessibility_ = qgetenv("AT_SPI_BUS_ADDRESS");
    // Nothing in the thread reads the environment, which the start changes meanwhile.
    asking_ = std::thread([this] {
        try {
            if (!accessibility_.isEmpty()) {
                accessibilityMute_ = ProbeBus(View(accessibility_), BusPatience) == BusAnswer::Mute;
                sessionMute_ =
                    !session_.isEmpty() && ProbeBus(View(session_), BusPatience) == BusAnswer::Mute;
                return;
            }
            if (session_.isEmpty())
                return;
            const AccessibilityBus asked = AskAccessibilityBus(View(session_), BusPatience);
            sessionMute_ = asked.Session == BusAnswer::Mute;
            serviceMute_ = asked.Service == BusAnswer::Mute;
            if (!asked.Address.empty()) {
                accessibility_ = QByteArray::fromStdString(asked.Address);
                accessibilityMute_ = ProbeBus(asked.Address, BusPatience) == BusAnswer::Mute;
            }
        } catch (...) {
            // Out of memory: the buses are left to the toolkit.
        }
    });
}

BusCheck::~BusCheck() {
    if (asking_.joinable())
        asking_.join();
}

void BusCheck::LeaveOutMuteBuses() {
    if (asking_.joinable())
        asking_.join();
    const auto said = [](const QByteArray& what, const char* without) {
        qCWarning(lcBus).noquote() << QStringLiteral("%1 did not answer within %2 ms; %3")
                                          .arg(QString::fromLocal8Bit(what))
                                          .arg(BusPatience.count())
                                          .arg(QLatin1String(without));
    };
    if (sessionMute_) {
        said("session bus " + session_, "running without it, accessibility off");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    if (serviceMute_ || accessibilityMute_) {
        said(serviceMute_ ? QByteArray("accessibility service org.a11y.Bus")
                          : "accessibility bus " + accessibility_,
             "accessibility off");
        qputenv("AT_SPI_BUS_ADDRESS", "disabled:");
    }
}

} // namespace orv
