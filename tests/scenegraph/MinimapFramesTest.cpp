/*
 * Draws two one-coloured map tiles through the minimap item and finds their shared border in the
 * grabbed frame, first at rest, then after scrolling and zooming. load() fills the tile storage
 * and sets the visible area, then gives the item a render provider built on both. Tests move the
 * view through the shared m_pArea and call redraw() to see the result. Comparing the item's node
 * cache before and after shows whether image nodes were reused or built anew, which for zooming
 * depends on the renderer.
 */
#include "config/QtRenderer.h"
#include "gamewindow/status/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "shared/text/ColorCodes.h"
#include "support/scene/TSceneWindowHarness.h"

#include <QImage>
#include <QQuickItem>
#include <QSGImageNode>
#include <QSGTexture>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using testsupport::TSceneWindowHarness;
using zarno::minimap::TMinimapQuickItem;
using zarno::worldmap::TWorldMapCoordinate;

// The red level counts in steps of 36 and the blue level in steps of 1, with 5 as the highest:
// full red is 5 * 36 = 180.
constexpr int MinimapRedIndex = 5 * 36; // (255, 0, 0)
constexpr int MinimapBlueIndex = 5; // (0, 0, 255)

const QByteArray MinimapDocument = R"(
import QtQuick 2.15
import ZarnoMinimapTest 1.0
Item {
    width: 128; height: 128
    Minimap { objectName: "minimap"; width: 128; height: 128 }
}
)";

// A tile's colour image as the disk hands it over: one colour index everywhere.
QImage generatedColourImage(int Index)
{
    // In an indexed image fill() takes a position in the colour table, not a colour. The table has
    // 256 entries, so any byte value is a valid pixel.
    QImage Image(256, 256, QImage::Format_Indexed8);
    QVector<QRgb> Table;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would not end.
    for (int Entry = 0; Entry < 256; ++Entry) {
        Table.append(zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Entry)).rgba());
    }
    Image.setColorTable(Table);
    Image.fill(static_cast<uint>(Index));
    return Image;
}

// Picks the expectations after zooming, where the two kinds of renderer differ.
bool isSoftwareRendered()
{
    return zarno::config::activeRenderer == static_cast<int32_t>(zarno::config::EQtRenderer::SoftwareSceneGraph);
}

class MinimapFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { qmlRegisterType<TMinimapQuickItem>("ZarnoMinimapTest", 1, 0, "Minimap"); }

    // Two tiles side by side, red then blue; the view shows the last 64 fields of the red and the first 64 of the
    // blue one.
    TMinimapQuickItem* load()
    {
        m_Harness.load(MinimapDocument);
        auto* pItem = m_Harness.find<TMinimapQuickItem>(QStringLiteral("minimap"));
        if (pItem == nullptr) {
            return nullptr;
        }
        // The origins lie 256 fields apart, the width of a tile, so the tiles meet without a gap:
        // x 255 is the last red field and x 256 the first blue one.
        for (const auto& [Origin, Index] : { std::pair { TWorldMapCoordinate(0, 0, 7), MinimapRedIndex },
                 std::pair { TWorldMapCoordinate(256, 0, 7), MinimapBlueIndex } }) {
            m_pTiles->ensureTile(Origin);
            QImage Costs(256, 256, QImage::Format_Indexed8);
            Costs.fill(100);
            // Hands the tile over as a finished load would, so no file or loader is involved.
            m_pTiles->loadingMinimapTileSucceeded(
                zarno::minimap::TMinimapTile(Origin, generatedColourImage(Index), Costs));
        }
        m_pArea->setViewportSize(128, 128);
        // With 128 pixels at one field a pixel, the view reaches from field 256 - 64 = 192 to
        // field 319. Field 256 therefore lands on pixel 64.
        m_pArea->setCenterCoordinate(TWorldMapCoordinate(256, 128, 7));
        // Provider and item share the same area, so a later change to m_pArea reaches both.
        pItem->setProviders(std::make_shared<zarno::minimap::TMinimapRenderProvider>(m_pArea, m_pTiles), m_pArea);
        return pItem;
    }

    // The texture size of each cached node, by the image's cache key.
    static std::map<qint64, QSize> textureSizes(const TMinimapQuickItem& Item)
    {
        // Sizes are copied out of the nodes, so the result can still be compared after a later
        // frame has changed or replaced them. A node without a texture gives an empty size.
        std::map<qint64, QSize> Sizes;
        for (const auto& [Key, pNode] : Item.imageNodeCache()) {
            const auto* pImageNode = static_cast<const QSGImageNode*>(pNode);
            Sizes[Key] = pImageNode->texture() != nullptr ? pImageNode->texture()->textureSize() : QSize();
        }
        return Sizes;
    }
    // Asks for a repaint before grabbing, so that the frame reflects what the test has just
    // changed in m_pArea.
    QImage redraw(TMinimapQuickItem& Item)
    {
        Item.update();
        return m_Harness.grabFrame();
    }

    // The minimap takes its pictures from m_pTiles, so the harness gets no sprite resolver and
    // publishes no sprite texture provider.
    TSceneWindowHarness m_Harness { nullptr, false, QSize(128, 128) };
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> m_pTiles
        = std::make_shared<zarno::minimap::TMinimapTileStorage>();
    std::shared_ptr<zarno::minimap::TMinimapVisibleArea> m_pArea
        = std::make_shared<zarno::minimap::TMinimapVisibleArea>();
};

