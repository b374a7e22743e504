/*
 * Checks two small value types around sprites: draw commands for a rectangle of an image resource,
 * and references to creature state flag icons. The command tests look at both halves of a command,
 * the target rectangle it draws to and the sprite identifier that says where the picture comes
 * from. The icon tests run a table of set and number pairs through the URL and the predicates,
 * then compare references for equality.
 */
#include "renderer/ImageResourceSpriteDrawCommand.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/TCreatureStateFlagIconReference.h"
#include "sprites/TImageResourceSpriteIdentifier.h"

#include <gtest/gtest.h>

namespace {

using zarno::sprites::makeImageResourceSpriteDrawCommand;
using zarno::sprites::TCreatureStateFlagIconReference;
using zarno::sprites::TImageResourceSpriteIdentifier;
using EIconSet = TCreatureStateFlagIconReference::EIconSet;

// The cast is to a reference, so a command whose sprite is of another class throws std::bad_cast
// and fails the test. The command must hold a sprite, as it is dereferenced here.
const TImageResourceSpriteIdentifier& imageResourceOf(const zarno::renderer::TSpriteScenegraphDrawCommand& Command)
{
    return dynamic_cast<const TImageResourceSpriteIdentifier&>(*Command.sprite());
}

TEST(ImageResourceDrawCommands, DrawTheSourceRectangleCentredOnThePoint)
{
    const auto pCommand
        = makeImageResourceSpriteDrawCommand(":/images/minimap/markers.png", QRect(20, 0, 20, 20), QPointF(50.5, 10.0));
    ASSERT_TRUE(pCommand && pCommand->sprite());
    // Half of 20 is 10, so the left edge would be 50.5 - 10 = 40.5 and comes out as 40; the top is
    // 10 - 10 = 0.
    EXPECT_EQ(pCommand->rect(), QRect(40, 0, 20, 20));
    EXPECT_EQ(imageResourceOf(*pCommand).resourceName(), ":/images/minimap/markers.png");
    EXPECT_EQ(imageResourceOf(*pCommand).rect(), QRect(20, 0, 20, 20));
    EXPECT_DOUBLE_EQ(pCommand->factor(), 1.0);
    EXPECT_EQ(pCommand->highlight(), zarno::renderer::ESpriteHighlight::None);

    const auto pOdd = makeImageResourceSpriteDrawCommand("odd.png", QRect(11, 0, 11, 11), QPointF(5, 5));
    // Exact centring would start at 5 - 5.5 = -0.5, but the left edge lies at 0.
    EXPECT_EQ(pOdd->rect(), QRect(0, 0, 11, 11)) << "an odd size leans right: left 0, right 10";
}

TEST(ImageResourceDrawCommands, CommandsOfOneRectangleShareTheKeyButNotTheId)
{
    const auto pFirst = makeImageResourceSpriteDrawCommand("icons.png", QRect(0, 0, 9, 9), QPointF(4, 4));
    const auto pSecond = makeImageResourceSpriteDrawCommand("icons.png", QRect(0, 0, 9, 9), QPointF(70, 30));
    EXPECT_TRUE(pFirst->sprite()->equals(*pSecond->sprite()));
    EXPECT_EQ(pFirst->sprite()->hash(), pSecond->sprite()->hash());
    // Ids go up by one from command to command, so no other command may be made between these two.
    EXPECT_EQ(pSecond->id(), pFirst->id() + 1);
    EXPECT_FALSE(pFirst->isEqual(*pSecond));
}

TEST(CreatureStateFlagIcons, UrlsAndPredicatesFollowTheSetAndNumber)
{
    struct TCase
    {
        TCreatureStateFlagIconReference reference;
        const char* url;
        bool hasIcon;
        bool presentCreatureIcon;
        bool playerIcon;
        bool fiendish;
    };
    // Number 0 means no icon and an empty URL; otherwise the URL ends in the number minus one, so
    // 5 gives 4 and 255 gives 254. The player predicate follows the set alone and holds even for
    // number 0, while the creature predicate also needs an icon. Number 5 is fiendish in the
    // creature set but not in the player set.
    const TCase Cases[] = {
        { { EIconSet::OtherCreatureIcons, 1 }, "image://creaturestateflags-othercreatureicons/0", true, true, false,
            false },
        { { EIconSet::OtherCreatureIcons, 0 }, "", false, false, false, false },
        { { EIconSet::OtherCreatureIcons, 5 }, "image://creaturestateflags-othercreatureicons/4", true, true, false,
            true },
        { { EIconSet::OtherPlayerIcons, 5 }, "image://creaturestateflags-otherplayericons/4", true, false, true,
            false },
        { { EIconSet::OtherPlayerIcons, 0 }, "", false, false, true, false },
        { { EIconSet::OtherPlayerIcons, 255 }, "image://creaturestateflags-otherplayericons/254", true, false, true,
            false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.url);
        EXPECT_EQ(Case.reference.iconUrl(), QString::fromLatin1(Case.url));
        EXPECT_EQ(Case.reference.hasIcon(), Case.hasIcon);
        EXPECT_EQ(Case.reference.isPresentCreatureIcon(), Case.presentCreatureIcon);
        EXPECT_EQ(Case.reference.isPlayerIcon(), Case.playerIcon);
        EXPECT_EQ(Case.reference.isFiendishCreatureIcon(), Case.fiendish);
    }
}

TEST(CreatureStateFlagIcons, AreEqualWhenSetAndNumberAre)
{
    const TCreatureStateFlagIconReference Creature5(EIconSet::OtherCreatureIcons, 5);
    EXPECT_EQ(Creature5, TCreatureStateFlagIconReference(EIconSet::OtherCreatureIcons, 5));
    EXPECT_NE(Creature5, TCreatureStateFlagIconReference(EIconSet::OtherPlayerIcons, 5));
    EXPECT_NE(Creature5, TCreatureStateFlagIconReference(EIconSet::OtherCreatureIcons, 4));
    // A default reference therefore has no icon, yet still counts as a player icon.
    EXPECT_EQ(TCreatureStateFlagIconReference(), TCreatureStateFlagIconReference(EIconSet::OtherPlayerIcons, 0));
}

} // namespace
