// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The strip's label against a plain QLabel with the same text, font and
// colours: the two must be the same pixels, on the window after a change of
// text has rewritten only what it touched, after a full paint and in a grab.
// CTest runs this once at 1x and once at 2x scale, and once with
// ORVTIMER_PLAIN_PAINT=1, where the label paints as a plain QLabel.

#include "ClockLabel.h"
#include "DesktopPlatform.h"
#include "QtDesktop.h"

#include <QApplication>
#include <QBackingStore>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// Yellow on navy, as the strip starts, and the other way round in move mode.
void SwapColors(QWidget& label) {
    QPalette palette = label.palette();
    const QColor back = palette.color(QPalette::Window);
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::WindowText, back);
    label.setPalette(palette);
}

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

// What a QLabel shows of `text` in a strip of `size`.
QImage Reference(const QFont& font, const QString& text, QSize size, bool swapped = false) {
    QLabel reference;
    LikeTheStrip(reference, font);
    if (swapped)
        SwapColors(reference);
    reference.setText(text);
    reference.resize(size);
    return Pixels(reference.grab());
}

// The desktop of the platform the test runs on, which makes the label's
// glyph surfaces where the window system keeps glyphs.
orv::Desktop& PlatformDesktop() {
    static const std::unique_ptr<orv::Desktop> desktop = orv::MakeDesktop();
    return *desktop;
}

bool PlainPaint() {
    return qEnvironmentVariableIntValue("ORVTIMER_PLAIN_PAINT") == 1;
}

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window's backing store, from which Qt shows the window.
QImage Stored(QWidget& window) {
    QBackingStore* store = window.backingStore();
    store->beginPaint(QRegion());
    QPaintDevice* device = store->paintDevice();
    QImage stored;
    if (device->devType() == QInternal::Image)
        stored = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    store->endPaint();
    return stored;
}

// What the window shows: the X server's pixels, or on the offscreen platform
// the backing store, which stands in for them.
QImage OnScreen(QWidget& window) {
    if (OnX11())
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return Stored(window);
}

// A colour no glyph blends between navy and yellow: what a change leaves of
// it is what it did not rewrite.
constexpr QRgb PoisonColor = 0xff00ff00;

// The whole window in that colour, in the backing store and on the screen.
void Poison(QWidget& window) {
    QBackingStore* store = window.backingStore();
    store->beginPaint(window.rect());
    QPaintDevice* device = store->paintDevice();
    if (device->devType() == QInternal::Image)
        static_cast<QImage*>(device)->fill(PoisonColor);
    store->endPaint();
    store->flush(window.rect());
}

int Poisoned(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == PoisonColor;
    return count;
}

// `shown` where it is not poison.
QImage Rewritten(const QImage& shown, const QImage& want) {
    QImage rewritten = want;
    for (int y = 0; y < shown.height() && y < want.height(); ++y)
        for (int x = 0; x < shown.width() && x < want.width(); ++x)
            if (shown.pixel(x, y) != PoisonColor)
                rewritten.setPixel(x, y, shown.pixel(x, y));
    return rewritten;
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
    int most = 0;
    QRect box;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (const QRgb g = got.pixel(x, y), w = want.pixel(x, y); g != w) {
                ++count;
                box |= QRect(x, y, 1, 1);
                most = std::max({most, std::abs(qRed(g) - qRed(w)), std::abs(qGreen(g) - qGreen(w)),
                                 std::abs(qBlue(g) - qBlue(w))});
            }
    return QStringLiteral("%1 pixels differ, by %6 at most, within (%2,%3 %4x%5)")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .arg(most);
}

// The same size, and no channel of a pixel more than `tolerance` apart.
bool Near(const QImage& got, const QImage& want, int tolerance) {
    if (got.size() != want.size())
        return false;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb g = got.pixel(x, y);
            const QRgb w = want.pixel(x, y);
            if (std::abs(qRed(g) - qRed(w)) > tolerance ||
                std::abs(qGreen(g) - qGreen(w)) > tolerance ||
                std::abs(qBlue(g) - qBlue(w)) > tolerance)
                return false;
        }
    return true;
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

