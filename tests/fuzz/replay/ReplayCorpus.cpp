// Replays the checked-in corpus through the fuzz target, so that ordinary test runs cover it without libFuzzer.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// Supplied by the fuzz target this main is linked with. The targets report a broken expectation by
// aborting, so the return value is ignored below.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size);

int main(int argc, char** argv)
{
    // Made before the first input, so a target that sets up an application of its own only if none
    // exists finds this one.
    QCoreApplication Application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus directory or file>...\n", argv[0]);
        return 2;
    }
    int Count = 0;
    for (int I = 1; I < argc; ++I) {
        const QString Path = QString::fromLocal8Bit(argv[I]);
        QStringList Files;
        if (QFileInfo(Path).isDir()) {
            // Sorted by name for a repeatable order; subfolders are not entered.
            for (const QString& Name : QDir(Path).entryList(QDir::Files, QDir::Name)) {
                Files << QDir(Path).filePath(Name);
            }
        } else {
            Files << Path;
        }
        for (const QString& FilePath : Files) {
            QFile File(FilePath);
            if (!File.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(FilePath));
                return 1;
            }
            const QByteArray Input = File.readAll();
            LLVMFuzzerTestOneInput(
                reinterpret_cast<const uint8_t*>(Input.constData()), static_cast<size_t>(Input.size()));
            ++Count;
        }
    }
    std::printf("replayed %d inputs\n", Count);
    // A corpus without a single file fails, so a run that replayed nothing cannot pass.
    return Count > 0 ? 0 : 1;
}
