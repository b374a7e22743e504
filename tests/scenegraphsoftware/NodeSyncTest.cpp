/*
 * Checks how a tree of draw commands is turned into scene graph nodes, and which nodes survive
 * from one frame to the next. Tests build command trees with small helpers, pass them to
 * syncWithDrawCommands and then look at the nodes below the root, at the counts of allocated and
 * pooled nodes and at the returned flag, which is true when another frame is wanted. A prepared
 * texture provider decides by sprite number whether a sprite has a texture. Each sync starts from
 * the nodes the previous one left, so the order of calls within a test is part of what it checks.
 */
#include "appearances/sprites/TDummyAppearanceInstanceSpriteInfo.h"
#include "qmlcomponents/scenegraph/IQSGScenegraphDrawCommandNode.h"
#include "qmlcomponents/scenegraph/TQSGColoredRectangleNode.h"
#include "qmlcomponents/scenegraph/TQSGHighlightedSpriteNode.h"
#include "qmlcomponents/scenegraph/TQSGScenegraphDrawCommandsNode.h"
#include "qmlcomponents/scenegraph/TQSGSpriteNode.h"
#include "qmlcomponents/scenegraph/TQSGTransformNode.h"
#include "qmlcomponents/scenegraph/TSpriteDrawCommandHighlightShaderState.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "qmlcomponents/services/HighlightPulse.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTexture.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "support/scene/TNumberSprite.h"
#include "support/scene/TSizedTexture.h"

#include <QSGOpacityNode>
#include <QSGTexture>

#include <gtest/gtest.h>

#include <map>

namespace {

using zarno::qmlcomponents::IQSGScenegraphDrawCommandNode;
using zarno::qmlcomponents::scenegraphDrawCommandNodeType;
using zarno::qmlcomponents::TQSGScenegraphDrawCommandsNode;
using zarno::renderer::ESpriteHighlight;
using zarno::renderer::IScenegraphDrawCommand;
using zarno::renderer::TScenegraphDrawCommandWithChilds;
using zarno::renderer::TSpriteScenegraphDrawCommand;
using zarno::renderer::TSpriteTexture;

using testsupport::TNumberSprite;
using testsupport::TSizedTexture;

// Hands out the textures a test prepared by sprite number, and remembers what was asked for.
class TPreparedTextures : public zarno::renderer::TSpriteTextureProvider
{
public:
    // The base gets two null pointers, so this class must answer from its own map alone.
    TPreparedTextures()
        : TSpriteTextureProvider(nullptr, nullptr)
    {
    }

    std::shared_ptr<TSpriteTexture> texture(const zarno::sprites::ISpriteIdentifier& Sprite) override
    {
        // Recorded before the lookup, so a request that ends without a texture is in the list too.
        requestedKinds.push_back(Sprite.kind());
        const auto* pNumber = dynamic_cast<const TNumberSprite*>(&Sprite);
        // A tinted sprite is a wrapper around the real one. Looking at the wrapped sprite's number
        // gives it the same texture as the plain sprite, and the tint is kept for a test to read.
        if (const auto* pTinted = dynamic_cast<const zarno::sprites::TEffectWrapperSpritesheetIdentifier*>(&Sprite)) {
            lastTint = pTinted->color();
            pNumber = dynamic_cast<const TNumberSprite*>(pTinted->wrapped().get());
        }
        // A sprite that is neither numbered nor a wrapper around a numbered one leaves pNumber
        // null and gets no texture, just like a number that was never prepared.
        const auto It = pNumber ? textures.find(pNumber->number) : textures.end();
        return It == textures.end() ? nullptr : It->second;
    }

    // Preparing a number again replaces its entry. A test uses this to follow a temporary texture
    // with a final one.
    std::shared_ptr<TSpriteTexture> prepare(
        int Number, const QPoint& Offset = QPoint(), const QSize& Size = QSize(32, 32))
    {
        auto pTexture = std::make_shared<TSpriteTexture>(std::make_shared<TSizedTexture>(Size), Offset, 1.0);
        textures[Number] = pTexture;
        return pTexture;
    }

