// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The watch on the zone file: each way a zone is set calls back.

#include "TimeZoneWatch.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Rewrites an existing file in place, through a link if the path is one, and succeeds only when
// every byte was taken.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class TimeZoneWatchTests : public QObject {
    Q_OBJECT

private slots:
    // The number picks both the state before the watch starts and the change made after it.
    void eachWayOfSettingAZoneCallsBack_data() {
        QTest::addColumn<int>("way");
        QTest::addRow("link renamed over the link") << 0;
        QTest::addRow("file rewritten in place") << 1;
        QTest::addRow("zone linked to is rewritten") << 2;
        QTest::addRow("link made where none was") << 3;
    }
    void eachWayOfSettingAZoneCallsBack() {
        QFETCH(int, way);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString zoneA = dir.filePath("A"), zoneB = dir.filePath("B");
        // The link has a folder of its own, apart from the zones, so rewriting zone A changes
        // nothing in etc.
        const QString localtime = dir.filePath("etc/localtime");
        QVERIFY(Write(zoneA, "zone A") && Write(zoneB, "zone B"));
        QVERIFY(QDir(dir.path()).mkdir("etc"));
        if (way == 1)
            QVERIFY(Write(localtime, "zone A"));
        else if (way != 3)
            QVERIFY(QFile::link(zoneA, localtime));

        QObject context;
        int calls = 0;
        // Started only after the first state is in place, so the setup is not counted as a change.
        orv::WatchTimeZone(
            &context, [&calls] { ++calls; }, localtime);
        switch (way) {
        case 0: // as timedatectl does it
            QVERIFY(QFile::link(zoneB, localtime + ".new"));
            // The C function replaces an existing link in one step, whereas QFile::rename refuses
            // a target that exists.
            QVERIFY(::rename(qPrintable(localtime + ".new"), qPrintable(localtime)) == 0);
            break;
        case 1:
            QVERIFY(Write(localtime, "zone B"));
            break;
        case 2:
            QVERIFY(Write(zoneA, "zone A, new rules"));
            break;
        case 3:
            QVERIFY(QFile::link(zoneB, localtime));
            break;
        }
        // More than zero, not exactly one: a single change may be reported several times.
        QTRY_VERIFY(calls > 0);

        // The watch follows the new file: a rewrite of it calls back again.
        const int before = calls;
        // Picks the file now in effect: localtime itself in way 1, zone A in way 2, and zone B in
        // ways 0 and 3, where the link points to it.
        QVERIFY(Write(way == 1 ? localtime : way == 2 ? zoneA : zoneB, "zone C"));
        QTRY_VERIFY(calls > before);
    }
};

QTEST_GUILESS_MAIN(TimeZoneWatchTests)
#include "TimeZoneWatchTests.moc"
