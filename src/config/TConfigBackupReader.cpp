/*
 * Reads a backup archive into memory on construction and later writes its accepted entries below a
 * directory. Unpacking makes two passes: the first checks names, links and announced sizes, the
 * second inflates the accepted entries into the entry list. Both passes use the same index, so a
 * position in that list must stay equal to the index in the archive. Extraction works from the
 * list alone and needs neither the archive file nor libzip again.
 */
#include "config/TConfigBackupReader.h"

#include "config/ConfigLogging.h"
#include "shared/io/TFileSystemHelper.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace zarno::config {

namespace {

using TArchive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using TArchiveFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

// Deleter for TArchive: zip_discard frees the handle without writing anything back, together with
// the source the archive took over when it was opened.
void discardArchive(zip_t* pArchive)
{
    zip_discard(pArchive);
}

TConfigBackupReader::TConfigBackupException unpackFailed()
{
    return TConfigBackupReader::TConfigBackupException(qtTrId("configbackup_unpack_failed"));
}

// The names an export writes, per top-level folder.
const QStringList& storeNames()
{
    // Compared case-sensitively and without the ".json" ending. A store whose name is missing here
    // is skipped on extraction, even if the archive holds its file.
    static const QStringList Names { "itemprices", "itemtracking", "questtracking", "gainandwaste", "impactanalyser",
        "damageinputanalyser", "huntingsessionanalyser", "xpanalyser", "lootBlackWhitelist", "sidebars", "actionbars",
        "statusBarData", "cyclopediaMapConfiguration", "outfitdialog", "wheelOfDestiny" };
    return Names;
}

// A folder without a branch here accepts nothing, even if the caller lists it as allowed. The
// patterns fix the depth as well: "characterdata/12/sidebars.json" captures "sidebars", which is a
// known store, while "characterdata/12/old/sidebars.json" fails because exactly one numeric folder
// may stand in between.
bool isExportedName(const QString& Folder, const QString& Name)
{
    if (Folder == QLatin1String("conf")) {
        return Name == QLatin1String("conf/clientoptions.json");
    }
    if (Folder == QLatin1String("characterdata")) {
        static const QRegularExpression Pattern(QStringLiteral("^characterdata/[0-9]{1,10}/([A-Za-z]+)\\.json$"));
        const QRegularExpressionMatch Match = Pattern.match(Name);
        return Match.hasMatch() && storeNames().contains(Match.captured(1));
    }
    if (Folder == QLatin1String("minimap")) {
        static const QRegularExpression Pattern(QStringLiteral(
            "^minimap/(Minimap_(Color|WaypointCost)_[0-9]{1,10}_[0-9]{1,10}_[0-9]{1,3}\\.png|minimapmarkers\\.bin)$"));
        return Pattern.match(Name).hasMatch();
    }
    return false;
}

// The bound of an exported name's kind.
uint64_t maximumSizeOf(const QString& ExportedName, const TConfigBackupReader::TLimits& Limits)
{
    // Expects a name that isExportedName has accepted. The last return is the bound for the
    // minimap markers and does not test for them.
    if (ExportedName.startsWith(QLatin1String("conf/"))) {
        return Limits.maximumOptionsFileSize;
    }
    if (ExportedName.startsWith(QLatin1String("characterdata/"))) {
        return Limits.maximumCharacterFileSize;
    }
    if (ExportedName.endsWith(QLatin1String(".png"))) {
        return Limits.maximumMinimapImageSize;
    }
    return Limits.maximumMinimapMarkersSize;
}

// Names that could reach outside the base directory on some system.
bool isUnsafeName(const QString& Name)
{
    static const QRegularExpression DriveLetter(QStringLiteral("^[A-Za-z]:"));
    // The name is split so that ".." counts only as a whole component: "minimap/../x" is refused
    // for it, "minimap/a..b" is not.
    return Name.startsWith(QLatin1Char('/')) || Name.contains(QLatin1Char('\\')) || DriveLetter.match(Name).hasMatch()
        || Name.split(QLatin1Char('/')).contains(QStringLiteral("..")) || Name.contains(QChar(0));
}

bool isSymbolicLink(zip_t* pArchive, zip_uint64_t Index)
{
    zip_uint8_t System = 0;
    zip_uint32_t Attributes = 0;
    if (zip_file_get_external_attributes(pArchive, Index, 0, &System, &Attributes) < 0) {
        return false;
    }
    // Unix archivers keep the file mode in the upper 16 bits of the external attributes:
    // 0xA1FF0000 shifts down to 0xA1FF, whose type bits 0xA000 are those of a link. For other
    // systems these bits are not read as a mode.
    return System == ZIP_OPSYS_UNIX && ((Attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Inflates one entry, trusting neither its header nor the compressor: more bytes than announced fail too.
QByteArray readEntry(zip_t* pArchive, zip_uint64_t Index, zip_uint64_t AnnouncedSize)
{
    // Closes the entry on each way out, including the throws below.
    TArchiveFile pFile(zip_fopen_index(pArchive, Index, 0), zip_fclose);
    if (!pFile) {
        throw unpackFailed();
    }
    QByteArray Data;
    // The announced size has already passed the bound of its kind in unpack. With the default
    // limits that is at most 16 MiB, so the cast holds; larger limits must stay within the range
    // of int.
    Data.reserve(static_cast<int>(AnnouncedSize));
    char Buffer[65536];
    zip_int64_t Read = 0;
    while ((Read = zip_fread(pFile.get(), Buffer, sizeof(Buffer))) > 0) {
        // Tested before appending, so Data does not grow past the announced size. With 70000 bytes
        // announced and 65536 held, a further read of 5000 would make 70536 and throws.
        if (static_cast<zip_uint64_t>(Data.size()) + static_cast<zip_uint64_t>(Read) > AnnouncedSize) {
            throw unpackFailed();
        }
        Data.append(Buffer, static_cast<int>(Read));
    }
    // Fewer bytes than announced fail as well, so an entry is either complete or the whole backup
    // is refused.
    if (Read < 0 || static_cast<zip_uint64_t>(Data.size()) != AnnouncedSize) {
        throw unpackFailed(); // damaged data or a wrong checksum
    }
    return Data;
}

// Entry names come from the archive and can be long; this caps what one of them adds to a log line
// at 123 characters.
QString shortened(const QString& Name)
{
    return Name.size() > 120 ? Name.left(120) + QStringLiteral("...") : Name;
}

} // namespace

// The text is stored as UTF-8, so what() must be read back with QString::fromStdString to keep
// translated letters intact.
TConfigBackupReader::TConfigBackupException::TConfigBackupException(const QString& Message)
    : std::runtime_error(Message.toStdString())
{
}

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper,
    const QString& ArchivePath, QStringList AllowedFolders)
    : TConfigBackupReader(std::move(pFileSystemHelper), ArchivePath, std::move(AllowedFolders), TLimits())
{
}

// Reading and unpacking both happen here, so an object that exists has passed the archive checks
// and holds the data of each accepted entry.
TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper,
    const QString& ArchivePath, QStringList AllowedFolders, const TLimits& Limits)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_AllowedFolders(std::move(AllowedFolders))
{
    QByteArray Archive;
    try {
        Archive = m_pFileSystemHelper->readFile(ArchivePath);
    } catch (const std::runtime_error& Error) {
        throw TConfigBackupException(
            qtTrId("configbackup_read_backup_failed").arg(QString::fromStdString(Error.what())));
    }
    unpack(Archive, Limits);
}

TConfigBackupReader::~TConfigBackupReader() = default;

void TConfigBackupReader::unpack(const QByteArray& Archive, const TLimits& Limits)
{
    zip_error_t Error;
    zip_error_init(&Error);
    // The third argument 0 lets libzip borrow the bytes instead of owning them, so Archive must
    // live until the zip handle is gone. That handle is local to this function.
    zip_source_t* pSource
        = zip_source_buffer_create(Archive.constData(), static_cast<zip_uint64_t>(Archive.size()), 0, &Error);
    if (!pSource) {
        throw unpackFailed();
    }
    // ZIP_CHECKCONS adds libzip's stricter consistency checks on the archive's structure and fails
    // the opening if they do not hold.
    TArchive pArchive(zip_open_from_source(pSource, ZIP_RDONLY | ZIP_CHECKCONS, &Error), discardArchive);
    zip_error_fini(&Error);
    if (!pArchive) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // has to be freed here.
        zip_source_free(pSource);
        throw unpackFailed();
    }