    std::map<int, std::shared_ptr<TSpriteTexture>> textures;
    std::vector<qint32> requestedKinds;
    QColor lastTint;
};

// The target is 32 x 32 whatever the texture's size; the number alone decides which texture the
// provider hands out.
std::unique_ptr<IScenegraphDrawCommand> sprite(
    int Number, const QPoint& At = QPoint(), ESpriteHighlight Highlight = ESpriteHighlight::None)
{
    auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(
        std::make_unique<TNumberSprite>(Number), QRect(At, QSize(32, 32)));
    pCommand->setHighlight(Highlight);
    return pCommand;
}

std::unique_ptr<IScenegraphDrawCommand> rectangle(const QColor& Color = Qt::blue)
{
    return std::make_unique<zarno::renderer::TColoredRectangleScenegraphDrawCommand>(Color, QRect(0, 0, 8, 8));
}

// A root holding sprites 1 … Count.
std::unique_ptr<IScenegraphDrawCommand> spriteRow(int Count)
{
    // Sprite 1 stands at x = 32 and sprite 3 at x = 96. Every call makes new commands, so a node
    // that is reused cannot have been recognised by the identity of its command.
    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    for (int Number = 1; Number <= Count; ++Number)
        pRoot->addChild(sprite(Number, QPoint(32 * Number, 0)));
    return pRoot;
}

// A null node gives an empty list, and the order is that of the siblings.
std::vector<QSGNode*> childrenOf(QSGNode* pNode)
{
    std::vector<QSGNode*> Children;
    for (QSGNode* pChild = pNode ? pNode->firstChild() : nullptr; pChild; pChild = pChild->nextSibling())
        Children.push_back(pChild);
    return Children;
}

class NodeSync : public ::testing::Test
{
protected:
    // Numbers 1 to 6 have a final 32 x 32 texture. Other numbers have none unless the test
    // prepares them, which is what makes 99 a missing sprite.
    void SetUp() override
    {
        for (int Number = 1; Number <= 6; ++Number)
            m_Textures.prepare(Number);
    }

    // The node standing for the root command.
    QSGNode* top() { return m_Root.firstChild(); }

