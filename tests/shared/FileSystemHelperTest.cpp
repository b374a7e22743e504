/*
 * Exercises a file helper on real files in a temporary directory: writing, reading, path building,
 * listing, images, JSON, memory blobs and settings. Tests prepare files through the base directory
 * object, act through the helper, and often read back past the helper so that one fault can't hide
 * another. Many cases pin how a failure shows, because the helper's functions differ: some throw
 * with a fixed text, some return false or an empty result, and some say nothing. Callers depend on
 * these differences.
 */
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/io/TLocalFileInfo.h"
#include "support/TLogCapture.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <functional>

namespace {

using testsupport::TTemporaryBaseDirectory;

// Built anew for each test, so the exact directory listings below see only the files of their own
// test.
class FileSystemHelperTest : public ::testing::Test
{
protected:
    shared::TFileSystemHelper m_Helper;
    TTemporaryBaseDirectory m_Base;
};

// Turns a failure into text so that a table can compare messages. If nothing is thrown it returns
// a marker, so an operation that wrongly succeeds fails the comparison with a readable value.
std::string errorOf(const std::function<void()>& Operation)
{
    try {
        Operation();
    } catch (const std::exception& Error) {
        return Error.what();
    }
    return "<no error>";
}

TEST_F(FileSystemHelperTest, FailuresCarryTheirFixedTexts)
{
    // A plain file used as if it were a directory: nothing can be created below it, which forces
    // the two directory failures without changing permissions.
    m_Base.writeFile("blocker", "x");
    const QString Missing = m_Base.filePath("missing.txt");
    const QString InMissingDirectory = m_Base.filePath("nodir/file.txt");
    const QString UnderFile = m_Base.filePath("blocker/sub");

    struct Case
    {
        const char* Name;
        std::function<void()> Operation;
        std::string Expected;
    };
    // The operations are stored and run one by one in the loop below. They capture the paths by
    // reference, so those must outlive the table.
    const std::vector<Case> Cases = {
        { "write into a missing directory", [&] { m_Helper.writeFile(InMissingDirectory, "data"); },
            ("I/O error on file '" + InMissingDirectory + "': Could not open file.").toStdString() },
        { "delete a missing file", [&] { m_Helper.deleteFile(Missing); },
            ("Failed to delete file " + Missing).toStdString() },
        { "create a folder below a file", [&] { m_Helper.createDirectory(UnderFile); },
            ("Failed to create folder: '" + QDir::toNativeSeparators(UnderFile) + "'.").toStdString() },
        { "subdirectory of a missing parent", [&] { m_Helper.getSubdirectory(m_Base.filePath("none"), "x"); },
            "Directory doesn't exist" },
        { "subdirectory blocked by a file", [&] { m_Helper.getSubdirectory(m_Base.path(), "blocker"); },
            "Failed to create subdirectory." },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(errorOf(Row.Operation), Row.Expected) << Row.Name;
    }
    // The platform's own text follows the common prefix.
    EXPECT_EQ(
        errorOf([&] { m_Helper.readFile(Missing); }).rfind(("I/O error on file '" + Missing + "': ").toStdString(), 0),
        0u);
}

TEST_F(FileSystemHelperTest, ReadsWhatItWrote)
{
    const QString Path = m_Base.filePath("data.bin");
    // The length is given because the data starts with a zero byte; taken as a C string it would
    // be empty.
    m_Helper.writeFile(Path, QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(m_Helper.readFile(Path), QByteArray("\x00\x01\x02", 3));
    // A missing file reads as empty here, where readFile throws.
    EXPECT_TRUE(m_Helper.readFileIfExists(m_Base.filePath("missing")).isEmpty());
    EXPECT_TRUE(m_Helper.deleteFile(Path));
    EXPECT_FALSE(m_Helper.exists(Path));
}

// Replacing a file must not truncate it in place: a reader that holds the old file keeps seeing
// the old content, and no temporary file is left behind.
TEST_F(FileSystemHelperTest, WritesReplaceFilesAtomically)
{
    const QString Path = m_Base.filePath("options.json");
    m_Helper.writeFile(Path, "old content");
    // Opened before the second write. This handle stays on the old file if the write puts a new
    // file in its place, but would see the new bytes if the file were truncated and filled again.
    QFile Reader(Path);
    ASSERT_TRUE(Reader.open(QIODevice::ReadOnly));

    m_Helper.writeFile(Path, "new");
    // The reader has read nothing until now, so the old text has to come from the file and not
    // from an earlier read.
    EXPECT_EQ(Reader.readAll(), QByteArray("old content"));
    EXPECT_EQ(m_Base.readFile("options.json"), QByteArray("new"));

    m_Helper.writeTextFile(m_Base.filePath("survey.txt"), "first");
    // Shorter than the first text: if the old file were overwritten without being cut, the result
    // would be "2ndst".
    m_Helper.writeTextFile(m_Base.filePath("survey.txt"), "2nd");
    EXPECT_EQ(m_Base.readFile("survey.txt"), QByteArray("2nd"));

    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    const QStringList Left = m_Base.baseDirectory().entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(Left, QStringList({ "options.json", "survey.txt" }));
}

TEST_F(FileSystemHelperTest, AppendTextFileKeepsWhatIsThere)
{
    const QString Path = m_Base.filePath("log.txt");
    EXPECT_TRUE(m_Helper.appendTextFile(Path, "a\n"));
    EXPECT_TRUE(m_Helper.appendTextFile(Path, "b\n"));
    EXPECT_EQ(m_Base.readFile("log.txt"), QByteArray("a\nb\n"));
    // An append into a missing directory returns false; it neither throws nor creates the
    // directory.
    EXPECT_FALSE(m_Helper.appendTextFile(m_Base.filePath("nodir/log.txt"), "lost")) << "an append reports its failure";
    // Text writes report no failure.
    m_Helper.writeTextFile(m_Base.filePath("nodir/x.txt"), "lost");
    EXPECT_FALSE(m_Base.exists("nodir/x.txt"));
}

TEST_F(FileSystemHelperTest, JoinPathUsesNativeSeparatorsAndDoesNotClean)
{
    EXPECT_EQ(m_Helper.joinPath({ "a", "b", "c" }), QDir::toNativeSeparators("a/b/c"));
    EXPECT_EQ(m_Helper.joinPath({}), QString());
    // The parts are joined as they stand: the slash that ends "a/" and the one put between the
    // parts both remain.
    EXPECT_EQ(m_Helper.joinPath({ "a/", "b" }), QDir::toNativeSeparators("a//b"));
}

TEST_F(FileSystemHelperTest, PathInsideDirectoryNeverLeavesIt)
{
    const QDir Cache(m_Base.filePath("cache"));
    const QString D = QDir::cleanPath(Cache.absolutePath());
    struct Case
    {
        const char* RelativePath;
        QString Expected;
    };
    // A path that stays inside once its dots are resolved is kept, such as ./sub/../z.txt. One
    // that leads out is cut to its last name and placed directly in the directory: ../x/y.txt
    // becomes y.txt. Where no name is left, as with "..", the directory itself is returned.
    const std::vector<Case> Cases = {
        { "sub/y.txt", D + "/sub/y.txt" },
        { "./sub/../z.txt", D + "/z.txt" },
        { "../x/y.txt", D + "/y.txt" },
        // A sibling whose name starts with the directory's name is outside.
        { "../cache2/x", D + "/x" },
        { "../../etc/dir/", D + "/dir" },
        { "..", D },
        { "", D },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(m_Helper.getPathInsideDirectory(Cache, Row.RelativePath), Row.Expected) << Row.RelativePath;
    }
}

TEST_F(FileSystemHelperTest, LocalFilesAreSortedIgnoringCaseWithoutDirectories)
{
    // By character code "B" sorts before "a", so the expected order only comes about when case is
    // ignored.
    m_Base.writeFile("list/B.txt", "bb");
    m_Base.writeFile("list/a2.txt", "a");
    // Neither the hidden file nor the subdirectory made next may appear in the listing.
    m_Base.writeFile("list/.hidden", "h");
    QDir(m_Base.path()).mkpath("list/sub");

    QStringList Names;
    std::vector<qint32> Sizes;
    m_Helper.forEachLocalFile(m_Base.filePath("list"), [&](const shared::TLocalFileInfo& Info) {
        Names.append(QFileInfo(Info.absoluteFilePath).fileName());
        Sizes.push_back(Info.size);
    });
    EXPECT_EQ(Names, QStringList({ "a2.txt", "B.txt" }));
    // In the order of the names: one byte for a2.txt, two for B.txt.
    EXPECT_EQ(Sizes, std::vector<qint32>({ 1, 2 }));
    // A missing directory gives an empty list and no exception.
    EXPECT_TRUE(m_Helper.getLocalFiles(m_Base.filePath("none")).empty());
}

TEST_F(FileSystemHelperTest, DirectoriesAreCreatedOnDemand)
{
    // None of the three levels exists yet; one createDirectory call has to make them all.
    const QString Deep = m_Base.filePath("a/b/c");
    EXPECT_FALSE(m_Helper.directoryExists(Deep));
    EXPECT_TRUE(m_Helper.createDirectory(Deep).exists());
    EXPECT_TRUE(m_Helper.directoryExists(Deep));

    QDir(m_Base.path()).mkpath("parent/existing");
    // An existing subdirectory is returned as it is, while the next call creates the one that is
    // missing.
    EXPECT_EQ(m_Helper.getSubdirectory(m_Base.filePath("parent"), "existing").absolutePath(),
        QDir(m_Base.filePath("parent/existing")).absolutePath());
    EXPECT_TRUE(m_Helper.getSubdirectory(m_Base.filePath("parent"), "new").exists());
}

TEST_F(FileSystemHelperTest, ImagesRoundTripAndBadImagesReadAsNothing)
{
    QImage Image(4, 3, QImage::Format_ARGB32);
    Image.fill(Qt::red);
    m_Helper.writeImage(Image, m_Base.filePath("i.png"), "PNG");
    // The size is the largest one accepted, and an image of exactly that size still passes.
    const auto Read = m_Helper.readImage(m_Base.filePath("i.png"), "PNG", QSize(4, 3));
    ASSERT_TRUE(Read);
    EXPECT_EQ(Read->size(), QSize(4, 3));

    m_Base.writeFile("garbage.png", "not an image");
    m_Base.writeFile("empty.png", "");
    // The header alone announces 30000 × 30000 pixels: refused before anything is decoded.
    m_Base.writeFile("huge.ppm", "P6\n30000 30000\n255\n");
    // A valid image, saved so that the format check below can't fail for a damaged file instead.
    Image.save(m_Base.filePath("i.ppm"), "PPM");
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("i.png"), "PNG", QSize(3, 3))) << "one column too wide";
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("i.ppm"), "PNG", QSize(4, 3))) << "another format than named";
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("huge.ppm"), "PPM", QSize(256, 256)));
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("garbage.png"), "PNG", QSize(4, 3)));
    // Empty and missing files give the same empty result as damaged ones, so a caller can't tell
    // the causes apart.
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("empty.png"), "PNG", QSize(4, 3)));
    EXPECT_FALSE(m_Helper.readImage(m_Base.filePath("missing.png"), "PNG", QSize(4, 3)));
}

