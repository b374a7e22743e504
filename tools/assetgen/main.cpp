// Writes the starter asset set into the staged tree at build time:  assetgen <base directory>

#include "assetgen/TAssetSetWriter.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The sprite sheets are painted with QPainter, which needs a GUI application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication Application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <base directory>\n");
        return 2;
    }
    try {
        assetgen::TAssetSetWriter::write(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "assetgen: %s\n", Error.what());
        return 1;
    }
    return 0;
}
