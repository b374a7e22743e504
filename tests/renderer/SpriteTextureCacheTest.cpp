#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "sprites/ISpriteIdentifier.h"

#include <QSGTexture>

#include <gtest/gtest.h>

namespace {

using zarno::renderer::TSpriteTexture;
using zarno::renderer::TSpriteTextureCache;

class TCacheTestTexture : public QSGTexture
{
public:
    explicit TCacheTestTexture(const QSize& Size)
        : m_Size(Size)
    {
    }
    int textureId() const override { return 0; }
    QSize textureSize() const override { return m_Size; }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }

private:
    QSize m_Size;
};

class TCacheKey : public zarno::sprites::ISpriteIdentifier
{
public:
    explicit TCacheKey(int Number)
        : number(Number)
    {
    }
    qint32 kind() const override { return 3; }
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TCacheKey>(number); }
    bool equals(const ISpriteIdentifier& Other) const override
    {
        return static_cast<const TCacheKey&>(Other).number == number;
    }
    quint32 hash() const override { return static_cast<quint32>(number); }

    int number;
};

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

} // namespace