// A surface that draws nothing and notes what it is asked: what it "drew" is
// missing from the backing store until the label brings it up there.
struct SurfaceLog {
    int Made = 0;
    int Cells = 0;
    int Forgets = 0;
    bool Refuse = false; // Paint fails
    std::vector<QRect> Painted;
};

class NotingSurface final : public orv::GlyphSurface {
public:
    explicit NotingSurface(SurfaceLog& log) : log_(log) {}
    int AddCell(const quint8*, QSize, int) override { return log_.Cells++; }
    void ForgetCells() override {
        ++log_.Forgets;
        log_.Cells = 0;
    }
    bool Paint(std::span<const QRect> areas, QRgb, QRgb, std::span<const Glyph> glyphs) override {
        if (log_.Refuse)
            return false;
        for (const Glyph& glyph : glyphs)
            if (glyph.Cell < 0 || glyph.Cell >= log_.Cells)
                return false;
        log_.Painted.assign(areas.begin(), areas.end());
        return true;
    }

private:
    SurfaceLog& log_;
};

class NotingDesktop final : public orv::QtDesktop {
public:
    SurfaceLog Log;
    std::unique_ptr<orv::GlyphSurface> MakeGlyphSurface(QWindow&) override {
        ++Log.Made;
        return std::make_unique<NotingSurface>(Log);
    }
};

} // namespace

class ClockLabelTests : public QObject {
    Q_OBJECT

private slots:
    void drawsAsAQLabel_data();
    void drawsAsAQLabel();
    void digitsAfterColoursChange();
    void surfaceBesideTheBackingStore();
};

void ClockLabelTests::drawsAsAQLabel_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("inPlace");    // only the changed digits repainted
    QTest::addColumn<QString>("between"); // shown between the two, when not empty
    // How far a pixel of the label may stray from the QLabel's: a glyph too
    // large for Qt's glyph cache Qt fills at its exact place, its cell at the
    // middle of its quarter pixel, which moves an antialiased edge by an
    // eighth of a pixel at most.
    QTest::addColumn<int>("edges");

    const QFont strip = Font(QStringLiteral("Arial"), 10, true, true);
    const QString longest = QStringLiteral("   2026/12/20/Sun  11:59:58 pm  U:84%  G:97%   ");
    QTest::addRow("a second and a figure")
        << strip << longest << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ")
        << true << QString() << 0;
    QTest::addRow("midnight") << strip << QStringLiteral("   2026/12/20/Sat  11:59:59 pm   ")
                              << QStringLiteral("   2026/12/21/Sun  12:00:00 am   ") << false
                              << QString() << 0;
    QTest::addRow("a figure grows")
        << strip << QStringLiteral("       U:9%  G:72%   ")
        << QStringLiteral("       U:10%  G:72%   ") << false << QString() << 0;
    QTest::addRow("ten minutes") << strip << QStringLiteral("     09:59   ")
                                 << QStringLiteral("     10:00   ") << true << QString() << 0;
    QTest::addRow("move mode") << strip << longest << QStringLiteral("Drag me!") << false
                               << QString() << 0;
    QTest::addRow("idle") << strip << QStringLiteral("Orvane Pro")
                          << QStringLiteral("   Orvane Pro 1.00   ") << false << QString() << 0;
    QTest::addRow("underlined and struck out")
        << Font(QStringLiteral("Arial"), 10, false, false, true) << longest
        << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ") << false << QString()
        << 0;
    QTest::addRow("large serif") << Font(QStringLiteral("DejaVu Serif"), 22, false, true)
                                 << QStringLiteral("   97/03/15/Sat  02:05:09 pm   ")
                                 << QStringLiteral("   97/03/15/Sat  02:05:10 pm   ") << true
                                 << QString() << 0;
    // Laid out once in each shape, the line goes back without shaping; every
    // glyph moves, so all of it is repainted.
    QTest::addRow("a figure grows and shrinks back")
        << strip << longest << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:99%   ")
        << false << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:100%   ") << 0;
    QTest::addRow("72 pt") << Font(QStringLiteral("Arial"), 72, true, true) << longest
                           << QStringLiteral("   2026/12/20/Sun  11:59:59 pm  U:84%  G:98%   ")
                           << true << QString() << 40;
    // Digits of their own widths (a dingbat face, whose digits are symbols): a
    // new digit moves the glyphs after it, so the line is shaped and painted
    // anew rather than swapped in place.
    QTest::addRow("proportional digits")
        << Font(QStringLiteral("D050000L"), 20, false, false) << QStringLiteral("   11:11:11   ")
        << QStringLiteral("   11:11:12   ") << false << QString() << 0;
    QTest::addRow("japanese face")
        << Font(QStringLiteral("IPAGothic"), 12, true, false) << QStringLiteral("   14:05:09   ")
        << QStringLiteral("   14:05:10   ") << true << QString() << 0;
}