    // Declared before the root node because the root is built with a pointer to it, and so it is
    // also destroyed after the root.
    TPreparedTextures m_Textures;
    TQSGScenegraphDrawCommandsNode m_Root { &m_Textures };
};

// Three sprites and their group make four nodes. Pooling the group pools its children as well, so
// an empty tree puts all four in the pools, and the next tree of the same shape takes all four out
// again.
TEST_F(NodeSync, AReusedTreeAllocatesNothingAndASteadyOneAsksForNoFrames)
{
    EXPECT_FALSE(m_Root.syncWithDrawCommands(spriteRow(3))) << "final textures, nothing highlighted";
    EXPECT_EQ(m_Root.allocatedNodeCount(), 4U);
    const std::vector<QSGNode*> First = childrenOf(top());
    ASSERT_EQ(First.size(), 3U);

    EXPECT_FALSE(m_Root.syncWithDrawCommands(spriteRow(3)));
    EXPECT_EQ(m_Root.allocatedNodeCount(), 4U) << "the same shape allocates nothing";
    EXPECT_EQ(childrenOf(top()), First) << "every node stays in place";

    EXPECT_FALSE(m_Root.syncWithDrawCommands(nullptr));
    EXPECT_EQ(m_Root.childCount(), 0);
    EXPECT_EQ(m_Root.pooledNodeCount(), 4U) << "an empty tree pools every node";
    m_Root.syncWithDrawCommands(spriteRow(3));
    EXPECT_EQ(m_Root.allocatedNodeCount(), 4U) << "taken from the pools";
    EXPECT_EQ(m_Root.pooledNodeCount(), 0U);
}

// Comparing pointers shows that the very same node is used, which an equal shape alone would not
// prove.
TEST_F(NodeSync, TheRootReusesOnlyASingleChild)
{
    m_Root.syncWithDrawCommands(spriteRow(2));
    QSGNode* pOnlyChild = top();
    m_Root.syncWithDrawCommands(spriteRow(2));
    EXPECT_EQ(top(), pOnlyChild);

    // Two children at the root (not ours to make, but possible): both go before the tree is synchronised.
    m_Root.appendChildNode(new zarno::qmlcomponents::TQSGColoredRectangleNode);
    m_Root.syncWithDrawCommands(spriteRow(2));
    EXPECT_EQ(m_Root.childCount(), 1);
    EXPECT_EQ(scenegraphDrawCommandNodeType(top()), IQSGScenegraphDrawCommandNode::WithChildren);
    EXPECT_EQ(top(), pOnlyChild) << "taken back from the pool, most recently freed first";
}

// Five sprites shrink to three children: position 0 and 2 keep their nodes, position 1 changes
// kind, and positions 3 and 4 are freed. That puts three sprite nodes in the pool.
TEST_F(NodeSync, ChildsAreMatchedByPositionAndOnlyAWrongKindIsReplaced)
{
    m_Root.syncWithDrawCommands(spriteRow(5));
    const std::vector<QSGNode*> Before = childrenOf(top());

    auto pMixed = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pMixed->addChild(sprite(1, QPoint(32, 0)));
    pMixed->addChild(rectangle());
    pMixed->addChild(sprite(3, QPoint(96, 0)));
    m_Root.syncWithDrawCommands(std::move(pMixed));
    const std::vector<QSGNode*> After = childrenOf(top());
    ASSERT_EQ(After.size(), 3U) << "five shrink to three";
    EXPECT_EQ(After[0], Before[0]);
    EXPECT_EQ(scenegraphDrawCommandNodeType(After[1]), IQSGScenegraphDrawCommandNode::ColoredRectangle);
    EXPECT_EQ(After[2], Before[2]) << "the sibling after the replaced node keeps its node";
    EXPECT_EQ(m_Root.pooledNodeCount(), 3U) << "the replaced sprite node and the last two";
    EXPECT_EQ(static_cast<QSGSimpleRectNode*>(After[1])->color(), QColor(Qt::blue));

    // Growing to six reuses the nodes at positions 0 and 2, takes the three pooled sprite nodes
    // and allocates one more. With the six nodes of the first tree and the rectangle that makes 8.
    m_Root.syncWithDrawCommands(spriteRow(6));
    const std::vector<QSGNode*> Grown = childrenOf(top());
    ASSERT_EQ(Grown.size(), 6U);
    EXPECT_EQ(Grown[0], Before[0]);
    EXPECT_EQ(Grown[2], Before[2]);
    EXPECT_EQ(m_Root.allocatedNodeCount(), 8U) << "six sprites, one rectangle and the group; the rest from the pools";
}

// The texture's offset moves the corner from (100, 200) by (3, 5) to (103, 205), and the size 20 x
// 10 is the texture's own, not the command's 64 x 64. A smooth command selects linear filtering.
TEST_F(NodeSync, ASpriteNodeSitsAtTheCommandCornerMovedByTheTextureOffset)
{
    m_Textures.prepare(7, QPoint(3, 5), QSize(20, 10));
    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    auto pSprite
        = std::make_unique<TSpriteScenegraphDrawCommand>(std::make_unique<TNumberSprite>(7), QRect(100, 200, 64, 64));
    pSprite->setSmooth(true);
    pRoot->addChild(std::move(pSprite));
    m_Root.syncWithDrawCommands(std::move(pRoot));

    auto* pNode = dynamic_cast<zarno::qmlcomponents::TQSGSpriteNode*>(top()->firstChild());
    ASSERT_TRUE(pNode);
    EXPECT_EQ(pNode->rect(), QRectF(103, 205, 20, 10)) << "the command's size does not matter";
    EXPECT_EQ(pNode->filtering(), QSGTexture::Linear);
    EXPECT_EQ(pNode->texture(), m_Textures.textures[7]->texture().get());
}

TEST_F(NodeSync, AMissingTextureKeepsTheOldNodeAndAsksForFrames)
{
    m_Root.syncWithDrawCommands(spriteRow(2));
    QSGNode* pSecond = childrenOf(top())[1];
    // Copied by value before the next sync, because the node itself may be changed by it.
    const QRectF Shown = static_cast<QSGSimpleTextureNode*>(pSecond)->rect();

    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(sprite(1, QPoint(32, 0)));
    pRoot->addChild(sprite(99, QPoint(500, 500)));
    EXPECT_TRUE(m_Root.syncWithDrawCommands(std::move(pRoot)));
    EXPECT_EQ(childrenOf(top())[1], pSecond);
    EXPECT_EQ(static_cast<QSGSimpleTextureNode*>(pSecond)->rect(), Shown) << "last frame's picture stays";

    // The sprite can be drawn, yet the flag stays up for as long as the provider hands out a
    // temporary texture. It drops once a final one is prepared under the same number.
    m_Textures.textures[2]->temporary = true;
    EXPECT_TRUE(m_Root.syncWithDrawCommands(spriteRow(2))) << "a temporary texture asks for its successor";
    m_Textures.prepare(2);
    EXPECT_FALSE(m_Root.syncWithDrawCommands(spriteRow(2)));

    // An incomplete group asks for another frame on its own account, even though sprite 1 has its
    // final texture.
    auto pIncomplete = spriteRow(1);
    static_cast<TScenegraphDrawCommandWithChilds&>(*pIncomplete).setIncomplete(true);
    EXPECT_TRUE(m_Root.syncWithDrawCommands(pIncomplete));

    TPreparedTextures* pNoProvider = nullptr;
    TQSGScenegraphDrawCommandsNode Bare(pNoProvider);
    // No texture can ever arrive without a provider, so asking for frames would never end. The
    // group still gets its node, only without children.
    EXPECT_FALSE(Bare.syncWithDrawCommands(spriteRow(2)));
    EXPECT_EQ(childrenOf(Bare.firstChild()).size(), 0U) << "without a provider no sprite gets a node";
}

// The placeholder of an effect that waits never gets a texture. A frame that gains one between two sprites, while the
// second moved on, shows no picture where the second stood, and a steady frame asks for no more frames.
TEST_F(NodeSync, ASpriteThatNeverDrawsTakesNoNodeAndLeavesNoOldPicture)
{
    m_Root.syncWithDrawCommands(spriteRow(2));
    const std::vector<QSGNode*> Before = childrenOf(top());
    // The placeholder takes x = 64, where sprite 2 stood before, and sprite 2 moves to x = 96.
    // There are now three commands for two nodes, so a placeholder that used up a position would
    // push sprite 2 off its node.
    const auto gained = [] {
        auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
        pRoot->addChild(sprite(1, QPoint(32, 0)));
        pRoot->addChild(std::make_unique<TSpriteScenegraphDrawCommand>(
            std::make_unique<zarno::appearances::TDummyAppearanceInstanceSpriteInfo>(), QRect(64, 0, 32, 32)));
        pRoot->addChild(sprite(2, QPoint(96, 0)));
        return pRoot;
    };
    m_Root.syncWithDrawCommands(gained());
    const std::vector<QSGNode*> After = childrenOf(top());
    ASSERT_EQ(After.size(), 2U) << "no node for the sprite that never draws";
    EXPECT_EQ(After[0], Before[0]);
    EXPECT_EQ(After[1], Before[1]) << "the moved sprite keeps its node";
    EXPECT_EQ(static_cast<QSGSimpleTextureNode*>(After[1])->rect(), QRectF(96, 0, 32, 32));
    // This is the difference from a missing texture: nothing is on its way for the placeholder, so
    // the frame counts as finished.
    EXPECT_FALSE(m_Root.syncWithDrawCommands(gained()));
}

TEST_F(NodeSync, HighlightedSpritesPulseInTheirColourAndKeepTheItemPainting)
{
    // The pulse is handed over by a free function and not through the command tree, so it must be
    // set before the sync that reads it. It ends up as the alpha of the highlight colour.
    zarno::qmlcomponents::setHighlightPulse(0.5F);
    struct TRow
    {
        ESpriteHighlight highlight;
        QColor color;
    };
    // The last row uses a value outside the named ones and expects the colour of a selected sprite
    // as the fall-back.
    const TRow Rows[] = {
        { ESpriteHighlight::Selected, QColor(255, 225, 55) },
        { ESpriteHighlight::AttackTarget, QColor(255, 0, 0) },
        { ESpriteHighlight::FollowTarget, QColor(0, 255, 0) },
        { static_cast<ESpriteHighlight>(9), QColor(255, 225, 55) },
    };
    for (const TRow& Row : Rows) {
        auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
        pRoot->addChild(sprite(1, QPoint(), Row.highlight));
        // A highlighted sprite asks for another frame even with a final texture, since its pulse
        // has to go on moving.
        EXPECT_TRUE(m_Root.syncWithDrawCommands(std::move(pRoot)));
        auto* pNode = dynamic_cast<zarno::qmlcomponents::TQSGHighlightedSpriteNode*>(top()->firstChild());
        ASSERT_TRUE(pNode);
        QColor Expected = Row.color;
        Expected.setAlphaF(0.5);
        EXPECT_EQ(pNode->shaderState().highlightColor, Expected) << int(Row.highlight);
        EXPECT_EQ(pNode->shaderState().positionAndSize, pNode->rect());
        EXPECT_EQ(pNode->opaqueMaterial() != nullptr, true);
    }
    EXPECT_EQ(m_Root.allocatedNodeCount(), 2U) << "one highlighted node served every row";

    // A plain sprite needs a node of another kind, so the highlighted node is replaced and becomes
    // the single pooled one.
    m_Root.syncWithDrawCommands(spriteRow(1));
    EXPECT_EQ(scenegraphDrawCommandNodeType(top()->firstChild()), IQSGScenegraphDrawCommandNode::Sprite);
    EXPECT_EQ(m_Root.pooledNodeCount(), 1U);
}

TEST_F(NodeSync, OnTheSoftwareSceneGraphAHighlightIsATintedTexture)
{
    // This program runs the software scene graph (see its main).
    auto pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    pRoot->addChild(sprite(1, QPoint(), ESpriteHighlight::AttackTarget));
    pRoot->addChild(sprite(2));
    // Emptied so that the list holds the requests of this sync only, in the order of the commands.
    m_Textures.requestedKinds.clear();
    m_Root.syncWithDrawCommands(std::move(pRoot));
    EXPECT_EQ(m_Textures.requestedKinds, (std::vector<qint32> { 5, 1 }));
    EXPECT_EQ(m_Textures.lastTint, QColor(255, 0, 0));
    // The tint is fully opaque, unlike the colour in the shader state, whose alpha carries the
    // pulse.
    EXPECT_EQ(m_Textures.lastTint.alpha(), 255);
}

// The nesting of the commands must come back in the nodes: transform, then opacity, then
// rectangle.
TEST_F(NodeSync, CameraOpacityAndRectangleValuesReachTheirNodes)
{
    QMatrix4x4 Scale;
    Scale.scale(2.0F);
    auto pCamera = zarno::renderer::makeCameraScenegraphDrawCommand(Scale);
    auto pFade = std::make_unique<zarno::renderer::TOpacityScenegraphDrawCommand>(0.25F);
    pFade->addChild(rectangle(Qt::green));
    pCamera->addChild(std::move(pFade));
    m_Root.syncWithDrawCommands(std::move(pCamera));

    auto* pTransform = dynamic_cast<zarno::qmlcomponents::TQSGTransformNode*>(top());
    ASSERT_TRUE(pTransform);
    EXPECT_EQ(pTransform->matrix(), Scale);
    auto* pOpacity = dynamic_cast<QSGOpacityNode*>(pTransform->firstChild());
    ASSERT_TRUE(pOpacity);
    EXPECT_DOUBLE_EQ(pOpacity->opacity(), 0.25);
    auto* pRectangle = dynamic_cast<QSGSimpleRectNode*>(pOpacity->firstChild());
    ASSERT_TRUE(pRectangle);
    EXPECT_EQ(pRectangle->color(), QColor(Qt::green));
    // The rectangle keeps its own coordinates although the camera scales by 2, because the scale
    // stays in the transform node's matrix and is not multiplied into the children.
    EXPECT_EQ(pRectangle->rect(), QRectF(0, 0, 8, 8));

    // The plain root of the next frame replaces the transform node, which goes to its pool with its subtree.
    m_Root.syncWithDrawCommands(spriteRow(1));
    EXPECT_EQ(scenegraphDrawCommandNodeType(top()), IQSGScenegraphDrawCommandNode::WithChildren);
    // The three are the transform, opacity and rectangle nodes. The new group and sprite are of
    // other kinds, so they take nothing out of the pools.
    EXPECT_EQ(m_Root.pooledNodeCount(), 3U);
}

} // namespace
