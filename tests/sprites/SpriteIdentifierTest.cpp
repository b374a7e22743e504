/*
 * Compares sprite identifiers of several classes through one helper that also demands equal hashes
 * for equal keys, as a hash table keyed by them needs. Plain identifiers are checked by the fields
 * that do or do not enter the key, wrappers and layer lists by their nested parts. Placements
 * carry just a sprite id here, since that is what the comparisons vary. The last test pins the
 * hash mixing itself to a value calculated step by step.
 */
#include "appearances/sprites/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "sprites/SpriteIdentifierHash.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::sprites;
using zarno::appearances::TSpritesheetAppearanceInstanceSpriteInfo;
using zarno::worldmap::TWorldMapCoordinate;

// The hash check runs one way only: equal keys must hash alike, but different keys may collide, so
// a mismatch says nothing about the hashes.
bool sameKey(const ISpriteIdentifier& A, const ISpriteIdentifier& B)
{
    const bool Same = isSameSpriteKey(A, B);
    if (Same) {
        EXPECT_EQ(identifierKeyHash(A), identifierKeyHash(B)) << "equal keys hash alike";
    }
    return Same;
}

std::shared_ptr<TSpriteFromSpritesheetInfo> placement(quint32 SpriteID)
{
    auto pSprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    pSprite->spriteID = SpriteID;
    return pSprite;
}

TEST(SpriteIdentifiers, KeysCompareWhatDecidesThePicture)
{
    const TMinimapTileSpritesheetIdentifier Colours(TWorldMapCoordinate(256, 512, 7), 0, 1.0f);
    const TMinimapTileSpritesheetIdentifier Costs(TWorldMapCoordinate(256, 512, 7), 1, 1.0f);
    EXPECT_FALSE(sameKey(Colours, Costs)) << "tile kinds are part of the key";
    // 0.0 and -0.0 compare equal although their bits differ, so a hash taken from the raw bits
    // would break the rule that sameKey() checks.
    EXPECT_TRUE(sameKey(TMinimapTileSpritesheetIdentifier(TWorldMapCoordinate(1, 2, 7), 0, 0.0f),
        TMinimapTileSpritesheetIdentifier(TWorldMapCoordinate(1, 2, 7), 0, -0.0f)));

    EXPECT_TRUE(sameKey(TAssetSpritesheetIdentifier("map-1.png", 1.0f), TAssetSpritesheetIdentifier("map-1.png", 2.0f)))
        << "asset scales are not";

    EXPECT_FALSE(sameKey(TImageResourceSpriteIdentifier(":/markers.png", QRect(0, 0, 20, 20)),
        TImageResourceSpriteIdentifier(":/markers.png", QRect(1, 0, 20, 20))));

    EXPECT_TRUE(sameKey(TSpritesheetAppearanceInstanceSpriteInfo(placement(7), QRect(0, 0, 32, 32)),
        TSpritesheetAppearanceInstanceSpriteInfo(placement(7), QRect(8, 8, 16, 16))))
        << "the source rectangle is not part of the key";
    EXPECT_FALSE(sameKey(TSpritesheetAppearanceInstanceSpriteInfo(placement(7), QRect()),
        TSpritesheetAppearanceInstanceSpriteInfo(placement(8), QRect())));
}

TEST(SpriteIdentifiers, WrappersAndLayersCompareTheirParts)
{
    const auto wrap = [](std::unique_ptr<ISpriteIdentifier> pInner, qint32 Mode, QColor Color) {
        return TEffectWrapperSpritesheetIdentifier(std::move(pInner), Mode, Color);
    };
    const auto asset = [](const char* Name) { return std::make_unique<TAssetSpritesheetIdentifier>(Name, 1.0f); };
    EXPECT_TRUE(sameKey(wrap(asset("a.png"), 0, Qt::red), wrap(asset("a.png"), 0, Qt::red)));
    EXPECT_FALSE(sameKey(wrap(asset("a.png"), 0, Qt::red), wrap(asset("a.png"), 1, Qt::red)));
    // Both inner identifiers carry the name a.png, so only their class tells them apart.
    EXPECT_FALSE(sameKey(wrap(asset("a.png"), 0, Qt::red),
        wrap(std::make_unique<TImageResourceSpriteIdentifier>("a.png", QRect()), 0, Qt::red)))
        << "wrapped identifiers of other classes";
    // The wrapper being cloned is a temporary that is gone after this statement, so the clone must
    // own a copy of the inner identifier rather than point at the old one.
    const auto pClone = wrap(asset("a.png"), 0, Qt::red).clone();
    EXPECT_TRUE(sameKey(*pClone, wrap(asset("a.png"), 0, Qt::red)));

    using zarno::appearances::TMaskedAppearanceInstanceSpriteInfo;
    const std::array<QColor, 4> Colors{Qt::red, Qt::green, Qt::blue, Qt::white};
    std::array<QColor, 4> OtherColors = Colors;
    // Qt::blue is (0, 0, 255), so the arrays differ by one step in one channel of the third
    // colour.
    OtherColors[2] = QColor(0, 0, 254);
    EXPECT_FALSE(sameKey(TMaskedAppearanceInstanceSpriteInfo(placement(1), placement(2), Colors, 5, QRect()),
        TMaskedAppearanceInstanceSpriteInfo(placement(1), placement(2), OtherColors, 5, QRect())));

    using zarno::appearances::TLayeredAppearanceInstanceSpriteInfo;
    const auto layers = [](quint32 Top) {
        return TLayeredAppearanceInstanceSpriteInfo(
            {std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(placement(1), QRect()),
                std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(placement(Top), QRect())},
            QRect());
    };
    EXPECT_TRUE(sameKey(layers(2), layers(2)));
    EXPECT_FALSE(sameKey(layers(2), layers(3)));
}

TEST(SpriteIdentifiers, HashesCombineLikeBoost)
{
    // combine(0, 1): mix(0x9e3779ba), worked by hand.
    quint32 X = 0x9e3779bau;
    // The start value is 0x9e3779b9 plus seed 0 plus value 1. The products wrap modulo 2^32, which
    // is why X is an unsigned 32 bit type.
    X ^= X >> 16;
    X *= 0x21f0aaadu;
    X ^= X >> 15;
    X *= 0x735a2d97u;
    X ^= X >> 15;
    EXPECT_EQ(hashCombine(0, 1), X);
    // A single sprite's hash is its sprite id, without any mixing.
    EXPECT_EQ(TSpritesheetAppearanceInstanceSpriteInfo(placement(42), QRect()).hash(), 42u);
}

} // namespace
