// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The dialogs under every installed style and in every language shipped:
// each control whole inside its parent, its caption whole inside it, and no
// two controls side by side overlapping. Run at 1x and 2x.
// With ORV_DIALOG_SHOTS naming a folder, each dialog is saved there as seen.

#include "About.h"
#include "FontChooser.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "StandInChoosers.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

namespace {

enum class Kind { Pref, About, FontChooser };

// The controls the forms name (Qt's own parts of a control are its business).
bool Named(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Where a control draws what it shows, in its parent's coordinates: a label
// only as far as its text (a label's box may reach under the next one).
QRect Drawn(const QWidget* widget) {
    QRect r = widget->geometry();
    if (qobject_cast<const QLabel*>(widget) && !widget->inherits("orv::ClickPanel"))
        r.setWidth(std::min(r.width(), widget->sizeHint().width()));
    return r;
}

QString Describe(const QWidget* w) {
    const QRect r = w->geometry();
    return QStringLiteral("%1 (%2x%3 at %4,%5)")
        .arg(w->objectName())
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
}

// The room a button's caption needs: its text, its glyph or indicator, and
// the style's margins.
QSize CaptionRoom(const QAbstractButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    const QString text = QString(button.text()).remove(QLatin1Char('&'));
    if (qobject_cast<const QCheckBox*>(&button)) {
        const QStyle* style = button.style();
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &button);
        return {button.sizeHint().width(), std::max(indicator, metrics.height())};
    }
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return {button.iconSize().width() + metrics.horizontalAdvance(text) + margin,
            metrics.height() + 2};
}

// What the user would find cut off or crowded.
void FindFaults(const QWidget& parent, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            shown << child;
    for (const QWidget* child : shown) {
        FindFaults(*child, faults);
        if (!Named(child))
            continue;
        if (!parent.rect().contains(child->geometry()))
            faults << QStringLiteral("%1 runs outside %2 (%3x%4)")
                          .arg(Describe(child), parent.objectName())
                          .arg(parent.width())
                          .arg(parent.height());
        QSize wanted(0, 0);
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            wanted = CaptionRoom(*button);
        else if (qobject_cast<const QLabel*>(child) && !child->inherits("orv::ClickPanel"))
            wanted = child->sizeHint();
        if (wanted.width() > child->width() || wanted.height() > child->height())
            faults << QStringLiteral("%1 cuts its caption, which wants %2x%3")
                          .arg(Describe(child))
                          .arg(wanted.width())
                          .arg(wanted.height());
        for (const QWidget* other : shown)
            if (other != child && Named(other) && child < other &&
                Drawn(child).intersects(Drawn(other)))
                faults << QStringLiteral("%1 and %2 overlap").arg(Describe(child), Describe(other));
    }
}

std::unique_ptr<QDialog> MakeDialog(Kind kind) {
    static orv::QtDesktop desktop;
    static orv::test::StandInChoosers choosers;
    switch (kind) {
    case Kind::Pref:
        return std::make_unique<TPrefDlg>(orv::DefaultClockState(), desktop, choosers, nullptr);
    case Kind::About:
        return std::make_unique<TAboutBox>(desktop);
    case Kind::FontChooser:
        return std::make_unique<orv::FontChooser>(orv::DefaultClockState().Look.Font, desktop);
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class LayoutTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanupTestCase() { orv::InstallTranslations({}, QStringLiteral(ORV_QM_DIR)); }

    void nothingCutOrCrowded_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Kind>("kind");
        // English, and every translation shipped.
        QStringList languages{QStringLiteral("en")};
        const QStringList files =
            QDir(QStringLiteral(ORV_QM_DIR)).entryList({QStringLiteral("orvtimer_*.qm")});
        for (const QString& file : files)
            languages << file.mid(9, file.size() - 12);
        QVERIFY2(languages.size() > 1, "no translations in " ORV_QM_DIR);
        const std::pair<Kind, const char*> kinds[] = {
            {Kind::Pref, "preferences"}, {Kind::About, "about"}, {Kind::FontChooser, "font"}};
        for (const QString& style : QStyleFactory::keys())
            for (const QString& language : languages)
                for (const auto& [kind, name] : kinds)
                    QTest::addRow("%s %s %s", qPrintable(style), qPrintable(language), name)
                        << style << language << kind;
    }

    void nothingCutOrCrowded() {
        QFETCH(QString, style);
        QFETCH(QString, language);
        QFETCH(Kind, kind);
        QApplication::setStyle(QStyleFactory::create(style));
        QCOMPARE(orv::InstallTranslations({language}, QStringLiteral(ORV_QM_DIR)),
                 language == QLatin1String("en") ? QString() : language);

        const std::unique_ptr<QDialog> dialog = MakeDialog(kind);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (const QString folder = qEnvironmentVariable("ORV_DIALOG_SHOTS"); !folder.isEmpty())
            dialog->grab().save(QStringLiteral("%1/%2-%3-%4@%5x.png")
                                    .arg(folder, dialog->objectName(), style, language)
                                    .arg(dialog->devicePixelRatioF()));
        QStringList faults;
        FindFaults(*dialog, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(LayoutTests)
#include "LayoutTests.moc"
