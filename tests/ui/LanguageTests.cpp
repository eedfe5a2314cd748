// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The user's language: which one the environment asks for, and what the
// menu, the dialogs and a refused save say in it. The clock text stays as it
// is in every language.

#include "Files.h"
#include "FontChooser.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "Strip.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <map>

namespace {

using orv::test::IniText;
using orv::test::Strip;

// The order here is the order of the values handed to SetLocaleEnvironment and of the entries in
// the "environment" column, so index 2 is LANG in both.
const char* const LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Sets the four variables the language is read from; an empty value unsets one.
void SetLocaleEnvironment(const QStringList& values) {
    // The loop covers the four variables however short the list is: value(i) past the end is an
    // empty string, which unsets the variable. An empty list thus clears all four, and a list of
    // three also clears LANGUAGE, so nothing is left over from the machine or from an earlier row.
    for (int i = 0; i < 4; ++i) {
        const QString value = values.value(i);
        if (value.isEmpty())
            qunsetenv(LocaleVariables[i]);
        else
            qputenv(LocaleVariables[i], value.toUtf8());
    }
}

// Goes through the environment and MessageLanguages rather than naming the language directly, so a
// row tests the whole path from LANG to the installed translation. Returns the language
// InstallTranslations reports as taken, empty where the texts stay English.
QString InstallFor(const QString& lang) {
    // The two leading blanks matter: LC_ALL or LC_MESSAGES left set would win over LANG.
    SetLocaleEnvironment({{}, {}, lang});
    return orv::InstallTranslations(orv::MessageLanguages(), QStringLiteral(ORV_QM_DIR));
}

// The accelerator letters of `texts` that more than one of them uses.
QStringList Clashes(const QStringList& texts) {
    // Counts by key code, not by character: "&Move" gives Alt+M and "E&xit" gives Alt+X. A text
    // without an accelerator gives an empty sequence and is not counted.
    std::map<int, int> uses;
    for (const QString& text : texts)
        if (const QKeySequence letter = QKeySequence::mnemonic(text); !letter.isEmpty())
            ++uses[letter[0].toCombined()];
    // Letters used twice or more come out as key names such as "Alt+M", each once and in key
    // order, ready for a failure message.
    QStringList clashes;
    for (const auto& [key, count] : uses)
        if (count > 1)
            clashes << QKeySequence(key).toString();
    return clashes;
}

// The captions of a dialog's labels and buttons.
QStringList Captions(const QWidget& dialog) {
    // Labels count as well as buttons, since a label can carry the accelerator of the control it
    // is the buddy of. The search goes down through nested widgets.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// The captions of the preferences other than the two headings over the
// choosers that take F or B, which open the choosers in every language.
QStringList TakingChooserKeys(const QWidget& pref) {
    QStringList taking;
    for (const QWidget* control : pref.findChildren<QWidget*>()) {
        // At most one of the two casts succeeds, so past the check below a null label means that
        // the button is set.
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if ((!label && !button) || control->objectName() == u"Label2" ||
            control->objectName() == u"Label3")
            continue;
        // A caption "&Font" would give Alt+F here and put its control's object name on the list.
        const QKeySequence letter = QKeySequence::mnemonic(label ? label->text() : button->text());
        if (letter == QKeySequence(Qt::ALT | Qt::Key_F) ||
            letter == QKeySequence(Qt::ALT | Qt::Key_B))
            taking << control->objectName();
    }
    return taking;
}

// The captions of the preferences that another control covers, or that are
// wider than their button or than the dialog.
QStringList Covered(const QWidget& pref) {
    // Each name used below must be an object name in the form, because the result is dereferenced
    // without a check.
    const auto child = [&](const char* name) { return pref.findChild<QWidget*>(name); };
    // Measured by the size hint, not the width, as a label's box can be wider than its text. x()
    // counts from the parent, so two controls can only be compared within the same parent.
    const auto textEnd = [](const QLabel* label) { return label->x() + label->sizeHint().width(); };
    QStringList covered;
    for (const auto& [label, list] :
         {std::pair{"label13", "DateFmt"}, std::pair{"Label1", "TimeFmt"}})
        if (textEnd(static_cast<QLabel*>(child(label))) > child(list)->x())
            covered << label;
    // Stricter than the loop above: here touching counts too. Text from 10 with a hint of 40 ends
    // at 50; a list at 50 passes, while Label3 at 50 is reported.
    if (textEnd(static_cast<QLabel*>(child("Label2"))) >= child("Label3")->x())
        covered << "Label2";
    for (const char* name : {"OKBtn", "CancelBtn"}) {
        const auto* button = static_cast<const QAbstractButton*>(child(name));
        // The icon and two pixels come off the width: a button 75 wide with a 16 pixel icon leaves
        // 57 for the text. The text is measured with its "&" still in it, so the check errs on the
        // strict side.
        const int room = button->width() - button->iconSize().width() - 2;
        if (button->fontMetrics().horizontalAdvance(button->text()) > room ||
            !pref.rect().contains(button->geometry()))
            covered << name;
    }
    if (child("OKBtn")->geometry().intersects(child("CancelBtn")->geometry()))
        covered << "OK on Cancel";
    return covered;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data; cleanup runs after each row.
class LanguageTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void languagesOfTheEnvironment_data();
    void languagesOfTheEnvironment();
    void textsInTheUsersLanguage_data();
    void textsInTheUsersLanguage();
};

void LanguageTests::initTestCase() {
    // Rows open and close strips one after another; closing the last window must not make the
    // application quit in between.
    QApplication::setQuitOnLastWindowClosed(false);
}

void LanguageTests::cleanup() {
    // The environment and the installed translators belong to the whole process, so both are reset
    // here, which also happens after a row that failed.
    SetLocaleEnvironment({});
    orv::InstallTranslations({}, QStringLiteral(ORV_QM_DIR));
}

void LanguageTests::languagesOfTheEnvironment_data() {
    // Entries left out at the end of a row are unset variables.
    QTest::addColumn<QStringList>("environment"); // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
    QTest::addColumn<QStringList>("languages");

    QTest::addRow("nothing set") << QStringList{} << QStringList{};
    QTest::addRow("C.UTF-8") << QStringList{"", "", "C.UTF-8"} << QStringList{};
    QTest::addRow("POSIX") << QStringList{"", "", "POSIX"} << QStringList{};
    // With the locale at C the German in LANGUAGE must not count.
    QTest::addRow("LANGUAGE is ignored under C")
        << QStringList{"", "", "C.UTF-8", "de"} << QStringList{};
    QTest::addRow("LANG without codeset and modifier")
        << QStringList{"", "", "de_DE.UTF-8@euro"} << QStringList{"de_DE"};
    QTest::addRow("LC_MESSAGES before LANG")
        << QStringList{"", "ja_JP.UTF-8", "en_US.UTF-8"} << QStringList{"ja_JP"};
    // LC_ALL decides alone: its "C" hides the Japanese and the German below it, so no language is
    // asked for.
    QTest::addRow("LC_ALL before both")
        << QStringList{"C", "ja_JP.UTF-8", "de_DE.UTF-8"} << QStringList{};
    // LANGUAGE is a list split at colons; its entries keep their order and the locale's own
    // language comes last.
    QTest::addRow("LANGUAGE first, then the locale")
        << QStringList{"", "", "de_DE.UTF-8", "fr:ja_JP"} << QStringList{"fr", "ja_JP", "de_DE"};
}

void LanguageTests::languagesOfTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, languages);
    SetLocaleEnvironment(environment);
    QCOMPARE(orv::MessageLanguages(), languages);
}

