// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's tool tip: what it says for a fixed moment in a locale, with
// the figures and without, and that the strip shows it when the mouse rests
// on it, composed then from the clock and the figures the last tick showed.

#include "Fakes.h"
#include "Files.h"
#include "Strip.h"
#include "ToolTip.h"
#include "Translations.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using orv::test::IniText;
using orv::test::SampleMoment;
using orv::test::Strip;

} // namespace

class ToolTipTests : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { orv::InstallTranslations({}, QStringLiteral(ORV_QM_DIR)); }
    void composedText_data();
    void composedText();
    void shownWhenTheMouseRests();
    void followsTheTicks();
};

void ToolTipTests::composedText_data() {
    QTest::addColumn<QString>("locale"); // of the dates and the language alike
    QTest::addColumn<bool>("figures");
    QTest::addColumn<QString>("tip");

    const QString en = QStringLiteral("Saturday, March 15, 1997 2:05:09 PM");
    const QString de = QStringLiteral("Samstag, 15. März 1997 14:05:09");
    QTest::addRow("en_US") << "en_US" << false << en;
    QTest::addRow("en_US with the figures")
        << "en_US" << true << en + "\nU: 85% free memory\nG: 72% idle processor time";
    QTest::addRow("de_DE") << "de_DE" << false << de;
    QTest::addRow("de_DE with the figures")
        << "de_DE" << true
        << de + "\nU: 85 % freier Arbeitsspeicher\nG: 72 % ungenutzte Prozessorzeit";
    QTest::addRow("ja_JP with the figures")
        << "ja_JP" << true
        << QStringLiteral("1997年3月15日土曜日 14時05分09秒\nU: 空きメモリ 85%\nG: "
                          "プロセッサのアイドル時間 72%");
}

void ToolTipTests::composedText() {
    QFETCH(QString, locale);
    QFETCH(bool, figures);
    QFETCH(QString, tip);
    orv::InstallTranslations({locale}, QStringLiteral(ORV_QM_DIR));
    const auto shown = figures ? std::optional(orv::FreeFigures{85, 72}) : std::nullopt;
    QCOMPARE(orv::StripToolTip(SampleMoment, QLocale(locale), shown), tip);
}

void ToolTipTests::shownWhenTheMouseRests() {
    Strip strip(IniText({"DisplayResource=1"}));
    strip.Start();
    strip.Timer()->stop(); // no tick to read the clock or the figures meanwhile
    const int reads = strip.Clock.Reads;
    const int figureCalls = strip.Figures.Calls;
    strip.Figures.User = 11; // what /proc would say now: not what the strip shows

    QLabel* label = strip.Label();
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &rest);

    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             orv::StripToolTip(SampleMoment, QLocale(), orv::FreeFigures{85, 72}));
    QCOMPARE(strip.Clock.Reads, reads + 1);
    QCOMPARE(strip.Figures.Calls, figureCalls);
    QVERIFY(strip.Form->testAttribute(Qt::WA_AlwaysShowToolTips));
    QToolTip::hideText();
}

// While it shows, the tip follows the ticks; hidden, a tick composes none.
void ToolTipTests::followsTheTicks() {
    Strip strip;
    strip.Start();
    QLabel* label = strip.Label();
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString first = QToolTip::text();

    QVERIFY2(first.contains(QLatin1String("14:05:09")), qPrintable(first));

    strip.Clock.Moment.Second = 11;
    strip.Timer()->setInterval(5);
    QTRY_VERIFY2(QToolTip::text().contains(QLatin1String("14:05:11")),
                 qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::isVisible());

    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    strip.Clock.Moment.Second = 12;
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(ToolTipTests)
#include "ToolTipTests.moc"