TEST_F(MinimapFrames, TheTilesAroundTheCentreAreDrawnFieldByField)
{
    TMinimapQuickItem* pItem = load();
    ASSERT_NE(pItem, nullptr);
    const QImage Frame = redraw(*pItem);
    ASSERT_FALSE(Frame.isNull());
    EXPECT_EQ(QColor(Frame.pixel(10, 64)), QColor(255, 0, 0));
    // Pixels 63 and 64 lie on both sides of the border, so a shift by one field would fail here.
    EXPECT_EQ(QColor(Frame.pixel(63, 100)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(Frame.pixel(64, 100)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(Frame.pixel(120, 10)), QColor(0, 0, 255));
    EXPECT_EQ(pItem->imageNodeCache().size(), 2U);
}

TEST_F(MinimapFrames, ScrollingMovesTheTilesWithoutNewTexturesAndZoomingOnlyRescalesInSoftware)
{
    TMinimapQuickItem* pItem = load();
    ASSERT_NE(pItem, nullptr);
    redraw(*pItem);
    const auto Before = textureSizes(*pItem);
    // A copy, not a reference: it has to keep the old node pointers for the comparisons below.
    const auto NodesBefore = pItem->imageNodeCache();
    ASSERT_EQ(Before.size(), 2U);

    // The centre moves to field 266 and the left edge to 266 - 64 = 202, so the border appears at
    // pixel 256 - 202 = 54.
    m_pArea->scrollHorizontally(10);
    const QImage Scrolled = redraw(*pItem);
    EXPECT_EQ(QColor(Scrolled.pixel(53, 64)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(Scrolled.pixel(54, 64)), QColor(0, 0, 255));
    EXPECT_EQ(pItem->imageNodeCache(), NodesBefore) << "scrolling built new image nodes";

    // At two pixels a field the view is 64 fields wide and starts at field 266 - 32 = 234. The
    // border is then at (256 - 234) * 2 = 44.
    m_pArea->zoomIn();
    const QImage Zoomed = redraw(*pItem);
    const auto After = textureSizes(*pItem);
    ASSERT_EQ(After.size(), 2U);
    if (isSoftwareRendered()) {
        // The software scene graph draws pre-scaled images: a new scale is a new cache.
        EXPECT_DOUBLE_EQ(pItem->preScaleFactor(), 2.0);
        for (const auto& [Key, Size] : After) {
            // A tile of 256 fields at scale 2 makes a picture of 512 pixels a side.
            EXPECT_EQ(Size, QSize(512, 512));
        }
    } else {
        EXPECT_EQ(pItem->imageNodeCache(), NodesBefore) << "zooming built new textures";
        EXPECT_EQ(After, Before);
    }
    // Two pixels a field around the same centre (field 266): the tiles' border, field 256, is at pixel 44.
    EXPECT_EQ(QColor(Zoomed.pixel(43, 64)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(Zoomed.pixel(44, 64)), QColor(0, 0, 255));
}

} // namespace
