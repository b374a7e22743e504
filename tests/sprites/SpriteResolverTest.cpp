/*
 * Drives a sprite resolver against prepared sheets, tiles and image files and checks the pixels,
 * flags and scale of what it returns. There are two ways in: resolve() answers at once with a
 * sprite or null, while handleGameAction() takes a request whose answer goes out through the
 * publishGameAction signal, within the call or on a later turn of the event loop. The fixture's
 * decompressor does nothing, so a sheet exists only after cacheSheet() has stored it under the
 * name that a placement carries. Tests that need other collaborators build their own resolver and
 * pass null for what they do not use.
 */
#include "appearances/sprites/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TDummyAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionResolveSprite.h"
#include "gameactions/actions/client/TGameActionSpriteResolved.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "shared/SharedQmlNames.h"
#include "sprites/IMinimapTileImageSource.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TResourceSpritesManager.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace zarno::sprites;
using namespace zarno::appearances;
using assetgen::TSpritesheetImageWriter;

// Leaves every decompression pending: a sheet is there only when the test stores it.
class TIdleDecompressor : public TSpritesheetDecompressor
{
public:
    void decompress(const TSpritesheetID&, const TCompressedSpritesheetPointer&) override { }
};

// An identifier of a kind the resolver does not know.
class TUnknownKindIdentifier : public ISpriteIdentifier
{
public:
    qint32 kind() const override { return 6; }
    // request() puts a clone into the action, so this must return a real object of the same kind
    // for the request to stay unresolvable.
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TUnknownKindIdentifier>(); }
    bool equals(const ISpriteIdentifier&) const override { return true; }
    quint32 hash() const override { return 0; }
};

// The sheet name must match the one given to cacheSheet(), since that is how the resolver gets
// from a placement to its pixels. Rect is in sheet pixels, and the sprite's own size is taken from
// it.
std::shared_ptr<TSpriteFromSpritesheetInfo> placement(quint32 SpriteID, const char* Sheet, QRect Rect)
{
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->spriteID = SpriteID;
    pSprite->spritesheetID = Sheet;
    pSprite->rect = Rect;
    pSprite->width = Rect.width();
    pSprite->height = Rect.height();
    return pSprite;
}

class SpriteResolver : public ::testing::Test
{
protected:
    // Declared before m_Resolver because members are initialised in declaration order and the
    // resolver is built from this pointer. The tests also store sheets through it, so both must
    // share the same manager.
    std::shared_ptr<TSpritesheetManager> m_pSheets = std::make_shared<TSpritesheetManager>(
        std::make_shared<TIdleDecompressor>(), std::make_shared<TSpritesheetCache>(4));
    TSpriteResolver m_Resolver { m_pSheets, std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, nullptr) };

    // Stands in for a finished decompression. Storing a sheet also sets off the retry of requests
    // that are still pending, as the test with later.png shows.
    void cacheSheet(const char* Name, const QImage& Image)
    {
        m_pSheets->storeDecompressedSpritesheet(Name, std::make_shared<QImage>(Image));
    }
    // The action gets its own copy, so callers can pass a temporary even when the request outlives
    // this call.
    void request(const ISpriteIdentifier& Identifier)
    {
        m_Resolver.handleGameAction(std::make_shared<zarno::input::TGameActionResolveSprite>(Identifier.clone()));
    }
};

