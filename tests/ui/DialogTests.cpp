// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The preferences dialog, the about box and the font chooser, driven as a
// user would: through the strip's menu commands, with the two modal choosers
// answered by a stand-in.

#include "About.h"
#include "Choosers.h"
#include "Clock.h"
#include "Files.h"
#include "FontChooser.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "QtValues.h"
#include "Settings.h"
#include "Strip.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using orv::Color;
using orv::FontDesc;

namespace {

// Dialogs opened on their own, with the desktop the widget tests run on.
orv::Desktop& PlainDesktop() {
    // Built on the first call, which comes from a running test and therefore after QTEST_MAIN has
    // created the application. At namespace scope the desktop would be constructed before any
    // QApplication exists. Every later call hands out the same object.
    static orv::QtDesktop desktop;
    return desktop;
}

using orv::test::StandInChoosers;
using orv::test::Strip;

// What RunCommand saw of the dialog. The defaults stand when no modal dialog came up: Result is
// then -1, which no test expects, so a comparison with 0, 1 or 2 fails by itself even where Opened
// is not checked.
struct Answer {
    bool Opened = false;
    bool StayedOpen = false;
    int Result = -1;
};

// Runs one of the strip's menu commands; `drive` acts on the modal dialog it
// opens. A dialog that `drive` left open is closed so that the test goes on.
Answer RunCommand(TClockForm& form, const char* action,
                  const std::function<void(QDialog&)>& drive) {
    Answer answer;
    // The timer is queued before the command is triggered because trigger() does not return while
    // a modal dialog runs. The dialog's own event loop fires the timer, so the lambda acts from
    // inside that loop, and the locals it captures by reference are still alive.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.Opened = true;
        drive(*dialog);
        // Both values are read before done(0) below, which would hide the dialog and overwrite its
        // result. A dialog that nobody has closed reports 0 here; the Esc row of aboutBoxCloses
        // relies on that.
        answer.StayedOpen = dialog->isVisible();
        answer.Result = dialog->result();
        // Ends the modal loop, without which trigger() would wait for good. This also covers a
        // check that fails inside `drive`: QCOMPARE and QVERIFY return only from that lambda, so
        // the dialog may still be open when control comes back.
        if (answer.StayedOpen)
            dialog->done(0);
    });
    form.findChild<QAction*>(action)->trigger();
    return answer;
}

// Finds a descendant at any depth by object name and type. qFatal ends the whole test program when
// there is none, so the result is never null and callers use it unchecked. Renaming a widget in a
// dialog breaks the tests here, at run time and not at compile time.
template <class T> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

// The preferences dialog or the about box, shown on its own.
std::unique_ptr<QDialog> ShownDialog(bool pref) {
    // Static because the dialog is handed to the caller and lives on after this function returns;
    // the choosers given to it must last at least as long. Unlike choosers_, this object is not
    // reset between tests, so its counts should not be relied on.
    static StandInChoosers choosers;
    std::unique_ptr<QDialog> dialog;
    if (pref)
        dialog =
            std::make_unique<TPrefDlg>(orv::DefaultClockState(), PlainDesktop(), choosers, nullptr);
    else
        dialog = std::make_unique<TAboutBox>(PlainDesktop());
    dialog->show();
    return dialog;
}

// Asks the dialog and not the application for the focus widget, because
// QApplication::focusWidget() is null while no window is active. Where no child holds the focus
// yet, the key goes to the dialog itself.
QWidget* FocusTarget(QDialog& dialog) {
    return dialog.focusWidget() ? dialog.focusWidget() : &dialog;
}