void ClockLabelTests::drawsAsAQLabel() {
    QFETCH(QFont, font);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, inPlace);
    QFETCH(QString, between);
    QFETCH(int, edges);
    // Painted plainly, every new text is a paint event like a QLabel's.
    inPlace = inPlace && !PlainPaint();
    // Arial stands for whichever face fontconfig puts in its place; the others
    // are the faces themselves ("D050000L [urw]" names its foundry too).
    QVERIFY2(font.family() == QLatin1String("Arial") ||
                 QFontInfo(font).family().startsWith(font.family()),
             qPrintable(font.family() + QStringLiteral(" is missing (scripts/deps.sh --test)")));

    const QFontMetrics metrics(font);
    const QSize size(std::max(metrics.horizontalAdvance(before), metrics.horizontalAdvance(after)),
                     metrics.lineSpacing());
    const QImage want = Reference(font, after, size);

    orv::ClockLabel label;
    label.UseDesktop(PlatformDesktop());
    LikeTheStrip(label, font);
    label.setText(before);
    label.resize(size);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    if (!between.isEmpty()) {
        const QImage shown = Reference(font, between, size);
        label.setText(between);
        QTRY_VERIFY(Near(OnScreen(label), shown, edges));
    }

    // The tick's way in: an 8-bit text.
    Poison(label);
    PaintWatch watch;
    label.installEventFilter(&watch);
    const std::string latin1 = after.toStdString();
    label.SetLatin1Text(latin1);
    QCOMPARE(label.text(), after);
    if (inPlace) {
        // On the window at once, without a paint event, and only in part.
        const QImage shown = OnScreen(label);
        QCOMPARE(watch.Painted, QRegion());
        QCOMPARE_GT(Poisoned(shown), 0);
        const QImage rewritten = Rewritten(shown, want);
        QVERIFY2(Near(rewritten, want, edges),
                 qPrintable(QStringLiteral("rewritten: ") + Difference(rewritten, want)));
        if (OnX11()) {
            // Uncovered, the window shows the same again, now from the
            // backing store.
            QWidget cover;
            cover.setWindowFlags(Qt::FramelessWindowHint);
            cover.setGeometry(label.geometry());
            cover.show();
            QVERIFY(QTest::qWaitForWindowExposed(&cover));
            cover.hide();
            QTRY_VERIFY2(OnScreen(label) == shown, qPrintable(QStringLiteral("uncovered: ") +
                                                              Difference(OnScreen(label), shown)));
        }
    } else {
        QTRY_COMPARE(Poisoned(OnScreen(label)), 0);
        if (PlainPaint())
            QCOMPARE(watch.Painted, QRegion(label.rect()));
        const QImage shown = OnScreen(label);
        QVERIFY2(Near(shown, want, edges),
                 qPrintable(QStringLiteral("shown: ") + Difference(shown, want)));
    }
    label.removeEventFilter(&watch);

    // Painted in full, as when the window is uncovered.
    Poison(label);
    label.repaint();
    const QImage repainted = OnScreen(label);
    QVERIFY2(Near(repainted, want, edges),
             qPrintable(QStringLiteral("repainted: ") + Difference(repainted, want)));

    const QImage grabbed = Pixels(label.grab());
    QVERIFY2(Near(grabbed, want, edges),
             qPrintable(QStringLiteral("grabbed: ") + Difference(grabbed, want)));
}