TEST_F(SpriteResolver, ACachedSheetResolvesWithinTheCallAndAMissingOneLater)
{
    // The spy has to exist before the first request, because the answer for a cached sheet goes
    // out while handleGameAction() is still running.
    QSignalSpy Published(&m_Resolver, &TSpriteResolver::publishGameAction);
    cacheSheet("cached.png", TSpritesheetImageWriter::sheet());
    request(TSpritesheetAppearanceInstanceSpriteInfo(placement(1, "cached.png", QRect(32, 0, 32, 32)), QRect()));
    ASSERT_EQ(Published.count(), 1);
    // The signal carries a pointer to the base action inside a QVariant. It is unpacked as exactly
    // that type first and cast down afterwards; another kind of action would give null and stop at
    // the assertion below.
    const auto pAnswer = std::dynamic_pointer_cast<zarno::input::TGameActionSpriteResolved>(
        Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>());
    ASSERT_TRUE(pAnswer && pAnswer->sprite());
    // The placement starts at x 32, so its first pixel is in the second 32 pixel cell of the
    // sheet, which has index 1.
    EXPECT_EQ(pAnswer->sprite()->image().pixelColor(0, 0), TSpritesheetImageWriter::cellColor(1));
    EXPECT_TRUE(pAnswer->sprite()->trimTransparentBorder);

    request(TSpritesheetAppearanceInstanceSpriteInfo(placement(2, "later.png", QRect(0, 0, 32, 32)), QRect()));
    // The count is still the one from the first request: a sheet that is not there gives no answer
    // at all, not an empty one, and the request is kept.
    EXPECT_EQ(Published.count(), 1);
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 1u);
    cacheSheet("later.png", TSpritesheetImageWriter::sheet());
    EXPECT_TRUE(Published.wait(1000)) << "retried on a later turn of the event loop";
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 0u);
}

TEST_F(SpriteResolver, RequestsMadeWhileAnswersGoOutWaitForTheNextPass)
{
    cacheSheet("cached.png", TSpritesheetImageWriter::sheet());
    QSignalSpy Published(&m_Resolver, &TSpriteResolver::publishGameAction);
    bool AskedAgain = false;
    QObject::connect(&m_Resolver, &TSpriteResolver::publishGameAction, [&] {
        // The second answer runs this handler too. Without the flag each answer would cause
        // another request and the exchange would not end.
        if (!AskedAgain) {
            AskedAgain = true;
            request(TSpritesheetAppearanceInstanceSpriteInfo(placement(5, "cached.png", QRect(0, 0, 32, 32)), QRect()));
        }
    });
    request(TSpritesheetAppearanceInstanceSpriteInfo(placement(1, "cached.png", QRect(32, 0, 32, 32)), QRect()));
    // The nested request asks for a cached sheet and could have been answered on the spot. It is
    // held back instead, so the signal is not emitted again from inside its own handler, and one
    // request remains pending until the event loop runs.
    EXPECT_EQ(Published.count(), 1);
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 1u);
    EXPECT_TRUE(Published.wait(1000));
    EXPECT_EQ(Published.count(), 2);
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 0u);
}

TEST_F(SpriteResolver, UnknownKindsAndDummiesNeverResolve)
{
    // This program registers no resource file, so it has no baseplate image: width 0 has no frame to pick.
    EXPECT_FALSE(m_Resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(2)));
    EXPECT_FALSE(m_Resolver.resolve(TUnknownKindIdentifier()));
    EXPECT_FALSE(m_Resolver.resolve(TDummyAppearanceInstanceSpriteInfo()));
    QSignalSpy Published(&m_Resolver, &TSpriteResolver::publishGameAction);
    request(TUnknownKindIdentifier());
    // Gives the event loop time for a retry, so that the zero below also covers answers sent after
    // the call.
    QTest::qWait(20);
    EXPECT_EQ(Published.count(), 0);
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 1u) << "kind 6 stays pending";
    m_Resolver.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_QuickLoot));
    EXPECT_EQ(m_Resolver.pendingRequestCount(), 1u) << "other actions are ignored";
}

