// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Text for the terminal in a UTF-8 locale: path bytes back as they came,
// control characters escaped.

#include "LocaleText.h"
#include "PathBytes.h"

#include <QTest>

// Checks row by row that orv::TextForTheLocale turns a QString into the exact bytes a UTF-8
// terminal should get. The locale is set before the first row runs; each row then supplies a
// string, a line mode and the bytes expected. The mode decides about line breaks of the text
// itself, while one that came in through RawBytesForMessage is escaped even with Lines::Many.
class LocaleTextTests : public QObject {
    Q_OBJECT

private slots:
    // LC_ALL outranks LANG and the other LC_ variables, so the locale of whoever runs the tests
    // does not matter.
    void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("manyLines");
        QTest::addColumn<QByteArray>("bytes");
        // The final 0x5c is a backslash of the path's own and is expected back single, unlike the
        // one that escapes the line break.
        const QString odd = orv::PathFromBytes("/h\xff/a\nb\x95\x5c");
        QTest::addRow("path bytes, its line break escaped")
            << QStringLiteral("at %1.").arg(odd) << false << QByteArray("at /h\xff/a\\nb\x95\x5c.");
        QTest::addRow("raw bytes' line break escaped in help too")
            << QStringLiteral("File:\n%1\n").arg(orv::RawBytesForMessage("/a\nb")) << true
            << QByteArray("File:\n/a\\nb\n");
        QTest::addRow("raw bytes, even ASCII") << orv::RawBytesForMessage("\xe3\x81\x82\t\x01/")
                                               << false << QByteArray("\xe3\x81\x82\\t\\x01/");
        QTest::addRow("text line breaks kept for help")
            << QStringLiteral("Usage\n  -h\n") << true << QByteArray("Usage\n  -h\n");
        QTest::addRow("text line breaks escaped in a message")
            << QStringLiteral("a\r\nb\x7f") << false << QByteArray("a\\x0D\\nb\\x7F");
        // A lone surrogate has no UTF-8 form, so U+FFFD, the bytes EF BF BD, is expected in its
        // place.
        QTest::addRow("C1 control, emoji, lone high surrogate")
            << (QString(QChar(0x85)) + QString::fromUtf8("\xf0\x9f\x95\x90") + QChar(0xD800))
            << false << QByteArray("\\u0085\xf0\x9f\x95\x90\xef\xbf\xbd");
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(bool, manyLines);
        QFETCH(QByteArray, bytes);
        const std::string out =
            orv::TextForTheLocale(text, manyLines ? orv::Lines::Many : orv::Lines::One);
        QCOMPARE(QByteArray::fromStdString(out), bytes);
    }
};

QTEST_GUILESS_MAIN(LocaleTextTests)
#include "LocaleTextTests.moc"
