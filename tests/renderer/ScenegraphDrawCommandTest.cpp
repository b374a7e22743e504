/*
 * Checks the life of a sprite draw command: building, cloning, reusing and the wrap of its id.
 * Building and reusing take the next id from a static counter, while cloning keeps the id of the
 * source. As equality includes the id, a clone equals its source, but a second command with the
 * same content does not. The counter is shared by the whole process, so the tests read it first
 * instead of expecting fixed numbers.
 */
#include "renderer/EScenegraphDrawCommandType.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/ISpriteIdentifier.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zarno::renderer::ESpriteHighlight;
using zarno::renderer::TSpriteScenegraphDrawCommand;

// A sprite named by one number.
class TNumberedSprite : public zarno::sprites::ISpriteIdentifier
{
public:
    explicit TNumberedSprite(int Number)
        : number(Number)
    {
    }
    // The kind is the same for all numbers, so just equals and hash tell two of these sprites
    // apart.
    qint32 kind() const override { return 99; }
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TNumberedSprite>(number); }
    bool equals(const ISpriteIdentifier& Other) const override
    {
        // The cast is unchecked, so Other must be a TNumberedSprite too. That holds here because
        // the tests use no other sprite type.
        return static_cast<const TNumberedSprite&>(Other).number == number;
    }
    quint32 hash() const override { return static_cast<quint32>(number); }

    int number;
};

// The rectangle is fixed, so two commands made from the same number differ in nothing but their
// id.
TSpriteScenegraphDrawCommand spriteCommand(int Number)
{
    return TSpriteScenegraphDrawCommand(std::make_unique<TNumberedSprite>(Number), QRect(32, 64, 32, 32));
}

TEST(ScenegraphDrawCommands, EachBuiltCommandTakesTheNextIdAndStartsPlain)
{
    // Reading the counter does not advance it, so the first command built afterwards gets exactly
    // this id.
    const int First = zarno::renderer::TScenegraphDrawCommandBase::nextScenegraphDrawCommandId();
    const TSpriteScenegraphDrawCommand A = spriteCommand(7);
    const TSpriteScenegraphDrawCommand B = spriteCommand(7);
    EXPECT_EQ(A.id(), First);
    EXPECT_EQ(B.id(), First + 1);
    EXPECT_FALSE(A.isEqual(B)) << "the same sprite and rectangle, but another command";
    EXPECT_EQ(A.type(), static_cast<int>(zarno::renderer::EScenegraphDrawCommandType::Sprite));
    EXPECT_EQ(A.highlight(), ESpriteHighlight::None);
    EXPECT_FALSE(A.smooth());
    EXPECT_DOUBLE_EQ(A.factor(), 1.0);
    EXPECT_FALSE(A.isIncomplete());
    EXPECT_FALSE(A.hasChilds());
}

TEST(ScenegraphDrawCommands, AClonedSpriteCommandIsEqualAndOwnsItsOwnIdentifier)
{
    TSpriteScenegraphDrawCommand Source = spriteCommand(3);
    Source.setHighlight(ESpriteHighlight::AttackTarget);
    Source.setIncomplete(true);
    // Read after Source was built, so any advance seen below could come only from the clone.
    const int Next = zarno::renderer::TScenegraphDrawCommandBase::nextScenegraphDrawCommandId();

    const auto pClone = Source.clone();
    ASSERT_TRUE(pClone);
    EXPECT_TRUE(pClone->isEqual(Source));
    // Equality is checked from both sides, since each side runs isEqual on its own object.
    EXPECT_TRUE(Source.isEqual(*pClone));
    EXPECT_TRUE(pClone->isIncomplete());
    EXPECT_EQ(zarno::renderer::TScenegraphDrawCommandBase::nextScenegraphDrawCommandId(), Next)
        << "a clone takes no new id";

    const auto& Clone = static_cast<const TSpriteScenegraphDrawCommand&>(*pClone);
    EXPECT_EQ(Clone.rect(), QRect(32, 64, 32, 32));
    EXPECT_EQ(Clone.highlight(), ESpriteHighlight::AttackTarget);
    ASSERT_TRUE(Clone.sprite());
    // The addresses differ although the identifiers are equal: each command owns one, and neither
    // depends on the life of the other.
    EXPECT_NE(Clone.sprite(), Source.sprite());
    EXPECT_TRUE(Clone.sprite()->equals(*Source.sprite()));
}