// grab() renders the widget together with its children, so `at`, counted from the widget's top
// left corner, may land on a child. The preferences tests use this to read the sample's colour
// through the panel around it.
QColor PixelAt(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// The columns of `image` in which some pixel of rows `top` to `bottom` passes `ink`.
template <class Ink>
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom, Ink ink) {
    // These start values survive when no pixel passes: an image 20 columns wide gives {20, -1},
    // which fails a caller's upper bound on the first column. Otherwise both columns are
    // inclusive, as are the rows `top` and `bottom`.
    int first = image.width(), last = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixelColor(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The size a strip fitted to `text` should have: the advance width of the text by one line's
// spacing. It is worked out here from the font metrics, independently of the form, so that the
// tests do not compare the form with itself.
QSize TextSize(const FontDesc& font, const QString& text) {
    const QFontMetrics metrics(orv::ToQFont(font));
    return {metrics.horizontalAdvance(text), metrics.lineSpacing()};
}

// Colours hold red in the lowest byte, then green, then blue, so 0x0000FF is red;
// prefCloseWithoutOkChangesNothing compares it with Qt::red. Face and colour differ from the Arial
// and yellow that the strip starts with, so a font that was not applied shows up.
const FontDesc NewFont{"DejaVu Serif", 20, 0x0000FF, false, false, true, false};
constexpr Color NewBackground = 0x008000;

// The ways to leave the preferences without confirming. All of them must give the same result, 2,
// and leave the settings and the file as they were.
enum class Close { CancelButton, Escape, CloseBox };

enum class Kind { Pref, About, FontChooser, ErrorBox };

// What a dialog's frame must keep to beside the strip: the screen, the rows
// the strip leaves free (the larger part), centred on them.
QString BesideStrip(const QRect& dialog, const QRect& strip) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the +1 for the start of `below`.
    // On a screen with rows 0 to 799 and a strip on rows 0 to 299, `above` is 0 rows high and
    // `below` starts at row 300 and is 500 high.
    const QRect above(screen.left(), screen.top(), screen.width(), strip.top() - screen.top());
    const QRect below(screen.left(), strip.bottom() + 1, screen.width(),
                      screen.bottom() - strip.bottom());
    // When both parts are equally high the lower one counts.
    const QRect free = below.height() >= above.height() ? below : above;
    const QPoint offCentre = dialog.center() - free.center();
    const auto describe = [](const QRect& r) {
        return QStringLiteral("%1x%2 at %3,%4")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    // One pixel of difference each way is allowed because QRect::center() is a whole number:
    // centring an odd height in an even one, or the reverse, cannot come out exact.
    if (!free.contains(dialog) || std::abs(offCentre.x()) > 1 || std::abs(offCentre.y()) > 1)
        return QStringLiteral("dialog %1 not centred on %2 beside the strip %3")
            .arg(describe(dialog), describe(free), describe(strip));
    // Empty means well placed. Callers test isEmpty() and print any other text as the reason for
    // the failure.
    return {};
}

} // namespace

namespace orv {
// Read by QCOMPARE when two fonts differ.
char* toString(const FontDesc& f) {
    // QTest finds this overload through the namespace of FontDesc, so it has to stay in orv.
    // QTest::toString returns a newly allocated copy that the test framework frees; returning the
    // characters of the temporary QString instead would leave a dangling pointer.
    return QTest::toString(
        QString::asprintf("%s %dpt colour %06X%s%s%s%s", f.Name.c_str(), f.Size,
                          unsigned(f.FontColor), f.Bold ? " bold" : "", f.Italic ? " italic" : "",
                          f.Underline ? " underline" : "", f.StrikeOut ? " strike-out" : ""));
}
} // namespace orv

// Lets test rows carry these types through addColumn and QFETCH. The macro specialises a Qt
// template, so it must stand outside any namespace, after the types are declared and before the
// first test that uses them.
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(orv::FontDesc)

class DialogTests : public QObject {
    Q_OBJECT

    // For the dialogs a test opens by itself, without a strip.
    StandInChoosers choosers_;

private slots:
    // QTest calls this before each test function and again before each data row, so the run counts
    // in choosers_ start afresh. Without it a row of prefKeys that expects one run would also
    // count the runs of the rows before it.
    void init() { choosers_ = StandInChoosers(); }

    void framesAndTitles_data() {
        QTest::addColumn<bool>("pref");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        // The two spaces inside the title are part of what is expected; the comparison is exact.
        QTest::addRow("preferences") << true << "Orvane Pro  Preference" << QSize(433, 251);
        QTest::addRow("about") << false << "About Orvane Pro" << QSize(354, 125);
    }
    void framesAndTitles() {
        QFETCH(bool, pref);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        const std::unique_ptr<QDialog> dialog = ShownDialog(pref);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        QCOMPARE(dialog->windowTitle(), title);
        // The title must also have reached the native window, which is what a window manager
        // shows. windowHandle() is null until that window has been created, so this has to follow
        // show().
        QCOMPARE(dialog->windowHandle()->title(), title);
        QCOMPARE(dialog->size(), size);
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(dialog->maximumSize(), size);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        const QPoint offCentre =
            dialog->frameGeometry().center() - dialog->screen()->geometry().center();
        // The length is the sum of the horizontal and vertical distances, so one pixel each way
        // still passes. It is measured on the frame, title bar included, not on the client area.
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString::number(offCentre.x())));
    }

    void prefFocusOrder() {
        TPrefDlg dialog(orv::DefaultClockState(), PlainDesktop(), choosers_, nullptr);
        dialog.show();
        // Exposure is not enough here: QApplication::focusWidget() is null until the window is
        // active, and the loop below sends keys to whatever it returns.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(),
                 Child<QTabWidget>(dialog, "TabbedNotebook1")->tabBar());
        QStringList order;
        // Nine presses visit the eight controls and come back to the tab, which proves that the
        // order is a closed ring. Each key goes to the widget that the press before it focused.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The tab bar is created by the notebook, so it is recognised by its type and recorded
            // as "tabs" instead of by an object name.
            order << (qobject_cast<QTabBar*>(focus) ? QStringLiteral("tabs") : focus->objectName());
        }
        QCOMPARE(order,
                 QStringList({"DateFmt", "TimeFmt", "RscVisible", "TopMost", "BkgndColorPanel",
                              "ForegndColorPanel", "OKBtn", "CancelBtn", "tabs"}));
    }

    // Each item reads whole in its closed list, as the style draws it: inside
    // the edit field, less a pixel on each side. No list grows into the
    // font and background column.
    void prefListsShowItemsWhole_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        // One test row for each line of the format tables, so a format added there is covered
        // without a change here. The text goes through %s, so DialogText has to end in a null
        // character.
        for (const orv::FormatRow& row : orv::DateFormats)
            QTest::addRow("DateFmt %s", row.DialogText.data()) << "DateFmt" << int(row.Index);
        for (const orv::FormatRow& row : orv::TimeFormats)
            QTest::addRow("TimeFmt %s", row.DialogText.data()) << "TimeFmt" << int(row.Index);
    }
    void prefListsShowItemsWhole() {
        QFETCH(QString, list);
        QFETCH(int, row);
        TPrefDlg dialog(orv::DefaultClockState(), PlainDesktop(), choosers_, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = Child<QComboBox>(dialog, qPrintable(list));
        box->setCurrentIndex(row);
        // initStyleOption() is protected in QComboBox, so the option is filled by hand with what
        // the style needs to lay out the field. `frame` matters because a frame takes room away
        // from the edit field.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        option.currentText = box->currentText();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        const int text = box->fontMetrics().horizontalAdvance(box->currentText());
        // The 2 is the pixel kept free on each side: a field 120 px wide may hold at most 118 px
        // of text.
        QVERIFY2(text <= field.width() - 2,
                 qPrintable(QString("%1 px of text in %2 px").arg(text).arg(field.width() - 2)));
        // Each position is relative to the widget's parent, so the comparison means something only
        // while the list and Label2 share one parent.
        QCOMPARE_LT(box->geometry().right(), Child<QWidget>(dialog, "Label2")->x());
        QCOMPARE_GE(box->width(), 153);
    }

    // The notebook's tab shows its focus mark as the dialog opens, the same
    // mark that Tab and Shift+Tab bring back to it.
    void prefFocusMarkFromTheStart() {
        TPrefDlg dialog(orv::DefaultClockState(), PlainDesktop(), choosers_, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTabBar* tabs = Child<QTabWidget>(dialog, "TabbedNotebook1")->tabBar();
        QCOMPARE(QApplication::focusWidget(), tabs);
        // Taken before any key is sent, so it records the tab exactly as the dialog opens. The two
        // later pictures show it without the focus and after Shift+Tab has returned to it.
        const QImage opened = tabs->grab().toImage();
        QTest::keyClick(tabs, Qt::Key_Tab);
        const QImage unfocused = tabs->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QCOMPARE(opened, tabs->grab().toImage());
        // Guards the comparison above: if the style drew no focus mark at all, the opened and
        // returned pictures would be equal and prove nothing.
        QVERIFY(opened != unfocused);
    }

    void prefOpensOnClockState_data() {
        QTest::addColumn<int>("timeFormat");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<QString>("timeText");
        QTest::addColumn<QString>("dateText");
        using orv::DateRow, orv::TimeRow;
        QTest::addRow("HHMM and MMDDWWW") << int(TimeRow::HHMM) << int(DateRow::MMDDWWW) << "hh:mm"
                                          << "mm/dd/www";
        QTest::addRow("none and none") << int(TimeRow::None) << int(DateRow::None) << "(none)"
                                       << "(none)";
        QTest::addRow("last rows") << int(TimeRow::HHMMAMPM) << int(DateRow::MMDD) << "hh:mm am/pm"
                                   << "mm/dd";
        // Count is one past the last index, since the lists hold Count items numbered from 0. No
        // item matches, so the list shows no selection and its text is empty.
        QTest::addRow("outside the tables") << int(TimeRow::Count) << int(DateRow::Count) << ""
                                            << "";
    }
    void prefOpensOnClockState() {
        QFETCH(int, timeFormat);
        QFETCH(int, dateFormat);
        QFETCH(QString, timeText);
        QFETCH(QString, dateText);
        Strip strip;
        strip.Start();
        orv::ClockState state = strip.Form->State();
        state.Fields.TimeFormat = std::uint8_t(timeFormat);
        state.Fields.DateFormat = std::uint8_t(dateFormat);
        state.Fields.DisplayResource = true;
        // The form's state is changed before the command runs because the dialog must open on the
        // current settings, not on the defaults or the file. DisplayResource is set so that the
        // expected check mark does not depend on the default.
        strip.Form->SetState(state);

        const Answer answer = RunCommand(*strip.Form, "Preference1", [&](QDialog& dialog) {
            QCOMPARE(Child<QComboBox>(dialog, "TimeFmt")->currentText(), timeText);
            QCOMPARE(Child<QComboBox>(dialog, "DateFmt")->currentText(), dateText);
            QCOMPARE(Child<QComboBox>(dialog, "TimeFmt")->count(), int(orv::TimeRow::Count));
            QCOMPARE(Child<QComboBox>(dialog, "DateFmt")->count(), int(orv::DateRow::Count));
            QVERIFY(Child<QCheckBox>(dialog, "RscVisible")->isChecked());
            QVERIFY(Child<QCheckBox>(dialog, "TopMost")->isChecked());
            auto* sample = Child<QLabel>(dialog, "ForegndColorPanel");
            QCOMPARE(sample->text(), "Arial");
            QCOMPARE(sample->font().family(), "Arial");
            QCOMPARE(sample->palette().color(QPalette::WindowText), orv::ToQColor(orv::clYellow));
            // This point of the panel falls on the sample label inside it, while (10, 10), used in
            // a later test, falls on the frame around the sample. Reading the panel here shows
            // that the sample lets the background colour through.
            QCOMPARE(PixelAt(Child<QWidget>(dialog, "BkgndColorPanel"), {34, 34}),
                     orv::ToQColor(orv::clNavy));
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        // The dialog answers 1 for OK and 2 for every other way of closing it.
        QCOMPARE(answer.Result, 1);
        // No selection leaves the index as it was.
        QCOMPARE(int(strip.Form->State().Fields.TimeFormat), timeFormat);
        QCOMPARE(int(strip.Form->State().Fields.DateFormat), dateFormat);
        // The file is compared only where the row names a real format. For an index outside the
        // tables the test requires just that the state in memory keeps it.
        if (!timeText.isEmpty()) {
            QCOMPARE(int(strip.Saved().Fields.TimeFormat), timeFormat);
            QCOMPARE(int(strip.Saved().Fields.DateFormat), dateFormat);
        }
        QVERIFY(strip.Messages.isEmpty());
    }

    void prefCloseWithoutOkChangesNothing_data() {
        QTest::addColumn<Close>("close");
        QTest::addRow("Cancel") << Close::CancelButton;
        QTest::addRow("Esc") << Close::Escape;
        QTest::addRow("close box") << Close::CloseBox;
    }
    void prefCloseWithoutOkChangesNothing() {
        QFETCH(Close, close);
        Strip strip;
        strip.Start();
        // Writes the file first so that there is a text to compare at the end. Anything the
        // cancelled dialog wrote, even with equal values in another form, would then show as a
        // difference.
        strip.Form->SaveSettings();
        const std::string file = strip.File();
        const orv::ClockFields fields = strip.Form->State().Fields;
        const FontDesc font = strip.Form->State().Look.Font;
        const QString text = strip.Label()->text();
        const QSize size = strip.Form->size();
        // Both choosers will confirm a value unlike the current one, so the dialog really has a
        // font and a colour to throw away.
        strip.Choosers.FontAnswer = NewFont;
        strip.Choosers.ColorAnswer = NewBackground;

        const Answer answer = RunCommand(*strip.Form, "Preference1", [&](QDialog& dialog) {
            auto* background = Child<QWidget>(dialog, "BkgndColorPanel");
            auto* sample = Child<QLabel>(dialog, "ForegndColorPanel");
            QTest::mouseClick(sample, Qt::LeftButton);
            QCOMPARE(strip.Choosers.FontRuns, 1);
            QCOMPARE(strip.Choosers.ColorRuns, 0); // the click stays with the sample
            // The chooser must open on the font now in use, not on a default. ColorAsked is
            // checked in the same way further down.
            QCOMPARE(strip.Choosers.FontAsked, font);
            QCOMPARE(sample->text(), "DejaVu Serif");
            QCOMPARE(sample->font(), orv::ToQFont(NewFont));
            QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(Qt::red));

            QTest::mouseClick(background, Qt::LeftButton, {}, {10, 10});
            QCOMPARE(strip.Choosers.ColorRuns, 1);
            QCOMPARE(strip.Choosers.ColorAsked, orv::clNavy);
            // The sample and the frame around it show the new colour at once.
            QCOMPARE(PixelAt(background, {34, 34}), orv::ToQColor(NewBackground));
            QCOMPARE(PixelAt(background, {10, 10}), orv::ToQColor(NewBackground));
            QCOMPARE(sample->text(), "DejaVu Serif");

            // Check boxes and a list are changed as well, so that each way of closing has every
            // sort of setting to discard: two flags, a format, the font and the colour.
            Child<QCheckBox>(dialog, "RscVisible")->click();
            Child<QCheckBox>(dialog, "TopMost")->click();
            Child<QComboBox>(dialog, "TimeFmt")->setCurrentIndex(orv::TimeRow::HHMMSSAMPM);
            switch (close) {
            case Close::CancelButton:
                QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
                break;
            case Close::Escape:
                QTest::keyClick(FocusTarget(dialog), Qt::Key_Escape);
                break;
            case Close::CloseBox:
                dialog.close();
                break;
            }
        });
        QVERIFY(answer.Opened);
        QVERIFY(!answer.StayedOpen);
        // QDialog's own rejection gives 0, so the 2 shows that Esc and the close box take the same
        // path out as the Cancel button and do not fall back on the toolkit's default.
        QCOMPARE(answer.Result, 2);
        QCOMPARE(strip.Form->State().Fields, fields);
        QCOMPARE(strip.Form->State().Look.Font, font);
        QCOMPARE(strip.Form->State().Look.BackgroundColor, orv::clNavy);
        QVERIFY(strip.Form->State().Look.StayOnTop);
        QCOMPARE(strip.Label()->text(), text);
        QCOMPARE(strip.Form->size(), size);
        QCOMPARE(strip.File(), file);
    }

    void prefOkWithoutChangesRewritesFileAndFits() {
        Strip strip;
        strip.Start();
        strip.Form->SaveSettings();
        const std::string file = strip.File();
        QVERIFY(!file.empty());
        const QSize fitted = strip.Form->size();
        // With the file gone and the strip forced to 7 by 5 pixels, both can be right again only
        // if OK writes and fits even though no setting was changed. Skipping the work when nothing
        // differs would fail this test.
        QVERIFY(QFile::remove(strip.Path));
        strip.Form->setFixedSize(7, 5);

        const Answer answer = RunCommand(*strip.Form, "Preference1", [](QDialog& dialog) {
            // No button is clicked: Return has to reach OK as the dialog's default button from
            // wherever the focus is.
            QTest::keyClick(FocusTarget(dialog), Qt::Key_Return);
        });
        QCOMPARE(answer.Result, 1);
        QCOMPARE(strip.File(), file);
        QCOMPARE(strip.Form->size(), fitted);
    }

    void prefOkWithNewFontFitsStripToIt() {
        Strip strip;
        strip.Start();
        const QString text = strip.Label()->text();
        const orv::ClockFields fields = strip.Form->State().Fields;
        const QSize before = strip.Form->size();
        strip.Choosers.FontAnswer = NewFont;

        const Answer answer = RunCommand(*strip.Form, "Preference1", [](QDialog& dialog) {
            QTest::mouseClick(Child<QWidget>(dialog, "ForegndColorPanel"), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        QCOMPARE(answer.Result, 1);
        QCOMPARE(strip.Form->State().Look.Font, NewFont);
        QCOMPARE(strip.Saved().Look.Font, NewFont);
        QCOMPARE(strip.Form->State().Look.BackgroundColor, orv::clNavy);
        QCOMPARE(strip.Form->State().Fields, fields);
        QCOMPARE(strip.Label()->text(), text);
        // The text is unchanged, so the new size can come only from the new font's metrics. The
        // check after it makes sure that the two fonts give different sizes; otherwise a strip
        // that was never fitted would pass.
        QCOMPARE(strip.Form->size(), TextSize(NewFont, text));
        QVERIFY(strip.Form->size() != before);
    }

    void prefOkAppliesStayOnTop_data() {
        QTest::addColumn<bool>("onTop");
        QTest::addRow("on") << true;
        QTest::addRow("off") << false;
    }
    void prefOkAppliesStayOnTop() {
        QFETCH(bool, onTop);
        Strip strip;
        strip.Start();
        orv::ClockState state = strip.Form->State();
        // Starts from the opposite value, so that a single click leads to the wanted one. For the
        // row "on" the box opens unchecked, the click checks it, and OK must then set the window
        // hint.
        state.Look.StayOnTop = !onTop;
        strip.Form->SetState(state);

        const Answer answer = RunCommand(*strip.Form, "Preference1", [&](QDialog& dialog) {
            auto* topMost = Child<QCheckBox>(dialog, "TopMost");
            QCOMPARE(topMost->isChecked(), !onTop);
            QTest::mouseClick(topMost, Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        QCOMPARE(answer.Result, 1);
        QCOMPARE(strip.Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        // QWidget::setWindowFlags() hides a window that is showing, so a change of the hint has to
        // be followed by showing the strip again.
        QVERIFY(strip.Form->isVisible());
        QCOMPARE(strip.Saved().Look.StayOnTop, onTop);
    }

    // A refused save is reported, what was written before it stays, and the
    // dialog still answers OK so that the strip is fitted.
    void prefOkWithRefusedSave() {
        Strip strip;
        const QString path = strip.Path;
        // The folder is made before the form starts and stays for the whole test, so no save to
        // this path can succeed.
        QVERIFY(QDir().mkdir(path)); // a folder where the file should be
        TClockForm& form = strip.Start();
        const QString before = strip.Label()->text();

        const Answer answer = RunCommand(form, "Preference1", [](QDialog& dialog) {
            Child<QComboBox>(dialog, "TimeFmt")->setCurrentIndex(orv::TimeRow::None);
            Child<QComboBox>(dialog, "DateFmt")->setCurrentIndex(orv::DateRow::None);
            QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
        });
        QCOMPARE(answer.Result, 1);
        QCOMPARE(strip.Messages.size(), 1);
        QVERIFY2(strip.Messages.front().contains(path), qPrintable(strip.Messages.front()));
        QCOMPARE(int(form.State().Fields.TimeFormat), int(orv::TimeRow::None));
        // The expected text is composed from the fields the dialog left in the form, using the
        // same clock and figures. It must differ from the text before, or an unchanged label would
        // pass the comparison.
        const QString idle = QString::fromLatin1(
            orv::ComposeClockText(form.State().Fields, strip.Clock, {}, strip.Figures));
        QVERIFY(idle != before);
        QCOMPARE(strip.Label()->text(), idle);
        QCOMPARE(form.size(), TextSize(form.State().Look.Font, strip.Label()->text()));
    }

    // Alt or Ctrl alone with F or B runs a chooser before anything else sees
    // the key, and the key then goes on: a label's accelerator still moves the focus.
    void prefAcceleratorThenEnter_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("box");
        QTest::addRow("Alt+R") << Qt::Key_R << "RscVisible";
        QTest::addRow("Alt+A") << Qt::Key_A << "TopMost";
    }
    // A fast typist's Alt+R, Enter: the toggle must not be lost to OK.
    void prefAcceleratorThenEnter() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, box);
        Strip strip;
        strip.Start();
        const bool displayResource = strip.Form->State().Fields.DisplayResource;
        const bool onTop = strip.Form->State().Look.StayOnTop;
        const Answer answer = RunCommand(*strip.Form, "Preference1", [&](QDialog& dialog) {
            // The accelerator is matched against the active window, and the focus check below
            // needs one too.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(FocusTarget(dialog), key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, qPrintable(box)));
            // Qt answers a button's accelerator with animateClick(), which presses the box at once
            // but clicks it a moment later. No time is allowed to pass here, so Enter arrives
            // while the toggle is still pending and OK has to take it into account.
            QTest::keyClick(FocusTarget(dialog), Qt::Key_Return);
        });
        QCOMPARE(answer.Result, 1);
        // Comparing two booleans with != flips the first when the second is true. For Alt+R the
        // box is "RscVisible", so DisplayResource must be inverted while StayOnTop, whose
        // condition is false, must stay as it was.
        QCOMPARE(strip.Form->State().Fields.DisplayResource,
                 displayResource != (box == "RscVisible"));
        QCOMPARE(strip.Form->State().Look.StayOnTop, onTop != (box == "TopMost"));
    }

    void prefKeys_data() {
        QTest::addColumn<QString>("from"); // empty: the notebook's tab, as the dialog opens
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("fontRuns");
        QTest::addColumn<int>("colorRuns");
        QTest::addColumn<QString>("focus"); // empty: where it was
        const Qt::KeyboardModifiers none, alt(Qt::AltModifier), ctrl(Qt::ControlModifier),
            shift(Qt::ShiftModifier);
        // F and B run a chooser with Alt or Ctrl alone. Adding Shift, or holding both, runs
        // nothing, as does the bare letter. Only Alt also moves the focus, because the label's
        // accelerator is an Alt key. The rows that start on other controls show that the focused
        // widget does not swallow the key.
        QTest::addRow("Alt+F") << "" << Qt::Key_F << alt << 1 << 0 << "ForegndColorPanel";
        QTest::addRow("Ctrl+F") << "" << Qt::Key_F << ctrl << 1 << 0 << "";
        QTest::addRow("Alt+B") << "" << Qt::Key_B << alt << 0 << 1 << "BkgndColorPanel";
        QTest::addRow("Ctrl+B") << "" << Qt::Key_B << ctrl << 0 << 1 << "";
        QTest::addRow("Shift+Ctrl+F") << "" << Qt::Key_F << (shift | ctrl) << 0 << 0 << "";
        QTest::addRow("Ctrl+Alt+F") << "" << Qt::Key_F << (ctrl | alt) << 0 << 0 << "";
        QTest::addRow("Shift+Alt+B") << "" << Qt::Key_B << (shift | alt) << 0 << 0 << "";
        QTest::addRow("F") << "" << Qt::Key_F << none << 0 << 0 << "";
        QTest::addRow("B") << "" << Qt::Key_B << none << 0 << 0 << "";
        QTest::addRow("Alt+D") << "" << Qt::Key_D << alt << 0 << 0 << "DateFmt";
        QTest::addRow("Alt+T") << "" << Qt::Key_T << alt << 0 << 0 << "TimeFmt";
        QTest::addRow("Ctrl+F in a list") << "DateFmt" << Qt::Key_F << ctrl << 1 << 0 << "";
        QTest::addRow("Alt+B in a list")
            << "TimeFmt" << Qt::Key_B << alt << 0 << 1 << "BkgndColorPanel";
        QTest::addRow("Ctrl+F on a check box") << "TopMost" << Qt::Key_F << ctrl << 1 << 0 << "";
        QTest::addRow("Ctrl+B on the sample")
            << "ForegndColorPanel" << Qt::Key_B << ctrl << 0 << 1 << "";
        QTest::addRow("Alt+F on OK")
            << "OKBtn" << Qt::Key_F << alt << 1 << 0 << "ForegndColorPanel";
    }
    void prefKeys() {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, fontRuns);
        QFETCH(int, colorRuns);
        QFETCH(QString, focus);
        TPrefDlg dialog(orv::DefaultClockState(), PlainDesktop(), choosers_, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* start = Child<QTabWidget>(dialog, "TabbedNotebook1")->tabBar();
        QCOMPARE(QApplication::focusWidget(), start);
        if (!from.isEmpty()) {
            start = Child<QWidget>(dialog, qPrintable(from));
            start->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), start);
        }

        QTest::keyClick(start, key, modifiers);
        QCoreApplication::processEvents(); // the chooser runs once the key is handled
        // Both counts are checked in every row, so a key that ran the wrong chooser, or both of
        // them, fails. They start from zero because init() has just replaced choosers_.
        QCOMPARE(choosers_.FontRuns, fontRuns);
        QCOMPARE(choosers_.ColorRuns, colorRuns);
        QCOMPARE(QApplication::focusWidget(),
                 focus.isEmpty() ? start : Child<QWidget>(dialog, qPrintable(focus)));
        QVERIFY(dialog.isVisible());
    }

    // A chooser reached by an accelerator runs in its own modal loop; once it
    // closes, the focus is where the label's accelerator sends it.
    void prefFocusAfterChooser_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("focus");
        const Qt::KeyboardModifiers alt(Qt::AltModifier), ctrl(Qt::ControlModifier);
        QTest::addRow("Alt+F, font confirmed")
            << "DateFmt" << Qt::Key_F << alt << true << "ForegndColorPanel";
        QTest::addRow("Alt+F, font cancelled")
            << "DateFmt" << Qt::Key_F << alt << false << "ForegndColorPanel";
        QTest::addRow("Alt+B, colour confirmed")
            << "TimeFmt" << Qt::Key_B << alt << true << "BkgndColorPanel";
        QTest::addRow("Alt+B, colour cancelled")
            << "" << Qt::Key_B << alt << false << "BkgndColorPanel";
        QTest::addRow("Alt+F from the background")
            << "BkgndColorPanel" << Qt::Key_F << alt << false << "ForegndColorPanel";
        QTest::addRow("Ctrl+F, font cancelled")
            << "DateFmt" << Qt::Key_F << ctrl << false << "DateFmt";
        QTest::addRow("Ctrl+B, colour confirmed")
            << "TopMost" << Qt::Key_B << ctrl << true << "TopMost";
    }
    void prefFocusAfterChooser() {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, confirm);
        QFETCH(QString, focus);
        // The real choosers are used here, where prefKeys has simulated ones: only a real modal
        // window takes the activation away from the dialog and so puts the return of the focus to
        // the test.
        orv::StandardChoosers choosers(PlainDesktop());
        TPrefDlg dialog(orv::DefaultClockState(), PlainDesktop(), choosers, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* start = Child<QTabWidget>(dialog, "TabbedNotebook1")->tabBar();
        if (!from.isEmpty())
            start = Child<QWidget>(dialog, qPrintable(from));
        start->setFocus(Qt::TabFocusReason);

        QTest::keyClick(start, key, modifiers);
        bool chooserRan = false;
        // Queued after the key because the chooser itself starts only once the key has been
        // handled. The timer then fires inside the chooser's own loop and can close it; the call
        // that runs the chooser would not return otherwise.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The preferences dialog is application-modal too, so it is the active modal widget
            // whenever no chooser is open. Sending it Return or Esc by mistake would close the
            // dialog under test.
            if (!chooser || chooser == &dialog)
                return;
            chooserRan = true;
            QTest::keyClick(chooser, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        // Keeps processing events until the lambda has run, and fails after a time limit instead
        // of hanging when no chooser appears.
        QTRY_VERIFY(chooserRan);
        // A window manager hands the activation back; the offscreen platform does not.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(dialog, qPrintable(focus)));
    }

    // The glyph sits 2 px from the left edge, and the caption is centred in
    // the room between the glyph and the right edge.
    void okAndCancelButtons_data() {
        QTest::addColumn<bool>("pref");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("check"); // else the red cross
        QTest::addRow("preferences OK") << true << "OKBtn" << true;
        QTest::addRow("preferences Cancel") << true << "CancelBtn" << false;
        QTest::addRow("about OK") << false << "OKButton" << true;
    }
    void okAndCancelButtons() {
        QFETCH(bool, pref);
        QFETCH(QString, button);
        QFETCH(bool, check);
        const std::unique_ptr<QDialog> dialog = ShownDialog(pref);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* pushButton = Child<QPushButton>(*dialog, qPrintable(button));
        // In these dialogs the button with the check mark is the default one, and the one with the
        // cross is not.
        QCOMPARE(pushButton->isDefault(), check);
        const QImage image = pushButton->grab().toImage();
        // The caption is looked for in the middle half of the height, so that the button's upper
        // and lower edges do not count as dark ink. For a button 30 rows high that is rows 7 to
        // 22.
        const int top = image.height() / 4, bottom = image.height() * 3 / 4;
        const auto glyph = InkColumns(image, 0, image.height() - 1, [&](QColor c) {
            return check ? c.green() > 100 && c.red() < 60 && c.blue() < 60
                         : c.red() > 150 && c.green() < 60 && c.blue() < 60;
        });
        QCOMPARE_GE(glyph.first, 2);
        QCOMPARE_LE(glyph.first, 2 + 3); // the shapes keep a little of their box clear
        QCOMPARE_LT(glyph.second, 2 + 16);
        // Column 18 is the 2 px margin plus the 16 px glyph. The last 3 columns are left out so
        // that the right edge is not taken for text. Columns in the copy count from 18, so
        // caption.first is already the distance from the glyph.
        const auto caption = InkColumns(image.copy(18, 0, image.width() - 18 - 3, image.height()),
                                        top, bottom, [](QColor c) { return c.lightness() < 80; });
        const int room = image.width() - 18;
        // For a button 75 px wide the room is 57 px. A caption on columns 10 to 46 of the copy
        // leaves 10 px on the left and 57 - 1 - 46 = 10 px on the right.
        const int left = caption.first, right = room - 1 - caption.second;
        QVERIFY2(std::abs(left - right) <= 2,
                 qPrintable(QString("caption %1 px from the glyph, %2 px from the right edge")
                                .arg(left)
                                .arg(right)));
    }

    // A face name wider than the sample stays centred: both of its ends are cut.
    void sampleCaptionCentredWhenTooWide() {
        Strip strip;
        strip.Start();
        orv::ClockState state = strip.Form->State();
        FontDesc& wide = state.Look.Font;
        wide.Name = "........MMMMMMMMMM........"; // dots at both ends, capitals between
        strip.Form->SetState(state);
        RunCommand(*strip.Form, "Preference1", [&](QDialog& dialog) {
            auto* sample = Child<QLabel>(dialog, "ForegndColorPanel");
            QCOMPARE(sample->text(), QString::fromStdString(wide.Name));
            // Makes sure that the name really overflows, by at least half the sample's width, on
            // whichever font the machine substitutes for this face.
            QVERIFY(QFontMetrics(sample->font()).horizontalAdvance(sample->text()) >
                    sample->width() * 3 / 2);
            const QImage image = sample->grab().toImage();
            // Dots leave the upper half of the line empty; capitals fill it.
            const int middle = image.height() / 2;
            // The rows run from the top of the capitals to just above the middle. With an image 40
            // rows high and capitals of 12, these are rows 14 to 18, above the dots on the base
            // line. The colour test looks for the yellow of the default font.
            const int capTop = middle - QFontMetrics(sample->font()).capHeight() / 2;
            const auto upper = InkColumns(image, capTop, middle - 2, [](QColor c) {
                return c.red() > 150 && c.green() > 150 && c.blue() < 100;
            });
            // Capitals must reach both edges. Were the text aligned to the left, its leading dots
            // would stand there and leave the first columns of the upper half empty.
            QCOMPARE_LE(upper.first, 2);
            QCOMPARE_GE(upper.second, image.width() - 3);
        });
    }

    // The about box's first lines: each says what it should, whole, where the design puts it.
    void aboutBoxLines_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::addRow("product") << "ProductName"
                                 << "Orvane Pro" << QPoint(48, 8);
        QTest::addRow("version") << "Version"
                                 << "Ver 1.00" << QPoint(208, 16);
        QTest::addRow("copyright")
            << "Copyright"
            << "Copyright (C) 2026 The Orvane Pro developers" << QPoint(64, 40);
    }
    void aboutBoxLines() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        TAboutBox box(PlainDesktop());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* line = Child<QLabel>(box, qPrintable(label));
        QCOMPARE(line->text(), text);
        QCOMPARE(line->pos(), at);
        QVERIFY(line->isVisible());
        // A label narrower than its text would still return the full string from text(), so the
        // width is checked separately.
        QCOMPARE_GE(line->width(), line->fontMetrics().horizontalAdvance(text));
    }

    // The about box's fixed navy, red and maroon lines keep the light face
    // they were chosen for under a dark palette; its button follows the palette.
    void aboutBoxUnderDarkPalette() {
        // The palette belongs to the whole application, so it is kept and put back for the tests
        // that follow. The inner block destroys the box before that happens.
        const QPalette light = QApplication::palette();
        QPalette dark(QColor(45, 45, 45), QColor(30, 30, 30));
        QApplication::setPalette(dark);
        {
            TAboutBox box(PlainDesktop());
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            const QImage image = box.grab().toImage();
            QCOMPARE_GT(image.pixelColor(300, 80).lightness(), 150);  // inside the panel
            QCOMPARE_GT(image.pixelColor(230, 110).lightness(), 150); // the form below it
            auto* ok = Child<QPushButton>(box, "OKButton");
            // Read near the upper right corner, away from the glyph at the left and the centred
            // caption, so that the pixel shows the button's face. The dark button colour of 45
            // lies well under the limit of 100.
            QCOMPARE_LT(ok->grab().toImage().pixelColor(ok->width() - 6, 4).lightness(), 100);
        }
        QApplication::setPalette(light);
    }

    void aboutBoxCloses_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("result");
        QTest::addRow("Enter") << 0 << false << 1;
        QTest::addRow("keypad Enter") << 1 << false << 1;
        QTest::addRow("click on OK") << 2 << false << 1;
        QTest::addRow("close box") << 3 << false << 2;
        // QDialog closes on Esc by default, but this box must stay open. The 0 is the result of a
        // dialog nobody has finished; RunCommand reads it before closing the box itself.
        QTest::addRow("Esc") << 4 << true << 0;
    }
    void aboutBoxCloses() {
        QFETCH(int, action);
        QFETCH(bool, stays);
        QFETCH(int, result);
        Strip strip;
        strip.Start();
        const Answer answer = RunCommand(*strip.Form, "About1", [&](QDialog& box) {
            auto* ok = Child<QPushButton>(box, "OKButton");
            // The focus is on OK from the start, so the key rows work without a Tab or a click
            // first.
            QCOMPARE(box.focusWidget(), ok);
            QVERIFY(ok->isDefault());
            QVERIFY(!Child<QLabel>(box, "ProgramIcon")->pixmap().isNull());
            switch (action) {
            case 0:
                QTest::keyClick(ok, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case 2:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case 3:
                box.close();
                break;
            case 4:
                QTest::keyClick(ok, Qt::Key_Escape);
                break;
            }
        });
        QVERIFY(answer.Opened);
        QCOMPARE(answer.StayedOpen, stays);
        QCOMPARE(answer.Result, result);
    }

    void fontChooserSizeBounds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Sizes from 6 to 72 are accepted, both ends included; the rows take each limit and its
        // neighbour outside.
        QTest::addRow("5") << "5" << false;
        QTest::addRow("6") << "6" << true;
        QTest::addRow("72") << "72" << true;
        QTest::addRow("73") << "73" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("100 typed as 10") << "100" << true; // the third digit is refused
    }
    void fontChooserSizeBounds() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        orv::FontChooser chooser(FontDesc{}, PlainDesktop());
        chooser.show();
        QLineEdit* entry = Child<QComboBox>(chooser, "Size")->lineEdit();
        entry->clear();
        // The characters are typed one at a time, so the entry's own input rules apply. Setting
        // the text directly would go past them, and the row "100" could not show that its last
        // digit is refused.
        QTest::keyClicks(entry, typed);
        auto* ok = Child<QDialogButtonBox>(chooser, "Buttons")->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), accepted);
        QCOMPARE(Child<QLabel>(chooser, "SizeHint")->isVisible(), !accepted);

        chooser.accept(); // as Enter would, past the disabled button
        QCOMPARE(chooser.isVisible(), !accepted);
        QCOMPARE(chooser.result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        // Compared with what the entry holds, not with what was typed: for "100" the entry keeps
        // 10, and that is the size selected.
        if (accepted)
            QCOMPARE(chooser.Selected().Size, entry->text().toInt());
    }

    void fontChooserOpensOnFont_data() {
        QTest::addColumn<FontDesc>("font");
        QTest::addRow("defaults") << orv::DefaultClockState().Look.Font;
        QTest::addRow("installed face, regular")
            << FontDesc{"DejaVu Sans", 12, 0x808000, false, false, false, false};
        QTest::addRow("italic with effects")
            << FontDesc{"DejaVu Serif", 72, 0x000000, false, true, true, true};
        // A face that is not installed and a colour outside the usual names must survive being
        // opened, or confirming the chooser untouched would silently change the user's settings.
        QTest::addRow("missing face, odd colour")
            << FontDesc{"No Such Face Here", 6, 0x123456, true, false, false, true};
    }
    void fontChooserOpensOnFont() {
        QFETCH(FontDesc, font);
        orv::FontChooser chooser(font, PlainDesktop());
        // Read back before anything is touched, so every field has to come through the controls
        // unaltered.
        QCOMPARE(chooser.Selected(), font);
        QCOMPARE(Child<QComboBox>(chooser, "Size")->currentText(), QString::number(font.Size));
        QCOMPARE(Child<QCheckBox>(chooser, "Underline")->isChecked(), font.Underline);

        Child<QComboBox>(chooser, "Style")->setCurrentText("Bold Italic");
        Child<QComboBox>(chooser, "TextColor")->setCurrentText("Red");
        Child<QCheckBox>(chooser, "StrikeOut")->click();
        // Starts as a copy of the original, so the comparison also proves that name, size and
        // underline are not disturbed by changes to style, colour and strike-out. The style list
        // sets bold and italic together.
        FontDesc changed = font;
        changed.Bold = changed.Italic = true;
        changed.FontColor = 0x0000FF;
        changed.StrikeOut = !font.StrikeOut;
        QCOMPARE(chooser.Selected(), changed);
        QCOMPARE(Child<QLabel>(chooser, "Sample")->font().strikeOut(), changed.StrikeOut);

        auto* face = Child<QFontComboBox>(chooser, "Face");
        face->setCurrentFont(QFont("DejaVu Sans Mono"));
        QCOMPARE(chooser.Selected().Name, "DejaVu Sans Mono");
        // A family that two foundries ship is listed as "Family [foundry]".
        const QStringList families = QFontDatabase::families();
        const auto twice = std::find_if(families.begin(), families.end(),
                                        [](const QString& f) { return f.endsWith(']'); });
        // Whether such a family exists depends on the fonts installed, so this part is skipped
        // where there is none. The foundry is cut off at the last " [", so "Family [foundry]" must
        // come back as "Family".
        if (twice != families.end()) {
            face->setCurrentFont(QFont(*twice));
            QCOMPARE(QString::fromStdString(chooser.Selected().Name),
                     twice->left(twice->lastIndexOf(" [")));
        }
    }

    // The standard choosers open on the value given and hand back the one confirmed.
    void standardChoosers() {
        QColor shown;
        // ChooseColor blocks until its dialog closes, so the answer is queued beforehand, as in
        // RunCommand. The colour shown is noted before it is replaced.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog->currentColor();
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        // Checks the byte order in both directions: 0x563412 has red 0x12, green 0x34 and blue
        // 0x56 and must appear as such, while the chosen red 1, green 2, blue 3 must come back as
        // 0x030201.
        QCOMPARE(orv::StandardChoosers(PlainDesktop()).ChooseColor(nullptr, 0x563412),
                 std::optional<Color>(0x030201));
        QCOMPARE(shown, QColor(0x12, 0x34, 0x56));

        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // A rejected chooser returns an empty optional, which the caller can tell from a confirmed
        // font that happens to equal the old one.
        QVERIFY(!orv::StandardChoosers(PlainDesktop()).ChooseFont(nullptr, NewFont));

        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                QTest::keyClick(dialog, Qt::Key_Return);
        });
        // Return is pressed without touching a control, so the whole font, its underline and red
        // colour included, has to come back equal.
        QCOMPARE(orv::StandardChoosers(PlainDesktop()).ChooseFont(nullptr, NewFont),
                 std::optional(NewFont));
    }

    void dialogsStandBesideTheStrip_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("top");
        const std::pair<Kind, const char*> kinds[] = {{Kind::Pref, "preferences"},
                                                      {Kind::About, "about box"},
                                                      {Kind::FontChooser, "font chooser"},
                                                      {Kind::ErrorBox, "error box"}};
        for (const auto& [kind, name] : kinds)
            for (bool top : {true, false})
                QTest::addRow("%s, strip at the %s", name, top ? "top" : "bottom") << kind << top;
    }

    // A strip as tall as a large font makes it: a dialog centred on the
    // whole screen would lie under it.
    void dialogsStandBesideTheStrip() {
        QFETCH(Kind, kind);
        QFETCH(bool, top);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The strip gets a desktop of its own, because PlainDesktop() is shared with tests that
        // expect dialogs centred on the whole screen. Desktop and strip are declared before the
        // dialog and so are destroyed after it.
        orv::QtDesktop desktop;
        QWidget strip(nullptr, Qt::Window | Qt::FramelessWindowHint);
        desktop.MakeStrip(strip);
        strip.setFixedSize(500, 300);
        // At the bottom the strip's last row is the screen's last: with rows 0 to 799 it starts at
        // 799 + 1 - 300 = 500 and leaves 500 rows free above it.
        desktop.PlaceStrip(strip, QPoint(200, top ? 0 : screen.bottom() + 1 - 300), top);
        strip.show();

        std::unique_ptr<QDialog> dialog;
        switch (kind) {
        case Kind::Pref:
            dialog =
                std::make_unique<TPrefDlg>(orv::DefaultClockState(), desktop, choosers_, nullptr);
            break;
        case Kind::About:
            dialog = std::make_unique<TAboutBox>(desktop);
            break;
        case Kind::FontChooser:
            dialog = std::make_unique<orv::FontChooser>(FontDesc{}, desktop);
            break;
        case Kind::ErrorBox:
            dialog = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Error"),
                                                   QStringLiteral("C:\\ORVANE\\ORVTIMER.INI "
                                                                  "に書き込めません"),
                                                   QMessageBox::Ok);
            // The other dialogs receive the desktop through their constructors. A plain
            // QMessageBox knows nothing of it, so it has to be passed in here, before it is shown.
            desktop.MakeStripDialog(*dialog);
            break;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Tried repeatedly because the frame may reach its final place only after some events have
        // been handled. The position is computed again for each try and for the message.
        QTRY_VERIFY2(BesideStrip(dialog->frameGeometry(), strip.frameGeometry()).isEmpty(),
                     qPrintable(BesideStrip(dialog->frameGeometry(), strip.frameGeometry())));
    }

    // The message of a refused save, which the form shows itself.
    void errorBoxStandsBesideTheStrip_data() {
        QTest::addColumn<bool>("top");
        QTest::addRow("strip at the top") << true;
        QTest::addRow("strip at the bottom") << false;
    }
    void errorBoxStandsBesideTheStrip() {
        QFETCH(bool, top);
        Strip strip(orv::test::IniText({top ? "TopSide=1" : "TopSide=0", "FontSize=40"}));
        ClockFormEnv env = strip.Env();
        // With no function to take the message, the form has to put up its own box. That is why
        // the form is built here from a changed environment and not by Start().
        env.ShowMessage = nullptr;
        strip.Form = std::make_unique<TClockForm>(env);
        strip.Form->show();
        // Replaced only after the form has been built, so that TopSide and FontSize have been read
        // from the file and only the later save fails.
        QVERIFY(QFile::remove(strip.Path));
        QVERIFY(QDir().mkdir(strip.Path)); // a folder where the file should be

        // Starts as a failure text, so the last check also fails when no box ever appeared.
        QString shown, placement = QStringLiteral("no box");
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Closes the box on every way out of the lambda. QTRY_VERIFY returns early when it
            // fails, and a box left open would keep the mouse release below from ever returning.
            const auto closeBox = qScopeGuard([box] { box->done(0); });
            shown = box->text();
            const auto place = [&] {
                placement = BesideStrip(box->frameGeometry(), strip.Form->frameGeometry());
                return placement.isEmpty();
            };
            QTRY_VERIFY(place());
        });
        // A press and release in move mode saves the place.
        strip.Trigger("Move1");
        // Press and release use the same screen point, so the strip is not dragged and stays at
        // the side the row asks for.
        const QPoint at = strip.Label()->mapToGlobal(QPoint(5, 5));
        strip.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        strip.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QVERIFY(QDir().rmdir(strip.Path)); // so that the last save, at the end, succeeds
        QVERIFY2(shown.contains(strip.Path), qPrintable(shown));
        QVERIFY2(placement.isEmpty(), qPrintable(placement));
    }
};

QTEST_MAIN(DialogTests)
#include "DialogTests.moc"
