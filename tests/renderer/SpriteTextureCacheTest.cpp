#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "support/scene/TNumberSprite.h"
#include "support/scene/TSizedTexture.h"

#include <gtest/gtest.h>

namespace {

using zarno::renderer::TSpriteTexture;
using zarno::renderer::TSpriteTextureCache;

using TCacheTestTexture = testsupport::TSizedTexture;

// Keys of their own kind.
testsupport::TNumberSprite TCacheKey(int Number)
{
    return testsupport::TNumberSprite(Number, 3);
}

std::shared_ptr<TSpriteTexture> textureOfSide(int Side)
{
    return std::make_shared<TSpriteTexture>(std::make_shared<TCacheTestTexture>(QSize(Side, Side)), QPoint(), 1.0);
}

TEST(SpriteTextureCache, PixelsAreCountedInThirtyTwoBits)
{
    // Sixteen bits would wrap 256 x 256 to nothing, and the budget would bound nothing.
    EXPECT_EQ(TSpriteTextureCache::pixelCount(*textureOfSide(256)), 65536U);
    EXPECT_EQ(TSpriteTextureCache::pixelCount(*textureOfSide(4096)), 16777216U);

    TSpriteTextureCache Cache;
    Cache.insertStrong(TCacheKey(1), textureOfSide(256));
    Cache.insertStrong(TCacheKey(2), textureOfSide(32));
    EXPECT_EQ(Cache.usedPixels, 65536U + 1024U);
}

TEST(SpriteTextureCache, TrimFreesTheLeastRecentlyUsedUnsharedTexturesOncePerFrame)
{
    TSpriteTextureCache Cache;
    Cache.insertStrong(TCacheKey(1), textureOfSide(32)); // frame 0
    Cache.beginFrame();
    Cache.insertStrong(TCacheKey(2), textureOfSide(32)); // frame 1
    Cache.beginFrame();
    Cache.insertStrong(TCacheKey(3), textureOfSide(32)); // frame 2
    const std::shared_ptr<TSpriteTexture> pShown = Cache.findStrong(TCacheKey(1));
    Cache.beginFrame();
    Cache.findStrong(TCacheKey(3)); // frame 3

    // 40 % of 3 x 1024 pixels: two textures go; the oldest, 1, is still shown by a node and stays.
    Cache.trim(0.4);
    EXPECT_TRUE(Cache.findStrong(TCacheKey(1)));
    EXPECT_FALSE(Cache.findStrong(TCacheKey(2)));
    EXPECT_FALSE(Cache.findStrong(TCacheKey(3)));
    EXPECT_EQ(Cache.usedPixels, 1024U);
    EXPECT_TRUE(Cache.trimmedThisFrame);

    Cache.insertStrong(TCacheKey(4), textureOfSide(32));
    Cache.trim(1.0);
    EXPECT_TRUE(Cache.findStrong(TCacheKey(4))) << "one trim per frame";
    Cache.beginFrame();
    EXPECT_FALSE(Cache.trimmedThisFrame);
}

TEST(SpriteTextureCache, RemovingMarksTheTextureTemporaryAndFreesItsPixels)
{
    TSpriteTextureCache Cache;
    const auto pStrong = textureOfSide(32);
    const auto pWeak = textureOfSide(16);
    Cache.insertStrong(TCacheKey(1), pStrong);
    Cache.insertWeak(TCacheKey(2), pWeak);
    EXPECT_EQ(Cache.findWeak(TCacheKey(2)), pWeak);

    Cache.remove(TCacheKey(1));
    Cache.remove(TCacheKey(2));
    Cache.remove(TCacheKey(3));
    EXPECT_TRUE(pStrong->temporary);
    EXPECT_TRUE(pWeak->temporary);
    EXPECT_FALSE(Cache.findStrong(TCacheKey(1)));
    EXPECT_FALSE(Cache.findWeak(TCacheKey(2)));
    EXPECT_EQ(Cache.usedPixels, 0U);
}

TEST(SpriteTextureCache, WeakEntriesOfTexturesNoNodeShowsAnyMoreAreSweptAway)
{
    TSpriteTextureCache Cache;
    const auto pShown = textureOfSide(8);
    Cache.insertWeak(TCacheKey(0), pShown);
    // A long session: many textures shown for a while and let go again.
    for (int Number = 1; Number <= 1000; ++Number) {
        Cache.insertWeak(TCacheKey(Number), textureOfSide(8));
    }
    EXPECT_LE(Cache.weak.size(), 2 * TSpriteTextureCache::MinimumWeakSweepSize);
    EXPECT_EQ(Cache.findWeak(TCacheKey(0)), pShown);

    // Removing the entry of a texture that is gone drops the entry too.
    Cache.remove(TCacheKey(1000));
    EXPECT_EQ(Cache.weak.count(TSpriteTextureCache::TKey(TCacheKey(1000))), 0U);
}

} // namespace
