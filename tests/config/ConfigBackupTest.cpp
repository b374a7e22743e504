/*
 * Checks backups in both directions: collected file lists go through TConfigBackupWriter into a
 * zip, and TConfigBackupReader opens a zip and extracts it below a base directory. Since makeZip
 * builds archives with libzip directly, the reader can also be given entries that an export does
 * not write. TImportFixture puts such an archive on disk, opens it, extracts it and turns a
 * TConfigBackupException from either step into text. The tests compare that text and then list the
 * target with filesBelow to see what was really written.
 */
#include "config/ConfigBackupEntries.h"
#include "config/TConfigBackupReader.h"
#include "config/TConfigBackupWriter.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <QDirIterator>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <list>

using zarno::config::TConfigBackupReader;

namespace {

// One entry for makeZip. The default values let most cases give only a name and data; for a
// directory, Data and Method are not used.
struct TZipEntry
{
    const char* Name;
    QByteArray Data;
    zip_int32_t Method = ZIP_CM_DEFLATE;
    bool IsSymbolicLink = false;
    bool IsDirectory = false;
};

// Builds a small archive with libzip, the way another tool might have written it.
QByteArray makeZip(const std::vector<TZipEntry>& Entries)
{
    zip_error_t Error;
    zip_error_init(&Error);
    // The archive is written to a growing buffer in memory instead of a file.
    zip_source_t* pBuffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    zip_t* pArchive = zip_open_from_source(pBuffer, ZIP_TRUNCATE, &Error);
    // Closing the archive gives up its reference to the buffer. This extra reference keeps the
    // buffer alive so that the finished bytes can be read, and zip_source_free releases it at the
    // end.
    zip_source_keep(pBuffer);
    for (const TZipEntry& Entry : Entries) {
        zip_int64_t Index = 0;
        if (Entry.IsDirectory) {
            Index = zip_dir_add(pArchive, Entry.Name, 0);
        } else {
            // libzip does not copy this data and reads it only when the archive is closed, so
            // Entries must stay unchanged until then. The final 0 leaves the memory with its
            // owner.
            zip_source_t* pData = zip_source_buffer(pArchive, Entry.Data.constData(), Entry.Data.size(), 0);
            Index = zip_file_add(pArchive, Entry.Name, pData, ZIP_FL_OVERWRITE);
            zip_set_file_compression(pArchive, Index, Entry.Method, 0);
        }
        if (Entry.IsSymbolicLink) {
            // For Unix entries the upper 16 bits of the attributes hold the file mode, hence the
            // shift. The mode makes the entry a symbolic link, whose data is the path it points
            // to.
            zip_file_set_external_attributes(
                pArchive, Index, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // The archive is written to the buffer only here, so reading it any earlier would give no
    // finished zip.
    zip_close(pArchive);
    zip_source_open(pBuffer);
    QByteArray Bytes;
    char Chunk[4096];
    zip_int64_t Read = 0;
    // The read returns 0 at the end and a negative number on failure, and both end the loop.
    while ((Read = zip_source_read(pBuffer, Chunk, sizeof(Chunk))) > 0) {
        Bytes.append(Chunk, static_cast<int>(Read));
    }
    zip_source_close(pBuffer);
    zip_source_free(pBuffer);
    // libzip does not write an archive without entries, so the empty zip is put together by hand:
    // 4 signature bytes and 18 zero bytes make the 22 bytes of an end record that counts no
    // entries.
    if (Entries.empty()) {
        Bytes = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    }
    return Bytes;
}

// Returns the paths of the files relative to Directory, including hidden and system ones, so that
// unexpected files show up in a comparison. The result is sorted because the iterator promises no
// order. Empty folders do not appear.
QStringList filesBelow(const QString& Directory)
{
    QStringList Files;
    QDirIterator Walk(Directory, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (Walk.hasNext()) {
        Files.append(QDir(Directory).relativeFilePath(Walk.next()));
    }
    Files.sort();
    return Files;
}

// Archive and import target have separate directories, so backup.zip does not turn up when the
// target is listed.
struct TImportFixture
{
    testsupport::TTemporaryBaseDirectory Archives;
    testsupport::TTemporaryBaseDirectory Base;
    std::shared_ptr<shared::TFileSystemHelper> pHelper = std::make_shared<shared::TFileSystemHelper>();

    // Uses the same file name for each archive. The constructor of the reader can already throw,
    // so a failure may come from here before anything is extracted.
    std::unique_ptr<TConfigBackupReader> open(
        const QByteArray& Zip, const TConfigBackupReader::TLimits& Limits = TConfigBackupReader::TLimits())
    {
        Archives.writeFile("backup.zip", Zip);
        return std::make_unique<TConfigBackupReader>(
            pHelper, Archives.filePath("backup.zip"), QStringList { "conf", "characterdata", "minimap" }, Limits);
    }

    // The message of the failure, or empty when opening and extracting worked.
    std::string importFailure(
        const QByteArray& Zip, const TConfigBackupReader::TLimits& Limits = TConfigBackupReader::TLimits())
    {
        try {
            // Opening and extracting share one try block, so the text does not tell which of them
            // failed. An exception of another type is not caught and fails the test.
            open(Zip, Limits)->extractTo(Base.baseDirectory());
        } catch (const TConfigBackupReader::TConfigBackupException& Error) {
            return Error.what();
        }
        return {};
    }
};

} // namespace

TEST(ConfigBackup, ExportNamesEntriesByTheirPathBelowTheBaseDirectory)
{
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile("conf/clientoptions.json", R"({"clientOptionsVersion":6})");
    Base.writeFile("conf/config.ini", "[URLS]\n");
    Base.writeFile("characterdata/123456/sidebars.json", "{}");
    Base.writeFile("characterdata/123456/.hidden", "x");
    Base.writeFile("characterdata/77/actionbars.json", R"({"firstVisibleButtons":{}})");
    Base.writeFile("minimap/Minimap_Color_32000_31000_7.png", "png");
    Base.writeFile("minimap/minimapmarkers.bin", "markers");
    const auto pFiles = std::make_shared<shared::TFileSystemHelper>();
    const zarno::shared::TZarnoFileSystemHelper Helper(Base.baseDirectory(), pFiles);

    const zarno::config::TBackupEntryList Configuration = zarno::config::collectConfigurationFiles(Helper);
    // Five files lie below conf and characterdata. config.ini and .hidden are left out and the
    // minimap files have a collector of their own, which leaves three.
    ASSERT_EQ(Configuration.size(), 3U);
    // An entry pairs the full path of a file with its folder inside the archive, so this one is
    // later named conf/clientoptions.json.
    EXPECT_EQ(Configuration.front(),
        zarno::config::TBackupEntry(Base.filePath("conf/clientoptions.json"), QStringLiteral("conf")));

    testsupport::TTemporaryBaseDirectory Archives;
    zarno::config::TConfigBackupWriter(pFiles, Configuration).writeBackup(Archives.filePath("options.zip"));
    zarno::config::TConfigBackupWriter(pFiles, zarno::config::collectMinimapFiles(Helper))
        .writeBackup(Archives.filePath("minimap.zip"));

    TConfigBackupReader Options(pFiles, Archives.filePath("options.zip"), { "conf", "characterdata", "minimap" });
    QStringList Names = Options.entryNames();
    // Sorted because the order of the entries in the archive is not what is compared here.
    Names.sort();
    EXPECT_EQ(Names,
        QStringList(
            { "characterdata/123456/sidebars.json", "characterdata/77/actionbars.json", "conf/clientoptions.json" }));
    EXPECT_TRUE(Options.containsConfiguration());

    TConfigBackupReader Minimap(pFiles, Archives.filePath("minimap.zip"), { "conf", "characterdata", "minimap" });
    Names = Minimap.entryNames();
    Names.sort();
    EXPECT_EQ(Names, QStringList({ "minimap/Minimap_Color_32000_31000_7.png", "minimap/minimapmarkers.bin" }));
    EXPECT_FALSE(Minimap.containsConfiguration());

    // And back into a fresh installation, byte for byte.
    testsupport::TTemporaryBaseDirectory Fresh;
    Options.extractTo(Fresh.baseDirectory());
    // The second import adds to what the first one wrote, so a configuration and a minimap backup
    // can be restored one after the other.
    Minimap.extractTo(Fresh.baseDirectory());
    EXPECT_EQ(filesBelow(Fresh.path()),
        QStringList({ "characterdata/123456/sidebars.json", "characterdata/77/actionbars.json",
            "conf/clientoptions.json", "minimap/Minimap_Color_32000_31000_7.png", "minimap/minimapmarkers.bin" }));
    EXPECT_EQ(Fresh.readFile("conf/clientoptions.json"), Base.readFile("conf/clientoptions.json"));
    EXPECT_EQ(Fresh.readFile("minimap/minimapmarkers.bin"), "markers");
}

TEST(ConfigBackup, AnExportWithAMissingFileWritesNoArchive)
{
    testsupport::TTemporaryBaseDirectory Base;
    const auto pFiles = std::make_shared<shared::TFileSystemHelper>();
    // The listed file is never created. The writer must throw and leave nothing under the name of
    // the archive, not even a part of it.
    zarno::config::TConfigBackupWriter Writer(pFiles, { { Base.filePath("conf/clientoptions.json"), "conf" } });
    EXPECT_THROW(Writer.writeBackup(Base.filePath("backup.zip")), std::runtime_error);
    EXPECT_FALSE(Base.exists("backup.zip"));
}

TEST(ConfigBackup, ImportWritesOnlyWhatAnExportWrites)
{
    TImportFixture Fixture;
    // This file is there before the import. An export leaves config.ini out, so the one in the
    // archive must not replace it.
    Fixture.Base.writeFile("conf/config.ini", "[URLS]\nloginWebService=https://login.zarno.example\n");
    // The first three entries have names an export produces; the others must be skipped. One of
    // them, characterdata/123456/../../conf/clientoptions.json, would resolve to an accepted file,
    // which shows that names are judged as written and not after resolving them.
    const QByteArray Zip = makeZip({
        { "conf/clientoptions.json", "{\"a\":1}", ZIP_CM_STORE },
        { "characterdata/123456/sidebars.json", QByteArray(3000, ' ') + "{}", ZIP_CM_DEFLATE },
        { "minimap/Minimap_WaypointCost_100_200_7.png", "cost", ZIP_CM_DEFLATE },
        { "notes/readme.txt", "hello" },
        { "conf/config.ini", "[URLS]\nloginWebService=https://evil.example\n" },
        { "conf/../../evil.txt", "evil" },
        { "conf/../../conf/x", "evil" },
        { "/tmp/absolute.txt", "evil" },
        { "C:/Windows/evil.txt", "evil" },
        { "characterdata\\123456\\sidebars.json", "evil" },
        { "characterdata/123456/../../conf/clientoptions.json", "evil" },
        { "characterdata/abc/sidebars.json", "evil" },
        { "characterdata/123456/notastore.json", "evil" },
        { "characterdata/123456/actionbars.json", "/etc/passwd", ZIP_CM_STORE, true },
        { "minimap/sub/Minimap_Color_1_2_7.png", "evil" },
        { "minimap/evil.sh", "evil" },
    });
    testsupport::TLogCapture Log;
    // Skipped entries are no failure: the import goes on with the rest and only the log mentions
    // them.
    EXPECT_EQ(Fixture.importFailure(Zip), "");
    EXPECT_EQ(filesBelow(Fixture.Base.path()),
        QStringList({ "characterdata/123456/sidebars.json", "conf/clientoptions.json", "conf/config.ini",
            "minimap/Minimap_WaypointCost_100_200_7.png" }));
    EXPECT_EQ(Fixture.Base.readFile("conf/clientoptions.json"), "{\"a\":1}");
    EXPECT_EQ(Fixture.Base.readFile("characterdata/123456/sidebars.json"), QByteArray(3000, ' ') + "{}");
    EXPECT_TRUE(Fixture.Base.readFile("conf/config.ini").contains("login.zarno.example"));
    // The entry conf/../../evil.txt would land next to the base directory, where filesBelow does
    // not look, so that place is checked separately.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Fixture.Base.path()).dir().filePath("evil.txt")));
    EXPECT_TRUE(Log.contains("Skipping backup entry"));
}

TEST(ConfigBackup, ArchivesThatFailBeforeAnythingIsWritten)
{
    // Low caps let small archives exceed them. Most size cases go just one over: 1001 bytes
    // against 1000, or 101 against 100, and likewise four entries against three.
    TConfigBackupReader::TLimits Lowered;
    Lowered.maximumEntries = 3;
    Lowered.maximumOptionsFileSize = 1000;
    Lowered.maximumCharacterFileSize = 1000;
    Lowered.maximumMinimapImageSize = 100;
    Lowered.maximumMinimapMarkersSize = 1000;
    // In the case for the total, both entries have exactly their permitted 1000 bytes. Only their
    // sum of 2000 is above 1500, so no other cap can cause that failure.
    Lowered.maximumTotalSize = 1500;
    const QByteArray Kilobyte(1000, 'a');
    struct TCase
    {
        const char* Name;
        QByteArray Zip;
        std::string Failure;
    };
    // A directory entry has a failure text of its own. The truncated archive is cut to 60 bytes
    // and so loses the central directory at its end, without which a zip cannot be opened.
    const TCase Cases[] {
        { "directory entry", makeZip({ { "conf/clientoptions.json", "{}" }, { "characterdata/", {}, 0, false, true } }),
            "configbackup_unsupported_format" },
        { "not a zip", "This is a text file, not an archive.", "configbackup_unpack_failed" },
        { "truncated zip", makeZip({ { "conf/clientoptions.json", Kilobyte } }).left(60),
            "configbackup_unpack_failed" },
        { "too many entries",
            makeZip({ { "conf/clientoptions.json", "1" }, { "minimap/minimapmarkers.bin", "2" },
                { "characterdata/1/sidebars.json", "3" }, { "characterdata/1/actionbars.json", "4" } }),
            "configbackup_unpack_failed" },
        { "options file over its cap", makeZip({ { "conf/clientoptions.json", Kilobyte + "b" } }),
            "configbackup_unpack_failed" },
        { "character file over its cap", makeZip({ { "characterdata/1/sidebars.json", Kilobyte + "b" } }),
            "configbackup_unpack_failed" },
        { "minimap image over its cap", makeZip({ { "minimap/Minimap_Color_1_2_7.png", QByteArray(101, 'p') } }),
            "configbackup_unpack_failed" },
        { "markers over their cap", makeZip({ { "minimap/minimapmarkers.bin", Kilobyte + "b" } }),
            "configbackup_unpack_failed" },
        { "entries over the total cap",
            makeZip({ { "conf/clientoptions.json", Kilobyte }, { "minimap/minimapmarkers.bin", Kilobyte } }),
            "configbackup_unpack_failed" },
    };
    for (const TCase& Case : Cases) {
        // A new fixture for each case keeps files of one case from appearing in the next.
        TImportFixture Fixture;
        EXPECT_EQ(Fixture.importFailure(Case.Zip, Lowered), Case.Failure) << Case.Name;
        // Checks run before the first write: in the directory case a valid options file comes
        // first in the archive and still must not be written.
        EXPECT_EQ(filesBelow(Fixture.Base.path()), QStringList()) << Case.Name;
    }
}

// What an import skips is decided from the headers and never inflated: neither its size nor damage inside it
// costs anything or stops the files that are imported.
TEST(ConfigBackup, SkippedEntriesAreNeverInflated)
{
    TConfigBackupReader::TLimits Lowered;
    // Three skipped entries hold 500, 5000 and 5000 bytes, far above the total of 200. The import
    // can only work if they are not counted and just the 7 bytes of the options file are.
    Lowered.maximumOptionsFileSize = 100;
    Lowered.maximumTotalSize = 200;
    QByteArray Zip = makeZip({ { "notes/lies.txt", QByteArray(500, 'x'), ZIP_CM_DEFLATE },
        { "conf/clientoptions.json", "{\"a\":1}", ZIP_CM_STORE },
        { "notes/large.bin", QByteArray(5000, 'y'), ZIP_CM_DEFLATE },
        { "characterdata/1/notastore.json", QByteArray(5000, 'z'), ZIP_CM_DEFLATE } });
    // The first entry inflates to more than its headers say (see below), which fails only when it is inflated.
    const int Central = Zip.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(Central, 0);
    // Zip headers store numbers with the lowest byte first, so these four bytes read as 10 where
    // 500 bytes really follow.
    const char Lie[4] = { 10, 0, 0, 0 };
    Zip.replace(Central + 24, 4, Lie, 4);
    // The local header of the first entry starts at the beginning of the archive, so its offset
    // needs nothing added. Both headers must give the same size, or the archive would already fail
    // for their difference.
    Zip.replace(22, 4, Lie, 4);

    TImportFixture Fixture;
    EXPECT_EQ(Fixture.importFailure(Zip, Lowered), "");
    EXPECT_EQ(filesBelow(Fixture.Base.path()), QStringList({ "conf/clientoptions.json" }));
    // Opening lists all four entries in archive order. Skipping concerns the extraction and does
    // not shorten this list.
    EXPECT_EQ(Fixture.open(Zip, Lowered)->entryNames(),
        QStringList(
            { "notes/lies.txt", "conf/clientoptions.json", "notes/large.bin", "characterdata/1/notastore.json" }));
}

// The same change of 500 to 10, but on an entry that is imported. The header passes the size caps,
// so the difference shows only while the data is inflated.
TEST(ConfigBackup, AnInflatedEntryLongerThanItsHeaderFails)
{
    // A stored entry whose sizes in both headers say 2 while 4 bytes follow would be caught by the
    // consistency check; patch only the central directory and the local header sizes of a deflated entry.
    QByteArray Zip = makeZip({ { "conf/clientoptions.json", QByteArray(500, 'x'), ZIP_CM_DEFLATE } });
    const int Central = Zip.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(Central, 0);
    // Uncompressed size lies at offset 24 of the central header and 22 of the local header.
    const char Lie[4] = { 10, 0, 0, 0 };
    Zip.replace(Central + 24, 4, Lie, 4);
    Zip.replace(22, 4, Lie, 4);
    TImportFixture Fixture;
    EXPECT_EQ(Fixture.importFailure(Zip), "configbackup_unpack_failed");
    // Data already inflated when the failure is noticed must not remain as a partial file.
    EXPECT_EQ(filesBelow(Fixture.Base.path()), QStringList());
}

// Only a folder named "conf" or "characterdata" makes an archive a configuration backup, not those letters in a name.
TEST(ConfigBackup, ConfigurationIsFoundByFolderNotByLetters)
{
    const struct
    {
        const char* Name;
        std::vector<TZipEntry> Entries;
        bool Configuration;
    } Cases[] = {
        { "options", { { "conf/clientoptions.json", "{}" } }, true },
        { "a character's file", { { "characterdata/123456/sidebars.json", "{}" } }, true },
        { "minimap files whose names hold the letters",
            { { "minimap/minimapmarkers.bin", "m" }, { "minimap/Minimap_Color_conf_7.png", "c" },
                { "minimap/characterdata_7.png", "d" } },
            false },
    };
    for (const auto& Case : Cases) {
        TImportFixture Fixture;
        // The archive is only opened here, so the answer has to come without extracting anything.
        EXPECT_EQ(Fixture.open(makeZip(Case.Entries))->containsConfiguration(), Case.Configuration) << Case.Name;
    }
}

TEST(ConfigBackup, EmptyArchivesAndUnreadableFiles)
{
    TImportFixture Fixture;
    // An archive without entries is valid: it opens, holds no configuration and extracts to
    // nothing.
    const auto pReader = Fixture.open(makeZip({}));
    EXPECT_FALSE(pReader->containsConfiguration());
    pReader->extractTo(Fixture.Base.baseDirectory());
    EXPECT_EQ(filesBelow(Fixture.Base.path()), QStringList());

    try {
        // Creating the reader must already throw, as no other call follows.
        TConfigBackupReader(Fixture.pHelper, Fixture.Archives.filePath("missing.zip"), { "conf" });
        // Reached only when the constructor returns. Without this line a missing exception would
        // let the test pass.
        FAIL() << "a missing archive must fail";
    } catch (const TConfigBackupReader::TConfigBackupException& Error) {
        // A file that cannot be read has another text than one that is read but is no zip.
        EXPECT_STREQ(Error.what(), "configbackup_read_backup_failed");
    }
}

TEST(ConfigBackup, AFailingTargetStopsTheImport)
{
    TImportFixture Fixture;
    // The plain file takes the name of the folder, so characterdata/5 cannot be created. Unlike an
    // entry with an unknown name, this is reported as a failure and not skipped.
    Fixture.Base.writeFile("characterdata", "a file where a folder belongs");
    EXPECT_EQ(Fixture.importFailure(makeZip({ { "characterdata/5/sidebars.json", "{}" } })),
        "configbackup_create_directory_failed");
}
