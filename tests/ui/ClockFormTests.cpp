// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The clock window on a 1024 x 768 offscreen screen, with a fixed clock,
// fixed resource figures and a settings file of its own per test.

#include "Clock.h"
#include "Files.h"
#include "PathBytes.h"
#include "Strip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Runs a real TClockForm through the Strip harness: a test hands it settings lines, Start() brings
// the window up, and the test then compares caption, geometry, colours and timer, and often the
// lines a save wrote. The _data slots hold the rows, and each test fetches its columns by name.
// Rows must be set up before Start(), since settings, path and the fake clock's first answer are
// used from there on. Clipboard and application palette belong to the whole process, so tests that
// use them set a known value first or put the old one back.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
// A marker rather than a place: the strip's width depends on the installed font, so the rows
// cannot give the number. The tests turn it into ScreenWidth - form.width() once the strip is
// measured. It cannot be mistaken for a Left that a row really means, such as -50 or 0.
constexpr int RightEdge = std::numeric_limits<int>::min(); // screen width - strip width

using orv::test::IniText;
using orv::test::Strip;

// Works out the expected size from the label's own font, so the comparisons hold whichever face is
// installed. The caption is one line: its advance, padding spaces included, by one line spacing.
QSize TextSize(const QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    return {metrics.horizontalAdvance(text), metrics.lineSpacing()};
}

bool DockedAtTop(const QWidget& form) {
    return form.y() == 0;
}
// Adds the height to y instead of using QRect::bottom(), which lies one pixel higher. A strip 18
// pixels tall is docked at y 750, as 750 + 18 = 768.
bool DockedAtBottom(const QWidget& form) {
    return form.y() + form.height() == ScreenHeight;
}

} // namespace

class ClockFormTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstTickFitsAndDocks_data();
    void firstTickFitsAndDocks();
    void fittingMeasuresAnewAndKeepsPlace();
    void ctrlCCopiesTheCaption_data();
    void ctrlCCopiesTheCaption();
    void moveMode_data();
    void moveMode();
    void refusedSaveAtExitIsReportedOnce_data();
    void refusedSaveAtExitIsReportedOnce();
    void silentResourcesKeepTheLastFigures();
    void newScreenGeometryDocksAgain();
    void outlandishFontSizeStillShowsTheStrip_data();
    void outlandishFontSizeStillShowsTheStrip();
    void coloursAreTheDesktopsOrTheDefaults_data();
    void coloursAreTheDesktopsOrTheDefaults();
    void exceptionInHandlerIsShownAndFormGoesOn_data();
    void exceptionInHandlerIsShownAndFormGoesOn();
};

void ClockFormTests::initTestCase() {
    // The docking and edge numbers in the rows are worked out for this screen. When this
    // comparison fails, Qt Test runs none of the tests, instead of reporting each one for the
    // wrong reason.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, ScreenWidth, ScreenHeight));
    // Closing a strip in a test must not end anything.
    QApplication::setQuitOnLastWindowClosed(false);
}

void ClockFormTests::firstTickFitsAndDocks_data() {
    QTest::addColumn<QStringList>("settings");
    // The padding spaces belong to the caption and count in its measured width, so they must match
    // exactly.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("top");

    QTest::addRow("date and time, docked at the top")
        << QStringList{"DateFormat=YYYYMMDD", "TimeFormat=HHMMSS", "Left=40", "TopSide=1"}
        << "   1997/03/15  14:05:09   " << 40 << true;
    QTest::addRow("date and resources, docked at the bottom")
        << QStringList{"DateFormat=MMDD", "TimeFormat=(NONE)", "DisplayResource=1", "Left=300",
                       "TopSide=0"}
        << "   03/15    U:85%  G:72%   " << 300 << false;
    // This row gives no Left, so it expects the default of 100, both on the screen and in the
    // saved file.
    QTest::addRow("idle text in a large font at the bottom")
        << QStringList{"DateFormat=(NONE)", "TimeFormat=(NONE)", "FontSize=24", "TopSide=0"}
        << "   Orvane Pro 1.00   " << 100 << false;
    // Off the screen the strip is shown whole at the nearer edge; the
    // file keeps the Left it holds.
    QTest::addRow("negative Left shown at the left edge")
        << QStringList{"DateFormat=(NONE)", "TimeFormat=HHMM", "Left=-50"} << "     14:05   " << 0
        << true;
    QTest::addRow("Left beyond the right edge shown at it")
        << QStringList{"DateFormat=(NONE)", "TimeFormat=HHMMAMPM", "Left=3000", "TopSide=0"}
        << "     02:05 pm   " << RightEdge << false;
    // 1000 lies on the screen, but a strip more than 24 pixels wide would pass x 1024 from there,
    // so it is shown at 1024 less its width.
    QTest::addRow("strip running past the right edge shown whole")
        << QStringList{"DateFormat=(NONE)", "TimeFormat=HHMMSS", "Left=1000"} << "     14:05:09   "
        << RightEdge << true;
}

