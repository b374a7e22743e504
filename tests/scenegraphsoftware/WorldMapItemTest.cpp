/*
 * Checks the draw command tree that the world map item builds from published sprite records and a
 * view, which is either a session's viewport with its camera or a separate camera viewport. The
 * fixture publishes two records by hand, a ground sprite and a creature, feeds the sources to the
 * item and reads the resulting tree back. Calling frame() is what makes the item update, so
 * sources and settings have to be in place before it. The expected positions come from the records
 * and the viewport, not from stored pictures.
 */
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "renderer/EScenegraphDrawCommandType.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapCameraViewport.h"
#include "support/scene/TSolidSpriteFixture.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using testsupport::TSolidSpriteFixture;
using zarno::renderer::EScenegraphDrawCommandType;
using zarno::renderer::TScenegraphDrawCommandWithChilds;
using zarno::renderer::TSpriteScenegraphDrawCommand;
using zarno::worldmap::TWorldMapQuickItem;
using zarno::worldmap::TWorldMapRenderProvider;

// A render provider whose frame a test publishes by hand.
class THandPublishedFrame : public TWorldMapRenderProvider
{
public:
    THandPublishedFrame()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Hands out the public member itself, so records a test appends after feeding the item show up
    // in its next update.
    const std::shared_ptr<TRecords>& spriteDrawRecords() const override { return records; }

    std::shared_ptr<TRecords> records = std::make_shared<TRecords>();
};

class WorldMapItem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pViewport->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7));
        publish(TSolidSpriteFixture::Ground, zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7), 9, 0);
        // The ground was published first and the creature second, which is the order in which the
        // tests expect them as children 0 and 1 of the tree.
        auto& Creature
            = publish(TSolidSpriteFixture::Creature, zarno::worldmap::TWorldMapCoordinate(1001, 1000, 7), 4, 1);
        // Set on the stored record, as publish() returns a reference into the container. The value
        // comes back from the tree as AttackTarget, while the ground keeps None.
        Creature.highlight = 2;
    }

    // Appends one record and returns it for further changes. Treat the reference as good only
    // until the next publish(), because a growing container may move its elements.
    zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact& publish(TSolidSpriteFixture::ERole Role,
        const zarno::worldmap::TWorldMapCoordinate& Field, unsigned Priority, int Order)
    {
        const zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Full(
            m_Sprites.sprite(Role), Field, zarno::worldmap::TWorldMapSubfieldExtent(), Order, Priority, 0);
        m_pFrame->records->emplace_back(Full);
        return m_pFrame->records->back();
    }

    // Each call runs a full update of the item, which also moves the session's camera to the
    // viewport. The cast is unchecked and relies on the root being a command with children, for
    // the plain and the camera root alike.
    const TScenegraphDrawCommandWithChilds& frame()
    {
        const auto& pTree = m_Item.updateScenegraphDrawCommands();
        EXPECT_TRUE(pTree);
        return static_cast<const TScenegraphDrawCommandWithChilds&>(*pTree);
    }

    // at() throws on a missing child, so a tree that is too short fails the test instead of
    // reading past its end. The cast to a sprite command is not checked.
    static const TSpriteScenegraphDrawCommand& spriteOf(const TScenegraphDrawCommandWithChilds& Tree, std::size_t Index)
    {
        return static_cast<const TSpriteScenegraphDrawCommand&>(*Tree.childs().at(Index));
    }

    void feedSession() { m_Item.setSessionRenderSources(m_pViewport, m_pCamera, m_pFrame); }

    TSolidSpriteFixture m_Sprites;
    std::shared_ptr<THandPublishedFrame> m_pFrame = std::make_shared<THandPublishedFrame>();
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    std::shared_ptr<zarno::renderer::TWorldMapCamera> m_pCamera = std::make_shared<zarno::renderer::TWorldMapCamera>();
    // Declared last, so it is destroyed first, while the sources it was given still exist.
    TWorldMapQuickItem m_Item;
};

TEST_F(WorldMapItem, DrawsNothingUntilEverySourceIsSet)
{
    EXPECT_FALSE(m_Item.isReady());
    EXPECT_EQ(frame().type(), int(EScenegraphDrawCommandType::Childs));
    EXPECT_FALSE(frame().hasChilds());

    m_Item.setSessionRenderSources(nullptr, nullptr, m_pFrame);
    EXPECT_FALSE(m_Item.isReady());
    EXPECT_FALSE(frame().hasChilds()) << "a render provider alone draws nothing";

    feedSession();
    EXPECT_TRUE(m_Item.isReady());
    EXPECT_EQ(frame().childs().size(), 2U);
    // Taking just the camera away from a ready item empties the tree again; the viewport and the
    // records do not suffice.
    m_Item.setSessionRenderSources(m_pViewport, nullptr, m_pFrame);
    EXPECT_FALSE(frame().hasChilds());
}

