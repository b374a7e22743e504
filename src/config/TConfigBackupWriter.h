#pragma once

#include "config/ConfigBackupEntries.h"

#include <memory>

namespace shared {
class TFileSystemHelper;
}

namespace zarno::config {

// Packs files into one ZIP archive whose entries are named by their path below the base directory.
class TConfigBackupWriter
{
public:
    TConfigBackupWriter(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, TBackupEntryList Entries);
    virtual ~TConfigBackupWriter();

    // Throws std::runtime_error when a file cannot be read or the archive cannot be built or written;
    // then no archive is written.
    virtual void writeBackup(const QString& ArchivePath);

private:
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    TBackupEntryList m_Entries;
};

} // namespace zarno::config
