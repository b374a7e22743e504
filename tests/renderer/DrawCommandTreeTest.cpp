/*
 * Checks the tree of scene graph draw commands: how nodes compare, what a clone keeps and who owns
 * the children. Nodes own their children through unique pointers, and a clone copies the whole
 * subtree while keeping the ids. Newly built commands take their ids from one static counter,
 * which the tests read before and after an operation to see whether it took one. The last test
 * follows a compact sprite record into a draw command and on into clones and moves.
 */
#include "TBoxSpriteInfo.h"

#include "renderer/EScenegraphDrawCommandType.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"

#include <gtest/gtest.h>

namespace {

using zarno::renderer::EScenegraphDrawCommandType;
using zarno::renderer::IScenegraphDrawCommand;
using zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using zarno::renderer::TAppearanceInstanceSpriteScenegraphDrawCommand;
using zarno::renderer::TCameraScenegraphDrawCommand;
using zarno::renderer::TColoredRectangleScenegraphDrawCommand;
using zarno::renderer::TOpacityScenegraphDrawCommand;
using zarno::renderer::TScenegraphDrawCommandBase;
using zarno::renderer::TScenegraphDrawCommandWithChilds;
using zarno::renderer::TSpriteScenegraphDrawCommand;

// Calls differ just in X, so two rectangles with different X serve as distinguishable leaves.
std::unique_ptr<IScenegraphDrawCommand> rectangleCommand(int X)
{
    return std::make_unique<TColoredRectangleScenegraphDrawCommand>(QColor(Qt::red), QRect(X, 0, 10, 10));
}

// A node holding clones of the given leaves.
template <typename TNode, typename... TArgs>
std::unique_ptr<TNode> nodeWith(const std::vector<const IScenegraphDrawCommand*>& Leaves, TArgs... Args)
{
    auto pNode = std::make_unique<TNode>(Args...);
    for (const IScenegraphDrawCommand* pLeaf : Leaves)
        pNode->addChild(pLeaf->clone());
    return pNode;
}

TEST(DrawCommandTree, NodesCompareTheirChildsNotTheirOwnValues)
{
    const auto pA = rectangleCommand(0);
    const auto pB = rectangleCommand(10);
    QMatrix4x4 Scaled;
    Scaled.scale(2.0F);

    // Both cameras hold the same two leaves in the same order and differ in matrix and id. They
    // still compare equal, so a caller that needs to notice a changed matrix can't rely on
    // isEqual.
    const auto pCamera = nodeWith<TCameraScenegraphDrawCommand>({ pA.get(), pB.get() }, QMatrix4x4());
    const auto pOtherCamera = nodeWith<TCameraScenegraphDrawCommand>({ pA.get(), pB.get() }, Scaled);
    EXPECT_NE(pCamera->id(), pOtherCamera->id());
    EXPECT_TRUE(pCamera->isEqual(*pOtherCamera)) << "matrix and id are not compared";

    const auto pHalf = nodeWith<TOpacityScenegraphDrawCommand>({ pA.get() }, 0.5F);
    const auto pFull = nodeWith<TOpacityScenegraphDrawCommand>({ pA.get() }, 1.0F);
    EXPECT_TRUE(pHalf->isEqual(*pFull));

    // The same leaves in reverse order make a different node: children are compared position by
    // position.
    const auto pOtherOrder = nodeWith<TCameraScenegraphDrawCommand>({ pB.get(), pA.get() }, QMatrix4x4());
    EXPECT_FALSE(pCamera->isEqual(*pOtherOrder));
    const auto pShorter = nodeWith<TCameraScenegraphDrawCommand>({ pA.get() }, QMatrix4x4());
    EXPECT_FALSE(pCamera->isEqual(*pShorter));
    // The children match those of pCamera exactly, so the node type alone decides here.
    const auto pPlain = nodeWith<TScenegraphDrawCommandWithChilds>({ pA.get(), pB.get() });
    EXPECT_FALSE(pCamera->isEqual(*pPlain)) << "another type";

    const auto pEmpty = nodeWith<TScenegraphDrawCommandWithChilds>({});
    EXPECT_FALSE(pEmpty->hasChilds());
    EXPECT_TRUE(pPlain->hasChilds());
    EXPECT_FALSE(pEmpty->isEqual(*pPlain));
    // Two nodes of the same type without children are equal, although they were built separately.
    EXPECT_TRUE(pEmpty->isEqual(TScenegraphDrawCommandWithChilds()));
}

TEST(DrawCommandTree, AClonedTreeKeepsIdsValuesAndIncompleteFlagsAndOwnsItsChilds)
{
    QMatrix4x4 Matrix;
    Matrix.translate(-5.0F, 7.0F);
    auto pRoot = zarno::renderer::makeCameraScenegraphDrawCommand(Matrix);
    auto pFade = std::make_unique<TOpacityScenegraphDrawCommand>(0.25F);
    auto pRectangle = std::make_unique<TColoredRectangleScenegraphDrawCommand>(QColor(1, 2, 3), QRect(1, 2, 3, 4));
    // The flag is set to a value other than its default, so the check on the clone can tell a
    // copied flag from a fresh one.
    pRectangle->setIncomplete(true);
    // The raw pointer is taken before the move below empties pRectangle. It stays valid as long as
    // pRoot lives, since the tree then owns the rectangle.
    const IScenegraphDrawCommand* pRectangleSource = pRectangle.get();
    pFade->addChild(std::move(pRectangle));
    EXPECT_FALSE(pRectangle) << "addChild takes the pointer";
    pRoot->addChild(std::move(pFade));

    // Reading the next id does not use it up. The clone below builds a camera, an opacity node and
    // a rectangle, and the counter still must not move.
    const int NextBefore = TScenegraphDrawCommandBase::nextScenegraphDrawCommandId();
    const auto pClone = pRoot->clone();
    EXPECT_EQ(TScenegraphDrawCommandBase::nextScenegraphDrawCommandId(), NextBefore) << "clones take no ids";

    // The type must be right before the static_cast below, which checks nothing itself; hence
    // ASSERT and not EXPECT.
    ASSERT_EQ(pClone->type(), int(EScenegraphDrawCommandType::Camera));
    EXPECT_EQ(pClone->id(), pRoot->id());
    EXPECT_TRUE(pClone->isEqual(*pRoot));
    const auto& Camera = static_cast<const TCameraScenegraphDrawCommand&>(*pClone);
    EXPECT_EQ(Camera.matrix(), Matrix);
    // front() on an empty container is undefined, so the size is asserted before the child is
    // reached.
    ASSERT_EQ(Camera.childs().size(), 1U);
    const auto& Fade = static_cast<const TOpacityScenegraphDrawCommand&>(*Camera.childs().front());
    EXPECT_EQ(Fade.type(), int(EScenegraphDrawCommandType::Opacity));
    EXPECT_FLOAT_EQ(Fade.opacity(), 0.25F);
    ASSERT_EQ(Fade.childs().size(), 1U);
    const auto& Rectangle = static_cast<const TColoredRectangleScenegraphDrawCommand&>(*Fade.childs().front());
    // Another address with the same id shows a deep copy: the clone shares no rectangle with its
    // source.
    EXPECT_NE(&Rectangle, pRectangleSource);
    EXPECT_EQ(Rectangle.id(), pRectangleSource->id());
    EXPECT_TRUE(Rectangle.isIncomplete());
    EXPECT_EQ(Rectangle.color(), QColor(1, 2, 3));
    EXPECT_EQ(Rectangle.rect(), QRectF(1, 2, 3, 4));
}

TEST(DrawCommandTree, AnAppearanceSpriteCommandTakesTheRecordsPlaceAndContentSize)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact Record;
    // A QRect built from two points includes both corners: the width is 40 - 3 + 1 = 38 and the
    // height 60 - 5 + 1 = 56.
    Record.spriteInfo
        = std::make_shared<rendertest::TBoxSpriteInfo>(4, QSize(64, 64), QRect(QPoint(3, 5), QPoint(40, 60)));
    Record.pixelX = 320;
    Record.pixelY = -64;
    Record.highlight = 2;

