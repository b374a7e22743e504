/*
 * Builds small trees of sprite commands by hand, hands them to a QML item and compares single
 * pixels of the grabbed window with the fixture's solid colours. A test makes a harness, loads the
 * QML document through load(), moves a tree into the item with setTree() and then grabs a frame.
 * Two tests go on to read the item's paint count, to tell a tree that keeps repainting from one
 * that comes to rest. The harness's second argument decides whether the sprite texture provider is
 * there from the start.
 */
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "config/QtRenderer.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "qmlcomponents/services/HighlightPulse.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "support/scene/TDrawCommandsTestItem.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using testsupport::TDrawCommandsTestItem;
using testsupport::TSceneWindowHarness;
using testsupport::TSolidSpriteFixture;
using zarno::renderer::ESpriteHighlight;

// The import has to match the name and version registered in SetUpTestSuite(), and load() finds
// the item by its objectName. The root starts at the window's corner and the item fills it, so
// item coordinates can be read as frame pixels.
const QByteArray DrawCommandsDocument = R"(
import QtQuick 2.15
import ZarnoSceneTest 1.0
Item {
    width: 256; height: 256
    DrawCommands { objectName: "drawn"; anchors.fill: parent }
}
)";

// Only labels a failure message with the renderer in use; the expectations here are the same for
// both.
bool isSoftwareProgram()
{
    return zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

class GrabbedFrames : public ::testing::Test
{
protected:
    // The QML engine must know the type before load() parses the document, so it is registered
    // once ahead of the first test.
    static void SetUpTestSuite() { qmlRegisterType<TDrawCommandsTestItem>("ZarnoSceneTest", 1, 0, "DrawCommands"); }

    // A sprite command of a role with its top-left corner at At, as the world-map item makes them from records.
    std::unique_ptr<zarno::renderer::IScenegraphDrawCommand> spriteAt(
        TSolidSpriteFixture::ERole Role, const QPoint& At, ESpriteHighlight Highlight = ESpriteHighlight::None) const
    {
        // The sprite info comes from m_Sprites, a fixture member, which outlives the harness and
        // item that a test keeps as locals.
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact Record;
        Record.spriteInfo = m_Sprites.sprite(Role);
        Record.pixelX = At.x();
        Record.pixelY = At.y();
        auto pCommand = std::make_unique<zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(Record);
        pCommand->setHighlight(Highlight);
        return pCommand;
    }

    // The pointer belongs to the loaded scene and is valid no longer than the harness. Callers
    // check it for null before use, since a document that fails to load has no such item.
    TDrawCommandsTestItem* load(TSceneWindowHarness& Harness) const
    {
        Harness.load(DrawCommandsDocument);
        return Harness.find<TDrawCommandsTestItem>(QStringLiteral("drawn"));
    }

    TSolidSpriteFixture m_Sprites;
};

TEST_F(GrabbedFrames, SpritesLandOnTheirPixels)
{
    TSceneWindowHarness Harness(m_Sprites.resolver(), true);
    TDrawCommandsTestItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    // Children are drawn in the order they are added, which the overlap of Ground and Top below
    // relies on.
    auto pRoot = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Ground, QPoint(0, 0)));
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Object, QPoint(32, 0)));
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Large, QPoint(64, 0)));
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Creature, QPoint(0, 64)));
    // Drawn later, so it covers the ground's lower right quarter.
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Top, QPoint(16, 16)));
    // The item takes over the tree, so pRoot is empty from here on.
    pItem->setTree(std::move(pRoot));

    const QImage Frame = Harness.grabFrame();
    ASSERT_FALSE(Frame.isNull());
    struct TRow
    {
        QPoint pixel;
        QColor expected;
    };
    // The points sit on edges where an error of one pixel would show. Large starts at x 64 and is
    // 64 wide, so (127,63) is its last pixel and x 128 is background again. Top starts at (16,16)
    // and is 32 wide, so it ends at 16 + 32 - 1 = 47, on pixels that Ground does not reach.
    const TRow Rows[] = {
        { QPoint(4, 4), TSolidSpriteFixture::color(TSolidSpriteFixture::Ground) },
        { QPoint(60, 4), TSolidSpriteFixture::color(TSolidSpriteFixture::Object) },
        { QPoint(64, 0), TSolidSpriteFixture::color(TSolidSpriteFixture::Large) },
        { QPoint(127, 63), TSolidSpriteFixture::color(TSolidSpriteFixture::Large) },
        { QPoint(128, 10), QColor(Qt::black) },
        { QPoint(10, 90), TSolidSpriteFixture::color(TSolidSpriteFixture::Creature) },
        { QPoint(20, 20), TSolidSpriteFixture::color(TSolidSpriteFixture::Top) },
        { QPoint(47, 47), TSolidSpriteFixture::color(TSolidSpriteFixture::Top) },
        { QPoint(200, 200), QColor(Qt::black) },
    };
    for (const TRow& Row : Rows)
        EXPECT_EQ(Frame.pixelColor(Row.pixel), Row.expected) << Row.pixel.x() << "," << Row.pixel.y();
}

