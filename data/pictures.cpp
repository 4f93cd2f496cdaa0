// quarn-pictures <data folder>: a build step that draws the target pictures, the
// wind arrows and the sight-in PDF into the data folder. It needs no display.
#include "DataPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarn-pictures <data folder>\n");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the numbers on the targets
    try {
        datapictures::drawAll(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarn-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
