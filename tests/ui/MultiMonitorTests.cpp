// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip on a desktop of several monitors. CTest runs this once per
// layout of tests/ui/screens-*.json; the rows come from the monitors Qt
// reports. (The offscreen platform lists its screens by name and makes the
// first the primary, so the primary's name sorts first there.) A monitor
// is unplugged and plugged back by handing the offscreen platform a new
// layout, as its native interface allows.

#include "Clock.h"
#include "Files.h"
#include "Strip.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <memory>

namespace {

using orv::test::IniText;
using orv::test::Strip;

// Writes the settings file before Start, because the strip takes its place from it when starting.
// The form belongs to the strip, so the reference is good only as long as the strip lives.
TClockForm& StartAt(Strip& strip, int left, bool topSide) {
    orv::test::WriteBytes(strip.Path, IniText({QStringLiteral("Left=%1").arg(left),
                                               QStringLiteral("TopSide=%1").arg(topSide ? 1 : 0)})
                                          .toStdString());
    return strip.Start();
}

// Move mode, then a press in the strip, one move of the pointer, a release.
void Drag(const Strip& strip, QPoint to) {
    // The press starts a drag only in move mode, so the menu entry comes first.
    strip.Trigger("Move1");
    // Five pixels in from the label's corner, in desktop coordinates, so the press lands on the
    // strip wherever it is docked.
    const QPoint pressed = strip.Label()->mapToGlobal(QPoint(5, 5));
    strip.Mouse(QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
    // The first button is the one that caused the event, the second the ones held: a move is
    // caused by none while the left is down, and at the release none is held any more.
    strip.Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    strip.Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QString Describe(const QRect& r) {
    // For row names and failure messages, as in "1920x1080 at 0,0".
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString SavedLeft(const Strip& strip) {
    // Joins all matches, so a file with two such lines gives "Left=1|Left=2" and fails the
    // comparison instead of hiding the second; with no such line the result is empty.
    return strip.SavedLines().filter(QStringLiteral("Left=")).join(QLatin1Char('|'));
}

// The offscreen platform's own functions for its layout of screens.
void* OffscreenFunction(const char* name) {
    // Null on a platform without a native interface or without a function of that name; both
    // callers check for it.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? native->nativeResourceForIntegration(name) : nullptr;
}

QJsonObject OffscreenLayout() {
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    // The pointer comes untyped, so the signature in Get must match the platform's function
    // exactly; the compiler cannot check it.
    const auto get = reinterpret_cast<Get>(OffscreenFunction("configuration"));
    // An empty object tells the caller that the platform offers no layout.
    return get ? get(QGuiApplication::platformNativeInterface()) : QJsonObject();
}

// Screens are told apart by name: a name gone is a monitor unplugged, a new
// one a monitor plugged in.
void SetOffscreenLayout(const QJsonObject& layout) {
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    if (const auto set = reinterpret_cast<Set>(OffscreenFunction("setConfiguration")))
        set(layout, QGuiApplication::platformNativeInterface());
}

// Takes the layout by value, so the caller keeps the full one to plug the monitor back in with.
QJsonObject Without(QJsonObject layout, const QString& screenName) {
    QJsonArray screens;
    for (const QJsonValue screen : layout[QLatin1String("screens")].toArray())
        if (screen[QLatin1String("name")].toString() != screenName)
            screens.append(screen);
    // toArray() gave a copy, so the shortened list has to be stored back.
    layout[QLatin1String("screens")] = screens;
    return layout;
}

// Where the strip is expected when the monitors cannot show it at its Left.
enum class Edge { AsIs, Left, Right };

// The monitor whose edge on that side lies furthest out, the primary first.
int Outermost(Edge side) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Starting from the primary and replacing it only by a monitor strictly further out makes the
    // primary win a tie. With the primary on columns 0 to 1919 and another on 1920 to 3839, Right
    // gives the other and Left the primary.
    int best = int(screens.indexOf(QGuiApplication::primaryScreen()));
    for (int i = 0; i < screens.size(); ++i) {
        const QRect m = screens[i]->geometry();
        const QRect b = screens[best]->geometry();
        if (side == Edge::Left ? m.left() < b.left() : m.right() > b.right())
            best = i;
    }
    return best;
}

} // namespace

// Where a test needs "the other monitor" it takes index 1, which relies on the primary being
// listed first.
class MultiMonitorTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnTheMonitorHoldingLeft_data();
    void startsOnTheMonitorHoldingLeft();
    void dragReachesEveryEdge_data();
    void dragReachesEveryEdge();
    void changeOfAnotherMonitorDocksAgain();
    void monitorUnpluggedAndBack_data();
    void monitorUnpluggedAndBack();
    void dialogOpensOnTheStripsMonitor_data();
    void dialogOpensOnTheStripsMonitor();
};

void MultiMonitorTests::initTestCase() {
    // A failure here keeps the tests from running at all; with a single screen the lookups at
    // index 1 would give null.
    QVERIFY2(QGuiApplication::screens().size() >= 2, "run with a layout of several screens");
    QApplication::setQuitOnLastWindowClosed(false);
}

void MultiMonitorTests::startsOnTheMonitorHoldingLeft_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("topSide");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<Edge>("edge");

    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    for (int i = 0; i < screens.size(); ++i) {
        const QRect m = screens[i]->geometry();
        // Well inside the monitor's columns, so that the strip should stand at exactly this Left.
        const int left = m.x() + 50;
        // Where the primary holds the same columns, it is the primary's.
        const bool primaryToo = left >= primary.left() && left <= primary.right();
        // A monitor of -1 stands for the primary. With a monitor right above the primary, both
        // starting at column 0, Left=50 lies on both, and the strip is expected on the primary.
        for (bool top : {true, false})
            QTest::addRow("Left on monitor %d (%s)%s, %s", i, qPrintable(Describe(m)),
                          primaryToo && screens[i] != QGuiApplication::primaryScreen()
                              ? " and the primary"
                              : "",
                          top ? "top" : "bottom")
                << left << top << (primaryToo ? -1 : i) << Edge::AsIs;
    }
    // Off every monitor (one unplugged, a file from a larger desktop): shown
    // whole on the nearest.
    const int right = screens[Outermost(Edge::Right)]->geometry().right();
    // Far enough out that no monitor holds the column at all.
    QTest::addRow("Left beyond every monitor, bottom")
        << right + 500 << false << Outermost(Edge::Right) << Edge::Right;
    // Here Left itself is still on the monitor, but only six columns remain: with a last column of
    // 3839, Left is 3834 and the strip must move back until it ends at 3839.
    QTest::addRow("Left running past the outermost right edge, top")
        << right - 5 << true << Outermost(Edge::Right) << Edge::Right;
    // Outside on the other side, where the strip must start at the monitor's first column.
    QTest::addRow("negative Left, top") << screens[Outermost(Edge::Left)]->geometry().left() - 50
                                        << true << Outermost(Edge::Left) << Edge::Left;
}

