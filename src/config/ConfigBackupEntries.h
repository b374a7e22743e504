#pragma once

#include <QDir>
#include <QString>

#include <utility>
#include <vector>

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::config {

// A file to back up: its absolute path and its folder relative to the base directory (such as "conf" or
// "characterdata/123456"), which together name its archive entry.
using TBackupEntry = std::pair<QString, QString>;
using TBackupEntryList = std::vector<TBackupEntry>;

// The client options file, then every file below characterdata.
TBackupEntryList collectConfigurationFiles(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper);
// Every file below minimap.
TBackupEntryList collectMinimapFiles(const zarno::shared::TZarnoFileSystemHelper& FileSystemHelper);
TBackupEntry makeBackupEntry(const QString& FilePath, const QDir& BaseDirectory);

} // namespace zarno::config
