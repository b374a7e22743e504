#include "config/ConfigBackupEntries.h"

#include "shared/io/TZarnoFileSystemHelper.h"

#include <QDirIterator>
#include <QFileInfo>

namespace zarno::config {

namespace {

// The base directory of a backup is the folder that holds the client's own directories.
QDir baseDirectoryOf(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper, zarno::shared::EDirectory Kind)
{
    return QDir(FileSystemHelper.getParentPath(Kind));
}

// Files only, hidden files and symbolic links left out: a link could pack a file from anywhere on the disk.
void appendFilesBelow(const QString& DirectoryPath, const QDir& BaseDirectory, TBackupEntryList& Entries)
{
    QDirIterator Walk(DirectoryPath, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (Walk.hasNext()) {
        Entries.push_back(makeBackupEntry(Walk.next(), BaseDirectory));
    }
}

} // namespace

TBackupEntryList collectConfigurationFiles(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper)
{
    TBackupEntryList Entries;
    const QDir ConfBase = baseDirectoryOf(FileSystemHelper, zarno::shared::EDirectory::CONF);
    Entries.push_back(makeBackupEntry(
        FileSystemHelper.getFilePath(zarno::shared::EDirectory::CONF, QStringLiteral("clientoptions.json")), ConfBase));
    appendFilesBelow(FileSystemHelper.getDirectoryPath(zarno::shared::EDirectory::CHARACTER_DATA),
        baseDirectoryOf(FileSystemHelper, zarno::shared::EDirectory::CHARACTER_DATA), Entries);
    return Entries;
}

TBackupEntryList collectMinimapFiles(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper)
{
    TBackupEntryList Entries;
    appendFilesBelow(FileSystemHelper.getDirectoryPath(zarno::shared::EDirectory::MINIMAP),
        baseDirectoryOf(FileSystemHelper, zarno::shared::EDirectory::MINIMAP), Entries);
    return Entries;
}

TBackupEntry makeBackupEntry(const QString& FilePath, const QDir& BaseDirectory)
{
    return { FilePath, QFileInfo(BaseDirectory.relativeFilePath(FilePath)).path() };
}

} // namespace zarno::config
