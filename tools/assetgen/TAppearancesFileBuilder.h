#pragma once

#include "protobuf/appearances.pb.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::sprites {
class TSpritesheetsMetadataManager;
}

namespace assetgen {

// Appearances files of our own, written with the generated records, and the sheets their sprites live in.
class TAppearancesFileBuilder
{
public:
    using TAppearance = zarno::protobuf::appearances::Appearance;
    using TSpriteInfo = zarno::protobuf::appearances::SpriteInfo;

    // One sprite sheet: its file name (the sheet's id), its sprite range and sprite type.
    struct TSheet
    {
        const char* file;
        quint32 firstSpriteID;
        quint32 lastSpriteID;
        qint32 spriteType;
    };
    // Sheet "sheet-small.png" holds the 32 x 32 sprites 1 to 144, "sheet-large-a.png" and "sheet-large-b.png" the
    // 64 x 64 sprites 145 to 180 and 181 to 216.
    static const std::vector<TSheet>& sheets();
    // The sheets above as the catalogue reader would store them.
    static std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> spritesheets();

    TAppearance& addObject(quint32 Id);
    TAppearance& addOutfit(quint32 Id);
    TAppearance& addEffect(quint32 Id);
    TAppearance& addMissile(quint32 Id);
    // A frame group of consecutive sprite ids from FirstSpriteID, as many as the pattern and Phases need.
    static TSpriteInfo& addFrameGroup(TAppearance& Appearance, zarno::protobuf::appearances::FIXED_FRAME_GROUP Group,
        quint32 Width, quint32 Height, quint32 Depth, quint32 Layers, quint32 FirstSpriteID, quint32 Phases = 1);
    // Phases of 100 ms each.
    static void animate(TSpriteInfo& SpriteInfo, quint32 Phases);

    zarno::protobuf::appearances::Appearances& file() { return m_File; }
    QByteArray bytes() const;
    // A manager that loaded and post-processed the file over spritesheets().
    std::shared_ptr<zarno::appearances::TAppearancesManager> load() const;

    // The least a client needs: each object kind, an outfit with a colour mask and add-ons, the effects 13, 56, 57
    // and 252, a missile, and the special ids.
    static TAppearancesFileBuilder standard();

    // The standard file, a small world to walk on (grounds and walls of the starter set) and the objects that views
    // draw by a fixed id: the shown gold coin, the forge's slivers, exalted core and dust, and one gem object for
    // each gem quality and wheel vocation.
    static TAppearancesFileBuilder starter();
    // The id of the starter file's gem object of a quality (0 lesser, 1 regular, 2 greater) and a wheel vocation
    // (0 to 3).
    static quint32 gemObject(quint32 Quality, quint32 Vocation);

    // Ids of the standard file.
    enum EStandardIds : quint32 {
        PlainObject = 100,
        CumulativeObject = 101,
        LiquidContainer = 102,
        LiquidPool = 103,
        ContainerObject = 104,
        ShowOffSocketObject = 105,
        UpgradeableObject = 106,
        WearoutObject = 107,
        ExpireObject = 108,
        ExpireStopObject = 109,
        DecoItemKitObject = 110,
        HangableObject = 111,
        FloorObject = 112,
        GoldCoin = 200,
        PlatinumCoin = 201,
        CrystalCoinWithoutType = 202,
        MaskedOutfit = 130,
        PlainOutfit = 131,
        Missile = 10,
    };
    // Ids the starter file adds.
    enum EStarterIds : quint32 {
        GrassGround = 300,
        StoneGround = 301,
        SandGround = 302,
        StoneWall = 310,
        WoodenWall = 311,
        ShownGoldCoin = 3031,
        ForgeSlivers = 37109,
        ForgeExaltedCore = 37110,
        ForgeDust = 37160,
        FirstGemObject = 37200,
    };
    // The sprites of the coins and currencies, which the staged sheet paints as what they are (TCurrencySprites).
    enum ECurrencySprites : quint32 {
        GoldCoinSprite = 36,
        PlatinumCoinSprite = 37,
        ShownGoldCoinSprite = 110,
        ForgeSliversSprite = 111,
        ForgeExaltedCoreSprite = 112,
        ForgeDustSprite = 113,
    };
    static constexpr quint32 GemQualities = 3;
    static constexpr quint32 GemVocations = 4;

private:
    static void addStarterCurrencies(TAppearancesFileBuilder& Builder);
    static void addStarterGems(TAppearancesFileBuilder& Builder);
    static TAppearance& withId(TAppearance* pAppearance, quint32 Id);

    zarno::protobuf::appearances::Appearances m_File;
};

} // namespace assetgen
