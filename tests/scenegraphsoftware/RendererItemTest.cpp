/*
 * Checks the scene graph items under the software backend: which node their paint step returns,
 * whether a polished driver brings a new frame, and how the sprite texture cache trims once its
 * pixel budget is full. The tests load a small QML document into a window harness and look its
 * items up by object name, or call the paint step directly with nodes they made themselves. The
 * budget test needs no real sprites: it pairs a resolver that answers everything with a texture
 * that merely reports a size.
 */
#include "minimap/TMinimapTileManager.h"
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"
#include "qmlcomponents/scenegraph/TRenderDriver.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TSingleSprite.h"
#include "support/scene/TDrawCommandsTestItem.h"
#include "support/scene/TSceneWindowHarness.h"
#include "support/scene/TSolidSpriteFixture.h"

#include <QQuickItem>
#include <QSGSimpleRectNode>
#include <QSGTexture>

#include <gtest/gtest.h>

namespace {

using testsupport::TDrawCommandsTestItem;
using testsupport::TSceneWindowHarness;

const QByteArray RendererItemDocument = R"(
import QtQuick 2.15
import ZarnoRendererItemTest 1.0
Item {
    width: 64; height: 64
    DrawCommands { objectName: "drawn" }
    RenderDriver { objectName: "driver" }
}
)";

// Calls the driver's paint as the scene graph does.
class TDriverProbe : public zarno::qmlcomponents::TRenderDriver
{
public:
    QSGNode* paint(QSGNode* pOldNode) { return updatePaintNode(pOldNode, nullptr); }
};

class RendererItems : public ::testing::Test
{
protected:
    // Runs once, ahead of the suite's first test. The document imports this module by name, so
    // loading it would fail before both types are registered.
    static void SetUpTestSuite()
    {
        qmlRegisterType<TDrawCommandsTestItem>("ZarnoRendererItemTest", 1, 0, "DrawCommands");
        qmlRegisterType<zarno::qmlcomponents::TRenderDriver>("ZarnoRendererItemTest", 1, 0, "RenderDriver");
    }

    testsupport::TSolidSpriteFixture m_Sprites;
};

TEST_F(RendererItems, AForeignOldNodeIsReplacedByARootNodeAndTheDriverNeverMakesOne)
{
    TSceneWindowHarness Harness(m_Sprites.resolver(), true);
    Harness.load(RendererItemDocument);
    auto* pItem = Harness.find<TDrawCommandsTestItem>(QStringLiteral("drawn"));
    auto* pDriver = Harness.find<zarno::qmlcomponents::TRenderDriver>(QStringLiteral("driver"));
    ASSERT_TRUE(pItem && pDriver);
    EXPECT_TRUE(pItem->flags() & QQuickItem::ItemHasContents);
    EXPECT_EQ(pItem->transformOrigin(), QQuickItem::TopLeft);

    // The foreign node is deleted by the item; a leak checker would report it otherwise.
    QSGNode* pNode = pItem->paintNode(new QSGSimpleRectNode);
    auto* pRoot = dynamic_cast<zarno::qmlcomponents::TQSGScenegraphDrawCommandsNode*>(pNode);
    ASSERT_TRUE(pRoot);
    EXPECT_EQ(pItem->paintNode(pRoot), pRoot) << "its own root node is kept";
    // The node came from a direct call and never joined a window's tree, so the test has to delete
    // it. One delete is enough, because the second call returned the same pointer.
    delete pRoot;

    TDriverProbe Probe;
    EXPECT_TRUE(Probe.flags() & QQuickItem::ItemHasContents);
    EXPECT_EQ(Probe.paint(nullptr), nullptr);
    EXPECT_EQ(Probe.paint(new QSGSimpleRectNode), nullptr) << "whatever node it is handed";
}

TEST_F(RendererItems, ThePolishedDriverKeepsTheWindowRendering)
{
    TSceneWindowHarness Harness(m_Sprites.resolver(), true);
    Harness.load(RendererItemDocument);
    auto* pDriver = Harness.find<zarno::qmlcomponents::TRenderDriver>(QStringLiteral("driver"));
    ASSERT_TRUE(pDriver);
    Harness.grabFrame();
    // polish() only marks the item; its updatePolish() runs in the window's next polish pass,
    // which is why the frames are counted afterwards.
    pDriver->polish();
    EXPECT_GE(Harness.renderUntilIdle(1), 1) << "a polished driver asks for a frame";
}

// Answers every identifier with one picture.
class TOnePicture : public zarno::sprites::TSpriteResolver
{
public:
    TOnePicture()
        : TSpriteResolver(nullptr, std::make_shared<zarno::minimap::TMinimapTileManager>(nullptr, nullptr))
    {
    }
    TSpritePointer resolve(const zarno::sprites::ISpriteIdentifier&) const override
    {
        // A QImage built from a size starts with uninitialised pixels, hence the fill. 16 x 16
        // makes 256 pixels, the amount the budget test finds in use at the end.
        QImage Picture(16, 16, QImage::Format_ARGB32_Premultiplied);
        Picture.fill(Qt::yellow);
        return std::make_shared<zarno::sprites::TSingleSprite>(Picture, 1.0);
    }
};

// A texture that claims a size without pixels.
class TClaimedSizeTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    // 4096 x 4096 is 16,777,216 pixels, exactly 1 << 24, so a single texture fills the whole
    // budget without any image memory behind it.
    QSize textureSize() const override { return QSize(4096, 4096); }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override { }
};

TEST_F(RendererItems, TheSoftwareSceneGraphHoldsTexturesStronglyWithinAFixedBudget)
{
    TSceneWindowHarness Harness(std::make_shared<TOnePicture>(), true);
    Harness.grabFrame();
    zarno::renderer::TSpriteTextureProvider& Provider = *Harness.textureProvider();
    const auto& pCache = Provider.cache();
    pCache->insertStrong(zarno::sprites::TImageResourceSpriteIdentifier(QStringLiteral("old.png"), QRect()),
        std::make_shared<zarno::renderer::TSpriteTexture>(std::make_shared<TClaimedSizeTexture>(), QPoint(), 1.0));
    ASSERT_EQ(pCache->usedPixels, zarno::renderer::TSpriteTextureProvider::SoftwarePixelBudget);

    // The cache is exactly full here, so adding even a small picture has to push something out.
    const auto pNew
        = Provider.texture(zarno::sprites::TImageResourceSpriteIdentifier(QStringLiteral("new.png"), QRect()));
    ASSERT_TRUE(pNew);
    EXPECT_EQ(pCache->pixelBudget, 1U << 24);
    EXPECT_TRUE(pCache->trimmedThisFrame) << "the budget was reached";
    EXPECT_EQ(pCache->strong.size(), 1U) << "the old texture went, the new one is held strongly";
    // The old texture's 16,777,216 pixels are gone from the sum and 16 x 16 = 256 came in.
    EXPECT_EQ(pCache->usedPixels, 256U);
    EXPECT_TRUE(pCache->weak.empty());
}

} // namespace
