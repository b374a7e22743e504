/*
 * Checks how sprite textures are made, cached, trimmed and dropped, by asking the harness's
 * texture provider directly instead of looking at drawn pixels. Most tests put a resolver with a
 * prepared picture behind the provider and change its flags between requests. They then look at
 * the returned texture and at the cache's pixel counts. The last test uses the real resolver, tile
 * manager and storage, and relays the manager's actions to the provider. A first frame is grabbed
 * before textures are requested, since creating them needs a running scene graph.
 */
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "gameactions/actions/client/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "gameactions/actions/features/TGameActionLoadDefaultMinimapTilesFromResources.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/TMinimapTileStorage.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "shared/io/ZarnoResourceHelpers.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSingleSprite.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"

#include <QCoreApplication>
#include <QSGTexture>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::TSceneWindowHarness;
using testsupport::TSolidSpriteFixture;
using zarno::renderer::TSpriteTexture;

// Answers every resource identifier with a prepared picture and counts the questions.
class TPreparedPictures : public zarno::sprites::TSpriteResolver
{
public:
    // The base class gets a tile manager without any sources behind it; resolve() below answers
    // without using it.
    TPreparedPictures()
        : TSpriteResolver(nullptr, std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, nullptr))
    {
    }

    // The identifier is ignored and a new sprite is built from the current fields, so a test
    // changes the next answer by setting a field. Textures that the cache already holds are not
    // affected, which is why tests use a new name after a change.
    TSpritePointer resolve(const zarno::sprites::ISpriteIdentifier&) const override
    {
        ++questions;
        auto pSprite = std::make_shared<zarno::sprites::TSingleSprite>(picture, 1.0);
        pSprite->useAtlas = useAtlas;
        pSprite->trimTransparentBorder = trim;
        pSprite->isPlaceholder = placeholder;
        pSprite->isExemptFromTextureBudget = exempt;
        return pSprite;
    }

    QImage picture;
    bool useAtlas = true;
    bool trim = false;
    bool placeholder = false;
    bool exempt = false;
    // Mutable because resolve() is const. The count tells a cached answer from one for which the
    // resolver was asked again.
    mutable int questions = 0;
};

// Equal names give equal identifiers and thereby the same cache entry. The rectangle is the same
// for larger pictures too, since the prepared resolver does not look at it.
zarno::sprites::TImageResourceSpriteIdentifier resource(const char* Name)
{
    return zarno::sprites::TImageResourceSpriteIdentifier(QString::fromLatin1(Name), QRect(0, 0, 32, 32));
}

QImage solidPicture(int Width, int Height)
{
    QImage Picture(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Qt::darkCyan);
    return Picture;
}

TEST(SpriteTextureProvider, EqualIdentifiersShareOneTextureUntilTheCacheDropsIt)
{
    TSolidSpriteFixture Sprites;
    TSceneWindowHarness Harness(Sprites.resolver(), true);
    Harness.grabFrame();
    zarno::renderer::TSpriteTextureProvider& Provider = *Harness.textureProvider();

    const auto pFirst = Provider.texture(*Sprites.sprite(TSolidSpriteFixture::Ground));
    ASSERT_TRUE(pFirst);
    // Compares pointers: the second request must return the very same texture, not just an equal
    // one.
    EXPECT_EQ(Provider.texture(*Sprites.sprite(TSolidSpriteFixture::Ground)), pFirst);
    EXPECT_NE(Provider.texture(*Sprites.sprite(TSolidSpriteFixture::Object)), pFirst);
    EXPECT_EQ(pFirst->drawRect(), QRect(0, 0, 32, 32));
    EXPECT_FALSE(pFirst->temporary);

    // The action gets its own clone of the identifier, so the drop has to match by value and not
    // by address.
    Provider.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(
        Sprites.sprite(TSolidSpriteFixture::Ground)->clone()));
    // The test still holds pFirst, so the texture lives on after leaving the cache. The flag is
    // how its holders learn that it is out of date.
    EXPECT_TRUE(pFirst->temporary) << "nodes showing it fetch a new one";
    const auto pSecond = Provider.texture(*Sprites.sprite(TSolidSpriteFixture::Ground));
    ASSERT_TRUE(pSecond);
    EXPECT_NE(pSecond, pFirst);

    // Neither a missing action nor an action without an identifier may crash or empty the cache;
    // pSecond must still be found afterwards.
    Provider.handleGameAction(nullptr);
    Provider.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveSpriteIdentifierFromCache>(nullptr));
    EXPECT_EQ(Provider.texture(*Sprites.sprite(TSolidSpriteFixture::Ground)), pSecond) << "nothing else is dropped";
}

