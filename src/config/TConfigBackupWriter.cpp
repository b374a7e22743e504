/*
 * Packs files into a ZIP archive in memory and writes the finished bytes with a single call. The
 * files are read into a list first, libzip then packs them into a buffer source, and that buffer
 * is read back as the result. Ownership depends on this order: libzip borrows the file data until
 * the archive is closed, and an extra reference keeps the buffer alive beyond that.
 */
#include "config/TConfigBackupWriter.h"

#include "shared/io/TFileSystemHelper.h"

#include <QFileInfo>

#include <zip.h>

#include <list>
#include <stdexcept>

namespace zarno::config {

namespace {

// The end-of-central-directory record alone: libzip writes nothing for an archive without entries.
const QByteArray EmptyArchive = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');

std::runtime_error archiveError(const char* What, zip_error_t* pError)
{
    return std::runtime_error(std::string("Could not build the backup archive: ") + What + ": "
        + (pError ? zip_error_strerror(pError) : "unknown error"));
}

QByteArray readSource(zip_source_t* pSource)
{
    if (zip_source_open(pSource) < 0) {
        throw archiveError("open", zip_source_error(pSource));
    }
    QByteArray Bytes;
    char Buffer[65536];
    zip_int64_t Read = 0;
    while ((Read = zip_source_read(pSource, Buffer, sizeof(Buffer))) > 0) {
        Bytes.append(Buffer, static_cast<int>(Read));
    }
    // Remembered so that the source is closed on failure as well, before the throw.
    const bool Failed = Read < 0;
    zip_source_close(pSource);
    if (Failed) {
        throw archiveError("read", zip_source_error(pSource));
    }
    return Bytes;
}

QByteArray buildArchive(const std::list<std::pair<QString, QByteArray>>& Files)
{
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* pBuffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    if (!pBuffer) {
        throw archiveError("buffer", &Error);
    }
    zip_t* pArchive = zip_open_from_source(pBuffer, ZIP_TRUNCATE, &Error);
    if (!pArchive) {
        zip_source_free(pBuffer);
        throw archiveError("open", &Error);
    }
    zip_source_keep(pBuffer); // the bytes are read from it after closing the archive
    for (const auto& [Name, Data] : Files) {
        // Borrows the bytes of Data without copying. They are read no later than zip_close, so
        // Files must stay unchanged until then.
        zip_source_t* pData = zip_source_buffer(pArchive, Data.constData(), static_cast<zip_uint64_t>(Data.size()), 0);
        const QByteArray EncodedName = Name.toUtf8();
        // With ZIP_FL_OVERWRITE a second file of the same name replaces the first instead of
        // failing.
        if (!pData || zip_file_add(pArchive, EncodedName.constData(), pData, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over pData only when adding succeeds. Freeing null is allowed,
            // which covers a source that could not be created.
            zip_source_free(pData);
            // Built before the discard, because the error belongs to the archive and is gone with
            // it.
            const std::runtime_error Failure = archiveError("add", zip_get_error(pArchive));
            zip_discard(pArchive);
            zip_source_free(pBuffer);
            throw Failure;
        }
    }
    // This is where the archive is really written into the buffer. If it fails, the archive stays
    // open and must still be discarded.
    if (zip_close(pArchive) < 0) {
        const std::runtime_error Failure = archiveError("close", zip_get_error(pArchive));
        zip_discard(pArchive);
        zip_source_free(pBuffer);
        throw Failure;
    }
    try {
        const QByteArray Bytes = readSource(pBuffer);
        // Drops the reference taken by zip_source_keep; closing the archive has already dropped
        // its own.
        zip_source_free(pBuffer);
        return Bytes;
    } catch (...) {
        zip_source_free(pBuffer);
        throw;
    }
}

} // namespace

TConfigBackupWriter::TConfigBackupWriter(
    std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper, TBackupEntryList Entries)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_Entries(std::move(Entries))
{
}

TConfigBackupWriter::~TConfigBackupWriter() = default;

void TConfigBackupWriter::writeBackup(const QString& ArchivePath)
{
    // Every file is read before anything is written, so a read error leaves no archive behind.
    std::list<std::pair<QString, QByteArray>> Files;
    // An entry is named by its folder and the bare file name: "/data/conf/clientoptions.json" with
    // the folder "conf" becomes "conf/clientoptions.json".
    for (const auto& [FilePath, Folder] : m_Entries) {
        Files.emplace_back(
            Folder + QLatin1Char('/') + QFileInfo(FilePath).fileName(), m_pFileSystemHelper->readFile(FilePath));
    }
    const QByteArray Archive = Files.empty() ? EmptyArchive : buildArchive(Files);
    m_pFileSystemHelper->writeFile(ArchivePath, Archive);
}

} // namespace zarno::config
