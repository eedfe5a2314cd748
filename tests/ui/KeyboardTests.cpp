// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The keyboard alone: the menu keys on the strip, Enter from every control
// of the preferences and Space on its two panels, and Alt+letter and a
// menu's letters under a keyboard layout of another script.

#include "Files.h"
#include "LatinKeys.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "Strip.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>

namespace {

using orv::test::IniText;
using orv::test::StandInChoosers;
using orv::test::Strip;

// A Russian layout beside a Latin one: the Cyrillic letters on the keys of
// F, B, X and M give those; every other key is as the layout in force has it.
class CyrillicBesideLatin final : public orv::QtDesktop {
public:
    // Qt's key code for a Cyrillic letter is the Unicode value of its capital, so the map is keyed
    // by code point: 0x410 gives Key_F, while 0x416 has no entry and comes back unchanged.
    int LatinKey(const QKeyEvent& event) const override {
        static const std::map<int, int> latin{
            {0x410, Qt::Key_F}, {0x418, Qt::Key_B}, {0x427, Qt::Key_X}, {0x42c, Qt::Key_M}};
        const auto found = latin.find(event.key());
        return found == latin.end() ? event.key() : found->second;
    }
};

// Searches the whole tree below the parent by object name and type. A miss ends the test program
// through qFatal, so callers can use the result without a null check.
template <class T> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

// Makes the text a key event carries when Shift is up: 0x410 becomes the one-letter string of
// 0x430. The length 1 matters, since fromUcs4 would otherwise read on to a terminating zero.
QString Lower(char32_t c) {
    return QString::fromUcs4(&c, 1).toLower();
}

} // namespace

class KeyboardTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stripMenuKeys_data();
    void stripMenuKeys();
    void enterPressesOK_data();
    void enterPressesOK();
    void spaceOnPanel_data();
    void spaceOnPanel();
    void prefKeysUnderCyrillicLayout_data();
    void prefKeysUnderCyrillicLayout();
    void menuLettersUnderCyrillicLayout_data();
    void menuLettersUnderCyrillicLayout();
};

// The last column is the expected result, the others set the row up. The last three rows differ
// from an opening key by a modifier alone, so they fail if the strip does not compare the
// modifiers exactly.
void KeyboardTests::stripMenuKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("moving");
    QTest::addColumn<bool>("topSide");
    QTest::addColumn<bool>("opens");
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), ctrl(Qt::ControlModifier);

    QTest::addRow("Shift+F10 at the top") << Qt::Key_F10 << shift << false << true << true;
    QTest::addRow("Shift+F10 at the bottom") << Qt::Key_F10 << shift << false << false << true;
    QTest::addRow("Menu") << Qt::Key_Menu << none << false << true << true;
    QTest::addRow("Menu in move mode ends it") << Qt::Key_Menu << none << true << true << true;
    QTest::addRow("F10 alone") << Qt::Key_F10 << none << false << true << false;
    QTest::addRow("Ctrl+Shift+F10") << Qt::Key_F10 << (ctrl | shift) << false << true << false;
    QTest::addRow("Shift+Menu") << Qt::Key_Menu << shift << false << true << false;
}

void KeyboardTests::stripMenuKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, moving);
    QFETCH(bool, topSide);
    QFETCH(bool, opens);

    Strip strip(IniText({"Left=300", topSide ? "TopSide=1" : "TopSide=0"}));
    TClockForm& form = strip.Start();
    // Move mode is entered before the key is sent, so that the check of Moving further down shows
    // that opening the menu ended it.
    if (moving)
        strip.Trigger("Move1");
    QTest::keyClick(&form, key, modifiers);

    QMenu* menu = strip.Menu();
    QCOMPARE(menu->isVisible(), opens);
    if (!opens)
        return;
    QVERIFY(!form.State().Fields.Moving);
    // The strip's timer has to go on running while the menu is open.
    QVERIFY(strip.Timer()->isActive());
    // At the strip, its first item chosen for the arrows and a screen reader.
    QCOMPARE(menu->activeAction(), form.findChild<QAction*>("Move1"));
    // The centres may differ by one pixel because QRect::center() gives whole pixels: from a left
    // edge of 0, a width of 100 has its centre at 49 and a width of 101 at 50.
    const QRect at = menu->geometry();
    QVERIFY2(std::abs(at.center().x() - form.geometry().center().x()) <= 1,
             qPrintable(QString::number(at.center().x())));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip with top 0 and
    // height 20 has bottom 19, and a menu touching it from below starts at 20.
    if (topSide)
        QCOMPARE(at.top(), form.geometry().bottom() + 1);
    else
        QCOMPARE(at.bottom() + 1, form.geometry().top());
    menu->hide();
}

