// Writes the starter documents and pictures of the external resource file, and their resource list, at build time:
//     starterdata <output folder>

#include "starterdata/TStarterResourceWriter.h"

#include <QDateTime>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The minimap tiles are pictures: a GUI application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: starterdata <output folder>\n");
        return 2;
    }
    try {
        starterdata::TStarterResourceWriter::write(
            QDir(QString::fromLocal8Bit(argv[1])), QDateTime::currentSecsSinceEpoch());
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "starterdata: %s\n", Error.what());
        return 1;
    }
    return 0;
}
