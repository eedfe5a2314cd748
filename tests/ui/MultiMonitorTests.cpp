// The strip on a desktop of several monitors. CTest runs this once per
// layout of tests/ui/screens-*.json; the rows come from the monitors Qt
// reports. (The offscreen platform lists its screens by name and makes the
// first the primary, so the primary's name sorts first there.)

#include "Clock.h"
#include "Files.h"
#include "Strip.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using orv::test::IniText;
using orv::test::Strip;

TClockForm& StartAt(Strip& strip, int left, bool topSide) {
    orv::test::WriteBytes(strip.Path,
                          IniText({QStringLiteral("Left=%1").arg(left),
                                   QStringLiteral("TopSide=%1").arg(topSide ? 1 : 0)})
                              .toStdString());
    return strip.Start();
}

// Move mode, then a press in the strip, one move of the pointer, a release.
void Drag(const Strip& strip, QPoint to) {
    strip.Trigger("Move1");
    const QPoint pressed = strip.Label()->mapToGlobal(QPoint(5, 5));
    strip.Mouse(QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
    strip.Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    strip.Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class MultiMonitorTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnTheMonitorHoldingLeft_data();
    void startsOnTheMonitorHoldingLeft();
    void dragReachesEveryEdge_data();
    void dragReachesEveryEdge();
    void changeOfAnotherMonitorDocksAgain();
};

void MultiMonitorTests::initTestCase() {
    QVERIFY2(QGuiApplication::screens().size() >= 2, "run with a layout of several screens");
    QApplication::setQuitOnLastWindowClosed(false);
}

void MultiMonitorTests::startsOnTheMonitorHoldingLeft_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("topSide");
    QTest::addColumn<int>("monitor");

    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    for (int i = 0; i < screens.size(); ++i) {
        const QRect m = screens[i]->geometry();
        const int left = m.x() + 50;
        // Where the primary holds the same columns, it is the primary's.
        const bool primaryToo = left >= primary.left() && left <= primary.right();
        for (bool top : {true, false})
            QTest::addRow("Left on monitor %d (%s)%s, %s", i, qPrintable(Describe(m)),
                          primaryToo && screens[i] != QGuiApplication::primaryScreen()
                              ? " and the primary"
                              : "",
                          top ? "top" : "bottom")
                << left << top << (primaryToo ? -1 : i);
    }
    // Beyond every monitor: used unchanged, on the primary's edge.
    int right = 0;
    for (const QScreen* screen : screens)
        right = std::max(right, screen->geometry().right());
    QTest::addRow("Left beyond every monitor, bottom") << right + 500 << false << -1;
    QTest::addRow("negative Left, top") << -50 << true << -1;
}

void MultiMonitorTests::startsOnTheMonitorHoldingLeft() {
    QFETCH(int, left);
    QFETCH(bool, topSide);
    QFETCH(int, monitor);

    Strip strip;
    TClockForm& form = StartAt(strip, left, topSide);
    const QRect m = monitor < 0 ? QGuiApplication::primaryScreen()->geometry()
                                : QGuiApplication::screens().value(monitor)->geometry();
    const QRect placed(form.pos(), form.size());
    QCOMPARE(form.x(), left);
    QCOMPARE(form.y(), topSide ? m.top() : m.bottom() + 1 - form.height());
    if (left >= m.left() && left <= m.right())
        QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
}

void MultiMonitorTests::dragReachesEveryEdge_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("top");

    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i)
        for (bool top : {true, false})
            QTest::addRow("to the %s of monitor %d (%s)", top ? "top" : "bottom", i,
                          qPrintable(Describe(screens[i]->geometry())))
                << i << top;
}

// From the primary's top edge, and again from where the first drag left it.
void MultiMonitorTests::dragReachesEveryEdge() {
    QFETCH(int, monitor);
    QFETCH(bool, top);

    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const QRect m = QGuiApplication::screens().value(monitor)->geometry();
    Strip strip;
    TClockForm& form = StartAt(strip, primary.x() + 100, true);
    const QPoint to(m.center().x(), top ? m.top() + 10 : m.bottom() - 10);

    for (int round = 0; round < 2; ++round) {
        Drag(strip, to);
        const QRect placed(form.pos(), form.size());
        QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
        QCOMPARE(form.y(), top ? m.top() : m.bottom() + 1 - form.height());
        const QStringList saved = strip.SavedLines();
        QVERIFY2(saved.contains(QStringLiteral("Left=%1").arg(form.x())),
                 qPrintable(saved.join(QLatin1Char('|'))));
    }
}

// Not only the primary's changes count: here the other monitor "changes size".
void MultiMonitorTests::changeOfAnotherMonitorDocksAgain() {
    QScreen* other = QGuiApplication::screens().value(1);
    const QRect m = other->geometry();
    if (QGuiApplication::primaryScreen()->geometry().contains(m.right() - 10, 0))
        QSKIP("the primary holds the other monitor's columns in this layout");
    Strip strip;
    TClockForm& form = StartAt(strip, m.right() - 10, false);
    form.move(m.right() - 10, m.top() + 300);
    emit other->geometryChanged(m);
    const QRect placed(form.pos(), form.size());
    QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
    QCOMPARE(form.y(), m.bottom() + 1 - form.height());
}

QTEST_MAIN(MultiMonitorTests)
#include "MultiMonitorTests.moc"
