// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The least a Qt clock strip can do: the baseline that run.sh measures
// orvtimer against. Same font and colours as orvtimer's defaults; the text is
// orvtimer's default one unless a strftime format is given, e.g. the longest
// text orvtimer shows:  minimal_clock '   %Y/%m/%d/%a  %I:%M:%S %P  U:100%%  G:100%%   '
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <ctime>

namespace {

const char* Format = "   %y/%m/%d/%a  %H:%M:%S   ";

QString NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[256];
    std::strftime(text, sizeof text, Format, &local);
    return QString::fromLatin1(text);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1)
        Format = argv[1];
    QLabel label;
    label.setWindowFlags(Qt::FramelessWindowHint);
    label.setWindowTitle("minimal_clock");
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label.setPalette(palette);
    QFont font("Arial", 10);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    label.setText(NowText());
    label.adjustSize();
    label.move(100, 0);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
        const QString text = NowText();
        if (text != label.text())
            label.setText(text);
    });
    timer.start(900);

    label.show();
    return app.exec();
}
