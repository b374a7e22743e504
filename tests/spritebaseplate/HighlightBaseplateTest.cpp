/*
 * Resolves baseplate kinds to sprites and checks that each one is a 32 pixel square cut from the
 * painted strip. The suite registers the compiled resource file before the first test and
 * unregisters it after the last, because the strip is read by its resource path. The resolvers get
 * null pointers for both collaborators, so the strip is all they have to cut from.
 */
#include "ClientStageDir.h"
#include "appearances/sprites/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "sprites/TSprite.h"

#include <QResource>

#include <gtest/gtest.h>

namespace {

using zarno::appearances::TWorldmapHighlightBaseplateSpriteInfo;

// The painted baseplate is 96 pixels wide: three frames of hue 0, 120 and 240.
class HighlightBaseplate : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc")));
    }
    static void TearDownTestSuite()
    {
        QResource::unregisterResource(QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc"));
    }

    // Converted to RGB because QColor's equality also compares the colour model, and pixelColor()
    // returns RGB.
    static QColor frameColour(int Frame) { return QColor::fromHsv(120 * Frame, 255, 255).toRgb(); }

    zarno::sprites::TSpriteResolver m_Resolver { nullptr, nullptr };
};

TEST_F(HighlightBaseplate, KindsPickTheirFrameAroundTheImageWidth)
{
    ASSERT_EQ(QImage(QStringLiteral(":/cursors/highlight-baseplate.png")).width(), 96);
    struct TCase
    {
        quint8 kind;
        int frame;
    };
    // The frame starts at kind * 32 modulo 96: kind 3 gives 96 and wraps to x 0, kind 5 gives 160
    // and wraps to x 64.
    for (const TCase Case : { TCase { 0, 0 }, TCase { 1, 1 }, TCase { 2, 2 }, TCase { 3, 0 }, TCase { 5, 2 } }) {
        SCOPED_TRACE(Case.kind);
        const auto pSprite = m_Resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(Case.kind));
        ASSERT_TRUE(pSprite);
        EXPECT_EQ(pSprite->image().size(), QSize(32, 32));
        EXPECT_EQ(pSprite->image().pixelColor(0, 0), frameColour(Case.frame));
        EXPECT_EQ(pSprite->image().pixelColor(31, 31), frameColour(Case.frame));
    }
}

TEST_F(HighlightBaseplate, AFramePositionIsCutOnceForTheWholeRun)
{
    const auto pFirst = m_Resolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(2));
    const zarno::sprites::TSpriteResolver OtherResolver(nullptr, nullptr);
    const auto pSecond = OtherResolver.resolve(TWorldmapHighlightBaseplateSpriteInfo(5));
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst, pSecond) << "kinds 2 and 5 share the frame at x 64, also across resolvers";
}

} // namespace
