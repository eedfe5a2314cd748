// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Build tool: draws the program icon for the desktop from its XPM source, as
// PNGs of the sizes asked for and as an SVG of the same pixels.
// usage: orv_icon_tool <icon.xpm> <out dir> <size>[=<drawn.xpm>]...
// writes <out dir>/<size>x<size>/orvtimer.png and <out dir>/orvtimer.svg. A
// size with a drawing of its own takes that, cut from a larger drawing whose
// margin is clear (22 from 24); the others are scaled from <icon.xpm>.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QTextStream>

#include <cstdio>

namespace {

// Pixel art keeps its edges: whole pixels are repeated up to the next
// multiple of the source, and only what is left is smoothed.
QImage Scaled(const QImage& icon, int size) {
    const int side = icon.width();
    const int whole = (size + side - 1) / side * side;
    const QImage blocks = icon.scaled(whole, whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (whole == size)
        return blocks;
    return blocks.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One path per colour, one rectangle per run of equal pixels in a row.
QString Svg(const QImage& icon) {
    QMap<QRgb, QString> paths;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width();) {
            const QRgb colour = icon.pixel(x, y);
            int end = x + 1;
            while (end < icon.width() && icon.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0)
                paths[colour] += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x).arg(y).arg(end - x);
            x = end;
        }
    }
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width() << "\" height=\""
        << icon.height() << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        out << "<path fill=\"" << QColor(it.key()).name() << "\" d=\"" << it.value() << "\"/>\n";
    out << "</svg>\n";
    return svg;
}

// The drawing of `path` at `size`, or a null image when it has none.
QImage Drawn(const QString& path, int size) {
    const QImage drawn = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const int margin = (drawn.width() - size) / 2;
    if (drawn.isNull() || drawn.width() != drawn.height() || margin < 0 ||
        drawn.width() != size + 2 * margin)
        return {};
    const QRect kept(margin, margin, size, size);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (!kept.contains(x, y) && qAlpha(drawn.pixel(x, y)) != 0)
                return {};
    return drawn.copy(kept);
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <icon.xpm> <out dir> <size>...\n", argv[0]);
        return 2;
    }
    const QImage icon =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = !icon.isNull() && icon.width() == icon.height() &&
              Write(out.filePath(QStringLiteral("orvtimer.svg")), Svg(icon).toUtf8());
    for (int i = 3; ok && i < argc; ++i) {
        const QList<QByteArray> sizeAndDrawing = QByteArray(argv[i]).split('=');
        const int size = sizeAndDrawing.front().toInt(&ok);
        const QImage picture = !ok || size <= 0 ? QImage()
                               : sizeAndDrawing.size() == 1
                                   ? Scaled(icon, size)
                                   : Drawn(QString::fromLocal8Bit(sizeAndDrawing[1]), size);
        const QString folder = QStringLiteral("%1x%1").arg(size);
        ok = !picture.isNull() && out.mkpath(folder) &&
             picture.save(out.filePath(folder + QStringLiteral("/orvtimer.png")), "PNG");
    }
    if (!ok) {
        std::fprintf(stderr, "%s: cannot draw the icons of %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
