#include "Clock.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TClockForm form;
    form.show();
    return app.exec();
}
