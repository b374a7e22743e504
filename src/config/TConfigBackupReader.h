#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace shared {
class TFileSystemHelper;
}

namespace zarno::config {

// Opens a configuration or minimap backup and unpacks it over the base directory. Only what an export writes
// comes back in: the client options, the per-character store files and the minimap files. Everything else
// (other files, unsafe names, links) is skipped, and all checks are done before the first file is written.
class TConfigBackupReader
{
public:
    // Failures carry a translated text for the player.
    class TConfigBackupException : public std::runtime_error
    {
    public:
        explicit TConfigBackupException(const QString& Message);
    };

    // Bounds an archive must keep, decided from its headers before anything is inflated, and checked again on
    // the inflated bytes. The sizes count only the entries that would be unpacked, each against the bound of its
    // kind; the other entries are never inflated.
    struct TLimits
    {
        uint64_t maximumEntries = 100000;
        uint64_t maximumOptionsFileSize = 16ULL * 1024 * 1024;
        uint64_t maximumCharacterFileSize = 16ULL * 1024 * 1024;
        // One tile image of 256 x 256 fields; a real one is a few kilobytes.
        uint64_t maximumMinimapImageSize = 1024ULL * 1024;
        uint64_t maximumMinimapMarkersSize = 16ULL * 1024 * 1024;
        uint64_t maximumTotalSize = 256ULL * 1024 * 1024;
    };

    TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, const QString& ArchivePath,
        QStringList AllowedFolders);
    TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, const QString& ArchivePath,
        QStringList AllowedFolders, const TLimits& Limits);
    virtual ~TConfigBackupReader();

    virtual void extractTo(const QDir& BaseDirectory);
    virtual bool containsConfiguration() const;
    // Entry names as found in the archive, cleaned.
    virtual QStringList entryNames() const;
    // The names of the entries the last extraction wrote, in the order written; a failed extraction keeps those
    // written before it.
    virtual QStringList writtenEntryNames() const;

private:
    struct TEntry
    {
        QString name;
        QByteArray data;
        // Whether extraction writes it; only these are inflated.
        bool isAllowed = false;
    };

    void unpack(const QByteArray& Archive, const TLimits& Limits);
    bool isAllowed(const QString& Name, bool IsSymbolicLink) const;

    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
    std::vector<TEntry> m_Entries;
    QStringList m_AllowedFolders;
    QStringList m_WrittenEntryNames;
};

} // namespace zarno::config
