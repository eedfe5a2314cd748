// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// What a screen reader is told of the strip, its menu and the dialogs:
// names, roles, texts, relations, selections and actions.

#include "About.h"
#include "Accessibility.h"
#include "Files.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "Strip.h"
#include "Version.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using orv::test::IniText;
using orv::test::StandInChoosers;
using orv::test::Strip;

// Looks at the strip, its menu and the dialogs through Qt's accessibility interfaces, inside the
// test process. Most tests show a window, fetch an interface here and compare its role, name, text
// or children with what the widget shows; two also follow a clock tick and a pressed action
// through the event loop. An object without an interface ends the whole run at once, so callers
// use the result without a null check.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

} // namespace

// Qt Test runs the private slots in this order, with initTestCase first. A slot ending in _data
// fills the table for the test of the same name.
class AccessibilityTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stripAndItsLabel();
    void ticksChangeTheTextNotTheName();
    void openMenuIsAWindowOfTheApplication();
    void panelsArePressableButtons_data();
    void panelsArePressableButtons();
    void aboutPictureHasAName();
    void listsSelectTheirChoice();
    void noRoleNoise();
    void menuKeysAsUnderlined();
};

void AccessibilityTests::initTestCase() {
    // Windows come and go with each test, and closing the last one must not ask the application to
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    orv::InstallAccessibility(); // for the dialogs shown without a strip
}

void AccessibilityTests::stripAndItsLabel() {
    // The expected text follows from these keys and the fakes: 15 March 1997 becomes 97/03/15/Sat,
    // 14:05:09 becomes 02:05:09 pm, and the figures 85 and 72 become U:85% and G:72%.
    Strip strip(IniText({"DateFormat=YYMMDDWWW", "TimeFormat=HHMMSSAMPM", "DisplayResource=1"}));
    TClockForm& form = strip.Start();

    QAccessibleInterface* window = Accessible(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Orvane Pro clock"));
    // What a reader reads as the strip takes the focus.
    QCOMPARE(window->text(QAccessible::Description),
             QStringLiteral("97/03/15/Sat  02:05:09 pm  U:85%  G:72%"));

    QAccessibleInterface* label = Accessible(strip.Label());
    QCOMPARE(label->parent()->object(), &form);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Date and time"));
    QVERIFY(label->text(QAccessible::Description).contains(QLatin1String("U:")));
    QAccessibleTextInterface* text = label->textInterface();
    QVERIFY(text);
    const QString shown = QStringLiteral("97/03/15/Sat  02:05:09 pm  U:85%  G:72%");
    QCOMPARE(text->text(0, text->characterCount()), shown);
    // The count has to match the text without the label's padding spaces, or a reader's offsets
    // would be shifted.
    QCOMPARE(text->characterCount(), shown.size());
}

// A new text changes what the label reads, never its name. (That no event
// reaches a reader is seen over AT-SPI, in the end tests: offscreen, Qt
// hands accessibility events to no one.)
void AccessibilityTests::ticksChangeTheTextNotTheName() {
    Strip strip(IniText({"DateFormat=(NONE)", "TimeFormat=HHMMSS"}));
    strip.Start();
    // A short interval lets the wait below see each new second within milliseconds.
    strip.Timer()->setInterval(5);
    QAccessibleInterface* label = Accessible(strip.Label());
    // Seconds 10 to 12 have two digits, so they go into the expected text without zero padding.
    for (int second = 10; second < 13; ++second) {
        // The form holds a pointer to this clock, so its next tick reads the changed moment.
        strip.Clock.Moment.Second = second;
        QTRY_COMPARE(strip.Label()->text(), QStringLiteral("     14:05:%1   ").arg(second));
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Date and time"));
        // The widget's text begins with five spaces, yet offset 0 here is the first digit:
        // characters 0 to 8 are "14:05:10" in the first round.
        QCOMPARE(label->textInterface()->text(0, 8), QStringLiteral("14:05:%1").arg(second));
    }
}

void AccessibilityTests::openMenuIsAWindowOfTheApplication() {
    Strip strip;
    TClockForm& form = strip.Start();
    QAccessibleInterface* app = Accessible(qApp);
    // Counted before the menu opens. Indexes start at 0, so this count is also the index at which
    // the menu must appear as the new last child.
    const int closed = app->childCount();
    QVERIFY(app->indexOfChild(Accessible(&form)) >= 0);

    // The key is delivered within this call, so the menu has to open without an event loop of its
    // own; otherwise the call would return only after the menu had closed.
    QTest::keyClick(&form, Qt::Key_Menu);
    QMenu* menu = strip.Menu();
    QVERIFY(menu->isVisible());
    QCOMPARE(app->childCount(), closed + 1);
    QAccessibleInterface* shown = app->child(closed);
    QVERIFY(shown);
    QCOMPARE(shown->object(), menu);
    QCOMPARE(shown->role(), QAccessible::PopupMenu);
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("Orvane Pro menu"));
    // Going down from the application and up from the menu must agree, as a reader moves both
    // ways.
    QCOMPARE(app->indexOfChild(shown), closed);
    QCOMPARE(shown->parent(), app);
    QStringList items;
    // Only real items are collected; other children, such as separators, have another role.
    for (int i = 0; i < shown->childCount(); ++i)
        if (shown->child(i)->role() == QAccessible::MenuItem)
            items << shown->child(i)->text(QAccessible::Name);
    QCOMPARE(items, QStringList({"Move", "Preference...", "About...", "Exit"}));

    menu->hide();
    QCOMPARE(app->childCount(), closed);
}

