/*
 * Checks the player's values as the rest of the client sees them: when changes are announced,
 * which ones ask for a screenshot, and how percentages, skills, speed and gold are derived.
 * Setters take effect at once, while playerDataChanged is deferred until the event loop runs. The
 * tests therefore call returnToEventLoop between a change and a look at the signals. The fixture
 * collects the published game actions for the screenshot test.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "player/TPlayerData.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using zarno::game::TPlayerData;

namespace {

// Lets the deferred notification run, as the event loop does after a server packet.
void returnToEventLoop()
{
    QCoreApplication::processEvents();
}

class PlayerData : public ::testing::Test
{
protected:
    PlayerData()
    {
        QObject::connect(&Data, &TPlayerData::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Actions.push_back(pAction); });
    }

    // Screenshot events published since the last call.
    std::vector<qint32> takeScreenshotEvents()
    {
        std::vector<qint32> Events;
        for (const auto& pAction : Actions) {
            EXPECT_EQ(pAction->type(), zarno::input::GAMEACTION_TakeAutomaticScreenshot);
            // The action's type, checked just above, tells which class to cast to.
            Events.push_back(static_cast<const zarno::input::TGameActionTakeAutomaticScreenshot&>(*pAction).reason());
        }
        // Emptied so that the next call reports just what its own step caused.
        Actions.clear();
        return Events;
    }

    TPlayerData Data;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Actions;
};

} // namespace

TEST_F(PlayerData, ChangesOfOneTurnAreAnnouncedOnceAndEqualValuesNotAtAll)
{
    QSignalSpy Changed(&Data, &TPlayerData::playerDataChanged);
    Data.setMana(30);
    Data.setLevel(8);
    EXPECT_EQ(Changed.count(), 0) << "announced only after control returns to the event loop";
    returnToEventLoop();
    EXPECT_EQ(Changed.count(), 1);

    Data.setMana(30);
    Data.setLevel(8);
    // Speed zero and an empty set of states are what a new object starts with, so these two calls
    // change nothing either.
    Data.setSpeed(0, 0);
    Data.setPlayerStates({});
    returnToEventLoop();
    EXPECT_EQ(Changed.count(), 1);

    // The known spells are announced on every list the server sends, even an unchanged one.
    Data.addKnownSpell(5);
    returnToEventLoop();
    Data.addKnownSpell(5);
    returnToEventLoop();
    // One announcement from the first turn and one for each of the two spell lists: 1 + 2 = 3.
    EXPECT_EQ(Changed.count(), 3);
}

TEST_F(PlayerData, FallingBelowFourPercentOfHitPointsTakesAScreenshot)
{
    Data.setMaxHitpoints(100);
    Data.setHitpoints(50);
    returnToEventLoop();
    EXPECT_TRUE(takeScreenshotEvents().empty()) << "the first update compares against nothing";

    struct TStep
    {
        qint32 Hitpoints;
        std::vector<qint32> Events;
    };
    // With a maximum of 100 the points equal the percentage. Going from 50 to 3 falls below four
    // percent and gives event 53; from 3 to 2 falls further and gives it again; from 2 to 3 is a
    // rise and gives none; reaching 0 gives none although it is a fall.
    const TStep Steps[] = { { 3, { 53 } }, { 2, { 53 } }, { 3, {} }, { 0, {} } };
    for (const TStep& Step : Steps) {
        Data.setHitpoints(Step.Hitpoints);
        returnToEventLoop();
        EXPECT_EQ(takeScreenshotEvents(), Step.Events) << Step.Hitpoints;
    }
}

TEST_F(PlayerData, PercentagesStayBetweenZeroAndAHundred)
{
    // With a maximum of zero the result is 0 instead of a division by zero.
    EXPECT_EQ(Data.getHitpointPercent(), 0) << "no maximum yet";
    Data.setMaxHitpoints(200);
    Data.setHitpoints(50);
    EXPECT_EQ(Data.getHitpointPercent(), 25);
    Data.setHitpoints(260);
    // 260 of 200 would be 130 percent and is capped.
    EXPECT_EQ(Data.getHitpointPercent(), 100);
    Data.setMaxMana(3);
    Data.setMana(2);
    // 2 of 3 is 66.67 percent; the fraction is cut off, not rounded.
    EXPECT_EQ(Data.getManaPercent(), 66);
    EXPECT_EQ(Data.getMagicShieldPercent(), 0);
}

TEST_F(PlayerData, SkillsAreTheTwelveOfTheSkillsViewOnly)
{
    // A valid skill that was never set reads as a default value instead of throwing.
    EXPECT_EQ(Data.getSkill(TPlayerData::SKILL_FISHING), zarno::game::TSkillValue());
    Data.setSkill(TPlayerData::SKILL_SWORD, 80, 70, 75, 42);
    EXPECT_EQ(Data.getSkill(TPlayerData::SKILL_SWORD), (zarno::game::TSkillValue { 80, 70, 75, 42 }));
    // Numbers that are not among the skills are refused by the getter and the setter alike, so a
    // wrong number cannot create a new entry.
    for (const int SkillType : { 5, 1, 25 }) {
        try {
            Data.getSkill(SkillType);
            ADD_FAILURE() << "no exception for " << SkillType;
        } catch (const std::out_of_range& Error) {
            EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
        }
        EXPECT_THROW(Data.setSkill(SkillType, 1, 1, 1, 1), std::out_of_range);
    }
}

TEST_F(PlayerData, SpeedAndGoldFollowTheirOwnRules)
{
    Data.setBaseSpeed(220);
    Data.setCurrentSpeed(250);
    EXPECT_EQ(Data.getSpeed().Speed, 250);
    EXPECT_EQ(Data.getSpeed().BaseSpeed, 220);
    EXPECT_EQ(Data.getSpeed().BaseSpeedCopy, 220);
    // Lets the announcement of the speed changes pass before the spy is created, or it would be
    // counted below.
    returnToEventLoop();

    QSignalSpy Changed(&Data, &TPlayerData::playerDataChanged);
    Data.setGuildBankGoldBalance(0);
    returnToEventLoop();
    EXPECT_EQ(Changed.count(), 0) << "the value did not change";
    // Zero equals the starting value and is not announced, yet the balance now counts as present.
    EXPECT_TRUE(Data.hasGuildBankGoldBalance());

    // The largest qint64 is odd, so half of it is rounded down and twice that half is one below
    // the maximum. The sum of bank and inventory just fits; the 1000 of the guild bank would no
    // longer do so.
    const qint64 Half = std::numeric_limits<qint64>::max() / 2;
    Data.setBankGoldBalance(Half);
    Data.setInventoryGoldBalance(Half);
    Data.setGuildBankGoldBalance(1000);
    EXPECT_EQ(Data.getTotalGoldBalance(), 2 * Half) << "the guild bank is not the player's";
}

TEST_F(PlayerData, FightingAndAdventurerBlessingAreReadFromTheSets)
{
    EXPECT_FALSE(Data.isFighting());
    Data.setPlayerStates({ 1, 7, 19 });
    EXPECT_TRUE(Data.isFighting());
    // Player states and blessings are separate sets: the states set above must not count as a
    // blessing.
    EXPECT_FALSE(Data.hasAdventurerBlessing());
    Data.setBlessings({ 1, 8 });
    EXPECT_TRUE(Data.hasAdventurerBlessing());
}