// Every language shipped, by its .qm file, has a row below.
const QStringList Shipped = [] {
    // Filled before main runs, so it may use nothing that needs the application object; listing a
    // folder does not.
    QStringList languages;
    for (const QString& qm : QDir(QStringLiteral(ORV_QM_DIR)).entryList({"orvtimer_*.qm"}))
        languages << qm.mid(9).chopped(3);
    return languages;
}();

void LanguageTests::textsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("lang");
    // What InstallTranslations must return: the language as the environment named it, such as
    // "de_DE", even where the file is for "de" alone. Empty means that no translation was
    // installed.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("refusal"); // %1: the settings file
    QTest::addColumn<QString>("prefTitle");

    // In the order of the menu, separators left out, as the test collects them.
    const QStringList english{"&Move", "&Preference...", "&About...", "E&xit"};
    QTest::addRow("C.UTF-8") << "C.UTF-8"
                             << "" << english << "Cannot write to %1"
                             << "Orvane Pro  Preference";
    QTest::addRow("en_US") << "en_US.UTF-8"
                           << "" << english << "Cannot write to %1"
                           << "Orvane Pro  Preference";
    QTest::addRow("nl_NL, which has no translation") << "nl_NL.UTF-8"
                                                     << "" << english << "Cannot write to %1"
                                                     << "Orvane Pro  Preference";
    // A translation for one country must not serve another country's variant; the texts stay
    // English instead.
    QTest::addRow("pt_PT, which Brazilian does not stand for")
        << "pt_PT.UTF-8"
        << "" << english << "Cannot write to %1"
        << "Orvane Pro  Preference";

    // The plain strings are UTF-8 and are converted with fromUtf8 when the rows are added; the
    // menu texts become QStrings at once.
    struct Row {
        const char* Lang;
        QStringList Menu;
        const char* Refusal;
        const char* PrefTitle;
    };
    // The "&" marks are part of what is compared, and within one menu no two entries may mark the
    // same letter, or the Clashes check fails.
    const Row rows[] = {
        {"de_DE",
         {"&Verschieben", "&Einstellungen...", "Ü&ber...", "Been&den"},
         "%1 kann nicht geschrieben werden",
         "Orvane Pro  Einstellungen"},
        {"es_ES",
         {"&Mover", "&Preferencias...", "&Acerca de...", "&Salir"},
         "No se puede escribir en %1",
         "Orvane Pro  Preferencias"},
        {"fr_FR",
         {"&Déplacer", "Pré&férences...", "À &propos...", "&Quitter"},
         "Impossible d’écrire dans %1",
         "Orvane Pro  Préférences"},
        {"it_IT",
         {"&Sposta", "&Preferenze...", "&Informazioni...", "&Esci"},
         "Impossibile scrivere su %1",
         "Orvane Pro  Preferenze"},
        // The write error as the Japanese original words it.
        {"ja_JP",
         {"移動(&M)", "設定(&P)...", "バージョン情報(&A)...", "終了(&X)"},
         "%1 に書き込めません",
         "Orvane Pro  設定"},
        {"ko_KR",
         {"이동(&M)", "기본 설정(&P)...", "정보(&A)...", "끝내기(&X)"},
         "%1에 쓸 수 없습니다",
         "Orvane Pro  기본 설정"},
        {"pl_PL",
         {"&Przesuń", "Pr&eferencje...", "&O programie...", "Za&kończ"},
         "Nie można zapisać do %1",
         "Orvane Pro  Preferencje"},
        {"pt_BR",
         {"&Mover", "&Preferências...", "&Sobre...", "Sai&r"},
         "Não é possível gravar em %1",
         "Orvane Pro  Preferências"},
        // Latin letters: Alt+letter goes by the key's Latin letter under a
        // Cyrillic layout.
        {"ru_RU",
         {"Переместить (&M)", "Параметры (&P)...", "О программе (&A)...", "Выход (&X)"},
         "Не удаётся записать в %1",
         "Orvane Pro  Параметры"},
        {"zh_CN",
         {"移动(&M)", "首选项(&P)...", "关于(&A)...", "退出(&X)"},
         "无法写入 %1",
         "Orvane Pro  首选项"},
    };
    // Names of translation files that the rows account for, to be held against Shipped afterwards.
    QStringList covered;
    for (const Row& row : rows) {
        const QString lang = QString::fromLatin1(row.Lang);
        // A file for the full locale goes first, otherwise the two-letter language counts: without
        // a file for "de_DE" the row covers "de".
        const QString language = Shipped.contains(lang) ? lang : lang.left(2);
        covered << language;
        QTest::addRow("%s", row.Lang)
            << lang + QStringLiteral(".UTF-8") << lang << row.Menu << QString::fromUtf8(row.Refusal)
            << QString::fromUtf8(row.PrefTitle);
    }
    // A translation added without a row gets one that must fail: InstallFor can never return "a
    // row of its own", so the first comparison stops there and its message says what is wanted.
    for (const QString& language : Shipped)
        if (!covered.contains(language))
            QTest::addRow("%s", qPrintable(language))
                << language << "a row of its own" << english << QString() << QString();
}

