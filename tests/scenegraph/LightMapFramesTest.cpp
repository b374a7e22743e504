#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"
#include "worldmap/overlays/TLightMap.h"
#include "worldmap/overlays/TLightmapPaintedItem.h"
#include "worldmap/TWorldMapRenderProvider.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickItem>

#include <thread>

#include <gtest/gtest.h>

namespace {

using testsupport::TSceneWindowHarness;
using zarno::worldmap::TLightMap;
using zarno::worldmap::TLightmapPaintedItem;

// A render provider whose light map a test sets by hand.
class THandLitFrame : public zarno::worldmap::TWorldMapRenderProvider
{
public:
    THandLitFrame()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    std::shared_ptr<TLightMap> lightMap() const override { return light; }

    std::shared_ptr<TLightMap> light;
};

const QByteArray LightMapDocument = R"(
import QtQuick 2.15
import ZarnoLightMapTest 1.0
Item {
    width: 160; height: 96
    Item {
        LightMap { objectName: "lightmap"; scale: 32 }
    }
}
)";

class LightMapFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qmlRegisterType<TLightmapPaintedItem>("ZarnoLightMapTest", 1, 0, "LightMap"); }

    TLightmapPaintedItem* load(TSceneWindowHarness& Harness)
    {
        Harness.load(LightMapDocument);
        auto* pItem = Harness.find<TLightmapPaintedItem>(QStringLiteral("lightmap"));
        if (pItem)
            pItem->setRenderSources(m_pFrame, nullptr);
        return pItem;
    }

    testsupport::TSolidSpriteFixture m_Sprites;
    std::shared_ptr<THandLitFrame> m_pFrame = std::make_shared<THandLitFrame>();
};

TEST_F(LightMapFrames, WithoutALightMapOnlyTheMagentaFillShows)
{
    // What the render provider publishes with light effects off or on the software scene graph.
    TSceneWindowHarness Harness(m_Sprites.resolver(), true, QSize(160, 96));
    TLightmapPaintedItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    const QImage Frame = Harness.grabFrame();
    EXPECT_EQ(pItem->width(), 1.0);
    EXPECT_EQ(pItem->height(), 1.0);
    EXPECT_EQ(Frame.pixelColor(16, 16), QColor(Qt::magenta)) << "one 32 x 32 block of fill";
    EXPECT_EQ(Frame.pixelColor(48, 16), QColor(Qt::black));
}

TEST_F(LightMapFrames, EveryFieldIsOneBlockOfItsColour)
{
    auto pLight = std::make_shared<TLightMap>(
        zarno::worldmap::TWorldMapCoordinate(100, 100, 7), 3, 2, 0.0F, 1.0F, 1.0F, 1.0F, QColor(Qt::white), true, 0);
    pLight->setColorAt(zarno::worldmap::TWorldMapCoordinate(100, 100, 7), QColor(255, 0, 0));
    pLight->setColorAt(zarno::worldmap::TWorldMapCoordinate(101, 100, 7), QColor(0, 255, 0));
    pLight->setColorAt(zarno::worldmap::TWorldMapCoordinate(102, 101, 7), QColor(0, 0, 255));
    m_pFrame->light = pLight;
    const QImage Expected = pLight->toImage();
    ASSERT_EQ(Expected.size(), QSize(3, 2));

    TSceneWindowHarness Harness(m_Sprites.resolver(), true, QSize(160, 96));
    TLightmapPaintedItem* pItem = load(Harness);
    ASSERT_TRUE(pItem);
    Harness.grabFrame();
    EXPECT_EQ(pItem->width(), 3.0) << "one unit per field";
    EXPECT_EQ(pItem->height(), 2.0);
    const QImage Frame = Harness.grabFrame();
    for (int Row = 0; Row < 2; ++Row) {
        for (int Column = 0; Column < 3; ++Column) {
            const QColor Field = Expected.pixelColor(Column, Row);
            EXPECT_EQ(Frame.pixelColor(32 * Column + 16, 32 * Row + 16).rgb(), Field.rgb()) << Column << "," << Row;
        }
    }
    EXPECT_EQ(Frame.pixelColor(120, 16), QColor(Qt::black)) << "nothing beyond the map";
}

TEST_F(LightMapFrames, APaintOnTheRenderThreadResizesTheItemOnTheGuiThread)
{
    m_pFrame->light = std::make_shared<TLightMap>(
        zarno::worldmap::TWorldMapCoordinate(0, 0, 7), 3, 2, 0.0F, 1.0F, 1.0F, 1.0F, QColor(Qt::white), true, 0);
    TLightmapPaintedItem Item;
    Item.setRenderSources(m_pFrame, nullptr);
    QImage Canvas(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Canvas);
    // As under the threaded render loop: the item must not change its geometry there.
    std::thread RenderThread([&] { Item.paint(&Painter); });
    RenderThread.join();
    EXPECT_EQ(Item.width(), 1.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Item.width(), 3.0);
    EXPECT_EQ(Item.height(), 2.0);

    Item.setRenderSources(nullptr, nullptr);
    Item.paint(&Painter);
    EXPECT_EQ(Item.width(), 3.0) << "without a light map the size stays";
}

} // namespace