TEST_F(SpriteResolver, CreatureMarksAreNestedSquares)
{
    const auto pSprite
        = m_Resolver.resolve(TCreatureMarkAppearanceInstanceSpriteInfo({ Qt::red, Qt::green, Qt::blue }));
    ASSERT_TRUE(pSprite);
    const QImage Image = pSprite->image();
    ASSERT_EQ(Image.size(), QSize(32, 32));
    // A pen of width 2 centred on the square's edge at 1, 3 and 5 covers the pixels around it.
    EXPECT_EQ(Image.pixelColor(1, 16), QColor(Qt::red));
    EXPECT_EQ(Image.pixelColor(3, 16), QColor(Qt::green));
    EXPECT_EQ(Image.pixelColor(5, 16), QColor(Qt::blue));
    // The squares are outlines, so the middle stays transparent. Row 16 was chosen for the samples
    // above as well, because there only the left edges are met and not the top or bottom ones.
    EXPECT_EQ(Image.pixelColor(16, 16).alpha(), 0);
}

TEST_F(SpriteResolver, EffectWrappersTintAndSilhouette)
{
    // The left half becomes opaque white and the right half stays transparent, so one sprite shows
    // both how an effect changes colour and whether it leaves empty pixels empty.
    QImage Sheet(64, 32, QImage::Format_ARGB32);
    Sheet.fill(Qt::transparent);
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            Sheet.setPixel(X, Y, 0xFFFFFFFFu);
        }
    }
    cacheSheet("white.png", Sheet);
    const auto wrapped = [] {
        return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(
            placement(1, "white.png", QRect(0, 0, 64, 32)), QRect());
    };
    const auto pTint = m_Resolver.resolve(TEffectWrapperSpritesheetIdentifier(wrapped(), 0, QColor(0, 0, 0)));
    ASSERT_TRUE(pTint);
    // Mode 0 goes halfway to the given colour: white with black gives (255 + 0) / 2 = 127 in each
    // channel, rounded down, and the alpha stays 255.
    EXPECT_EQ(pTint->image().pixel(0, 0), qRgba(127, 127, 127, 255));
    EXPECT_EQ(pTint->image().pixel(40, 0), 0u);

    // Mode 1 replaces the sprite's colours by the given one, including its alpha of 128, and keeps
    // only the shape.
    const auto pSilhouette
        = m_Resolver.resolve(TEffectWrapperSpritesheetIdentifier(wrapped(), 1, QColor(255, 0, 0, 128)));
    ASSERT_TRUE(pSilhouette);
    // The conversion undoes the premultiplication: a red of 255 at alpha 128 is held as about 128
    // and is brought back to about 255 before the channels are compared.
    const QImage Silhouette = pSilhouette->image().convertToFormat(QImage::Format_ARGB32);
    // Premultiplied storage may round a channel by one.
    EXPECT_NEAR(qAlpha(Silhouette.pixel(0, 0)), 128, 1);
    EXPECT_NEAR(qRed(Silhouette.pixel(0, 0)), 255, 1);
    EXPECT_EQ(qGreen(Silhouette.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(Silhouette.pixel(40, 0)), 0);
}

// Resolves every identifier but an effect wrapper to a prepared sprite, so that a wrapper wraps it.
class TPreparedSpriteResolver : public TSpriteResolver
{
public:
    TPreparedSpriteResolver()
        : TSpriteResolver(nullptr, nullptr)
    {
    }
    TSpritePointer resolve(const ISpriteIdentifier& Identifier) const override
    {
        // The base class handles the wrapper and asks for the wrapped identifier through this same
        // virtual method, which then returns the prepared sprite. That is why null collaborators
        // are enough and lamp.png need not exist.
        return Identifier.kind() == TEffectWrapperSpritesheetIdentifier::Kind ? TSpriteResolver::resolve(Identifier)
                                                                              : prepared;
    }
    TSpritePointer prepared;
};

