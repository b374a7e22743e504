/*
 * Builds the list entries for a handful of creatures around the own character and checks what each
 * draw command carries. The fixture joins a creature storage, a drawn volume and client options in
 * one list provider; the tests change these shared objects and ask for the draw commands again.
 * The provider keeps state between two lists, so the order and number of calls matter where
 * creatures enter or leave. The switch for the target frame lives outside the fixture, which sets
 * it before each test and clears it afterwards.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/CreatureMarkFlags.h"
#include "worldmap/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TRenderVolumeProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>

using zarno::creatures::TBattleListDrawCommand;
using zarno::creatures::TCreature;
using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Its marks cannot be read: building a list entry for it fails half-way.
class TFaultyCreature : public TCreature
{
public:
    explicit TFaultyCreature(zarno::creatures::TCreatureID Id)
        : TCreature(Id)
    {
    }
    std::vector<QColor> getMarks() const override { throw std::runtime_error("marks unreadable"); }
};

class BattleListRenderProvider : public ::testing::Test
{
protected:
    // Creature 1 becomes the own character here, so a test that needs the state without one has to
    // set the player ID back to 0.
    BattleListRenderProvider()
    {
        // The drawn volume: 18 by 14 fields around the player, floors 6 and 7.
        pVolume->setVolume(zarno::worldmap::TWorldMapCuboid(991, 994, 6, 18, 14, 2));
        pPlayer = creature(1, TCreature::CREATURE_TYPE_PLAYER, Home);
        pPlayer->markAsPlayer();
        pCreatures->setPlayerID(1);
        // Starting from 1 makes a lost restore visible: the tests expect to read 1 again after a
        // list was built with the target options off.
        zarno::creatures::creatureMarkFlags().showTargetFrame = 1;
    }
    // The switch is shared by the whole process, so it goes back to 0 even after a failed test;
    // otherwise the next test would inherit it.
    ~BattleListRenderProvider() override { zarno::creatures::creatureMarkFlags().showTargetFrame = 0; }

    // Puts the creature on the map as well, so a test that wants it absent must clear that again.
    // The returned object is the one the list reads: later changes through it show up in the next
    // list.
    std::shared_ptr<TCreature> creature(zarno::creatures::TCreatureID Id, quint8 Type, const TWorldMapCoordinate& At)
    {
        auto pCreature = pCreatures->createCreature(Id);
        pCreature->setType(Type);
        pCreature->setPosition(At);
        pCreatures->setCreatureOnMap(Id);
        return pCreature;
    }

    // The result points into the given list. With a temporary list it may only be used within the
    // same expression, or must be copied as the square mark test does. A missing entry throws, so
    // a lookup also proves that the creature is listed.
    const TBattleListDrawCommand& entryOf(const std::vector<TBattleListDrawCommand>& Commands, quint32 Id)
    {
        for (const auto& Command : Commands)
            if (Command.creatureID == Id)
                return Command;
        throw std::logic_error("no entry for the creature");
    }

    // The volume covers columns 991 to 1008 and rows 994 to 1007, so neighbours at 1001 to 1003
    // are inside and a creature at 1100 is not.
    const TWorldMapCoordinate Home { 1000, 1000, 7 };
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    std::shared_ptr<zarno::renderer::TRenderVolumeProvider> pVolume
        = std::make_shared<zarno::renderer::TRenderVolumeProvider>(nullptr, nullptr);
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    // Must stay below the storage, the volume and the options: members are initialised in the
    // order of declaration, and this one takes all three.
    zarno::creatures::TBattleListRenderProvider Provider { pCreatures, pVolume, pOptions };
    std::shared_ptr<TCreature> pPlayer;
};

TEST_F(BattleListRenderProvider, NothingIsListedBeforeTheOwnCharacterIsKnown)
{
    // The monster is on the map and inside the volume, so the missing player ID is the only thing
    // that can keep the list empty.
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    pCreatures->setPlayerID(0);
    EXPECT_TRUE(Provider.getDrawCommands().empty());
}

TEST_F(BattleListRenderProvider, ALaterEntrantGetsAHigherSequenceNumber)
{
    // The bear is known first, but away from the map until the others are listed.
    creature(4, TCreature::CREATURE_TYPE_MONSTER, { 1003, 1000, 7 });
    // The helper has already put it on the map; left there, the bear would be in the first list
    // and would not count as a later entrant.
    pCreatures->clearCreatureOnMap(4);
    const auto pRat = creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    creature(6, TCreature::CREATURE_TYPE_MONSTER, { 1002, 1000, 7 });
    // Read before any list is built, so that both following lists can be held against the
    // untouched number.
    const qint32 RatBefore = pRat->getSequenceNumber();
    const auto First = Provider.getDrawCommands();
    // The own character is on the map and in the volume too; a count of 2 means that it gets no
    // entry.
    ASSERT_EQ(First.size(), 2U);
    // The first list renews nobody.
    EXPECT_EQ(entryOf(First, 5).creatureBecomesVisibleOrder, RatBefore);

    pCreatures->setCreatureOnMap(4);
    const auto Second = Provider.getDrawCommands();
    ASSERT_EQ(Second.size(), 3U);
    // The bear stands three fields away, farther than the other two, so its place at the front
    // does not come from listing near creatures first.
    EXPECT_EQ(Second.front().creatureID, 4U);
    EXPECT_GT(entryOf(Second, 4).creatureBecomesVisibleOrder, entryOf(Second, 5).creatureBecomesVisibleOrder);
    EXPECT_GT(entryOf(Second, 4).creatureBecomesVisibleOrder, entryOf(Second, 6).creatureBecomesVisibleOrder);
    EXPECT_EQ(entryOf(Second, 5).creatureBecomesVisibleOrder, RatBefore);

    // Leaving the volume and coming back counts as entering again.
    pCreatures->clearCreatureOnMap(5);
    // The result is dropped, but the call is needed: this list is built without the rat, so the
    // next one meets it as a new entrant.
    Provider.getDrawCommands();
    pCreatures->setCreatureOnMap(5);
    const auto Third = Provider.getDrawCommands();
    EXPECT_GT(entryOf(Third, 5).creatureBecomesVisibleOrder, entryOf(Third, 4).creatureBecomesVisibleOrder);
}

TEST_F(BattleListRenderProvider, HealthColoursFollowTheBarsThresholds)
{
    const auto pRat = creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    // Two pairs sit on either side of a step: 3 and 4 per cent differ, and so do 94 and 95. The
    // value 29 checks a shade between them.
    const struct
    {
        quint8 percent;
        QColor expected;
    } Cases[] = {
        { 3, QColor(96, 0, 0) },
        { 4, QColor(192, 0, 0) },
        { 29, QColor(192, 48, 48) },
        { 94, QColor(96, 192, 96) },
        { 95, QColor(0, 192, 0) },
    };
    for (const auto& Case : Cases) {
        pRat->setHealthPercent(Case.percent);
        // A quint8 would be printed as a character, hence the cast in the failure message.
        EXPECT_EQ(entryOf(Provider.getDrawCommands(), 5).healthProgressbarColor, Case.expected) << int(Case.percent);
    }
}

TEST_F(BattleListRenderProvider, StatusIconsListFurtherCreatureIconsThenTheFourFlags)
{
    const auto pPlain = creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    const auto pFiend = creature(6, TCreature::CREATURE_TYPE_MONSTER, { 1002, 1000, 7 });
    // Both kinds get the same number 5, yet the expected list holds a single further icon, ending
    // in 4. The party flag 2 likewise ends in 1: picture numbers are one less than the values.
    pFiend->addFurtherIcon(zarno::creatures::TCreatureFurtherIcon::PlayerIcon, 5, 0);
    pFiend->addFurtherIcon(zarno::creatures::TCreatureFurtherIcon::CreatureIcon, 5, 0);
    pFiend->setPartyFlag(2);
    const auto pSummon = creature(7, TCreature::CREATURE_TYPE_PLAYERSUMMON, { 1003, 1000, 7 });
    // The summoner is the own character, which gives summon value 1 and picture 0; the party test
    // has a foreign summoner and gets 2.
    pSummon->setSummonerID(1);

    const auto Commands = Provider.getDrawCommands();
    EXPECT_EQ(entryOf(Commands, 5).statusIcons, QStringList({ "", "", "", "" }));
    EXPECT_FALSE(entryOf(Commands, 5).isFiendishMonster);
    EXPECT_EQ(entryOf(Commands, 6).statusIcons,
        QStringList(
            { "image://creaturestateflags-othercreatureicons/4", "", "", "image://creaturestateflags-party/1", "" }));
    EXPECT_TRUE(entryOf(Commands, 6).isFiendishMonster);
    EXPECT_EQ(entryOf(Commands, 7).creatureIcons.summon, 1);
    EXPECT_EQ(entryOf(Commands, 7).statusIcons.front(), QString("image://creaturestateflags-summon/0"));
}

TEST_F(BattleListRenderProvider, PartyMembersFarAwayAreListedOutsideTheVolume)
{
    // Stands 100 fields east of the player and beyond the volume, so only the party flag can bring
    // it into the list.
    const auto pFriend = creature(5, TCreature::CREATURE_TYPE_PLAYER, { 1100, 1000, 7 });
    pFriend->setPartyFlag(3);
    // Carries the same party flag as the friend, to show that the flag alone does not switch the
    // mana display on.
    const auto pPet = creature(6, TCreature::CREATURE_TYPE_PLAYERSUMMON, { 1001, 1000, 7 });
    pPet->setPartyFlag(3);
    pPet->setSummonerID(9);

    const auto Commands = Provider.getDrawCommands();
    EXPECT_FALSE(entryOf(Commands, 5).isInViewport);
    EXPECT_TRUE(entryOf(Commands, 5).showMana);
    EXPECT_EQ(entryOf(Commands, 5).distanceToPlayer, 100);
    EXPECT_TRUE(entryOf(Commands, 6).isInViewport);
    EXPECT_FALSE(entryOf(Commands, 6).showMana);
    EXPECT_EQ(entryOf(Commands, 6).creatureIcons.summon, 2);
}

TEST_F(BattleListRenderProvider, SquareMarksFollowTheTwoTargetOptionsAndTheMapsSwitchIsRestored)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    pCreatures->setAttackTargetID(5);
    // Either option alone is enough for the red square. Both are set in each round, so no case
    // depends on the one before.
    const struct
    {
        const char* name;
        bool frame;
        bool highlight;
        bool marked;
    } Cases[] = {
        { "both options off", false, false, false },
        { "target frame", true, false, true },
        { "target highlight", false, true, true },
    };
    for (const auto& Case : Cases) {
        pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTragetFrame, Case.frame);
        pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight, Case.highlight);
        const auto Entry = entryOf(Provider.getDrawCommands(), 5);
        // The emptiness check has to come first, as reading the front of an empty list is
        // undefined.
        const bool Red = !Entry.frameColors.empty() && Entry.frameColors.front() == QColor(Qt::red);
        EXPECT_EQ(Red, Case.marked) << Case.name;
        EXPECT_EQ(Entry.frameColorsOuterToInner, Red ? QStringList { "#ff0000" } : QStringList {}) << Case.name;
        // The expected 1 is the fixture's value and not the option's: in the first case both
        // options are off and the switch must still read 1 afterwards.
        EXPECT_EQ(zarno::creatures::creatureMarkFlags().showTargetFrame, 1) << Case.name;
    }
}

TEST_F(BattleListRenderProvider, TheMapsSquareMarkSwitchIsRestoredWhenAnEntryFails)
{
    // Built by hand because the storage's own creation gives a plain creature; it then needs the
    // steps of the helper, with adding it to the storage before placing it on the map.
    auto pFaulty = std::make_shared<TFaultyCreature>(8);
    pFaulty->setType(TCreature::CREATURE_TYPE_MONSTER);
    pFaulty->setPosition({ 1001, 1000, 7 });
    pCreatures->addCreature(pFaulty);
    pCreatures->setCreatureOnMap(8);
    // With both options off, the list needs a switch value other than the fixture's 1, so a
    // restore skipped by the exception would show.
    pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTragetFrame, false);
    pOptions->setBoolOption(zarno::config::EClientOption::gameWindowShowTargetHighlight, false);

    EXPECT_THROW(Provider.getDrawCommands(), std::runtime_error);
    EXPECT_EQ(zarno::creatures::creatureMarkFlags().showTargetFrame, 1);
}

TEST_F(BattleListRenderProvider, EntriesCarryTheirTutorialMarkersAndTheHighlight)
{
    creature(5, TCreature::CREATURE_TYPE_MONSTER, { 1001, 1000, 7 });
    creature(6, TCreature::CREATURE_TYPE_MONSTER, { 1002, 1000, 7 });
    // The marker is kept by the provider and the highlight by the storage; one entry brings both
    // together. A creature without a marker reports 0.
    Provider.setTutorialMarkerID(5, 42);
    pCreatures->setHighlightedCreatureID(6);
    const auto Commands = Provider.getDrawCommands();
    EXPECT_EQ(entryOf(Commands, 5).tutorialMarkerID, 42U);
    EXPECT_EQ(entryOf(Commands, 6).tutorialMarkerID, 0U);
    EXPECT_TRUE(entryOf(Commands, 6).isTemporarySelected);
    Provider.removeTutorialMarkerID(5);
    EXPECT_EQ(entryOf(Provider.getDrawCommands(), 5).tutorialMarkerID, 0U);
}

} // namespace
