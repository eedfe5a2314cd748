// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's label against a plain QLabel with the same text, font and
// colours: the two must be the same pixels, after a full paint and after a
// change of text has repainted only what it touched. CTest runs this once at
// 1x and once at 2x scale.

#include "ClockLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {

// The strip's label as Clock.ui designs it and the form colours it.
void LikeTheStrip(QLabel& label, const QFont& font) {
    label.setWindowFlags(Qt::FramelessWindowHint);
    label.setFont(font);
    label.setAutoFillBackground(true);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(false);
    label.setMargin(0);
    label.setIndent(0);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label.setPalette(palette);
}

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Where two images differ, for the failure message.
QString Difference(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, want %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height());
    int count = 0;
    QRect box;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    return QStringLiteral("%1 pixels differ within (%2,%3 %4x%5)")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// What the label was asked to paint.
class PaintWatch : public QObject {
public:
    QRegion Painted;

    int Area() const {
        int area = 0;
        for (const QRect& r : Painted)
            area += r.width() * r.height();
        return area;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Painted |= static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

QFont Font(const QString& family, int points, bool bold, bool italic, bool lines = false) {
    QFont font(family, points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(lines);
    font.setStrikeOut(lines);
    return font;
}

} // namespace

class ClockLabelTests : public QObject {
    Q_OBJECT

private slots:
    void drawsAsAQLabel_data();
    void drawsAsAQLabel();
};

void ClockLabelTests::drawsAsAQLabel_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("inPlace");    // only the changed digits repainted
    QTest::addColumn<QString>("between"); // shown between the two, when not empty

    const QFont strip = Font(QStringLiteral("Arial"), 10, true, true);
    const QString longest = QStringLiteral("   2026/12/20/Sun  11:59:58 pm  U:84%  G:97%   ");
    QTest::addRow("a second and a figure")
        << strip << longest << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ")
        << true << QString();
    QTest::addRow("midnight") << strip << QStringLiteral("   2026/12/20/Sat  11:59:59 pm   ")
                              << QStringLiteral("   2026/12/21/Sun  12:00:00 am   ") << false
                              << QString();
    QTest::addRow("a figure grows")
        << strip << QStringLiteral("       U:9%  G:72%   ")
        << QStringLiteral("       U:10%  G:72%   ") << false << QString();
    QTest::addRow("ten minutes") << strip << QStringLiteral("     09:59   ")
                                 << QStringLiteral("     10:00   ") << true << QString();
    QTest::addRow("move mode") << strip << longest << QStringLiteral("Drag me!") << false
                               << QString();
    QTest::addRow("idle") << strip << QStringLiteral("Orvane Pro")
                          << QStringLiteral("   Orvane Pro 1.00   ") << false << QString();
    QTest::addRow("underlined and struck out")
        << Font(QStringLiteral("Arial"), 10, false, false, true) << longest
        << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ") << false << QString();
    QTest::addRow("large serif") << Font(QStringLiteral("DejaVu Serif"), 22, false, true)
                                 << QStringLiteral("   97/03/15/Sat  02:05:09 pm   ")
                                 << QStringLiteral("   97/03/15/Sat  02:05:10 pm   ") << true
                                 << QString();
    // Laid out once in each shape, the line goes back without shaping; every
    // glyph moves, so all of it is repainted.
    QTest::addRow("a figure grows and shrinks back")
        << strip << longest << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:99%   ")
        << false << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:100%   ");
    QTest::addRow("japanese face")
        << Font(QStringLiteral("IPAGothic"), 12, true, false) << QStringLiteral("   14:05:09   ")
        << QStringLiteral("   14:05:10   ") << true << QString();
}

void ClockLabelTests::drawsAsAQLabel() {
    QFETCH(QFont, font);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, inPlace);
    QFETCH(QString, between);

    const QFontMetrics metrics(font);
    const QSize size(std::max(metrics.horizontalAdvance(before), metrics.horizontalAdvance(after)),
                     metrics.lineSpacing());
    QLabel reference;
    LikeTheStrip(reference, font);
    reference.setText(after);
    reference.resize(size);
    const QImage want = Pixels(reference.grab());

    orv::ClockLabel label;
    LikeTheStrip(label, font);
    label.setText(before);
    label.resize(size);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    if (!between.isEmpty()) {
        PaintWatch seen;
        label.installEventFilter(&seen);
        label.setText(between);
        QTRY_VERIFY(!seen.Painted.isEmpty());
        label.removeEventFilter(&seen);
    }

    // What the window shows: the old picture with the repainted part drawn
    // anew, as the backing store keeps it.
    QImage shown = Pixels(label.grab());
    PaintWatch watch;
    label.installEventFilter(&watch);
    label.setText(after);
    QTRY_VERIFY(!watch.Painted.isEmpty());
    QCOMPARE(label.text(), after);
    QCOMPARE(watch.Area() < size.width() * size.height(), inPlace);
    label.render(&shown, watch.Painted.boundingRect().topLeft(), watch.Painted);
    QVERIFY2(shown == want, qPrintable(QStringLiteral("shown: ") + Difference(shown, want)));

    const QImage grabbed = Pixels(label.grab());
    QVERIFY2(grabbed == want, qPrintable(QStringLiteral("grabbed: ") + Difference(grabbed, want)));
}

QTEST_MAIN(ClockLabelTests)
#include "ClockLabelTests.moc"