TEST(SpriteResolverEffectWrappers, TheWrappedSpritesFlagsAndScaleCarryOver)
{
    TPreparedSpriteResolver Resolver;
    const TEffectWrapperSpritesheetIdentifier Tinted(
        std::make_unique<TImageResourceSpriteIdentifier>(QStringLiteral("lamp.png"), QRect(0, 0, 32, 32)), 0,
        QColor(Qt::red));
    // The first row is the state of a new sprite, and the other rows change one flag each. A flag
    // that was dropped or mixed up with another would therefore fail in a row that names it.
    const struct
    {
        const char* name;
        bool useAtlas;
        bool trimTransparentBorder;
        bool isExemptFromTextureBudget;
    } Cases[] = {
        { "as made", true, false, false },
        { "own texture", false, false, false },
        { "trimmed", true, true, false },
        { "exempt from the budget", true, false, true },
    };
    for (const auto& Case : Cases) {
        QImage Picture(32, 32, QImage::Format_ARGB32_Premultiplied);
        Picture.fill(Qt::white);
        // The scale is 2.0 and not 1.0, so a wrapper that did not take it over would be less
        // likely to pass by chance.
        auto pPrepared = std::make_shared<TSingleSprite>(Picture, 2.0);
        pPrepared->useAtlas = Case.useAtlas;
        pPrepared->trimTransparentBorder = Case.trimTransparentBorder;
        pPrepared->isExemptFromTextureBudget = Case.isExemptFromTextureBudget;
        // Must be set before resolving. The same identifier is used for all rows, so the wrapper
        // has to be built anew from the current sprite each time.
        Resolver.prepared = pPrepared;
        const auto pWrapper = Resolver.resolve(Tinted);
        ASSERT_TRUE(pWrapper) << Case.name;
        EXPECT_EQ(pWrapper->useAtlas, Case.useAtlas) << Case.name;
        EXPECT_EQ(pWrapper->trimTransparentBorder, Case.trimTransparentBorder) << Case.name;
        EXPECT_EQ(pWrapper->isExemptFromTextureBudget, Case.isExemptFromTextureBudget) << Case.name;
        EXPECT_EQ(pWrapper->scale(), 2.0) << Case.name;
    }
    EXPECT_FALSE(TSingleSprite(QImage(1, 1, QImage::Format_ARGB32), 1.0).isExemptFromTextureBudget)
        << "false when made";
}

