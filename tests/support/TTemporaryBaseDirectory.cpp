/*
 * Maps relative paths to files below a temporary folder. Writing, reading and looking up go
 * through filePath(), so they agree on the place.
 */
#include "support/TTemporaryBaseDirectory.h"

#include <QFile>
#include <QFileInfo>

namespace testsupport {

TTemporaryBaseDirectory::TTemporaryBaseDirectory()
{
    if (m_Directory.isValid()) {
        QDir(m_Directory.path()).mkpath(QStringLiteral("bin"));
    }
}

bool TTemporaryBaseDirectory::isValid() const
{
    return m_Directory.isValid();
}

QDir TTemporaryBaseDirectory::baseDirectory() const
{
    return QDir(m_Directory.path());
}

QString TTemporaryBaseDirectory::path() const
{
    return m_Directory.path();
}

QString TTemporaryBaseDirectory::filePath(const QString& RelativePath) const
{
    return m_Directory.filePath(RelativePath);
}

void TTemporaryBaseDirectory::writeFile(const QString& RelativePath, const QByteArray& Data) const
{
    const QString Path = filePath(RelativePath);
    // QFile creates a missing file but not its folders: for "conf/a.json" the folder conf has to
    // exist before the open.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        File.write(Data);
    }
}

QByteArray TTemporaryBaseDirectory::readFile(const QString& RelativePath) const
{
    QFile File(filePath(RelativePath));
    // A file that is missing and one that is empty both read as an empty array; exists() tells
    // them apart.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

bool TTemporaryBaseDirectory::exists(const QString& RelativePath) const
{
    return QFileInfo::exists(filePath(RelativePath));
}

} // namespace testsupport