TEST(ScenegraphDrawCommands, AReusedSpriteCommandIsANewPlainCommandAndCopiesOnlyAnotherSprite)
{
    const struct
    {
        const char* pName;
        int NextSprite;
        bool IdentifierKept;
    } Cases[] = {
        { "the same sprite keeps its identifier", 3, true },
        { "another sprite takes a copy of the new one", 4, false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TSpriteScenegraphDrawCommand Command = spriteCommand(3);
        // Highlight, smoothing and the incomplete flag all leave their defaults here, so the
        // checks below show that reuseFor resets them.
        Command.setHighlight(ESpriteHighlight::Selected);
        Command.setSmooth(true);
        Command.setIncomplete(true);
        const int OldId = Command.id();
        const zarno::sprites::ISpriteIdentifier* pOldIdentifier = Command.sprite();
        // Next stays on the stack of the test and is passed by address. The command must not keep
        // that address, so for sprite 4 it makes a copy, while for sprite 3 the identifier it
        // already has will do.
        const TNumberedSprite Next(Case.NextSprite);

        Command.reuseFor(&Next, QRect(0, 32, 32, 32));
        EXPECT_NE(Command.id(), OldId) << "a renderer comparing ids sees a new command";
        EXPECT_EQ(Command.rect(), QRect(0, 32, 32, 32));
        EXPECT_EQ(Command.highlight(), ESpriteHighlight::None);
        EXPECT_FALSE(Command.smooth());
        EXPECT_FALSE(Command.isIncomplete());
        ASSERT_TRUE(Command.sprite());
        EXPECT_NE(Command.sprite(), &Next) << "the command owns its identifier";
        EXPECT_EQ(static_cast<const TNumberedSprite*>(Command.sprite())->number, Case.NextSprite);
        EXPECT_EQ(Command.sprite() == pOldIdentifier, Case.IdentifierKept);
    }
}

// The world map takes thousands of ids a frame: after the top of the range the ids start over at 0, and commands
// built, or reused, one after another still differ.
TEST(ScenegraphDrawCommands, IdsStartOverAtZeroAfterTheTopOfTheirRange)
{
    using zarno::renderer::TScenegraphDrawCommandBase;
    const int Top = std::numeric_limits<int>::max();
    // The counter outlives this test, so its value is saved here and put back at the end. The
    // checks in between are EXPECTs, which do not return early and so cannot skip the restoring.
    const int Before = TScenegraphDrawCommandBase::nextScenegraphDrawCommandId();
    TScenegraphDrawCommandBase::setNextScenegraphDrawCommandId(Top - 1);

    const TSpriteScenegraphDrawCommand A = spriteCommand(1);
    TSpriteScenegraphDrawCommand B = spriteCommand(1);
    const TSpriteScenegraphDrawCommand C = spriteCommand(1);
    EXPECT_EQ(A.id(), Top - 1);
    EXPECT_EQ(B.id(), Top);
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the
    // counter has to go from Top to 0 explicitly.
    EXPECT_EQ(C.id(), 0);
    // Sprite and rectangle are the same in all three commands, so the ids alone keep them apart
    // across the wrap.
    EXPECT_FALSE(B.isEqual(C));
    EXPECT_FALSE(C.isEqual(A));

    // The counter is set back to the top, so the first reuse takes Top and the second 0, which
    // leaves 1 as the next id.
    TScenegraphDrawCommandBase::setNextScenegraphDrawCommandId(Top);
    const TNumberedSprite Next(2);
    B.reuseFor(&Next, QRect(0, 0, 32, 32));
    EXPECT_EQ(B.id(), Top) << "a reused command takes an id as a built one does";
    B.reuseFor(&Next, QRect(0, 0, 32, 32));
    EXPECT_EQ(B.id(), 0);
    EXPECT_EQ(TScenegraphDrawCommandBase::nextScenegraphDrawCommandId(), 1);

    TScenegraphDrawCommandBase::setNextScenegraphDrawCommandId(Before);
}

} // namespace