    const int Next = TScenegraphDrawCommandBase::nextScenegraphDrawCommandId();
    TAppearanceInstanceSpriteScenegraphDrawCommand Command(Record);
    EXPECT_EQ(Command.id(), Next);
    EXPECT_EQ(Command.type(), int(EScenegraphDrawCommandType::Sprite));
    // The command's rectangle starts at the record's pixel position without the content offset.
    EXPECT_EQ(Command.rect(), QRect(320, -64, 38, 56)) << "content is 3..40 by 5..60, inclusive";
    EXPECT_EQ(Command.highlight(), zarno::renderer::ESpriteHighlight::None) << "the producer copies the highlight";
    EXPECT_FALSE(Command.smooth());
    ASSERT_TRUE(Command.sprite());
    EXPECT_NE(Command.sprite(), Record.spriteInfo.get()) << "the command owns a clone";
    EXPECT_TRUE(Command.sprite()->equals(*Record.spriteInfo));
    // The record's own bounding rectangle does add the content offset: 320 + 3 = 323 and -64 + 5 =
    // -59. The size is the same in both.
    EXPECT_EQ(Record.boundingRect(), QRect(323, -59, 38, 56));

    Command.setSmooth(true);
    const auto pClone = Command.clone();
    EXPECT_TRUE(pClone->isEqual(Command));
    // A clone loses the derived type, so code that receives clones must not cast them back to the
    // appearance command.
    EXPECT_EQ(typeid(*pClone), typeid(TSpriteScenegraphDrawCommand)) << "a clone is a plain sprite command";
    EXPECT_TRUE(static_cast<const TSpriteScenegraphDrawCommand&>(*pClone).smooth());

    // The second way to build the command takes over an existing sprite command. The identifier
    // and rectangle pass on, while the highlight falls back to None and the new command gets an id
    // of its own.
    TSpriteScenegraphDrawCommand Source(rendertest::squareSprite(9)->clone(), QRect(1, 1, 32, 32));
    Source.setHighlight(zarno::renderer::ESpriteHighlight::Selected);
    // The address is noted before the move, since the identifier belongs to Taken afterwards.
    const zarno::sprites::ISpriteIdentifier* pSourceSprite = Source.sprite();
    TAppearanceInstanceSpriteScenegraphDrawCommand Taken(std::move(Source));
    EXPECT_EQ(Taken.sprite(), pSourceSprite) << "the identifier moves over";
    EXPECT_EQ(Taken.rect(), QRect(1, 1, 32, 32));
    EXPECT_EQ(Taken.highlight(), zarno::renderer::ESpriteHighlight::None);
    EXPECT_NE(Taken.id(), Source.id());
}

} // namespace
