/*
 * Puts a copy of an unreadable file beside the original under a time-stamped name.
 * keepCopyOfDamagedFile reads the file, compares its bytes with the copies already there, and only
 * for new content takes a free name from damagedFileKeepingPath and copies.
 */
#include "shared/io/DamagedFiles.h"

#include "shared/SharedLogging.h"
#include "shared/text/DateTimeFormatting.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zarno::shared {

namespace {

// Used both to name copies and to search for them; if the two differed, earlier copies would not
// be found and repeated calls would add more.
const QLatin1String DamagedFileMark(".corrupt-");

// Read tells an empty file from one that could not be opened, since both give empty bytes.
QByteArray readDamagedFileBytes(const QString& Path, bool& Read)
{
    QFile File(Path);
    Read = File.open(QIODevice::ReadOnly);
    return Read ? File.readAll() : QByteArray();
}

// A file that stays damaged is found again at every load: one copy of it is enough.
bool isKeptAlready(const QFileInfo& Damaged, const QByteArray& Bytes)
{
    const QFileInfoList Kept = Damaged.dir().entryInfoList(
        { Damaged.fileName() + DamagedFileMark + QLatin1Char('*') }, QDir::Files | QDir::Hidden);
    for (const QFileInfo& Copy : Kept) {
        bool Read = false;
        // Comparing sizes first avoids reading copies that cannot match. Read is tested last
        // because the call before it sets it; without it, an empty copy that cannot be opened
        // would pass as equal.
        if (Copy.size() == Bytes.size() && readDamagedFileBytes(Copy.filePath(), Read) == Bytes && Read) {
            return true;
        }
    }
    return false;
}

} // namespace

QString damagedFileKeepingPath(const QString& Path)
{
    const QString BasePath = Path + DamagedFileMark
        + formatNumericDateTime(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd-HHmmss"));
    QString KeptPath = BasePath;
    // The name without a number counts as the first, so numbering starts at 2.
    for (int Counter = 2; QFile::exists(KeptPath); ++Counter) {
        KeptPath = BasePath + QStringLiteral("-%1").arg(Counter);
    }
    return KeptPath;
}

QString keepCopyOfDamagedFile(const QString& Path)
{
    const QFileInfo Damaged(Path);
    if (!Damaged.isFile()) {
        return QString();
    }
    bool Read = false;
    const QByteArray Bytes = readDamagedFileBytes(Path, Read);
    if (!Read || isKeptAlready(Damaged, Bytes)) {
        return QString();
    }
    const QString KeptPath = damagedFileKeepingPath(Path);
    // QFile::copy does not overwrite: if the name was taken since the check, the copy fails and
    // the other file stays.
    if (!QFile::copy(Path, KeptPath)) {
        qCWarning(lcShared).noquote() << "Could not keep a copy of the unreadable file" << Path << "as" << KeptPath;
        return QString();
    }
    qCWarning(lcShared).noquote() << "The unreadable file" << Path << "was kept as" << KeptPath;
    return KeptPath;
}

} // namespace zarno::shared