TEST_F(FileSystemHelperTest, JsonReadingReportsParseFailures)
{
    // The capture puts the earlier message handler back however the test ends.
    const testsupport::TLogCapture Log;
    m_Base.writeFile("bad.json", "{ nope");
    m_Base.writeFile("good.json", R"({"a": 1})");
    bool Failed = false;
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(m_Base.filePath("bad.json"), Failed).isNull());
    EXPECT_TRUE(Failed);
    // Failed is still true from the bad file, so this read also shows that a success resets it.
    EXPECT_EQ(m_Helper.readJsonFileAsQJsonDocument(m_Base.filePath("good.json"), Failed).object().value("a"), 1);
    EXPECT_FALSE(Failed);
    // The document is null as it was for the bad file. Only the flag tells a missing file from one
    // that can't be parsed.
    EXPECT_TRUE(m_Helper.readJsonFileAsQJsonDocument(m_Base.filePath("missing.json"), Failed).isNull());
    EXPECT_FALSE(Failed);

    const auto Entries = Log.entries();
    // One entry for three reads: the missing file is not logged. Fatal, because front() needs an
    // entry.
    ASSERT_EQ(Entries.size(), 1U);
    EXPECT_TRUE(Entries.front().text.startsWith("Json parse error in file " + m_Base.filePath("bad.json")))
        << Entries.front().text.toStdString();
}