    const zip_int64_t Count = zip_get_num_entries(pArchive.get(), 0);
    // Bounds the count before Stats is sized from it. Entries that will be skipped later count
    // here too.
    if (Count < 0 || static_cast<uint64_t>(Count) > Limits.maximumEntries) {
        throw unpackFailed();
    }
    // Headers first: nothing is inflated from an archive whose directory already breaks a rule, and nothing is
    // inflated that would not be unpacked.
    std::vector<zip_stat_t> Stats(static_cast<size_t>(Count));
    uint64_t TotalSize = 0;
    for (zip_uint64_t Index = 0; Index < static_cast<zip_uint64_t>(Count); ++Index) {
        zip_stat_t& Stat = Stats[Index];
        zip_stat_init(&Stat);
        // Both fields must be known: without a size, neither the bounds below nor readEntry would
        // have a number to hold the entry to.
        if (zip_stat_index(pArchive.get(), Index, 0, &Stat) < 0 || !(Stat.valid & ZIP_STAT_NAME)
            || !(Stat.valid & ZIP_STAT_SIZE)) {
            throw unpackFailed();
        }
        const QString RawName = QString::fromUtf8(Stat.name);
        // A directory entry, with either kind of slash, rejects the whole archive instead of being
        // skipped like other unexpected names.
        if (RawName.endsWith(QLatin1Char('/')) || RawName.endsWith(QLatin1Char('\\'))) {
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format"));
        }
        TEntry Entry;
        // Unsafe names stay unsafe in the list so that extraction skips them; cleaning could hide a "..".
        Entry.name = isUnsafeName(RawName) ? RawName : QDir::cleanPath(RawName);
        // Decided on the cleaned name: "./conf/clientoptions.json" has become
        // "conf/clientoptions.json" by now and can match, while a name left raw is refused again
        // by its ".." or other mark.
        Entry.isAllowed = isAllowed(Entry.name, isSymbolicLink(pArchive.get(), Index));
        if (Entry.isAllowed) {
            TotalSize += Stat.size;
            if (Stat.size > maximumSizeOf(Entry.name, Limits) || TotalSize > Limits.maximumTotalSize) {
                throw unpackFailed();
            }
        }
        // Refused entries are stored too, with empty data. This keeps list positions equal to
        // archive indexes for the second pass and lets extraction log what it skips.
        m_Entries.push_back(std::move(Entry));
    }
    for (zip_uint64_t Index = 0; Index < static_cast<zip_uint64_t>(Count); ++Index) {
        TEntry& Entry = m_Entries[Index];
        if (Entry.isAllowed) {
            Entry.data = readEntry(pArchive.get(), Index, Stats[Index].size);
        }
    }
}

