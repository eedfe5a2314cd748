// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The autostart entry's Exec line for executables in odd places.

#include "Autostart.h"

#include <QTest>

// Checks the Exec line that AutostartEntry writes for executable paths with characters special to
// desktop entries. Qt Test runs execLine once for each row of execLine_data, which pairs the raw
// path with the line expected, or with nothing where no entry may be made.
class AutostartTests : public QObject {
    Q_OBJECT

private slots:
    void execLine_data() {
        QTest::addColumn<QByteArray>("executable");
        QTest::addColumn<QByteArray>("exec"); // empty: no entry at all
        QTest::addRow("plain") << QByteArray("/usr/bin/orvtimer")
                               << QByteArray(R"(Exec="/usr/bin/orvtimer")");
        QTest::addRow("space") << QByteArray("/opt/my clock/orvtimer")
                               << QByteArray(R"(Exec="/opt/my clock/orvtimer")");
        // Reserved inside quotes, then the backslash escaped again as a string.
        QTest::addRow("quote, dollar, backquote")
            << QByteArray(R"(/o/a"b$c`d/orvtimer)")
            << QByteArray(R"(Exec="/o/a\\"b\\$c\\`d/orvtimer")");
        // One backslash becomes two by the quoting rule and four by the string rule.
        QTest::addRow("backslash")
            << QByteArray(R"(/o/a\b/orvtimer)") << QByteArray(R"(Exec="/o/a\\\\b/orvtimer")");
        // A single '%' would start a field code in an Exec line, so it is doubled.
        QTest::addRow("percent") << QByteArray("/o/100%/orvtimer")
                                 << QByteArray(R"(Exec="/o/100%%/orvtimer")");
        // The lone 0xE9 bytes must come through unchanged; a round trip through QString could
        // replace them.
        QTest::addRow("not UTF-8")
            << QByteArray("/o/\xE9t\xE9/orvtimer") << QByteArray("Exec=\"/o/\xE9t\xE9/orvtimer\"");
        QTest::addRow("newline") << QByteArray("/o/a\nb/orvtimer") << QByteArray();
        QTest::addRow("tab") << QByteArray("/o/a\tb/orvtimer") << QByteArray();
    }
    void execLine() {
        QFETCH(QByteArray, executable);
        QFETCH(QByteArray, exec);
        const QByteArray entry = orv::AutostartEntry(executable);
        // A refused path must give no entry at all, so there is no header to look for.
        if (exec.isEmpty()) {
            QVERIFY(entry.isEmpty());
            return;
        }
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        // Comparing whole lines makes text before or after the expected Exec line fail too.
        QVERIFY2(entry.split('\n').contains(exec), entry.constData());
    }
};

QTEST_GUILESS_MAIN(AutostartTests)
#include "AutostartTests.moc"