TEST_F(FileSystemHelperTest, MemoryBlobsPreferThePlainFile)
{
    // Both forms exist with different contents, so the data shows which one was chosen.
    m_Base.writeFile("both.dat", "plain");
    m_Base.writeFile("both.dat.lzma", "packed");
    m_Base.writeFile("packed.dat.lzma", "packed");

    const auto Plain = m_Helper.createReadOnlyMemoryBlob(m_Base.filePath("both.dat"));
    EXPECT_FALSE(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(Plain));
    EXPECT_EQ(Plain->getData(), QByteArray("plain"));

    const auto Packed = m_Helper.createReadOnlyMemoryBlob(m_Base.filePath("packed.dat"));
    EXPECT_TRUE(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(Packed));
    // The blob names the file it really uses, with the ending that the caller didn't give. Its
    // data is not requested here, as the content is no real LZMA stream.
    EXPECT_EQ(Packed->getFilePath(), m_Base.filePath("packed.dat.lzma"));

    const QString Missing = m_Base.filePath("missing.dat");
    // With neither form present the call itself throws, and the message names the path as it was
    // asked for.
    EXPECT_EQ(errorOf([&] { m_Helper.createReadOnlyMemoryBlob(Missing); }),
        ("I/O error on file '" + Missing + "': File does not exist").toStdString());
}

TEST_F(FileSystemHelperTest, SettingsAreIniFiles)
{
    const QString Path = m_Base.filePath("s.ini");
    {
        // Kept in a scope of its own: QSettings writes pending changes when it is destroyed, so
        // the file can be read afterwards.
        auto Settings = m_Helper.createSettings(Path);
        Settings->setValue("NETWORK/maxConcurrentDownloads", 3);
    }
    // The part of the key before the slash becomes the section of the INI file.
    EXPECT_TRUE(m_Base.readFile("s.ini").contains("[NETWORK]"));
}

} // namespace