// Each row gives a panel's object name, the accessible name expected of it, the label tied to it
// and the chooser that one press runs. In both rows the two run counts add up to 1, which the
// test's wait relies on.
void AccessibilityTests::panelsArePressableButtons_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("fontRuns");
    QTest::addColumn<int>("colorRuns");
    QTest::addRow("background") << "BkgndColorPanel"
                                << "red 0, green 0, blue 128"
                                << "Label3" << 0 << 1;
    QTest::addRow("font sample") << "ForegndColorPanel"
                                 << "Arial, 10 pt"
                                 << "Label2" << 1 << 0;
}

void AccessibilityTests::panelsArePressableButtons() {
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(int, fontRuns);
    QFETCH(int, colorRuns);

    orv::QtDesktop desktop;
    // No answers are set, so both choosers return nothing and just count their calls.
    StandInChoosers choosers;
    TPrefDlg dialog(orv::DefaultClockState(), desktop, choosers, nullptr);
    dialog.show();
    QAccessibleInterface* button = Accessible(dialog.findChild<QWidget*>(panel));
    QCOMPARE(button->role(), QAccessible::Button);
    // The label beside it, then what it shows: each once.
    QCOMPARE(button->text(QAccessible::Name), name);
    // Each relation is a pair whose first part is the interface of the related object.
    const auto labels = button->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), dialog.findChild<QLabel*>(label));
    QVERIFY(!button->text(QAccessible::Description).isEmpty());
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    actions->doAction(QAccessibleActionInterface::pressAction());
    // Pressed once the reader's call has returned.
    QCOMPARE(choosers.FontRuns + choosers.ColorRuns, 0);
    // Waiting on the sum ends the wait whichever chooser ran; the two comparisons after it then
    // tell whether it was the right one.
    QTRY_COMPARE(choosers.FontRuns + choosers.ColorRuns, 1);
    QCOMPARE(choosers.FontRuns, fontRuns);
    QCOMPARE(choosers.ColorRuns, colorRuns);
}

void AccessibilityTests::aboutPictureHasAName() {
    orv::QtDesktop desktop;
    TAboutBox box(desktop);
    box.show();
    // Its name and version are what a reader says first as it opens.
    QCOMPARE(Accessible(&box)->text(QAccessible::Name),
             QStringLiteral("About Orvane Pro, Ver ") + QLatin1String(orv::ProgramVersion));
    // A plain QLabel would report itself as static text, so the role is checked along with the
    // name.
    QAccessibleInterface* picture = Accessible(box.findChild<QLabel*>("ProgramIcon"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Orvane Pro icon"));
}

// The closed list names its choice and reads it as its text, and the item
// chosen is the selected one of its items, also after another choice.
void AccessibilityTests::listsSelectTheirChoice() {
    orv::QtDesktop desktop;
    StandInChoosers choosers;
    orv::ClockState state = orv::DefaultClockState();
    state.Fields.TimeFormat = 2;
    state.Fields.DateFormat = 5;
    TPrefDlg dialog(state, desktop, choosers, nullptr);
    dialog.show();
    for (const char* name : {"DateFmt", "TimeFmt"}) {
        auto* list = dialog.findChild<QComboBox*>(name);
        // The current index is read once, as this list is built: the first round checks the choice
        // the dialog opened with, the second moves to row 0.
        for (const int row : {list->currentIndex(), 0}) {
            list->setCurrentIndex(row);
            QAccessibleInterface* combo = Accessible(list);
            QCOMPARE(combo->text(QAccessible::Name), list->itemText(row));
            // Its text too, which is where readers look for a list's value.
            QAccessibleTextInterface* text = combo->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), list->itemText(row));
            QStringList selected;
            // The first child of the combo box is its list of items, which can be read while the
            // list is closed.
            QAccessibleInterface* items = combo->child(0);
            QVERIFY(items);
            for (int i = 0; i < items->childCount(); ++i)
                if (items->child(i)->state().selected)
                    selected << items->child(i)->text(QAccessible::Name);
            // Comparing the whole list also catches an earlier choice that is still marked as
            // selected.
            QCOMPARE(selected, QStringList{list->itemText(row)});
        }
    }
}

// No container that a reader would announce for nothing ("layered pane").
void AccessibilityTests::noRoleNoise() {
    orv::QtDesktop desktop;
    StandInChoosers choosers;
    TPrefDlg dialog(orv::DefaultClockState(), desktop, choosers, nullptr);
    dialog.show();
    // Walks the whole tree with a list of nodes still to visit instead of recursion. Null children
    // are left out, and a node without a QObject gives an empty name in the failure message.
    QList<QAccessibleInterface*> open{Accessible(&dialog)};
    while (!open.isEmpty()) {
        QAccessibleInterface* node = open.takeLast();
        QVERIFY2(node->role() != QAccessible::LayeredPane,
                 qPrintable(node->object() ? node->object()->objectName() : QString()));
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                open << child;
    }
}

// Each item's key reads as its caption's underlined letter does.
void AccessibilityTests::menuKeysAsUnderlined() {
    Strip strip;
    strip.Start();
    // The menu is queried without being opened, so its keys must be readable while it is hidden.
    QAccessibleInterface* menu = Accessible(strip.Menu());
    QStringList keys;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->role() != QAccessible::MenuItem)
            continue;
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        keys << actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(item->text(QAccessible::Accelerator), keys.back());
    }
    // The text for Alt alone already ends in its separator where the platform uses one: "Alt+" and
    // "M" make "Alt+M". Exit answers to X, not to its first letter.
    const QString alt = QKeySequence(Qt::ALT).toString(QKeySequence::NativeText);
    QCOMPARE(keys, QStringList({alt + "M", alt + "P", alt + "A", alt + "X"}));
}

// Creates the QApplication that the widgets and the qApp lookup need, then runs the slots through
// the meta-object, which is why the moc output is included below.
QTEST_MAIN(AccessibilityTests)
#include "AccessibilityTests.moc"