void KeyboardTests::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // Run under a theme that makes Enter press the focused button, the
    // Enter rows prove something only if that theme is really in force.
    if (qEnvironmentVariableIsSet("ORV_THEME_ENTER_PRESSES")) {
        QCheckBox box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY2(box.isChecked(), "the platform theme in force does not press buttons with Enter");
    }
}

// Whatever the platform theme makes of Enter (GNOME's presses the focused
// button with it), Enter answers the dialog: OK from every control but a
// focused Cancel.
void KeyboardTests::enterPressesOK_data() {
    QTest::addColumn<QString>("control"); // empty: the notebook's tab, as the dialog opens
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("result");
    const char* const controls[] = {
        "",         "DateFmt",         "TimeFmt",           "RscVisible",
        "TopMost",  "BkgndColorPanel", "ForegndColorPanel", "OKBtn",
        "CancelBtn"};
    for (const char* control : controls) {
        const int result = QByteArray(control) == "CancelBtn" ? 2 : 1;
        const char* name = *control ? control : "tab";
        QTest::addRow("Enter on %s", name) << control << Qt::Key_Return << result;
        QTest::addRow("keypad Enter on %s", name) << control << Qt::Key_Enter << result;
    }
}

void KeyboardTests::enterPressesOK() {
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(int, result);

    orv::QtDesktop desktop;
    StandInChoosers choosers;
    std::optional<orv::ClockState> written;
    const orv::ClockState state = orv::DefaultClockState();
    TPrefDlg dialog(state, desktop, choosers,
                    [&](const orv::ClockState& edited) { written = edited; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* target = control.isEmpty() ? QApplication::focusWidget()
                                        : Child<QWidget>(dialog, qPrintable(control));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(choosers.FontRuns + choosers.ColorRuns, 0);
    QCOMPARE(written.has_value(), result == 1);
    if (written) {
        // Enter on a check box presses OK, and toggles nothing.
        QCOMPARE(written->Fields.DisplayResource, state.Fields.DisplayResource);
        QCOMPARE(written->Look.StayOnTop, state.Look.StayOnTop);
    }
}

void KeyboardTests::spaceOnPanel_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("fontRuns");
    QTest::addColumn<int>("colorRuns");
    const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier);

    QTest::addRow("Space on the background") << "BkgndColorPanel" << none << 0 << 1;
    QTest::addRow("Space on the sample") << "ForegndColorPanel" << none << 1 << 0;
    QTest::addRow("Shift+Space on the sample") << "ForegndColorPanel" << shift << 0 << 0;
}

