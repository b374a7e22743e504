#include "sessiondumpgen/TSessiondumpDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool writeRecording(const QDir& Directory, const QString& Name, const QByteArray& Bytes)
{
    QFile File(Directory.filePath(Name));
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(File.fileName()));
        return false;
    }
    return true;
}

} // namespace

// Writes the demo recording, its cut, damaged and oversized variants and one small file per metadata version and
// encoding into the folder named on the command line.
int main(int argc, char* argv[])
{
    QCoreApplication Application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir Directory(QString::fromLocal8Bit(argv[1]));
    if (!Directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "could not create %s\n", argv[1]);
        return 1;
    }
    using sessiondumpgen::TSessiondumpDemo;
    bool Written = writeRecording(Directory, QStringLiteral("demo.session"), TSessiondumpDemo::recording())
        && writeRecording(Directory, QStringLiteral("demo-cut.session"), TSessiondumpDemo::cut())
        && writeRecording(Directory, QStringLiteral("demo-corrupt.session"), TSessiondumpDemo::corrupt())
        && writeRecording(Directory, QStringLiteral("demo-oversized.session"), TSessiondumpDemo::oversized());
    for (const quint16 Version : { 3, 5, 6, 7 }) {
        for (const quint8 Encoding : { 0, 1 }) {
            // Before version 6 the metadata has no encoding: the wire form is implied.
            if (Encoding == 1 && Version < 6) {
                continue;
            }
            Written = Written
                && writeRecording(Directory, QStringLiteral("sample-v%1-e%2.session").arg(Version).arg(Encoding),
                    TSessiondumpDemo::sample(Version, Encoding));
        }
    }
    return Written ? 0 : 1;
}
