#include "appearances/sprites/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "renderer/TWorldMapCamera.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"
#include "worldmap/TWorldMapQuickItem.h"
#include "worldmap/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TSceneWindowHarness;
using testsupport::TSolidSpriteFixture;
using zarno::worldmap::TWorldMapRenderProvider;

// Publishes the frame a test composed, sorted and without hidden sprites as the provider publishes it.
class TComposedFrame : public TWorldMapRenderProvider
{
public:
    // None of the base class's sources are needed, because the records come from the override
    // below.
    TComposedFrame()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Returns a reference to the member itself, so replacing published takes effect at the next
    // call, and this object must outlive any use of the reference.
    const std::shared_ptr<TRecords>& spriteDrawRecords() const override { return published; }

    std::shared_ptr<TRecords> published = std::make_shared<TRecords>();
};

// The size matches the window the test asks for, so a point in the item is the same point in the
// grabbed frame.
const QByteArray WorldMapDocument = R"(
import QtQuick 2.15
import ZarnoWorldMapTest 1.0
Item {
    width: 256; height: 128
    WorldMap { objectName: "worldmap"; width: 256; height: 128 }
}
)";

class WorldMapFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qmlRegisterType<zarno::worldmap::TWorldMapQuickItem>("ZarnoWorldMapTest", 1, 0, "WorldMap");
    }

    // Must come before any compose() call, since the records' positions are worked out from this
    // centre and floor.
    void SetUp() override { m_pViewport->setCenterCoordinate(zarno::worldmap::TWorldMapCoordinate(1000, 1000, 7)); }

    // A record whose sprite lands at the view point At.
    void compose(TSolidSpriteFixture::ERole Role, const QPoint& At, bool Hidden)
    {
        const zarno::worldmap::TWorldMapSubfieldCoordinate TopLeft = m_pViewport->visibleTopLeftSubfieldCoordinate();
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact Record;
        Record.spriteInfo = m_Sprites.sprite(Role);
        const int Floor = m_pViewport->centerFloor();
        // Adds what drawing takes off again: the view's top-left corner and a shift of 32 pixels a
        // floor. On floor 7 the shift is 224, so a sprite meant for x 32 gets 32 + TopLeft.x +
        // 224. Moving the viewport after compose() would displace the sprites.
        Record.pixelX = At.x() + TopLeft.x + 32 * Floor;
        Record.pixelY = At.y() + TopLeft.y + 32 * Floor;
        Record.z = 7;
        // The size is read before the record is added, so the keys run 0, 1, 2 and sorting keeps
        // the order of the compose() calls.
        Record.sortKey = quint64(m_Composed.size());
        Record.hidden = Hidden;
        m_Composed.push_back(Record);
    }

    TSolidSpriteFixture m_Sprites;
    // Holds hidden records too; the list in m_pFrame receives just the visible ones.
    TWorldMapRenderProvider::TRecords m_Composed;
    std::shared_ptr<TComposedFrame> m_pFrame = std::make_shared<TComposedFrame>();
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> m_pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
};

TEST_F(WorldMapFrames, PublishedSpritesLandOnTheirPixelsAndHiddenOnesAreAbsent)
{
    compose(TSolidSpriteFixture::Ground, QPoint(0, 0), false);
    compose(TSolidSpriteFixture::Object, QPoint(32, 0), false);
    compose(TSolidSpriteFixture::Creature, QPoint(64, 0), true);
    compose(TSolidSpriteFixture::Top, QPoint(96, 0), false);
    compose(TSolidSpriteFixture::Large, QPoint(128, 32), false);
    TWorldMapRenderProvider::sortVisibleRecords(m_Composed, *m_pFrame->published);
    // Five records were composed and one is hidden, which leaves four.
    ASSERT_EQ(m_pFrame->published->size(), 4U);

    TSceneWindowHarness Harness(m_Sprites.resolver(), true, QSize(256, 128));
    Harness.load(WorldMapDocument);
    auto* pItem = Harness.find<zarno::worldmap::TWorldMapQuickItem>(QStringLiteral("worldmap"));
    ASSERT_TRUE(pItem);
    EXPECT_EQ(Harness.grabFrame().pixelColor(16, 16), QColor(Qt::black)) << "nothing while unset";

    // The same viewport that compose() used, so both sides work from the same top-left corner.
    pItem->setSessionRenderSources(m_pViewport, std::make_shared<zarno::renderer::TWorldMapCamera>(), m_pFrame);
    const QImage Frame = Harness.grabFrame();
    EXPECT_EQ(Frame.pixelColor(16, 16), TSolidSpriteFixture::color(TSolidSpriteFixture::Ground));
    EXPECT_EQ(Frame.pixelColor(48, 16), TSolidSpriteFixture::color(TSolidSpriteFixture::Object));
    // The hidden creature would have covered x 64 to 95, so its middle must show the background.
    EXPECT_EQ(Frame.pixelColor(80, 16), QColor(Qt::black)) << "the hidden creature is not drawn";
    EXPECT_EQ(Frame.pixelColor(112, 16), TSolidSpriteFixture::color(TSolidSpriteFixture::Top));
    // Large starts at (128, 32) and is 64 pixels a side, so it ends at (191, 95). This point close
    // to the far corner shows that the sprite is drawn in full size.
    EXPECT_EQ(Frame.pixelColor(190, 94), TSolidSpriteFixture::color(TSolidSpriteFixture::Large));
}

} // namespace