TEST_F(SpriteResolver, MasksColourTheBaseAndLayersComposeOnlyWhenAllSheetsAreThere)
{
    // One sheet holds two sprites: the white base at x 0 to 31 and its mask at x 32 to 63. A white
    // base shows the mask colour unchanged, since multiplying by white keeps it.
    QImage Sheet(64, 32, QImage::Format_ARGB32);
    Sheet.fill(0xFFFFFFFFu);
    // The mask sprite: yellow (head) left, half-transparent yellow right.
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 32; X < 64; ++X) {
            // Seen from the mask sprite, columns 0 to 15 are opaque and 16 to 31 half-transparent,
            // so the checks at x 0 and x 20 below hit one part each.
            Sheet.setPixel(X, Y, X < 48 ? 0xFFFFFF00u : 0x80FFFF00u);
        }
    }
    cacheSheet("outfit.png", Sheet);
    // Yellow picks the first colour. The other three are pure colours far from it, so a wrong pick
    // would show at once.
    const std::array<QColor, 4> Colors { QColor(200, 100, 50), Qt::red, Qt::green, Qt::blue };
    const auto pMasked
        = std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(placement(1, "outfit.png", QRect(0, 0, 32, 32)),
            placement(2, "outfit.png", QRect(32, 0, 32, 32)), Colors, 0, QRect());
    const auto pSprite = m_Resolver.resolve(*pMasked);
    ASSERT_TRUE(pSprite);
    EXPECT_EQ(pSprite->image().pixel(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(pSprite->image().pixel(20, 0), 0xFFFFFFFFu) << "a half-transparent mask pixel multiplies by white";

    TLayeredAppearanceInstanceSpriteInfo Layered({ pMasked,
                                                     std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(
                                                         placement(3, "addon.png", QRect(0, 0, 32, 32)), QRect()) },
        QRect());
    // One absent layer makes the whole result null instead of a picture without it, so a
    // half-dressed figure is not drawn.
    EXPECT_FALSE(m_Resolver.resolve(Layered)) << "the add-on's sheet is not loaded";
    QImage Addon(32, 32, QImage::Format_ARGB32);
    Addon.fill(Qt::transparent);
    // A single blue pixel on a transparent layer: (5, 5) must show the add-on on top, while (0, 0)
    // must let the coloured base through.
    Addon.setPixel(5, 5, 0xFF0000FFu);
    cacheSheet("addon.png", Addon);
    // The same identifier is asked again, so the earlier null must not have been remembered.
    const auto pComposed = m_Resolver.resolve(Layered);
    ASSERT_TRUE(pComposed);
    EXPECT_EQ(pComposed->image().pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(pComposed->image().pixel(0, 0), qRgb(200, 100, 50));
}

// A minimap tile source that answers as the test says: with a picture, loading, or missing.
class TAnsweringTileSource : public IMinimapTileImageSource
{
public:
    // The mark and the picture are independent. No picture with missing false is the state of a
    // tile that is still loading.
    std::optional<QImage> minimapTileImage(const zarno::worldmap::TWorldMapCoordinate&, qint32) override
    {
        return picture;
    }
    bool isMinimapTileMissing(const zarno::worldmap::TWorldMapCoordinate&) const override { return missing; }

    std::optional<QImage> picture;
    bool missing = false;
};

TEST(SpriteResolverMinimapTiles, ALoadingTileIsNotResolvedYetAndAMissingOneIsBlack)
{
    auto pSource = std::make_shared<TAnsweringTileSource>();
    TSpriteResolver Resolver(nullptr, pSource);
    // The scale 0.03125 is 1/32, which a float holds exactly, and it must come back on the
    // resolved sprite.
    const TMinimapTileSpritesheetIdentifier Colors(zarno::worldmap::TWorldMapCoordinate(256, 256, 7), 0, 0.03125F);
    EXPECT_EQ(Resolver.resolve(Colors), nullptr) << "asked again while the tile loads";

    pSource->missing = true;
    const auto pMissing = Resolver.resolve(Colors);
    ASSERT_TRUE(pMissing);
    EXPECT_FALSE(pMissing->isPlaceholder) << "its texture is kept, so the tile is not asked for again";
    EXPECT_FLOAT_EQ(pMissing->scale(), 0.03125F);
    const QImage Black = pMissing->image();
    EXPECT_EQ(Black.size(), QSize(256, 256));
    EXPECT_EQ(Black.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Black.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Black.pixel(255, 255), qRgb(0, 0, 0));

    QImage Tile(256, 256, QImage::Format_ARGB32_Premultiplied);
    Tile.fill(Qt::green);
    // The missing mark is still set here, so this is the case where both answers are present.
    pSource->picture = Tile;
    const auto pTile = Resolver.resolve(Colors);
    ASSERT_TRUE(pTile);
    EXPECT_EQ(pTile->image().pixelColor(9, 9), QColor(Qt::green)) << "a picture goes before the mark";
}

TEST(SpriteResolverMinimapTiles, WithoutAnythingToLoadFromATileIsBlackUntilTheStorageHoldsIt)
{
    auto pStorage = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    // The manager has a storage but nothing to load from, so a tile without fields counts as
    // missing at once and gives a black sprite, not null.
    TSpriteResolver Resolver(nullptr, std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, pStorage));
    const TMinimapTileSpritesheetIdentifier Colors(zarno::worldmap::TWorldMapCoordinate(256, 256, 7), 0, 0.03125F);
    const auto pMissing = Resolver.resolve(Colors);
    ASSERT_TRUE(pMissing);
    EXPECT_EQ(pMissing->image().size(), QSize(256, 256));
    EXPECT_EQ(pMissing->image().pixel(128, 128), qRgb(0, 0, 0));

    // The tile at (256, 256) spans 256 pixels each way, so the field (300, 270) on the same floor
    // falls into it. The black answer given before must not stand in the way of the new content.
    pStorage->setFieldData(zarno::worldmap::TWorldMapCoordinate(300, 270, 7), QColor(255, 0, 0), 100, false, false);
    const auto pSprite = Resolver.resolve(Colors);
    ASSERT_TRUE(pSprite);
    EXPECT_FALSE(pSprite->isPlaceholder);
    EXPECT_EQ(pSprite->image().size(), QSize(256, 256));
    // The position inside the tile is the field minus the tile's corner: 300 - 256 = 44 and 270 -
    // 256 = 14.
    EXPECT_EQ(pSprite->image().pixelColor(44, 14), QColor(255, 0, 0));
}

// The client's manager holds the shared resource images under their identifiers and nothing else, and a Quick item
// finds it under the shared name, but not another object there.
TEST(ResourceSprites, TheSharedImagesUnderTheSharedName)
{
    const TResourceSpritesManager Manager;
    for (const auto& [Resource, Path] : zarno::shared::RESOURCE_SPRITE_IMAGES) {
        EXPECT_EQ(Manager.entry(Resource).path.toStdString(), Path.toStdString()) << Resource;
    }
    for (const qint32 Outside : { 1, 10 }) {
        EXPECT_THROW(Manager.entry(Outside), std::out_of_range) << Outside;
    }

    // Published and Other are declared before the engine, so they are destroyed after it and the
    // context does not hold a dangling pointer while it is alive.
    TResourceSpritesManager Published;
    QObject Other;
    QQmlEngine Engine;
    QQmlContext& Root = *Engine.rootContext();
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Root), nullptr);
    Root.setContextProperty(zarno::shared::RESOURCE_SPRITES_MANAGER_CONTEXT_NAME, &Published);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Root), &Published);
    // The name is now taken by a plain QObject. The lookup checks the type of what it finds and
    // returns null rather than a wrongly cast pointer.
    Root.setContextProperty(zarno::shared::RESOURCE_SPRITES_MANAGER_CONTEXT_NAME, &Other);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(&Root), nullptr);
    EXPECT_EQ(TResourceSpritesManager::fromQmlContext(nullptr), nullptr);
}