TEST_F(GrabbedFrames, AHighlightedSpriteDiffersFromItsPlainColour)
{
    // Set before the frame is drawn, so the highlight is compared at a known pulse value.
    zarno::qmlcomponents::setHighlightPulse(0.6F);
    TSceneWindowHarness Harness(m_Sprites.resolver(), true);
    TDrawCommandsTestItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    auto pRoot = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Object, QPoint(0, 0), ESpriteHighlight::AttackTarget));
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Object, QPoint(64, 0)));
    pItem->setTree(std::move(pRoot));

    const QImage Frame = Harness.grabFrame();
    // The plain sprite covers x 64 to 95 and the highlighted one x 0 to 31, so both samples are
    // taken from the sprites' middles.
    const QColor Plain = Frame.pixelColor(80, 16);
    const QColor Highlighted = Frame.pixelColor(16, 16);
    EXPECT_EQ(Plain, TSolidSpriteFixture::color(TSolidSpriteFixture::Object));
    EXPECT_NE(Highlighted, Plain);
    EXPECT_GT(Highlighted.red(), Plain.red()) << "the attack target's red";
    EXPECT_EQ(Highlighted.alpha(), 255);

    // Counted after the grab, so the first paint is not mistaken for a repeated one. Nothing calls
    // update() from here on: further paints must come from the highlight itself.
    const int PaintsBefore = pItem->paintCount();
    Harness.renderUntilIdle(3);
    EXPECT_GT(pItem->paintCount(), PaintsBefore)
        << (isSoftwareProgram() ? "software" : "OpenGL") << ": a highlight keeps the item painting";
}

TEST_F(GrabbedFrames, WithoutATextureProviderNothingIsDrawnUntilItIsPublished)
{
    TSceneWindowHarness Harness(m_Sprites.resolver(), false);
    TDrawCommandsTestItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    auto pRoot = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(spriteAt(TSolidSpriteFixture::OpaqueWall, QPoint(0, 0)));
    pItem->setTree(std::move(pRoot));
    // The tree is already set, so black here comes from the missing provider and not from an empty
    // item.
    EXPECT_EQ(Harness.grabFrame().pixelColor(10, 10), QColor(Qt::black));

    Harness.engine().rootContext()->setContextProperty(
        QStringLiteral("SpriteTextureProvider"), Harness.textureProvider());
    // Publishing the property leaves the tree as it was, so the item is asked explicitly to paint
    // again.
    pItem->update();
    EXPECT_EQ(Harness.grabFrame().pixelColor(10, 10), TSolidSpriteFixture::color(TSolidSpriteFixture::OpaqueWall));
}

TEST_F(GrabbedFrames, ASteadyTreeStopsRepainting)
{
    TSceneWindowHarness Harness(m_Sprites.resolver(), true);
    TDrawCommandsTestItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    auto pRoot = std::make_unique<zarno::renderer::TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(spriteAt(TSolidSpriteFixture::Ground, QPoint(0, 0)));
    pItem->setTree(std::move(pRoot));
    // Lets the paint caused by setTree() happen before the count is taken; otherwise it would be
    // counted as a repaint.
    Harness.grabFrame();
    const int Paints = pItem->paintCount();
    Harness.renderUntilIdle(3);
    // The counterpart to the highlighted sprite: without a highlight the count must stay exactly
    // the same over the further rendering.
    EXPECT_EQ(pItem->paintCount(), Paints);
}

} // namespace
