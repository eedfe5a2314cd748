// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
#pragma once
// Notices a new system time zone while the clock runs.

#include <QString>

#include <functional>

class QObject;

namespace orv {

// Calls `onChange` once glibc has the new zone, when the zone file at `path`
// changes, for as long as `context` lives. Both ways of setting a zone count:
// replacing the link (timedatectl renames a new one over it) shows in the
// folder, rewriting the file in place shows on the file. glibc itself looks
// again only when asked (tzset), so the tick, which does not ask, costs
// nothing more. Any change in the folder calls `onChange`.
void WatchTimeZone(QObject* context, std::function<void()> onChange,
                   const QString& path = QStringLiteral("/etc/localtime"));

} // namespace orv