TEST(ResourceSprites, FramesAreCentredOnTheirPoint)
{
    QTemporaryDir Directory;
    // Frames are as wide as the image is high: 100 x 20 holds five frames of 20, and 33 x 11 below
    // holds three of 11.
    QImage Markers(100, 20, QImage::Format_ARGB32);
    Markers.fill(Qt::red);
    ASSERT_TRUE(Markers.save(Directory.filePath("markers.png")));
    QImage Odd(33, 11, QImage::Format_ARGB32);
    Odd.fill(Qt::blue);
    ASSERT_TRUE(Odd.save(Directory.filePath("odd.png")));
    const TResourceSpritesManager Manager(
        { { 2, Directory.filePath("markers.png") }, { 3, Directory.filePath("odd.png") } });
    // The frame reaches 10 pixels to each side, so the left edge is 50.5 - 10 = 40.5, brought down
    // to 40.
    EXPECT_EQ(Manager.rectForResource(2, QPointF(50.5, 10)), QRect(40, 0, 20, 20));
    EXPECT_EQ(Manager.rectForResource(3, QPointF(5, 5)).right(), 10);
    EXPECT_EQ(Manager.rectForResource(3, QPointF(5, 5)).left(), 0);
    EXPECT_THROW(Manager.rectForResource(10, QPointF()), std::out_of_range);

    TSpriteResolver Resolver(nullptr, nullptr);
    // The rectangle covers x 90 to 109 of an image that ends at 99. Columns 0 to 9 of the sprite
    // are red, and column 15 would be x 105, where there is nothing to copy.
    const auto pSprite
        = Resolver.resolve(TImageResourceSpriteIdentifier(Directory.filePath("markers.png"), QRect(90, 0, 20, 20)));
    ASSERT_TRUE(pSprite);
    EXPECT_EQ(pSprite->image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(pSprite->image().pixelColor(15, 0).alpha(), 0) << "past the image's right edge";
}

} // namespace
