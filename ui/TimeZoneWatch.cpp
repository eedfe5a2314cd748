// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The watch on the system's time zone file.

#include "TimeZoneWatch.h"

#include "Guard.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#include <ctime>

namespace orv {

void WatchTimeZone(QObject* context, std::function<void()> onChange, const QString& path) {
    auto* watcher = new QFileSystemWatcher(context);
    // The file's watch follows the link to the zone it named; a new link, or
    // a file that was missing, needs a new watch.
    const auto rewatch = [watcher, path] {
        watcher->removePath(path);
        if (QFileInfo::exists(path))
            watcher->addPath(path);
    };
    watcher->addPath(QFileInfo(path).absolutePath());
    rewatch();
    const auto changed = [rewatch, onChange = std::move(onChange)] {
        rewatch();
        ::tzset();
        Guarded(onChange);
    };
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, context, changed);
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, context, changed);
}

} // namespace orv
