#pragma once

// The set-up and the input framing that several fuzz targets share.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Log rules that silence every category: the targets feed broken input on purpose, and their warnings would bury
// the fuzzer's own output.
inline const char* const SilentLogRules = "*.debug=false\n*.info=false\n*.warning=false\n*.critical=false";

// Once per process: a QCoreApplication named after the target (unless one exists already), alive until the process
// exits, and the target's log rules.
inline void setUpCoreApplicationOnce(const char* pName, const char* pLogRules)
{
    static const bool Done = [pName, pLogRules] {
        if (QCoreApplication::instance() == nullptr) {
            static int ArgumentCount = 1;
            static QByteArray Name(pName);
            static char* Arguments[] = { Name.data(), nullptr };
            new QCoreApplication(ArgumentCount, Arguments); // lives as long as the process
        }
        QLoggingCategory::setFilterRules(QString::fromLatin1(pLogRules));
        return true;
    }();
    (void)Done;
}

// A QTemporaryDir template for a target's work folder, in a memory-backed folder where the system has one: the code
// under test saves its files synced to disk, and on a busy disk the syncs cost more than the rest of a run.
inline QString memoryBackedFolderTemplate(const char* pName)
{
    const QFileInfo MemoryBacked(QStringLiteral("/dev/shm"));
    const QString Base = MemoryBacked.isDir() && MemoryBacked.isWritable() ? MemoryBacked.filePath() : QDir::tempPath();
    return Base + QLatin1Char('/') + QLatin1String(pName) + QStringLiteral("-XXXXXX");
}

// Splits an input into records, each a 2-byte little-endian length and then that many bytes, and hands each record
// to Handle(const uint8_t*, size_t). A record cut short by the end of the input ends the walk.
template <typename THandler>
void forEachLengthPrefixedRecord(const uint8_t* pData, size_t Size, THandler&& Handle)
{
    size_t At = 0;
    while (Size - At >= 2) {
        const size_t Length = size_t(pData[At]) | (size_t(pData[At + 1]) << 8);
        At += 2;
        if (Length > Size - At) {
            break;
        }
        Handle(pData + At, Length);
        At += Length;
    }
}

} // namespace fuzz