void ClockFormTests::firstTickFitsAndDocks() {
    QFETCH(QStringList, settings);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(bool, top);

    Strip strip(IniText(settings));
    TClockForm& form = strip.Start();
    const QLabel* label = strip.Label();

    QCOMPARE(label->text(), text);
    QCOMPARE(label->size(), TextSize(label, text));
    QCOMPARE(form.size(), label->size());
    QCOMPARE(label->geometry(), form.rect());
    // Where the strip is shown and what is saved are two things: the row with Left=-50 expects x 0
    // here, yet Left=-50 in the file below.
    QCOMPARE(form.x(), left == RightEdge ? ScreenWidth - form.width() : left);
    QVERIFY(top ? DockedAtTop(form) : DockedAtBottom(form));
    QVERIFY(QRect(0, 0, ScreenWidth, ScreenHeight).contains(form.geometry()));
    QCOMPARE(form.windowTitle(), QStringLiteral("Orvane Pro"));
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(strip.Timer()->interval(), 900);
    QVERIFY(strip.Timer()->isActive());
    QVERIFY(strip.Messages.isEmpty());
    const QStringList chosen = settings.filter(QStringLiteral("Left="));
    // The saved lines are read after End(), which writes the settings. The checks on the running
    // form and its timer therefore stand before it.
    strip.End();
    QCOMPARE(strip.SavedLines().filter(QStringLiteral("Left=")),
             chosen.isEmpty() ? QStringList{QStringLiteral("Left=100")} : chosen);
}

void ClockFormTests::fittingMeasuresAnewAndKeepsPlace() {
    Strip strip(IniText({"DateFormat=(NONE)", "TimeFormat=HHMMSS", "Left=250", "TopSide=0"}));
    TClockForm& form = strip.Start();
    const QLabel* label = strip.Label();
    const QString text = label->text();
    const QPoint place = form.pos();
    const QSize before = form.size();
    QVERIFY(DockedAtBottom(form));

    // Only the font changes: the same text must take its new size.
    orv::ClockState state = form.State();
    // Tripling the size makes the growth plain in both directions. A fit that did nothing because
    // the text is unchanged would fail the size comparisons below.
    state.Look.Font.Size *= 3;
    form.SetState(state);
    form.FitWindowToText();

    QCOMPARE(label->text(), text);
    QCOMPARE(label->size(), TextSize(label, text));
    QVERIFY(form.width() > before.width() && form.height() > before.height());
    QCOMPARE(form.size(), label->size());
    QCOMPARE(label->geometry(), form.rect());
    // Not docked again: the taller strip now reaches below the screen.
    QCOMPARE(form.pos(), place);
}