void MultiMonitorTests::startsOnTheMonitorHoldingLeft() {
    QFETCH(int, left);
    QFETCH(bool, topSide);
    QFETCH(int, monitor);
    QFETCH(Edge, edge);

    Strip strip;
    TClockForm& form = StartAt(strip, left, topSide);
    const QRect m = monitor < 0 ? QGuiApplication::primaryScreen()->geometry()
                                : QGuiApplication::screens().value(monitor)->geometry();
    const QRect placed(form.pos(), form.size());
    // Checked before the exact place, so that a strip on the wrong monitor is reported with both
    // rectangles.
    QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
    // QRect::right() is the last column inside, hence the + 1: on columns 0 to 1919 a strip 300
    // wide stands at 1620. The bottom edge below works the same way.
    QCOMPARE(form.x(), edge == Edge::Left    ? m.left()
                       : edge == Edge::Right ? m.right() + 1 - form.width()
                                             : left);
    QCOMPARE(form.y(), topSide ? m.top() : m.bottom() + 1 - form.height());
    strip.End();
    // The file must keep the Left it came with even when the strip had to be shown elsewhere,
    // since only a drag by the user chooses a new one.
    QCOMPARE(SavedLeft(strip), QStringLiteral("Left=%1").arg(left));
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
    // Ten pixels inside the edge, so the drop is clearly on this monitor and nearest to the side
    // to dock at; the middle column keeps away from its neighbours.
    const QPoint to(m.center().x(), top ? m.top() + 10 : m.bottom() - 10);

    for (int round = 0; round < 2; ++round) {
        Drag(strip, to);
        const QRect placed(form.pos(), form.size());
        QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
        QCOMPARE(form.y(), top ? m.top() : m.bottom() + 1 - form.height());
        // Read without ending the strip: the drag itself must have saved the new place.
        const QStringList saved = strip.SavedLines();
        QVERIFY2(saved.contains(QStringLiteral("Left=%1").arg(form.x())),
                 qPrintable(saved.join(QLatin1Char('|'))));
    }
}

// Not only the primary's changes count: here the other monitor "changes size".
void MultiMonitorTests::changeOfAnotherMonitorDocksAgain() {
    QScreen* other = QGuiApplication::screens().value(1);
    const QRect m = other->geometry();
    // Where both monitors hold this column the strip would start on the primary, and the other
    // monitor's change would show nothing.
    if (QGuiApplication::primaryScreen()->geometry().contains(m.right() - 10, 0))
        QSKIP("the primary holds the other monitor's columns in this layout");
    Strip strip;
    TClockForm& form = StartAt(strip, m.right() - 10, false);
    // Puts the strip off its dock, away from the bottom and so far right that it may stick out, to
    // give the signal something to correct.
    form.move(m.right() - 10, m.top() + 300);
    // Sent by hand with the unchanged geometry. No events are processed before the checks, so the
    // strip must dock again while the signal is being handled.
    emit other->geometryChanged(m);
    const QRect placed(form.pos(), form.size());
    QVERIFY2(m.contains(placed), qPrintable(Describe(placed) + " not on " + Describe(m)));
    QCOMPARE(form.y(), m.bottom() + 1 - form.height());
}