TEST(SpriteTextureProvider, PlaceholdersAreNeverCached)
{
    auto pPictures = std::make_shared<TPreparedPictures>();
    pPictures->picture = solidPicture(32, 32);
    pPictures->placeholder = true;
    TSceneWindowHarness Harness(pPictures, true);
    Harness.grabFrame();

    const auto pTexture = Harness.textureProvider()->texture(resource("wait.png"));
    ASSERT_TRUE(pTexture);
    EXPECT_TRUE(pTexture->temporary);
    Harness.textureProvider()->texture(resource("wait.png"));
    EXPECT_EQ(pPictures->questions, 2) << "the next request asks the image source again";
    // A placeholder kept in the cache would hide the real picture once that arrives, so it must
    // not take up any budget either.
    EXPECT_EQ(Harness.textureProvider()->cache()->usedPixels, 0U);
}

TEST(SpriteTextureProvider, TrimmedPicturesKeepTheirPlaceThroughTheOffset)
{
    auto pPictures = std::make_shared<TPreparedPictures>();
    // A QImage created from a size has undefined pixels, so it is cleared before the red block is
    // painted.
    pPictures->picture = QImage(32, 32, QImage::Format_ARGB32_Premultiplied);
    pPictures->picture.fill(Qt::transparent);
    // The visible block covers x 5 to 14 and y 7 to 12 of the 32 x 32 picture.
    for (int Y = 7; Y <= 12; ++Y) {
        for (int X = 5; X <= 14; ++X)
            pPictures->picture.setPixelColor(X, Y, Qt::red);
    }
    pPictures->trim = true;
    TSceneWindowHarness Harness(pPictures, true);
    Harness.grabFrame();

    const auto pTexture = Harness.textureProvider()->texture(resource("trimmed.png"));
    ASSERT_TRUE(pTexture);
    EXPECT_EQ(pTexture->offset(), QPoint(5, 7));
    // Width is 32 - 5 = 27, as the right side is not trimmed; height is 12 - 7 + 1 = 6. The offset
    // puts the smaller picture back where it was in the full sprite.
    EXPECT_EQ(pTexture->drawRect(), QRect(5, 7, 27, 6)) << "left, top and bottom move in; the right edge stays";

    // Nothing visible: the picture is kept whole, so the sprite does not ask for frames forever.
    pPictures->picture.fill(Qt::transparent);
    // Requested under a new name, because the old one would return the cached trimmed texture.
    const auto pEmpty = Harness.textureProvider()->texture(resource("empty.png"));
    ASSERT_TRUE(pEmpty);
    EXPECT_EQ(pEmpty->drawRect(), QRect(0, 0, 32, 32));
}

TEST(SpriteTextureProvider, StandAloneTexturesAreHeldWeaklyAndPinTheBudget)
{
    auto pPictures = std::make_shared<TPreparedPictures>();
    // Small enough for the window's texture atlas.
    pPictures->picture = solidPicture(128, 128);
    TSceneWindowHarness Harness(pPictures, true);
    Harness.grabFrame();
    zarno::renderer::TSpriteTextureProvider& Provider = *Harness.textureProvider();
    const auto& pCache = Provider.cache();

    const auto pAtlas = Provider.texture(resource("atlas.png"));
    ASSERT_TRUE(pAtlas);
    // Asserted and not just expected, since the budget figures below hold only for an atlas
    // texture.
    ASSERT_TRUE(pAtlas->texture()->isAtlasTexture());
    // 128 * 128 = 16384 pixels.
    EXPECT_EQ(pCache->usedPixels, 16384U);
    EXPECT_EQ(pCache->pixelBudget, 16384U) << "atlas textures raise the budget";

    pPictures->useAtlas = false;
    auto pOwn = Provider.texture(resource("own.png"));
    ASSERT_TRUE(pOwn);
    EXPECT_FALSE(pOwn->texture()->isAtlasTexture());
    // A texture outside the atlas goes to the weak list: the cache can find it but does not keep
    // it alive.
    EXPECT_EQ(pCache->weak.size(), 1U);
    // The stand-alone texture stops the budget from growing with use and holds it at what is in
    // use now.
    EXPECT_EQ(pCache->pixelBudget, pCache->usedPixels);
    EXPECT_TRUE(pCache->trimmedThisFrame);
    EXPECT_EQ(Provider.texture(resource("own.png")), pOwn) << "held weakly while a node shows it";
    // pOwn was the last owner, so the weak entry must now lead to nothing.
    pOwn.reset();
    EXPECT_FALSE(pCache->findWeak(resource("own.png")));
}

