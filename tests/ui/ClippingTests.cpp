// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The menu and the two dialogs in every language shipped, judged on pictures
// of them: every caption shows whole, and none touches the control beside
// it. Run at 1x and at 2x (QT_SCALE_FACTOR).

#include "About.h"
#include "Files.h"
#include "GlyphButton.h"
#include "Pref.h"
#include "QtDesktop.h"
#include "StandInChoosers.h"
#include "Strip.h"
#include "Translations.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTest>

namespace {

// The caption's own pixels: what it paints over a clear picture.
QImage Picture(QWidget& widget, QSize size) {
    const QSize old = widget.size();
    widget.resize(size);
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    widget.resize(old);
    return image;
}

int Ink(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) != 0;
    return ink;
}

// The rectangle of the caption's pixels, in its parent's coordinates.
QRect InkRect(QWidget& widget) {
    const QImage image = Picture(widget, widget.size());
    const qreal ratio = image.devicePixelRatio();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ink |= QRect(int(x / ratio), int(y / ratio), 1, 1);
    return ink.translated(widget.pos());
}

// A label or check box that shows text; the colour panels, which also show
// the font's sample, are no captions.
bool IsCaption(const QWidget* control) {
    if (control->inherits("orv::ClickPanel"))
        return false;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->pixmap().isNull();
    return qobject_cast<const QCheckBox*>(control);
}

// Labels and check boxes paint nothing that grows with them but their text:
// given more room, a cut caption shows more of itself.
QStringList Cut(QWidget& dialog) {
    QStringList cut;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!IsCaption(control))
            continue;
        const int shown = Ink(Picture(*control, control->size()));
        const int whole = Ink(Picture(*control, control->size() + QSize(200, 40)));
        // Cut by its own edges, or by its panel's.
        if (whole > shown || !control->parentWidget()->rect().contains(InkRect(*control)))
            cut << control->objectName();
    }
    for (const auto* button : dialog.findChildren<orv::GlyphButton*>()) {
        const int room = button->width() - orv::GlyphButton::Margin - button->iconSize().width();
        if (button->fontMetrics().horizontalAdvance(button->text()) > room)
            cut << button->objectName();
    }
    for (const auto* tabs : dialog.findChildren<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                cut << tabs->tabText(i);
    return cut;
}

// A caption whose pixels touch (or cover) another control of its parent.
QStringList Touching(QWidget& dialog) {
    QStringList touching;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!IsCaption(control) || !control->isVisibleTo(&dialog))
            continue;
        const QRect ink = InkRect(*control).adjusted(-1, -1, 1, 1);
        for (QWidget* other :
             control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            // Labels stand in each other's empty room: their pixels count.
            if (other != control && other->isVisibleTo(&dialog) &&
                ink.intersects(IsCaption(other) ? InkRect(*other) : other->geometry()))
                touching << control->objectName() + u'/' + other->objectName();
    }
    return touching;
}

} // namespace

class ClippingTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captionsShowWhole_data();
    void captionsShowWhole();
};

void ClippingTests::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void ClippingTests::cleanupTestCase() {
    orv::InstallTranslations({}, QStringLiteral(ORV_QM_DIR));
}

void ClippingTests::captionsShowWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& qm : QDir(QStringLiteral(ORV_QM_DIR)).entryList({"orvtimer_*.qm"})) {
        const QString language = qm.mid(9).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void ClippingTests::captionsShowWhole() {
    QFETCH(QString, language);
    if (!language.isEmpty())
        QCOMPARE(orv::InstallTranslations({language}, QStringLiteral(ORV_QM_DIR)), language);

    orv::test::Strip strip(orv::test::IniText({}));
    strip.Start();
    QMenu& menu = *strip.Menu();
    menu.ensurePolished();
    menu.adjustSize();
    for (const QAction* item : menu.actions()) {
        const QRect room = menu.actionGeometry(const_cast<QAction*>(item));
        QString text = item->text();
        text.remove(u'&');
        QVERIFY2(item->isSeparator() || menu.fontMetrics().horizontalAdvance(text) < room.width(),
                 qPrintable(item->text()));
    }

    orv::QtDesktop desktop;
    orv::test::StandInChoosers choosers;
    TPrefDlg pref(orv::DefaultClockState(), desktop, choosers, nullptr);
    TAboutBox about(desktop);
    for (QWidget* dialog : {static_cast<QWidget*>(&pref), static_cast<QWidget*>(&about)}) {
        dialog->ensurePolished();
        QVERIFY2(Cut(*dialog).isEmpty(), qPrintable(Cut(*dialog).join(u' ')));
        QVERIFY2(Touching(*dialog).isEmpty(), qPrintable(Touching(*dialog).join(u' ')));
    }
}

QTEST_MAIN(ClippingTests)
#include "ClippingTests.moc"
