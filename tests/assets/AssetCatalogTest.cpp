/*
 * Feeds small JSON documents to the content and sound catalogues and checks what they make of each
 * entry. A document passes through loadFromJson, which turns array elements into assets in order
 * and returns whether the catalogue as a whole is valid. For sprite entries the content catalogue
 * also fills the sheet metadata, which can skip an entry that is itself valid. The tests separate
 * these levels: document, entry, type name and sheet.
 */
#include "assets/TContentCatalog.h"
#include "assets/TSoundCatalog.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using zarno::assets::EAssetType;
using zarno::assets::TAsset;
using zarno::assets::TContentCatalog;

namespace {

// A syntax error in the test's own text is reported with that text but does not stop the test,
// since EXPECT_EQ is not fatal.
QJsonDocument json(const char* Text)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(QByteArray(Text), &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << Text;
    return Document;
}

} // namespace

TEST(AssetCatalog, DocumentsWithoutAnObjectFirstAreInvalidAndReadNothing)
{
    // The third text holds a well-formed map entry, but behind a string. The first element
    // decides, so even the good entry is not read.
    for (const char* Text : { "[]", R"({"type": "sprite", "file": "a"})", R"(["a", {"type": "map", "file": "m"}])" }) {
        TContentCatalog Catalog;
        EXPECT_FALSE(Catalog.loadFromJson(json(Text))) << Text;
        EXPECT_FALSE(Catalog.valid);
        EXPECT_TRUE(Catalog.entries.empty()) << Text;
    }
}