// The chooser runs and the dialog stays open.
void KeyboardTests::spaceOnPanel() {
    QFETCH(QString, panel);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, fontRuns);
    QFETCH(int, colorRuns);

    orv::QtDesktop desktop;
    StandInChoosers choosers;
    bool okPressed = false;
    TPrefDlg dialog(orv::DefaultClockState(), desktop, choosers,
                    [&](const orv::ClockState&) { okPressed = true; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* target = Child<QWidget>(dialog, qPrintable(panel));
    target->setFocus(Qt::TabFocusReason);

    QTest::keyClick(target, Qt::Key_Space, modifiers);
    QCOMPARE(choosers.FontRuns, fontRuns);
    QCOMPARE(choosers.ColorRuns, colorRuns);
    QVERIFY(dialog.isVisible());
    QVERIFY(!okPressed);
    QCOMPARE(QApplication::focusWidget(), target);
}

void KeyboardTests::prefKeysUnderCyrillicLayout_data() {
    QTest::addColumn<char32_t>("letter"); // the Cyrillic capital of the key
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("fontRuns");
    QTest::addColumn<int>("colorRuns");
    QTest::addColumn<QString>("focus"); // empty: where it was
    const Qt::KeyboardModifiers alt(Qt::AltModifier), ctrl(Qt::ControlModifier),
        shift(Qt::ShiftModifier);

    // 0x410 becomes Key_F, so the font chooser runs once and the focus ends on its panel. In the
    // next row 0x418 becomes Key_B, which does the same for the colour chooser.
    QTest::addRow("Alt+F") << U'А' << alt << 1 << 0 << "ForegndColorPanel";
    QTest::addRow("Alt+B") << U'И' << alt << 0 << 1 << "BkgndColorPanel";
    // The letter has a Latin partner here and in the next row, but the extra modifier makes it
    // another shortcut: no chooser may run and the focus must not move.
    QTest::addRow("Shift+Alt+F") << U'А' << (shift | alt) << 0 << 0 << "";
    QTest::addRow("Ctrl+Alt+B") << U'И' << (ctrl | alt) << 0 << 0 << "";
    QTest::addRow("a key with no Latin letter") << U'Ж' << alt << 0 << 0 << "";
}

// Under the Cyrillic layout Qt sends Alt and a Cyrillic letter; the dialog
// is to see the letter of the key.
void KeyboardTests::prefKeysUnderCyrillicLayout() {
    QFETCH(char32_t, letter);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, fontRuns);
    QFETCH(int, colorRuns);
    QFETCH(QString, focus);

    CyrillicBesideLatin desktop;
    StandInChoosers choosers;
    TPrefDlg dialog(orv::DefaultClockState(), desktop, choosers, nullptr);
    // A named object lives to the end of the function, past the key event, and is destroyed before
    // the dialog and the desktop it was given.
    const orv::LatinKeys latin(desktop, &dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The widget that has the focus once the dialog is up. It receives the key, and it is also the
    // expected focus in rows whose focus column is empty.
    QWidget* start = QApplication::focusWidget();

    // keyClick has no parameter for the text, so the event is built with sendKeyEvent: the code is
    // the capital, such as 0x410, and the text is the small letter.
    QTest::sendKeyEvent(QTest::Click, start, Qt::Key(letter), Lower(letter), modifiers);
    QCoreApplication::processEvents(); // the chooser runs once the key is handled
    QCOMPARE(choosers.FontRuns, fontRuns);
    QCOMPARE(choosers.ColorRuns, colorRuns);
    QCOMPARE(QApplication::focusWidget(),
             focus.isEmpty() ? start : Child<QWidget>(dialog, qPrintable(focus)));
}

void KeyboardTests::menuLettersUnderCyrillicLayout_data() {
    QTest::addColumn<char32_t>("letter");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("triggered"); // empty: none, the menu stays open

    // 0x427 becomes Key_X, the letter marked in E&xit, and 0x42c becomes Key_M, marked in &Move.
    // One comes bare and the other with Alt, since an open menu has to take both.
    QTest::addRow("x") << U'Ч' << Qt::KeyboardModifiers() << "Exit1";
    QTest::addRow("Alt+M") << U'Ь' << Qt::KeyboardModifiers(Qt::AltModifier) << "Move1";
    QTest::addRow("a key with no Latin letter") << U'Ж' << Qt::KeyboardModifiers() << "";
}

void KeyboardTests::menuLettersUnderCyrillicLayout() {
    QFETCH(char32_t, letter);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, triggered);

    CyrillicBesideLatin desktop;
    QWidget owner;
    // LatinKeys is given the owner, yet the key goes to the menu, a popup created afterwards as
    // the owner's child. The rows pass only if the menu's keys are covered too.
    const orv::LatinKeys latin(desktop, &owner);
    QMenu menu(&owner);
    // The object names identify the chosen action in the final check, independently of the
    // captions and their accelerators.
    for (const auto& [name, caption] : {std::pair{"Move1", "&Move"}, std::pair{"Exit1", "E&xit"}})
        menu.addAction(QString::fromLatin1(caption))->setObjectName(QLatin1String(name));
    QSignalSpy picked(&menu, &QMenu::triggered);
    // popup() returns at once, where exec() would block here until the menu closed and the key
    // could not be sent.
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QTest::sendKeyEvent(QTest::Click, &menu, Qt::Key(letter), Lower(letter), modifiers);
    if (triggered.isEmpty()) {
        QCOMPARE(picked.size(), 0);
        QVERIFY(menu.isVisible());
        return;
    }
    // Exactly one signal: a letter acted on both as it came and as its Latin partner would show up
    // as a second one.
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().value<QAction*>()->objectName(), triggered);
}

QTEST_MAIN(KeyboardTests)
#include "KeyboardTests.moc"