bool TConfigBackupReader::isAllowed(const QString& Name, bool IsSymbolicLink) const
{
    if (IsSymbolicLink || isUnsafeName(Name)) {
        return false;
    }
    for (const QString& Folder : m_AllowedFolders) {
        // The added slash keeps "conf" from matching "config/x.json". The first folder that
        // matches decides the result, and the remaining ones are not tried.
        if (Name.startsWith(Folder + QLatin1Char('/'))) {
            return isExportedName(Folder, Name);
        }
    }
    return false;
}

// There is no rollback: a failure stops at that file and leaves the ones written before it in
// place, which writtenEntryNames then reports. It can be called repeatedly, since the entries stay
// in memory.
void TConfigBackupReader::extractTo(const QDir& BaseDirectory)
{
    // Emptied first, so that a run that fails early does not report the names of a previous one.
    m_WrittenEntryNames.clear();
    // Decide every target before writing the first one.
    std::vector<std::pair<const TEntry*, QString>> Targets;
    for (const TEntry& Entry : m_Entries) {
        if (!Entry.isAllowed) {
            qCWarning(lcConfig).noquote()
                << "Skipping backup entry" << shortened(Entry.name) << "(not a file this client exports)";
            continue;
        }
        // The pointer stays valid because m_Entries is not changed during extraction.
        Targets.emplace_back(&Entry, m_pFileSystemHelper->getPathInsideDirectory(BaseDirectory, Entry.name));
    }
    for (const auto& [pEntry, TargetPath] : Targets) {
        try {
            m_pFileSystemHelper->createDirectory(QFileInfo(TargetPath).path());
        } catch (const std::runtime_error& Error) {
            throw TConfigBackupException(
                qtTrId("configbackup_create_directory_failed").arg(QString::fromStdString(Error.what())));
        }
        try {
            m_pFileSystemHelper->writeFile(TargetPath, pEntry->data);
            // Recorded only after writeFile has returned, so the file that failed is not listed.
            m_WrittenEntryNames.append(pEntry->name);
        } catch (const std::runtime_error& Error) {
            throw TConfigBackupException(
                qtTrId("configbackup_write_file_failed").arg(pEntry->name, QString::fromStdString(Error.what())));
        }
    }
}

// Looks at refused entries too and at each component of the path, so "old/conf/x.txt" counts as
// configuration although extraction would skip it.
bool TConfigBackupReader::containsConfiguration() const
{
    // By folder, not by letters: "minimap/confluence.bin" holds no configuration.
    for (const TEntry& Entry : m_Entries) {
        // Works on a copy, since names with backslashes are kept raw in the list: "conf\x.json"
        // splits into "conf" and "x.json" here.
        const QStringList Components
            = QString(Entry.name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
        if (Components.contains(QLatin1String("conf")) || Components.contains(QLatin1String("characterdata"))) {
            return true;
        }
    }
    return false;
}

QStringList TConfigBackupReader::writtenEntryNames() const
{
    return m_WrittenEntryNames;
}

QStringList TConfigBackupReader::entryNames() const
{
    QStringList Names;
    for (const TEntry& Entry : m_Entries) {
        Names.append(Entry.name);
    }
    return Names;
}

} // namespace zarno::config