void MultiMonitorTests::monitorUnpluggedAndBack_data() {
    QTest::addColumn<bool>("dragMeanwhile");
    QTest::addRow("the strip goes back to the user's place") << false;
    QTest::addRow("a drag meanwhile makes the new place") << true;
}

// The strip on the other monitor, which is unplugged and plugged back.
void MultiMonitorTests::monitorUnpluggedAndBack() {
    QFETCH(bool, dragMeanwhile);

    // Kept whole for two uses: plugging the monitor back in and restoring the screens at the end.
    const QJsonObject layout = OffscreenLayout();
    QVERIFY2(!layout.isEmpty(), "the offscreen platform tells no layout of screens");
    // The checks return from the function when they fail, so the screens are restored by a guard;
    // otherwise the next tests would run short of a monitor. Declared before the strip, it acts
    // after the strip is gone.
    const auto restore = qScopeGuard([&layout] { SetOffscreenLayout(layout); });
    const qsizetype count = QGuiApplication::screens().size();
    const QScreen* other = QGuiApplication::screens().value(1);
    // Name and geometry are copied now, because the QScreen does not outlive the unplugging.
    const QString otherName = other->name();
    const QRect m = other->geometry();
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const int left = m.x() + 50;
    // Asking at the primary's own top row makes this a test of the column alone.
    if (primary.contains(left, primary.y()))
        QSKIP("the primary holds the other monitor's columns in this layout");

    Strip strip;
    TClockForm& form = StartAt(strip, left, false);
    const QPoint chosenPlace(left, m.bottom() + 1 - form.height());
    QCOMPARE(form.pos(), chosenPlace);

    SetOffscreenLayout(Without(layout, otherName));
    QCOMPARE(QGuiApplication::screens().size(), count - 1);
    QVERIFY2(primary.contains(form.geometry()),
             qPrintable(Describe(form.geometry()) + " not on " + Describe(primary)));
    // The strip moves to the primary but stays on the bottom side it had.
    QCOMPARE(form.y(), primary.bottom() + 1 - form.height());
    // The Left the file should hold: still the user's own while the strip is merely displaced, a
    // new one once it is dragged.
    int chosen = left;
    if (dragMeanwhile) {
        Drag(strip, QPoint(primary.center().x(), primary.top() + 10));
        chosen = form.x();
        QVERIFY(primary.contains(form.geometry()));
    } else {
        // Forces a save while the strip is displaced; it must write the chosen Left, not the
        // column where the strip stands for now.
        form.SaveSettings();
    }
    QCOMPARE(SavedLeft(strip), QStringLiteral("Left=%1").arg(chosen));

    SetOffscreenLayout(layout);
    QCOMPARE(QGuiApplication::screens().size(), count);
    // After the drag, the monitor's return must leave the strip at the primary's top, where it was
    // dropped; without one it goes back to its old place.
    if (dragMeanwhile)
        QCOMPARE(form.pos(), QPoint(chosen, primary.top()));
    else
        QCOMPARE(form.pos(), chosenPlace);
    strip.End();
    // The save at the end must not change the place either.
    QCOMPARE(SavedLeft(strip), QStringLiteral("Left=%1").arg(chosen));
}

void MultiMonitorTests::dialogOpensOnTheStripsMonitor_data() {
    // The same rows serve here, so the columns "monitor" and "top" must keep their names and
    // types.
    dragReachesEveryEdge_data();
}

// Wherever the mouse pointer is.
void MultiMonitorTests::dialogOpensOnTheStripsMonitor() {
    QFETCH(int, monitor);
    QFETCH(bool, top);

    const QRect m = QGuiApplication::screens().value(monitor)->geometry();
    Strip strip;
    TClockForm& form = StartAt(strip, QGuiApplication::primaryScreen()->geometry().x() + 100, true);
    Drag(strip, QPoint(m.center().x(), top ? m.top() + 10 : m.bottom() - 10));
    QVERIFY(m.contains(form.geometry()));

    // Stays null if no dialog turns up, and contains() is false for a null rectangle, so the check
    // below fails then too.
    QRect dialog;
    // Queued before the menu entry is triggered, because the modal box holds up Trigger until it
    // is closed. The timer fires in the box's own event loop, notes its frame and closes it.
    QTimer::singleShot(0, [&dialog] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            dialog = box->frameGeometry();
            box->close();
        }
    });
    strip.Trigger("About1");
    QVERIFY2(m.contains(dialog), qPrintable(Describe(dialog) + " not on " + Describe(m)));
    // Being on the right monitor is not enough; the box must also leave the strip uncovered.
    QVERIFY2(!dialog.intersects(form.geometry()),
             qPrintable(Describe(dialog) + " on the strip at " + Describe(form.geometry())));
}

QTEST_MAIN(MultiMonitorTests)
#include "MultiMonitorTests.moc"
