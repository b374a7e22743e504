#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"
#include "worldmap/overlays/TLightMap.h"
#include "worldmap/overlays/TLightmapPaintedItem.h"
#include "worldmap/TWorldMapRenderProvider.h"

#include <QCoreApplication>
#include <QPainter>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <cstdlib>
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

// Scaled up, the light map is filtered smoothly where shaders run: each field shows its colour in its middle, and the
// light fades from field to field instead of changing in 32-pixel blocks.
TEST_F(LightMapFrames, EveryFieldShowsItsColourInItsMiddleAndTheLightFadesToItsNeighbours)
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
    // A pixel's middle lies half a pixel past the field's middle, a sixty-fourth of the way to the next field.
    const auto near = [](const QColor& Found, const QColor& Wanted) {
        return std::abs(Found.red() - Wanted.red()) <= 8 && std::abs(Found.green() - Wanted.green()) <= 8
            && std::abs(Found.blue() - Wanted.blue()) <= 8;
    };
    for (int Row = 0; Row < 2; ++Row) {
        for (int Column = 0; Column < 3; ++Column) {
            const QColor Field = Expected.pixelColor(Column, Row);
            const QColor Found = Frame.pixelColor(32 * Column + 16, 32 * Row + 16);
            EXPECT_TRUE(near(Found, Field))
                << Column << "," << Row << ": " << qPrintable(Found.name()) << " for " << qPrintable(Field.name());
        }
    }
    // On both sides of the border between the red and the green field, a mix of the two. The software scene graph,
    // where the client shows no light map, scales without filtering.
    if (Harness.window().rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        for (const int X : { 31, 32 }) {
            const QColor Border = Frame.pixelColor(X, 16);
            EXPECT_GT(Border.red(), 64) << X << ": " << qPrintable(Border.name());
            EXPECT_GT(Border.green(), 64) << X << ": " << qPrintable(Border.name());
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
