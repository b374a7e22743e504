/*
 * Checks how the asset file helper turns an asset's type and name into a path and then reads,
 * writes, deletes or filters files there. Each test builds a small tree in a temporary directory
 * and compares paths, contents and exact error texts. Resolution goes by type to the assets or
 * sounds directory and prefers the plain file over its packed variant. Deletion works in the
 * assets directory alone, and names that are not plain file names are refused before a file is
 * touched.
 */
#include "assets/TAssetFileSystemHelper.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/TAssetTreeBuilder.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <stdexcept>

using zarno::assets::TAsset;
using zarno::assets::TAssetFileSystemHelper;

namespace {

class AssetFileSystemHelperTest : public ::testing::Test
{
protected:
    AssetFileSystemHelperTest()
        : m_Tree(m_Base)
        , m_Helper(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
              m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // Returns the message of a std::runtime_error, or "no error" if the operation succeeds, so an
    // unexpected success shows up as a text mismatch. Exceptions of other types pass through and
    // fail the test.
    static std::string errorOf(const std::function<void()>& Operation)
    {
        try {
            Operation();
        } catch (const std::runtime_error& Error) {
            return Error.what();
        }
        return "no error";
    }

    testsupport::TTemporaryBaseDirectory m_Base;
    testsupport::TAssetTreeBuilder m_Tree;
    TAssetFileSystemHelper m_Helper;
};

} // namespace

TEST_F(AssetFileSystemHelperTest, PackedVariantIsFoundAndUnpacksWhenThePlainFileIsMissing)
{
    m_Tree.writePackedAsset("appearances.dat", "the appearance types");
    const TAsset Asset(zarno::assets::APPEARANCES, "appearances.dat");
    EXPECT_EQ(m_Helper.assetFilePath(Asset), m_Tree.assetPath("appearances.dat.lzma"));
    const auto pBlob = m_Helper.loadAsset(Asset);
    // The type check shows that the packed form is what was loaded; getData() then yields the
    // unpacked bytes.
    EXPECT_NE(std::dynamic_pointer_cast<shared::TLZMACompressedReadOnlyMemoryBlob>(pBlob), nullptr);
    EXPECT_EQ(pBlob->getData(), QByteArray("the appearance types"));

    // The packed file stays in place, so both variants exist from here on. The same helper now
    // picks the plain one, which shows that the path is looked up again on each call.
    m_Tree.writeAsset("appearances.dat", "plain wins");
    EXPECT_EQ(m_Helper.assetFilePath(Asset), m_Tree.assetPath("appearances.dat"));
    EXPECT_EQ(m_Helper.loadAsset(Asset)->getData(), QByteArray("plain wins"));
    EXPECT_EQ(m_Helper.readAssetData(Asset), QByteArray("plain wins"));
}

TEST_F(AssetFileSystemHelperTest, SoundTypesResolveInTheSoundsDirectory)
{
    const std::pair<zarno::assets::EAssetType, bool> Types[] = {
        { zarno::assets::SOUND_CATALOG, true },
        { zarno::assets::SOUND_METADATA, true },
        { zarno::assets::SOUND_FILE, true },
        { zarno::assets::APPEARANCES, false },
        { zarno::assets::CONTENT_CATALOG, false },
        { zarno::assets::MAP_RESOURCE, false },
        { zarno::assets::NONE, false },
    };
    // No x.bin exists in either directory: filePath composes the path from type and name without
    // needing the file.
    for (const auto& [Type, InSounds] : Types) {
        EXPECT_EQ(m_Helper.filePath(Type, "x.bin"), InSounds ? m_Tree.soundPath("x.bin") : m_Tree.assetPath("x.bin"))
            << Type;
    }
    EXPECT_EQ(QFileInfo(m_Helper.soundsDirectory().path()).fileName(), "sounds");
    EXPECT_EQ(QFileInfo(m_Helper.assetsDirectory().path()).fileName(), "assets");
}

TEST_F(AssetFileSystemHelperTest, MissingFileFailsToLoadWithThePlainPath)
{
    const TAsset Asset(zarno::assets::SOUND_FILE, "missing.ogg");
    // Neither the plain file nor a packed one exists. The message then names the plain path, not
    // the one ending in .lzma.
    EXPECT_EQ(errorOf([&] { m_Helper.loadAsset(Asset); }),
        "I/O error on file '" + m_Tree.soundPath("missing.ogg").toStdString() + "': File does not exist");
}

TEST_F(AssetFileSystemHelperTest, DeletingLooksInTheAssetsDirectoryWhateverTheType)
{
    // The same name is placed in both directories, so it is visible which copy the deletion
    // removes.
    m_Tree.writeSound("step.ogg", "in sounds");
    m_Tree.writeAsset("step.ogg", "in assets");
    m_Helper.deleteAsset(TAsset(zarno::assets::SOUND_FILE, "step.ogg"));
    EXPECT_FALSE(QFileInfo::exists(m_Tree.assetPath("step.ogg")));
    EXPECT_TRUE(QFileInfo::exists(m_Tree.soundPath("step.ogg")));
    // The assets copy is already gone, so a second deletion fails although the sounds copy still
    // exists.
    EXPECT_EQ(errorOf([&] { m_Helper.deleteLocalFile("step.ogg"); }),
        "Failed to delete file " + m_Tree.assetPath("step.ogg").toStdString());
}

TEST_F(AssetFileSystemHelperTest, RetentionPredicateDecidesWhichFilesGo)
{
    for (const char* Name : { "keep.dat", "drop.dat", "drop.bmp.lzma" }) {
        m_Tree.writeAsset(Name, "x");
    }
    QStringList Asked;
    // Returning true means keep. This first pass removes nothing and records the names the
    // predicate is asked about, which include the .lzma ending.
    m_Helper.forEachLocalFileDecideWhetherItShouldBeRetained([&](const QString& Name) {
        Asked << Name;
        return true;
    });
    // The order in which the directory is walked is not part of the contract, so the names are
    // sorted first.
    Asked.sort();
    EXPECT_EQ(Asked, QStringList({ "drop.bmp.lzma", "drop.dat", "keep.dat" }));
    EXPECT_TRUE(QFileInfo::exists(m_Tree.assetPath("drop.dat")));

    m_Helper.forEachLocalFileDecideWhetherItShouldBeRetained(
        [](const QString& Name) { return !Name.startsWith("drop"); });
    EXPECT_TRUE(QFileInfo::exists(m_Tree.assetPath("keep.dat")));
    EXPECT_FALSE(QFileInfo::exists(m_Tree.assetPath("drop.dat")));
    EXPECT_FALSE(QFileInfo::exists(m_Tree.assetPath("drop.bmp.lzma")));
}

TEST_F(AssetFileSystemHelperTest, NamesThatAreNoPlainFileNamesAreRefusedEverywhere)
{
    m_Base.writeFile("outside.dat", "secret");
    m_Base.writeFile("assets/sub/inner.dat", "nested");
    // Covers a step up, both kinds of separator, the two special directory names and an absolute
    // path. The first two and the last point at files that do exist, so the refusal cannot come
    // from a missing file.
    const QString Names[]
        = { "../outside.dat", "sub/inner.dat", "sub\\inner.dat", "..", ".", "", m_Base.filePath("outside.dat") };
    for (const QString& Name : Names) {
        const TAsset Asset(zarno::assets::APPEARANCES, Name);
        // The message repeats the name exactly as it was given, and the four operations share the
        // same text.
        const std::string Expected = "Invalid asset file name '" + Name.toStdString() + "'";
        EXPECT_EQ(errorOf([&] { m_Helper.loadAsset(Asset); }), Expected);
        EXPECT_EQ(errorOf([&] { m_Helper.readAssetData(Asset); }), Expected);
        EXPECT_EQ(errorOf([&] { m_Helper.writeAsset(Asset, "overwritten"); }), Expected);
        EXPECT_EQ(errorOf([&] { m_Helper.deleteAsset(Asset); }), Expected);
    }
    // Confirms that the refused writes and deletions left both existing files as they were, not
    // merely that an error was raised.
    EXPECT_EQ(m_Base.readFile("outside.dat"), QByteArray("secret"));
    EXPECT_EQ(m_Base.readFile("assets/sub/inner.dat"), QByteArray("nested"));
}

TEST_F(AssetFileSystemHelperTest, WrittenAssetReadsBack)
{
    const TAsset Asset(zarno::assets::MAP, "map.dat");
    m_Helper.writeAsset(Asset, "map bytes");
    EXPECT_EQ(m_Helper.readAssetData(Asset), QByteArray("map bytes"));
}