TEST(AssetCatalog, EveryEntryIsReadInOrderAndOneBadEntrySpoilsTheCatalogue)
{
    TContentCatalog Catalog;
    EXPECT_FALSE(Catalog.loadFromJson(json(R"([
        {"type": "appearances", "file": "appearances.dat"},
        7,
        {"type": "Sprite", "file": "capital.bmp"},
        {"type": "sound", "file": "no-file-key-below"},
        {"type": "staticdata"},
        {"type": "staticmapdata", "file": "staticmap.dat", "extra": true}
    ])")));
    // Entries that cannot be read keep their place in the list, so the six elements line up with
    // the six rows below. The check is fatal because the loop uses one index for both.
    ASSERT_EQ(Catalog.entries.size(), 6u);
    struct Expected
    {
        EAssetType Type;
        const char* File;
        bool Valid;
    };
    // An unknown type name such as "Sprite" still leaves the file name readable, while a known
    // type without a file, as in row 4, ends up as NONE. The additional key in the last row does
    // no harm.
    const Expected Rows[] = {
        { zarno::assets::APPEARANCES, "appearances.dat", true },
        { zarno::assets::NONE, "", false },
        { zarno::assets::NONE, "capital.bmp", false },
        { zarno::assets::SOUND_FILE, "no-file-key-below", true },
        { zarno::assets::NONE, "", false },
        { zarno::assets::STATIC_MAP_DATA, "staticmap.dat", true },
    };
    for (size_t Index = 0; Index < Catalog.entries.size(); ++Index) {
        const TAsset& Entry = Catalog.entries[Index];
        EXPECT_EQ(Entry.type, Rows[Index].Type) << Index;
        EXPECT_EQ(Entry.file, Rows[Index].File) << Index;
        EXPECT_EQ(Entry.valid, Rows[Index].Valid) << Index;
        EXPECT_TRUE(Entry.reportErrors) << Index;
    }
}

TEST(AssetCatalog, TypeNamesMapExactly)
{
    // The match is case-sensitive, and "sound" and "sounds" are different types: a single sound
    // file and the sound metadata.
    const std::pair<const char*, EAssetType> Names[] = {
        { "sprite", zarno::assets::SPRITESHEET },
        { "appearances", zarno::assets::APPEARANCES },
        { "staticdata", zarno::assets::STATIC_DATA },
        { "staticmapdata", zarno::assets::STATIC_MAP_DATA },
        { "map", zarno::assets::MAP },
        { "sounds", zarno::assets::SOUND_METADATA },
        { "sound", zarno::assets::SOUND_FILE },
        { "Sound", zarno::assets::NONE },
        { "catalog", zarno::assets::NONE },
    };
    for (const auto& [Name, Type] : Names) {
        TAsset Asset;
        // Set to false, the opposite of what a freshly read entry shows, so that a reset inside
        // fromJson would be noticed.
        Asset.reportErrors = false;
        QJsonObject Entry;
        Entry.insert("type", QString::fromLatin1(Name));
        Entry.insert("file", "f");
        const bool Valid = Asset.fromJson(Entry);
        EXPECT_EQ(Asset.type, Type) << Name;
        EXPECT_EQ(Valid, Type != zarno::assets::NONE) << Name;
        EXPECT_FALSE(Asset.reportErrors) << "left as it was";
    }
}

TEST(AssetCatalog, SpriteEntriesStoreSheetsOnlyWithIntegralIds)
{
    TContentCatalog Catalog;
    // Just the first entry has all that a stored sheet needs; 2.0 counts as integral. The others
    // fail on a fractional id, an id given as text, an absent last id, a sprite type of 7, and an
    // asset type other than sprite.
    EXPECT_TRUE(Catalog.loadFromJson(json(R"([
        {"type": "sprite", "file": "whole.bmp", "spritetype": 2.0, "firstspriteid": 1, "lastspriteid": 72},
        {"type": "sprite", "file": "fraction.bmp", "spritetype": 0, "firstspriteid": 1.5, "lastspriteid": 300},
        {"type": "sprite", "file": "text.bmp", "spritetype": 0, "firstspriteid": "1", "lastspriteid": 300},
        {"type": "sprite", "file": "missing.bmp", "spritetype": 0, "firstspriteid": 400},
        {"type": "sprite", "file": "oddtype.bmp", "spritetype": 7, "firstspriteid": 500, "lastspriteid": 600},
        {"type": "map", "file": "map.dat", "spritetype": 0, "firstspriteid": 700, "lastspriteid": 800}
    ])")));
    EXPECT_EQ(Catalog.entries.size(), 6u);
    // Unusable sheet fields do not spoil the entry: each one stays valid and can still be loaded
    // as a file.
    for (const TAsset& Entry : Catalog.entries) {
        EXPECT_TRUE(Entry.valid) << Entry.file.toStdString();
    }
    const auto pMetadata = Catalog.spritesheetsMetadataManager();
    const std::vector<QString> Stored { "whole.bmp" };
    EXPECT_EQ(pMetadata->spritesheetIDs(), Stored);
    // The range includes its last id, so 72 still belongs to whole.bmp (1 to 72).
    EXPECT_EQ(pMetadata->spritesheetMetadataForSpriteID(72).spriteType, 2);
}

TEST(AssetCatalog, SheetListedTwiceRaisesFromTheCatalogueStep)
{
    // The id ranges 1 to 144 and 145 to 288 do not overlap, so the repeated file name alone causes
    // the exception. It leaves loadFromJson instead of turning into a false result, so callers
    // must be ready for it.
    TContentCatalog Catalog;
    EXPECT_THROW(Catalog.loadFromJson(json(R"([
        {"type": "sprite", "file": "a.bmp", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
        {"type": "sprite", "file": "a.bmp", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288}
    ])")),
        std::invalid_argument);
}

TEST(AssetCatalog, SoundCatalogueReadsTheSameFormat)
{
    zarno::assets::TSoundCatalog Catalog;
    EXPECT_TRUE(Catalog.loadFromJson(json(R"([{"type": "sounds", "file": "sounds.dat"},
                                              {"type": "sound", "file": "step.ogg"}])")));
    // Fatal, because the next two lines index into the list.
    ASSERT_EQ(Catalog.entries.size(), 2u);
    EXPECT_EQ(Catalog.entries[0].type, zarno::assets::SOUND_METADATA);
    EXPECT_EQ(Catalog.entries[1].type, zarno::assets::SOUND_FILE);
}