// Cells are made for two colours: after the colours change (move mode swaps
// them), the next digits come in the new ones.
void ClockLabelTests::digitsAfterColoursChange() {
    const QFont font = Font(QStringLiteral("Arial"), 10, true, true);
    const QStringList texts{QStringLiteral("   12:00:01   "), QStringLiteral("   12:00:02   "),
                            QStringLiteral("   12:00:03   ")};
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(texts[0]), metrics.lineSpacing());
    orv::ClockLabel label;
    label.UseDesktop(PlatformDesktop());
    LikeTheStrip(label, font);
    label.setText(texts[0]);
    label.resize(size);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.SetLatin1Text(texts[1].toStdString());
    QTRY_VERIFY(OnScreen(label) == Reference(font, texts[1], size));

    SwapColors(label);
    QTRY_VERIFY(OnScreen(label) == Reference(font, texts[1], size, true));
    label.SetLatin1Text(texts[2].toStdString());
    const QImage want = Reference(font, texts[2], size, true);
    if (PlainPaint()) // shown with the next paint
        QTRY_VERIFY(OnScreen(label) == want);
    QVERIFY2(OnScreen(label) == want,
             qPrintable(QStringLiteral("shown: ") + Difference(OnScreen(label), want)));
}

// A tick the desktop's surface draws leaves the backing store as it was; the
// next write there (the surface refusing) brings what it drew up too, and
// new colours make the surface let go of the old cells.
void ClockLabelTests::surfaceBesideTheBackingStore() {
    if (PlainPaint())
        QSKIP("painted plainly, the label uses no surface");
    const QFont font = Font(QStringLiteral("Arial"), 10, true, true);
    const QStringList texts{QStringLiteral("   12:00:01   "), QStringLiteral("   12:00:02   "),
                            QStringLiteral("   12:00:13   "), QStringLiteral("   12:00:14   ")};
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(texts[0]), metrics.lineSpacing());
    NotingDesktop desktop;
    orv::ClockLabel label;
    label.UseDesktop(desktop);
    LikeTheStrip(label, font);
    label.setText(texts[0]);
    label.resize(size);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    Poison(label);
    const int everyPixel = Poisoned(Stored(label));
    label.SetLatin1Text(texts[1].toStdString());
    QCOMPARE(desktop.Log.Made, 1);
    QCOMPARE_GT(desktop.Log.Cells, 10); // every cell at once, the digits' included
    QCOMPARE(desktop.Log.Painted.size(), 1u);
    const QRect drawn = desktop.Log.Painted.front();
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(Poisoned(Stored(label)), everyPixel);

    desktop.Log.Refuse = true;
    label.SetLatin1Text(texts[2].toStdString());
    const QImage stored = Stored(label);
    const QImage want = Reference(font, texts[2], size);
    QVERIFY2(Rewritten(stored, want) == want,
             qPrintable(Difference(Rewritten(stored, want), want)));
    QCOMPARE(Poisoned(stored.copy(drawn)), 0);
    QCOMPARE(desktop.Log.Made, 1);

    desktop.Log.Refuse = false;
    SwapColors(label);
    QTRY_VERIFY(Stored(label) == Reference(font, texts[2], size, true));
    QCOMPARE(desktop.Log.Forgets, 0);
    label.SetLatin1Text(texts[3].toStdString());
    QCOMPARE(desktop.Log.Forgets, 1);
    QCOMPARE_GT(desktop.Log.Cells, 0);
    QCOMPARE(desktop.Log.Painted.size(), 1u);
}

QTEST_MAIN(ClockLabelTests)
#include "ClockLabelTests.moc"