TEST_F(WorldMapItem, AtScaleOneSpritesLieAtTheirRecordPlusTheCameraOffset)
{
    feedSession();
    const TScenegraphDrawCommandWithChilds& Tree = frame();
    EXPECT_EQ(Tree.type(), int(EScenegraphDrawCommandType::Childs));

    const zarno::worldmap::TWorldMapSubfieldCoordinate TopLeft = m_pViewport->visibleTopLeftSubfieldCoordinate();
    EXPECT_EQ(m_pCamera->topLeft().x, TopLeft.x) << "the session's camera follows the viewport";
    EXPECT_EQ(m_pCamera->topLeft().y, TopLeft.y);
    EXPECT_EQ(m_pCamera->topLeft().z, 7) << "on the player's floor, where the session puts it";
    // Floor 7 adds 32 * 7 = 224 pixels on both axes to the top left corner, and the negated sum is
    // what moves a record to its place in the view.
    const QPoint Offset(-(TopLeft.x + 32 * 7), -(TopLeft.y + 32 * 7));

    ASSERT_EQ(Tree.childs().size(), 2U);
    const auto& Records = *m_pFrame->records;
    EXPECT_EQ(spriteOf(Tree, 0).rect(), QRect(QPoint(Records[0].pixelX, Records[0].pixelY) + Offset, QSize(32, 32)))
        << "content 0..31 gives a 32 x 32 target";
    EXPECT_EQ(spriteOf(Tree, 1).rect().topLeft(), QPoint(Records[1].pixelX, Records[1].pixelY) + Offset);
    EXPECT_EQ(spriteOf(Tree, 0).highlight(), zarno::renderer::ESpriteHighlight::None);
    EXPECT_EQ(spriteOf(Tree, 1).highlight(), zarno::renderer::ESpriteHighlight::AttackTarget);
    EXPECT_FALSE(spriteOf(Tree, 1).smooth());

    // The spy starts after the first frame(), which already placed the camera, so it sees only
    // what the second update does.
    QSignalSpy Moved(m_pCamera.get(), &zarno::renderer::TWorldMapCamera::cameraViewportChanged);
    frame();
    EXPECT_EQ(Moved.count(), 0) << "an unchanged viewport moves no camera";
}

TEST_F(WorldMapItem, AScaledViewIsACameraCommandThatOnlyScales)
{
    feedSession();
    QSignalSpy Scaled(&m_Item, &TWorldMapQuickItem::scaleFactorChanged);
    // The item already has scale 1, so setting it again must not signal. Only the step to 2
    // counts.
    m_Item.setRenderScaleFactor(1.0F);
    EXPECT_EQ(Scaled.count(), 0);
    m_Item.setRenderScaleFactor(2.0F);
    EXPECT_EQ(Scaled.count(), 1);
    EXPECT_FLOAT_EQ(m_Item.ownCamera()->scaleFactor(), 2.0F);

    const TScenegraphDrawCommandWithChilds& Tree = frame();
    ASSERT_EQ(Tree.type(), int(EScenegraphDrawCommandType::Camera));
    const QMatrix4x4& Matrix = static_cast<const zarno::renderer::TCameraScenegraphDrawCommand&>(Tree).matrix();
    // Two points settle the matrix: the origin stays put, so there is no translation, and (10, 3)
    // goes to (20, 6), a factor of 2 on both axes.
    EXPECT_EQ(Matrix.map(QPointF(0, 0)), QPointF(0, 0)) << "the translation went into the sprites";
    EXPECT_EQ(Matrix.map(QPointF(10, 3)), QPointF(20, 6));

    const zarno::worldmap::TWorldMapSubfieldCoordinate TopLeft = m_pViewport->visibleTopLeftSubfieldCoordinate();
    const auto& Record = m_pFrame->records->front();
    // The same offset as at scale one. Sprite positions stay unscaled in the tree, and the camera
    // command above them doubles them.
    EXPECT_EQ(spriteOf(Tree, 0).rect().topLeft(),
        QPoint(Record.pixelX - TopLeft.x - 32 * 7, Record.pixelY - TopLeft.y - 32 * 7));
}

TEST_F(WorldMapItem, SmoothFilteringReachesTheNextTree)
{
    feedSession();
    QSignalSpy Changed(&m_Item, &TWorldMapQuickItem::smoothTextureFilteringChanged);
    // Filtering is off at the start, so this call changes nothing and gives no signal.
    m_Item.setSmoothTextureFiltering(false);
    EXPECT_EQ(Changed.count(), 0);
    m_Item.setSmoothTextureFiltering(true);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(spriteOf(frame(), 0).smooth());
}

TEST_F(WorldMapItem, ACameraViewportWinsAndIsUsedAsItIs)
{
    feedSession();
    auto pCameraViewport = std::make_shared<zarno::renderer::TWorldMapCameraViewport>();
    pCameraViewport->setSize(QSize(640, 480));
    pCameraViewport->setCenter(32000, 32000, 7);
    m_Item.setCameraViewportRenderSources(m_pFrame, pCameraViewport);
    EXPECT_TRUE(m_Item.isReady());

    const TScenegraphDrawCommandWithChilds& Tree = frame();
    EXPECT_EQ(Tree.type(), int(EScenegraphDrawCommandType::Childs));
    const auto& Record = m_pFrame->records->front();
    // Mapping the origin leaves the matrix's translation alone. With a 640 x 480 view centred on
    // 32000 at floor 7, it is 320 - (32000 + 224) = -31904 across and 240 - 32224 = -31984 down.
    const QPoint Offset = pCameraViewport->matrix().map(QPoint(0, 0));
    EXPECT_EQ(Offset, QPoint(320 - 32224, 240 - 32224));
    EXPECT_EQ(spriteOf(Tree, 0).rect().topLeft(), QPoint(Record.pixelX, Record.pixelY) + Offset);

    // Clearing the camera viewport does not bring back the session sources set at the start: the
    // item is no longer ready until it is fed again.
    m_Item.setCameraViewportRenderSources(m_pFrame, nullptr);
    EXPECT_FALSE(m_Item.isReady());
}

} // namespace