void ClockFormTests::ctrlCCopiesTheCaption_data() {
    // Kept as a plain int, because the rows combine flags with |; the test turns it back into
    // Qt::KeyboardModifiers. The keypad flag must make no difference, while Shift or Alt beside
    // Ctrl must stop the copy.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("copies");

    QTest::addRow("Ctrl+C") << int(Qt::ControlModifier) << false << true;
    QTest::addRow("Ctrl+C with the keypad flag")
        << int(Qt::ControlModifier | Qt::KeypadModifier) << false << true;
    QTest::addRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier) << false << false;
    QTest::addRow("Ctrl+Alt+C") << int(Qt::ControlModifier | Qt::AltModifier) << false << false;
    QTest::addRow("C alone") << int(Qt::NoModifier) << false << false;
    QTest::addRow("Ctrl+C in move mode") << int(Qt::ControlModifier) << true << false;
}

void ClockFormTests::ctrlCCopiesTheCaption() {
    QFETCH(int, modifiers);
    QFETCH(bool, moving);
    QFETCH(bool, copies);

    Strip strip(IniText({"DateFormat=YYMMDDWWW", "TimeFormat=HHMMSSAMPM", "DisplayResource=1"}));
    TClockForm& form = strip.Start();
    // Taken before Move1 replaces the label's text, so it holds the clock's caption in every row.
    const QString caption = strip.Label()->text();
    QCOMPARE(caption, QStringLiteral("   97/03/15/Sat  02:05:09 pm  U:85%  G:72%   "));
    if (moving)
        strip.Trigger("Move1");

    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard outlives each row. Without a known text in it, a caption copied by an earlier
    // row could pass for a copy made by this one, and the rows that expect no copy could prove
    // nothing.
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(&form, Qt::Key_C, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(clipboard->text(), copies ? caption : QStringLiteral("before"));
}

namespace {

// How a row leaves move mode. Nothing checks the strip while it is still moving; Quit ends the
// whole strip and has its own checks in moveMode().
enum class EndBy { Nothing, Release, Escape, ContextMenu, Quit };

// Stands for "send no move event". It lies off the screen, so no row may use it as a real target.
constexpr QPoint NoMove(-1, -1);
constexpr QPoint PressAt(30, 5); // in the label

// A row states only what differs from a click without moving on a narrow
// strip docked at the top at Left 100.
struct MoveCase {
    // The rows name these members in designated initialisers, which C++20 accepts only in the
    // order of declaration. Moving a member can therefore stop rows from compiling, and a new one
    // needs a default that leaves the existing rows as they are.
    bool Wide = false;   // a strip wider than the screen
    int StartLeft = 100; // docked at the top
    bool Begin = true;   // the Move command first
    Qt::MouseButton Press = Qt::LeftButton;
    QPoint MoveTo = NoMove; // global
    // The buttons reported as down in both the press and the move event; the release event reports
    // none.
    Qt::MouseButtons Held = Qt::LeftButton;
    // Applied to the move event alone: press and release are sent without modifiers.
    Qt::KeyboardModifiers Mods = Qt::NoModifier;
    EndBy End = EndBy::Release;
    Qt::MouseButton Released = Qt::LeftButton;
    // expected
    int Left = 100;
    bool Top = true;
    bool Moving = false;
    bool Saved = true;
};

} // namespace

// Lets addColumn and QFETCH carry a MoveCase in a QVariant. The macro must stand at global scope,
// after the complete type, which is why the unnamed namespace is closed first.
Q_DECLARE_METATYPE(MoveCase)

void ClockFormTests::moveMode_data() {
    QTest::addColumn<MoveCase>("c");
    using Qt::LeftButton, Qt::MiddleButton, Qt::RightButton;
    // Far enough down to dock at the bottom, as 500 is past 384, half of the screen's height. Rows
    // that expect the strip to stay use it too, so that a wrongly accepted move would show in both
    // x and docking side.
    const QPoint lowerHalf(330, 500);

    // From Left 100 a press at x 30 (screen x 130) and a move to screen x 330 give Left 300.
    QTest::addRow("click without moving ends and saves") << MoveCase{};
    QTest::addRow("drag along the top") << MoveCase{.MoveTo = {330, 100}, .Left = 300};
    QTest::addRow("drag into the lower half docks at the bottom")
        << MoveCase{.MoveTo = lowerHalf, .Left = 300, .Top = false};
    QTest::addRow("pointer exactly at half the height docks at the bottom")
        << MoveCase{.MoveTo = {330, ScreenHeight / 2}, .Left = 300, .Top = false};
    QTest::addRow("pointer one above half the height stays at the top")
        << MoveCase{.MoveTo = {330, ScreenHeight / 2 - 1}, .Left = 300};
    // The press holds the strip 30 pixels from its left end, so a pointer at x 10 asks for Left
    // -20, which is held at 0.
    QTest::addRow("held at the left edge") << MoveCase{.MoveTo = {10, 100}, .Left = 0};
    // The pointer asks for Left 990 (1020 - 30), and a strip wider than 34 pixels would then run
    // off the screen.
    QTest::addRow("held at the right edge") << MoveCase{.MoveTo = {1020, 100}, .Left = RightEdge};
    // Asks for Left 500 (530 - 30). For a strip at least 1024 pixels wide, ScreenWidth less its
    // width is 0 or below, so holding it at the right edge would make this place impossible.
    QTest::addRow("wide strip is not held at the right edge")
        << MoveCase{.Wide = true, .StartLeft = 0, .MoveTo = {530, 100}, .Left = 500};
    QTest::addRow("wide strip is held at the left edge")
        << MoveCase{.Wide = true, .StartLeft = 0, .MoveTo = {10, 600}, .Left = 0, .Top = false};
    for (const auto& [name, mods] :
         {std::pair{"Shift", Qt::ShiftModifier}, std::pair{"Ctrl", Qt::ControlModifier},
          std::pair{"Alt", Qt::AltModifier}})
        QTest::addRow("%s held: the strip stays", name) << MoveCase{.MoveTo = lowerHalf,
                                                                    .Mods = mods,
                                                                    .End = EndBy::Nothing,
                                                                    .Moving = true,
                                                                    .Saved = false};
    QTest::addRow("left and right held: the strip stays")
        << MoveCase{.MoveTo = lowerHalf,
                    .Held = LeftButton | RightButton,
                    .End = EndBy::Nothing,
                    .Moving = true,
                    .Saved = false};
    QTest::addRow("middle held: the strip stays") << MoveCase{.Press = MiddleButton,
                                                              .MoveTo = lowerHalf,
                                                              .Held = MiddleButton,
                                                              .End = EndBy::Nothing,
                                                              .Moving = true,
                                                              .Saved = false};
    // Dragging needs the left button alone, as the row above shows, but the release of the middle
    // button still ends move mode and saves at the unchanged place.
    QTest::addRow("middle press and release end and save")
        << MoveCase{.Press = MiddleButton, .Held = MiddleButton, .Released = MiddleButton};
    QTest::addRow("Esc ends without saving, the place stays") << MoveCase{
        .MoveTo = lowerHalf, .End = EndBy::Escape, .Left = 300, .Top = false, .Saved = false};
    QTest::addRow("context menu ends without saving, the place stays") << MoveCase{
        .MoveTo = lowerHalf, .End = EndBy::ContextMenu, .Left = 300, .Top = false, .Saved = false};
    QTest::addRow("quitting in move mode saves the place and the real colours")
        << MoveCase{.MoveTo = lowerHalf, .End = EndBy::Quit, .Left = 300, .Top = false};
    QTest::addRow("outside move mode the mouse does nothing")
        << MoveCase{.Begin = false, .MoveTo = lowerHalf, .Saved = false};
}

// Plays one row: start, Move command, press, optional move, then the row's ending. Place, caption,
// colours, timer and settings file are compared afterwards. Text, size and colours are noted
// before the command, because move mode replaces the caption and swaps the colours.
void ClockFormTests::moveMode() {
    QFETCH(MoveCase, c);

    QStringList settings{"TopSide=1", QStringLiteral("Left=%1").arg(c.StartLeft)};
    if (c.Wide)
        settings << "DateFormat=YYYYMMDDWWW"
                 << "TimeFormat=HHMMSSAMPM"
                 << "DisplayResource=1"
                 << "FontSize=72";
    else
        settings << "DateFormat=(NONE)"
                 << "TimeFormat=HHMM";
    Strip strip(IniText(settings));
    TClockForm& form = strip.Start();
    QLabel* label = strip.Label();
    // Guards the rows' arithmetic against an unexpected font. A narrow strip under 512 pixels at
    // Left 300 ends before x 812 and is not held at the right edge; a wide one must really fill
    // the screen.
    QVERIFY(c.Wide ? form.width() >= ScreenWidth : form.width() < ScreenWidth / 2);
    const QString clockText = label->text();
    const QSize size = form.size();
    const QColor background = label->palette().color(QPalette::Window);
    const QColor foreground = label->palette().color(QPalette::WindowText);
    // With the file gone, its existence at the end proves that a save took place. It can be
    // removed here because Start() has already read it.
    QVERIFY(QFile::remove(strip.Path));

    if (c.Begin) {
        strip.Trigger("Move1");
        QCOMPARE(label->text(), QStringLiteral("Drag me!"));
        QCOMPARE(label->palette().color(QPalette::Window), foreground);
        QCOMPARE(label->palette().color(QPalette::WindowText), background);
        QVERIFY(!strip.Timer()->isActive());
    }

    strip.Mouse(QEvent::MouseButtonPress, label->mapToGlobal(PressAt), c.Press, c.Held);
    // Where the release happens when the row has no move. It is a screen position, so it has to be
    // worked out before the strip is dragged away.
    QPoint pointer = label->mapToGlobal(PressAt);
    if (c.MoveTo != NoMove) {
        pointer = c.MoveTo;
        strip.Mouse(QEvent::MouseMove, pointer, Qt::NoButton, c.Held, c.Mods);
    }
    switch (c.End) {
    case EndBy::Nothing:
        break;
    case EndBy::Release:
        strip.Mouse(QEvent::MouseButtonRelease, pointer, c.Released, Qt::NoButton);
        break;
    case EndBy::Escape:
        QTest::keyClick(&form, Qt::Key_Escape);
        break;
    case EndBy::ContextMenu:
        // Mapped afresh, because the drag has moved the label: the right press must land on the
        // strip at its new place.
        strip.Mouse(QEvent::MouseButtonPress, label->mapToGlobal(PressAt), Qt::RightButton,
                    Qt::RightButton);
        QVERIFY(strip.Menu()->isVisible());
        strip.Menu()->hide();
        break;
    // Checks the file and returns, since the comparisons below are about a strip that is still
    // running. Left is used here as it stands, so a row that quits cannot use RightEdge.
    case EndBy::Quit: {
        strip.End();
        const QStringList saved = strip.SavedLines();
        QVERIFY2(saved.contains(QStringLiteral("Left=%1").arg(c.Left)),
                 qPrintable(saved.join('|')));
        QVERIFY(saved.contains(c.Top ? QStringLiteral("TopSide=1") : QStringLiteral("TopSide=0")));
        // The red byte is lowest: 8388608 is 0x800000, blue 128, and 65535 is 0x00FFFF, red and
        // green 255. Saving the swapped colours of move mode would exchange the two numbers.
        QVERIFY(saved.contains(QStringLiteral("BackgroundColor=8388608")));
        QVERIFY(saved.contains(QStringLiteral("FontColor=65535")));
        return;
    }
    }

    const int left = c.Left == RightEdge ? ScreenWidth - form.width() : c.Left;
    QCOMPARE(form.x(), left);
    QVERIFY(c.Top ? DockedAtTop(form) : DockedAtBottom(form));
    // The shorter "Drag me!" must not shrink the strip: it keeps the clock's size during move mode
    // and after it.
    QCOMPARE(form.size(), size);
    QCOMPARE(label->size(), size);
    if (c.Moving) {
        QCOMPARE(label->text(), QStringLiteral("Drag me!"));
        QVERIFY(!strip.Timer()->isActive());
    } else {
        QCOMPARE(label->text(), clockText);
        QCOMPARE(label->palette().color(QPalette::Window), background);
        QCOMPARE(label->palette().color(QPalette::WindowText), foreground);
        QVERIFY(strip.Timer()->isActive());
    }
    QCOMPARE(QFile::exists(strip.Path), c.Saved);
    if (c.Saved) {
        const QStringList saved = strip.SavedLines();
        QVERIFY2(saved.contains(QStringLiteral("Left=%1").arg(left)), qPrintable(saved.join('|')));
        QVERIFY(saved.contains(c.Top ? QStringLiteral("TopSide=1") : QStringLiteral("TopSide=0")));
    }
    QVERIFY(strip.Messages.isEmpty());
}

void ClockFormTests::refusedSaveAtExitIsReportedOnce_data() {
    QTest::addColumn<bool>("readOnlyFile");
    QTest::addColumn<QByteArray>("missingFolder"); // its name as bytes
    QTest::addColumn<QString>("shownFolder");      // as the message shows it
    QTest::addRow("read-only settings file") << true << QByteArray() << QString();
    QTest::addRow("settings folder missing")
        << false << QByteArray("missing") << QStringLiteral("missing");
    // The byte 0xE9 at the end of a name is no valid UTF-8. The message is expected to spell it as
    // four plain characters, a backslash and xE9.
    QTest::addRow("missing folder named in bytes that are no UTF-8")
        << false << QByteArray("caf\xe9") << QStringLiteral("caf\\xE9");
}

void ClockFormTests::refusedSaveAtExitIsReportedOnce() {
    QFETCH(bool, readOnlyFile);
    QFETCH(QByteArray, missingFolder);
    QFETCH(QString, shownFolder);

    Strip strip(IniText({"Left=123"}));
    QString shown = strip.Path;
    if (readOnlyFile) {
        QVERIFY(QFile::setPermissions(strip.Path, QFile::ReadOwner | QFile::ReadGroup));
    } else {
        // The folder is put together as bytes, because a QString cannot hold a lone 0xE9 byte as
        // it is. It is not created, and Path is changed before Start() so that the strip works
        // with the missing place from the beginning.
        const std::string folder =
            orv::PathToBytes(strip.Dir.path()) + "/" + missingFolder.toStdString();
        strip.Path = orv::PathFromBytes(folder + "/OrvTimer.ini");
        shown = strip.Dir.path() + u'/' + shownFolder + QStringLiteral("/OrvTimer.ini");
    }
    const std::string before = orv::test::ReadBytes(strip.Path);
    TClockForm& form = strip.Start();

    // The Exit command hides the window without any message yet; the refused save is reported by
    // End(), and the count below makes sure that it comes once.
    strip.Trigger("Exit1");
    QVERIFY(!form.isVisible());
    QVERIFY(strip.Messages.isEmpty());
    strip.End();

    QCOMPARE(strip.Messages.size(), 1);
    QCOMPARE(strip.Messages.first(), QStringLiteral("Cannot write to ") + shown);
    QCOMPARE(orv::test::ReadBytes(strip.Path), before);
}

// As /proc does when the fitting asks again right after the first tick.
void ClockFormTests::silentResourcesKeepTheLastFigures() {
    Strip strip(IniText({"DateFormat=(NONE)", "TimeFormat=(NONE)", "DisplayResource=1"}));
    // Leaves one answer, which the first tick uses up. When the fitting finds no new figures, the
    // caption must keep the old ones and the window must be sized for them.
    strip.Figures.AnswersLeft = 1;
    const QString text = QStringLiteral("       U:85%  G:72%   ");
    TClockForm& form = strip.Start();
    QCOMPARE(strip.Label()->text(), text);
    QCOMPARE(form.size(), TextSize(strip.Label(), text));
}

void ClockFormTests::newScreenGeometryDocksAgain() {
    Strip strip(IniText({"TopSide=0", "Left=40"}));
    TClockForm& form = strip.Start();
    form.move(40, 300); // where an old, taller screen had its lower edge
    QScreen* screen = QGuiApplication::primaryScreen();
    // The geometry itself is unchanged; sending the signal is enough to make the form dock again.
    // It must correct y and leave x at 40.
    emit screen->geometryChanged(screen->geometry());
    QCOMPARE(form.pos(), QPoint(40, ScreenHeight - form.height()));
}

void ClockFormTests::outlandishFontSizeStillShowsTheStrip_data() {
    QTest::addColumn<QString>("size");
    QTest::addRow("huge") << "30000";
    QTest::addRow("zero") << "0";
    QTest::addRow("negative") << "-5";
}

// A hand-edited size must neither hide the strip nor be lost on the next save.
void ClockFormTests::outlandishFontSizeStillShowsTheStrip() {
    QFETCH(QString, size);
    Strip strip(IniText({"FontSize=" + size, "TopSide=0"}));
    TClockForm& form = strip.Start();
    // Checks bounds, not an exact size: what matters is that the strip is neither empty nor taller
    // than the screen.
    QVERIFY(form.height() > 0 && form.height() < ScreenHeight);
    QVERIFY(form.width() > 0 && form.width() < 32768);
    QCOMPARE(form.y() + form.height(), ScreenHeight);
    form.SaveSettings();
    // Compares whole lines, so the row with -5 needs exactly FontSize=-5 in the file, not the size
    // the strip was shown with.
    QVERIFY(strip.SavedLines().contains("FontSize=" + size));
}

// A role of the desktop's palette, or a plain colour.
struct ShownColor {
    ShownColor() = default;
    ShownColor(QPalette::ColorRole role) : Role(role) {} // NOLINT: a role reads as its colour
    explicit ShownColor(QColor plain) : Plain(plain) {}

    QPalette::ColorRole Role = QPalette::NoRole;
    QColor Plain;

    // Looks the role up in the palette it is given, so one expected value serves before and after
    // the palette changes. A plain colour gives the same answer for both.
    QColor In(const QPalette& palette) const {
        return Role == QPalette::NoRole ? Plain : palette.color(QPalette::Active, Role);
    }
};
Q_DECLARE_METATYPE(ShownColor)

void ClockFormTests::coloursAreTheDesktopsOrTheDefaults_data() {
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ShownColor>("shownBackground");
    QTest::addColumn<ShownColor>("shownText");
    QTest::addColumn<QString>("saved"); // the two lines a save writes

    const ShownColor navy{QColor(0, 0, 128)};
    const ShownColor yellow{QColor(255, 255, 0)};
    // System colours are saved as signed 32-bit numbers: 0x8000000F is -2147483648 + 15 =
    // -2147483633. The hexadecimal and decimal spellings must therefore be read alike.
    QTest::addRow("button face, window text")
        << "0x8000000F"
        << "0x80000008" << ShownColor{QPalette::Button} << ShownColor{QPalette::Text}
        << "BackgroundColor=-2147483633 FontColor=-2147483640";
    QTest::addRow("window, button text, as decimals")
        << "-2147483643"
        << "-2147483630" << ShownColor{QPalette::Base} << ShownColor{QPalette::ButtonText}
        << "BackgroundColor=-2147483643 FontColor=-2147483630";
    QTest::addRow("tool tip colours")
        << "0x80000018"
        << "0x80000017" << ShownColor{QPalette::ToolTipBase} << ShownColor{QPalette::ToolTipText}
        << "BackgroundColor=-2147483624 FontColor=-2147483625";
    // Values that are no colour are shown as the defaults, and the save writes the defaults too,
    // unlike an outlandish font size, which is kept.
    QTest::addRow("-1 and the largest number read as the defaults")
        << "-1"
        << "2147483647" << navy << yellow << "BackgroundColor=8388608 FontColor=65535";
    QTest::addRow("no system colour of that index")
        << "0x80000019"
        << "0x8000001F" << navy << yellow << "BackgroundColor=8388608 FontColor=65535";
    QTest::addRow("a palette-relative colour")
        << "0x02FFFFFF"
        << "0x01000003" << navy << yellow << "BackgroundColor=8388608 FontColor=65535";
    QTest::addRow("plain white on black")
        << "0xFFFFFF"
        << "0" << ShownColor{QColor(Qt::white)} << ShownColor{QColor(Qt::black)}
        << "BackgroundColor=16777215 FontColor=0";
}

// The toolkit's system colours are the desktop's palette's, and follow it;
// a value that is no colour at all reads as the key's default: the strip
// never shows its text in its own background colour.
void ClockFormTests::coloursAreTheDesktopsOrTheDefaults() {
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(ShownColor, shownBackground);
    QFETCH(ShownColor, shownText);
    QFETCH(QString, saved);
    const QPalette desktop = QGuiApplication::palette();
    Strip strip(IniText({"BackgroundColor=" + background, "FontColor=" + text}));
    strip.Start();
    // Reads the label's palette at each call, so the same lambda gives the new colours after the
    // palette is changed.
    const auto shown = [&](QPalette::ColorRole role) {
        return strip.Label()->palette().color(QPalette::Active, role);
    };
    QCOMPARE(shown(QPalette::Window), shownBackground.In(desktop));
    QCOMPARE(shown(QPalette::WindowText), shownText.In(desktop));
    QVERIFY(shown(QPalette::Window) != shown(QPalette::WindowText));

    QPalette dark = desktop;
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::ToolTipBase})
        dark.setColor(role, QColor(20, 30, 40));
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        dark.setColor(role, QColor(220, 210, 200));
    QApplication::setPalette(dark);
    // Both colours are read, and the desktop's palette is put back, before anything is compared: a
    // failing QCOMPARE returns at once and would leave the dark palette to the tests that follow.
    const QColor backgroundAfter = shown(QPalette::Window);
    const QColor textAfter = shown(QPalette::WindowText);
    QApplication::setPalette(desktop);
    QCOMPARE(backgroundAfter, shownBackground.In(dark));
    QCOMPARE(textAfter, shownText.In(dark));

    strip.Form->SaveSettings();
    for (const QString& line : saved.split(QLatin1Char(' ')))
        QVERIFY2(strip.SavedLines().contains(line), qPrintable(strip.SavedLines().join(' ')));
}

