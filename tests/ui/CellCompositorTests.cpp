// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The line put together from its cells in an image of its own, with no
// window or widget: the same pixels as QPainter drawing the text centred, as
// a QLabel does, wherever the line lies in the image and whatever the image
// cuts off; and after a digit swap, the changed areas alone turn the old
// line's pixels into the new one's.

#include "CellCompositor.h"
#include "GlyphCells.h"
#include "LineLayout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb Navy = 0xff000080;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb PoisonColor = 0xff00ff00;

QFont Font(const QString& family, int points, bool bold, bool italic) {
    QFont font(family, points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// What a QLabel paints of `text` over `size`.
QImage Drawn(const QFont& font, const QString& text, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Navy);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(Yellow));
    painter.drawText(QRectF(QPointF(), QSizeF(size)), Qt::AlignCenter, text);
    return image;
}

// The cells, the line and the compositor over them, laid out on an image.
struct Composer {
    QImage Device{1, 1, QImage::Format_RGB32};
    orv::GlyphCells Cells;
    orv::LineLayout Line{Cells};
    orv::CellCompositor Compositor{Cells, Line};
    QRect Label;

    Composer(const QFont& font, const QString& text, QSize size) : Label(QPoint(), size) {
        Line.LayOut(text, {.Font = font,
                           .Device = &Device,
                           .Contents = QRectF(Label),
                           .Ratio = 1,
                           .Label = Label,
                           .Fore = Yellow,
                           .Back = Navy,
                           .Cells = true});
    }
};

QSize SizeFor(const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return {width, metrics.lineSpacing()};
}

int Poisoned(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == PoisonColor;
    return count;
}

const QString Longest = QStringLiteral("   2026/12/20/Sun  11:59:58 pm  U:84%  G:97%   ");

} // namespace

class CellCompositorTests : public QObject {
    Q_OBJECT

private slots:
    void composesAsQPainterDraws_data();
    void composesAsQPainterDraws();
    void swapsOnlyTheChangedPixels_data();
    void swapsOnlyTheChangedPixels();
};

void CellCompositorTests::composesAsQPainterDraws_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");    // the label's corner in the image
    QTest::addColumn<QSize>("growth"); // the image's size beyond the label's
    const QFont strip = Font(QStringLiteral("Arial"), 10, true, true);
    QTest::addRow("the image is the label") << strip << Longest << QPoint() << QSize();
    QTest::addRow("within a larger image") << strip << Longest << QPoint(7, 3) << QSize(20, 10);
    QTest::addRow("cut by every edge") << strip << Longest << QPoint(-5, -2) << QSize(-11, -5);
    QTest::addRow("large serif") << Font(QStringLiteral("DejaVu Serif"), 22, false, true)
                                 << QStringLiteral("   97/03/15/Sat  02:05:09 pm   ")
                                 << QPoint(3, 1) << QSize(6, 2);
}

void CellCompositorTests::composesAsQPainterDraws() {
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QFETCH(QSize, growth);
    const QSize size = SizeFor(font, {text});
    Composer composer(font, text, size);
    QVERIFY2(!composer.Line.Current().Slots.empty(), "the line is not drawn from cells");

    QImage image(size + growth, QImage::Format_RGB32);
    image.fill(PoisonColor);
    composer.Compositor.Compose(image, at, composer.Label, {.Area = composer.Label}, false);

    const QImage want = Drawn(font, text, size);
    const QRect shown = QRect(at, size) & image.rect();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected =
                shown.contains(x, y) ? want.pixel(x - at.x(), y - at.y()) : PoisonColor;
            if (image.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, want %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
}

void CellCompositorTests::swapsOnlyTheChangedPixels_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QFont strip = Font(QStringLiteral("Arial"), 10, true, true);
    QTest::addRow("a second and a figure")
        << strip << Longest << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ");
    // Slanted digits side by side reach into each other's columns.
    QTest::addRow("every digit of the time")
        << Font(QStringLiteral("DejaVu Serif"), 22, true, true) << QStringLiteral("  09:59:59  ")
        << QStringLiteral("  10:00:00  ");
}

void CellCompositorTests::swapsOnlyTheChangedPixels() {
    QFETCH(QFont, font);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QSize size = SizeFor(font, {before, after});
    Composer composer(font, before, size);
    QImage shown(size, QImage::Format_RGB32);
    composer.Compositor.Compose(shown, QPoint(), composer.Label, {.Area = composer.Label}, false);
    QCOMPARE(shown, Drawn(font, before, size));

    QVERIFY(composer.Line.SwapDigitsIn(after, 1, composer.Label));
    QCOMPARE_GT(composer.Line.Changes().size(), 0u);
    QImage poisoned(size, QImage::Format_RGB32);
    poisoned.fill(PoisonColor);
    for (const orv::LineChange& change : composer.Line.Changes()) {
        // Row by row under the old and new cells alone, over what was shown.
        composer.Compositor.Compose(shown, QPoint(), composer.Label, change, true);
        composer.Compositor.Compose(poisoned, QPoint(), composer.Label, change, false);
    }
    const QImage want = Drawn(font, after, size);
    QCOMPARE(shown, want);
    // The whole of each change's area, and nothing beside it.
    QRegion changed;
    for (const orv::LineChange& change : composer.Line.Changes())
        changed += change.Area;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb expected = changed.contains(QPoint(x, y)) ? want.pixel(x, y) : PoisonColor;
            QVERIFY2(poisoned.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    QCOMPARE_GT(Poisoned(poisoned), 0);
}

QTEST_MAIN(CellCompositorTests)
#include "CellCompositorTests.moc"