void LanguageTests::textsInTheUsersLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, taken);
    QFETCH(QStringList, menu);
    QFETCH(QString, refusal);
    QFETCH(QString, prefTitle);

    // Comes before the strip and the dialogs are built, so that they are made with the translation
    // in place.
    QCOMPARE(InstallFor(lang), taken);

    // Fixed formats, so that the label's text can be compared as a whole.
    Strip strip(IniText({"DateFormat=YYMMDDWWW", "TimeFormat=HHMMSSAMPM", "DisplayResource=1"}));
    strip.Start();
    QStringList shown;
    for (const QAction* item : strip.Menu()->actions())
        if (!item->isSeparator())
            shown << item->text();
    QCOMPARE(shown, menu);
    QVERIFY2(Clashes(shown).isEmpty(), qPrintable(Clashes(shown).join(' ')));
    // Day names and patterns as in every language.
    QCOMPARE(strip.Label()->text(),
             QStringLiteral("   97/03/15/Sat  02:05:09 pm  U:85%  G:72%   "));
    // So is move mode's text.
    strip.Trigger("Move1");
    // Trigger has put the strip into move mode; Escape must end it again and bring back the clock
    // text.
    QCOMPARE(strip.Label()->text(), QStringLiteral("Drag me!"));
    QTest::keyClick(strip.Form.get(), Qt::Key_Escape);
    QVERIFY(strip.Label()->text() != QStringLiteral("Drag me!"));

    orv::QtDesktop desktop;
    orv::test::StandInChoosers choosers;
    // Never shown: Covered goes by the geometry the dialog has once constructed.
    const TPrefDlg pref(orv::DefaultClockState(), desktop, choosers, nullptr);
    QCOMPARE(pref.windowTitle(), prefTitle);
    QVERIFY2(Clashes(Captions(pref)).isEmpty(), qPrintable(Clashes(Captions(pref)).join(' ')));
    QVERIFY2(TakingChooserKeys(pref).isEmpty(), qPrintable(TakingChooserKeys(pref).join(' ')));
    QVERIFY2(Covered(pref).isEmpty(), qPrintable(Covered(pref).join(' ')));
    const orv::FontChooser font(orv::DefaultClockState().Look.Font, desktop);
    QVERIFY2(Clashes(Captions(font)).isEmpty(), qPrintable(Clashes(Captions(font)).join(' ')));

    // Only now, after the strip has started from the file: with the write permission gone, the
    // save on exit is refused and its message can be checked.
    QVERIFY(QFile::setPermissions(strip.Path, QFile::ReadOwner));
    strip.Trigger("Exit1");
    strip.End();
    // Compares the whole list, so a second message fails as surely as a wrong text or path.
    QCOMPARE(strip.Messages, QStringList{refusal.arg(strip.Path)});
}

QTEST_MAIN(LanguageTests)
#include "LanguageTests.moc"