void ClockFormTests::exceptionInHandlerIsShownAndFormGoesOn_data() {
    QTest::addColumn<bool>("duringCreation");
    QTest::addRow("in a tick") << false;
    QTest::addRow("in the first tick, while the window is created") << true;
}

void ClockFormTests::exceptionInHandlerIsShownAndFormGoesOn() {
    QFETCH(bool, duringCreation);

    Strip strip(IniText({"DateFormat=(NONE)", "TimeFormat=HHMMSS"}));
    // Set before Start(), the flag makes the tick inside the window's creation throw; the other
    // row sets it afterwards, to hit a tick of the running timer.
    strip.Clock.ThrowNext = duringCreation;
    TClockForm& form = strip.Start();
    QCOMPARE(strip.Messages.size(), duringCreation ? 1 : 0);
    if (duringCreation) {
        // The rest of the creation was skipped: the design caption is still there.
        QCOMPARE(strip.Label()->text(), QStringLiteral("Orvane Pro"));
        QVERIFY(form.isVisible());
    } else {
        strip.Clock.ThrowNext = true;
        // The timer ticks every 900 ms, so three seconds leave room for several ticks on a slow
        // machine.
        QTRY_COMPARE_WITH_TIMEOUT(strip.Messages.size(), 1, 3000);
    }
    QCOMPARE(strip.Messages.first(), QStringLiteral("clock broke"));

    // A new second proves that ticks still arrive after the exception: the caption can reach
    // 14:05:10 only through a later tick that succeeds, also when the creation was cut short.
    strip.Clock.Moment.Second = 10;
    QTRY_COMPARE_WITH_TIMEOUT(strip.Label()->text(), QStringLiteral("     14:05:10   "), 3000);
    QCOMPARE(strip.Messages.size(), 1);

    // Still answering the keyboard.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("     14:05:10   "));
}

// Creates the QApplication that the widgets need and runs the slots. The test class is defined in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(ClockFormTests)
#include "ClockFormTests.moc"