TEST(SpriteTextureProvider, TexturesExemptFromTheBudgetAreNeitherCountedNorTrimmed)
{
    auto pPictures = std::make_shared<TPreparedPictures>();
    pPictures->picture = solidPicture(128, 128);
    pPictures->exempt = true;
    TSceneWindowHarness Harness(pPictures, true);
    Harness.grabFrame();
    zarno::renderer::TSpriteTextureProvider& Provider = *Harness.textureProvider();
    const auto& pCache = Provider.cache();

    auto pExempt = Provider.texture(resource("exempt.png"));
    ASSERT_TRUE(pExempt);
    EXPECT_TRUE(pExempt->isExemptFromTextureBudget);
    // The exempt texture is just as large as the counted one below, yet adds nothing to the used
    // pixels.
    EXPECT_EQ(pCache->usedPixels, 0U);

    pPictures->exempt = false;
    auto pCounted = Provider.texture(resource("counted.png"));
    ASSERT_TRUE(pCounted);
    EXPECT_FALSE(pCounted->isExemptFromTextureBudget);
    EXPECT_EQ(pCache->usedPixels, 16384U);

    // Shown by no node, both could go; only the counted one goes to meet the budget.
    pExempt.reset();
    // While the test holds a texture it counts as in use, so both handles are released before
    // trimming. Both textures then remain in the cache's strong entries until trim() decides.
    pCounted.reset();
    pCache->beginFrame();
    pCache->trim(1.0);
    EXPECT_TRUE(pCache->findStrong(resource("exempt.png")));
    EXPECT_FALSE(pCache->findStrong(resource("counted.png")));
    // The counted texture's 16384 pixels are taken off again when it goes.
    EXPECT_EQ(pCache->usedPixels, 0U);
}

// A map tile with nothing to load from is drawn black, and that texture is kept. Once the storage holds the tile (the
// shipped defaults, loaded on the tutorial's arrival) the black texture goes and the next one is made of the tile.
TEST(SpriteTextureProvider, AMapTileDrawnBlackIsDrawnAnewOnceTheStorageHoldsIt)
{
    using zarno::minimap::TMinimapTile;
    // Both coordinates are multiples of 256 (125 * 256 and 124 * 256), so this is a tile's origin.
    const zarno::worldmap::TWorldMapCoordinate Tile(32000, 31744, 7);
    QTemporaryDir Defaults;
    TMinimapTile Shipped(Tile);
    // Field (32003, 31745) is 3 to the right of and 1 below the origin, hence pixel (3, 1) in the
    // checks below.
    Shipped.setColorIndex(zarno::worldmap::TWorldMapCoordinate(32003, 31745, 7), 30);
    // Colour and waypoint cost images are saved under the names given by the shared helpers, so
    // that loading from this directory can find them.
    ASSERT_TRUE(Shipped.getColorImage().save(Defaults.filePath(zarno::shared::getMinimapColorImageFileName(Tile))));
    ASSERT_TRUE(Shipped.getWaypointCostImage().save(
        Defaults.filePath(zarno::shared::getMinimapWaypointCostImageFileName(Tile))));

    // One storage serves the whole chain: the manager fills it, the resolver reads through the
    // manager, and the provider asks the resolver.
    auto pStorage = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    auto pTiles = std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, pStorage);
    auto pResolver = std::make_shared<zarno::sprites::TSpriteResolver>(nullptr, pTiles);
    TSceneWindowHarness Harness(pResolver, true);
    Harness.grabFrame();
    zarno::renderer::TSpriteTextureProvider& Provider = *Harness.textureProvider();
    // As the client's router hands them on: the tile manager first, then the textures.
    QObject::connect(pTiles.get(), &zarno::minimap::TMinimapTileManager::publishGameAction, pTiles.get(),
        [&](std::shared_ptr<zarno::input::IGameAction> pAction) {
            // The provider hears of changed tiles through this relay alone; without it the black
            // texture would stay cached. The manager comes first so that its state is up to date
            // when the provider drops a texture.
            pTiles->handleGameAction(pAction);
            Provider.handleGameAction(pAction);
        });

    const zarno::sprites::TMinimapTileSpritesheetIdentifier Colors(Tile, 0, 0.03125F);
    const auto pBlack = Provider.texture(Colors);
    ASSERT_TRUE(pBlack);
    // Asks the resolver itself, past the texture cache, to show that the picture behind the
    // texture is black.
    EXPECT_EQ(pResolver->resolve(Colors)->image().pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_EQ(Provider.texture(Colors), pBlack) << "kept: the tile is not asked for in every frame";

    pTiles->handleGameAction(
        std::make_shared<zarno::input::TGameActionLoadDefaultMinimapTilesFromResources>(Defaults.path()));
    // Lets events queued by the loading run before the result is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(pBlack->temporary) << "nodes showing the black tile fetch a new texture";
    const auto pShown = Provider.texture(Colors);
    ASSERT_TRUE(pShown);
    EXPECT_NE(pShown, pBlack);
    EXPECT_EQ(pResolver->resolve(Colors)->image().pixelColor(3, 1), Shipped.getColorImage().pixelColor(3, 1));
    // Guards the comparison above: if the marked field were black as well, that comparison would
    // pass without the tile having been loaded.
    EXPECT_NE(Shipped.getColorImage().pixelColor(3, 1), QColor(Qt::black));
}

} // namespace
