// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Where one display's copy keeps its lock and its socket: a folder of the
// user's own that nobody else may enter, and a file name for the display.

#include <QByteArray>
#include <QString>

namespace orv {

// What the rule reads from the process and the system; tests make their own.
// Where no runtime folder will do, the places come from the user's account
// and the host alone, never from HOME, XDG_CACHE_HOME or TMPDIR: a start
// from sudo, su, cron or a shell that set them otherwise meets the same lock.
struct InstanceEnv {
    QByteArray RuntimeDir;       // XDG_RUNTIME_DIR
    QByteArray SystemRuntimeDir; // where the system makes it: /run/user/<uid>
    QByteArray AccountHome;      // the user's home in the account database
    QByteArray SharedTemp;       // the host's temp folder: /tmp
    QByteArray Display;          // the desktop's DisplayName(), after PrepareDesktopPlatform
    QByteArray HostName;

    static InstanceEnv FromProcess();
    bool operator==(const InstanceEnv&) const = default;
};

// The display the strip will show on, as a file name: "x0" for ":0", ":0.0"
// and "unix:0", "x10-host" for "host:10", "wl-_run_user_1000_wayland-1" for
// a Wayland socket; empty when there is no display at all.
QString InstanceKey(const InstanceEnv& env);

// Where one display's copy keeps its lock and its socket.
struct InstancePlace {
    QString Folder; // empty when no private folder could be had
    QString Key;    // InstanceKey

    QString LockPath() const;
    QString SocketPath() const;
};

// A folder of the user's own that nobody else may enter, named by its
// resolved path, whose socket path for `key` fits: the runtime folder (the
// system's when XDG_RUNTIME_DIR names none that will do); else
// <account home>/.cache/orvtimer/<host>, made if missing; else
// /tmp/orvtimer-<uid>, made if missing. Each refusal is logged
// with its reason. Empty when none will do: never a relative path, never a
// folder of someone else's. Its bytes are kept whole (PathFromBytes).
QString ChooseInstanceFolder(const InstanceEnv& env, const QString& key);
InstancePlace FindInstancePlace(const InstanceEnv& env);

} // namespace orv
