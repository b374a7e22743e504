/*
 * Feeds protobuf messages to one creature message handler and reads the outcome from the creature
 * storage or the creature itself. A record's replaced id steers it: 0 creates, the record's own id
 * updates, and a different id swaps one creature for another. Tests that update a creature
 * therefore apply a creating record first. The handler shares its world map, storage and manual
 * clock with the fixture, so a test can set targets or the time directly between messages.
 */
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TWorldMapStorage.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::creatures::TCreature;
using zarno::creatures::TCreatureFurtherIcon;

namespace {

CreatureData creatureRecord(quint32 Replaced, quint32 ID)
{
    CreatureData Record;
    Record.set_replaced_id(Replaced);
    Record.set_id(ID);
    return Record;
}

class CreatureProtocolMessageHandler : public ::testing::Test
{
protected:
    // The flags are reached through a function and live outside the fixture, so setting them here
    // gives each test the same start whatever ran before it.
    CreatureProtocolMessageHandler() { zarno::creatures::creatureMarkFlags() = { 1, 1, 1, 1 }; }

    void apply(const CreatureData& Record)
    {
        GameserverMessageCreatureData Message;
        *Message.mutable_creature_data() = Record;
        Handler.handleCreatureDataMessage(Message);
    }

    // The order of these members matters, since they are initialised from top to bottom: the world
    // map takes the clock, and the handler takes all three.
    std::shared_ptr<testsupport::TManualClock> pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pWorldMap = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures =
        std::make_shared<zarno::creatures::TCreatureStorage>();
    zarno::creatures::TCreatureProtocolMessageHandler Handler { pWorldMap, pCreatures,
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
            std::make_shared<zarno::appearances::TAppearancesManager>()),
        pClock };
};

} // namespace

TEST_F(CreatureProtocolMessageHandler, RecordsCreateUpdateAndReplace)
{
    CreatureData Create = creatureRecord(0, 17);
    Create.set_name("rat");
    Create.set_creature_type(CREATURE_TYPE_MONSTER);
    apply(Create);
    const auto pCreature = pCreatures->findCreature(17);
    ASSERT_NE(pCreature, nullptr);
    EXPECT_EQ(pCreature->getName(), "Rat");

    // Equal ids mean an update in place: the storage still returns the same object, and only the
    // health sent here changes.
    CreatureData Update = creatureRecord(17, 17);
    Update.set_health_percent(40);
    apply(Update);
    EXPECT_EQ(pCreatures->findCreature(17), pCreature);
    EXPECT_EQ(pCreature->getHealthPercent(), 40);
    EXPECT_EQ(pCreature->getName(), "Rat"); // absent fields stay

    apply(creatureRecord(17, 23));
    EXPECT_EQ(pCreatures->findCreature(17), nullptr);
    ASSERT_NE(pCreatures->findCreature(23), nullptr);
    // A higher sequence number than the old creature's shows that 23 is a new object, not the old
    // one under another id.
    EXPECT_GT(pCreatures->findCreature(23)->getSequenceNumber(), pCreature->getSequenceNumber());
}

TEST_F(CreatureProtocolMessageHandler, AnUpdateOfAnUnknownCreatureIsOnlyLogged)
{
    // Has to exist before apply, so that it is listening when the handler logs.
    testsupport::TLogCapture Log;
    CreatureData Update = creatureRecord(42, 42);
    Update.set_health_percent(10);
    apply(Update);
    EXPECT_EQ(pCreatures->findCreature(42), nullptr);
    EXPECT_TRUE(Log.contains("updateOrCreateCreatureFromProtobuf: no creature with id 42 found"))
        << Log.messages().join('\n').toStdString();
}

TEST_F(CreatureProtocolMessageHandler, ThePlayerIsAnnouncedOnceWhenCreated)
{
    GameserverMessageLoginSuccess Login;
    Login.set_player_creature_id(7);
    // The login comes first because the handler needs the player's id to recognise creature 7 when
    // its record arrives.
    Handler.handleLoginSuccessMessage(Login);
    int Announced = 0;
    // A creature that is not the player would add 100, so a total of 1 proves both that there was
    // one announcement and that it was for the player. Neither creature 8 nor the later update of
    // 7 may add to it.
    QObject::connect(pCreatures.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        [&](std::weak_ptr<TCreature> pPlayer) { Announced += pPlayer.lock()->isPlayer() ? 1 : 100; });
    apply(creatureRecord(0, 8));
    apply(creatureRecord(0, 7));
    apply(creatureRecord(7, 7));
    EXPECT_EQ(Announced, 1);
}

TEST_F(CreatureProtocolMessageHandler, MarkersAndLightsTakeThePaletteColour)
{
    apply(creatureRecord(0, 5));
    const auto pCreature = pCreatures->findCreature(5);
    // Index 255 stands for no mark. It comes last so that it has the black mark of the row before
    // to remove, which also leaves the creature unmarked for the temporary mark below.
    const struct
    {
        quint32 index;
        std::vector<QColor> marks;
    } Cases[] = { { 215, { QColor(255, 255, 255) } }, { 0, { QColor(0, 0, 0) } }, { 255, {} } };
    for (const auto& Case : Cases) {
        CreatureData Record = creatureRecord(5, 5);
        Record.set_mark_color(Case.index);
        apply(Record);
        EXPECT_EQ(pCreature->getMarks(), Case.marks) << Case.index;
    }

    CreatureData Light = creatureRecord(5, 5);
    Light.set_light_intensity(3);
    Light.set_light_color(215);
    apply(Light);
    // A colour without an intensity changes nothing: the light keeps both its intensity of 3 and
    // the white from the record before.
    CreatureData ColourAlone = creatureRecord(5, 5);
    ColourAlone.set_light_color(0);
    apply(ColourAlone);
    EXPECT_EQ(pCreature->getLight().intensity, 3);
    EXPECT_EQ(pCreature->getLight().color, QColor(255, 255, 255));

    GameserverMessageCreatureMarks Temporary;
    Temporary.set_creature_id(5);
    Temporary.set_mark_kind(1);
    Temporary.set_mark_color(5);
    // The handler takes the time of a temporary mark from this clock, so it is set before the
    // message. Animating at 2000, which is 1000 ms later, finds the mark expired.
    pClock->setMilliseconds(1000);
    Handler.handleCreatureMarksMessage(Temporary);
    EXPECT_EQ(pCreature->getMarks(), std::vector<QColor> { QColor(0, 0, 255) });
    pCreature->animate(2000);
    EXPECT_TRUE(pCreature->getMarks().empty());
}

TEST_F(CreatureProtocolMessageHandler, FurtherIconsDependOnTheKindOfCreature)
{
    const struct
    {
        ECreatureType type;
        TCreatureFurtherIcon icon;
    } Cases[] = {
        { CREATURE_TYPE_PLAYER, { TCreatureFurtherIcon::PlayerIcon, 13, 4 } },
        { CREATURE_TYPE_MONSTER, { TCreatureFurtherIcon::CreatureIcon, 5, 4 } },
    };
    // The same icon entry carries both a player icon and a creature icon, and the creature's type
    // decides which one is kept: 13 for the player, 5 for the monster, each with the number 4.
    for (const auto& Case : Cases) {
        CreatureData Record = creatureRecord(0, 9);
        Record.set_creature_type(Case.type);
        Record.set_icons_sent(true);
        auto* pIcon = Record.add_other_icons();
        pIcon->set_player_icon(PLAYERICON_DROP_GREEN);
        pIcon->set_creature_icon(CREATUREICON_FIENDISH_MONSTER);
        pIcon->set_number(4);
        Record.add_other_icons(); // neither kind: skipped
        apply(Record);
        // Looked up anew in each round, because both records have a replaced id of 0 and so ask
        // for a creation.
        EXPECT_EQ(pCreatures->findCreature(9)->getFurtherIcons(), std::vector<TCreatureFurtherIcon> { Case.icon });
    }
}

// A clear message takes effect only if its id is the current attack or follow target. Clearing 2
// while 1 is attacked leaves 1 in place; clearing 1 then sets the target to 0.
TEST_F(CreatureProtocolMessageHandler, ClearingATargetThatIsNoneLeavesBoth)
{
    apply(creatureRecord(0, 1));
    apply(creatureRecord(0, 2));
    pCreatures->setAttackTargetID(1);
    GameserverMessageClearTarget Clear;
    Clear.set_creature_id(2);
    Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(pCreatures->getAttackTargetID(), 1U);
    Clear.set_creature_id(1);
    Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(pCreatures->getAttackTargetID(), 0U);

    // While the player only follows, the attack target is 0; a clear of 0 names no creature and the follow goes on.
    pCreatures->setFollowTargetID(2);
    // The empty attack target is 0 as well, so comparing the ids alone would count this as a
    // match.
    Clear.set_creature_id(0);
    Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(pCreatures->getFollowTargetID(), 2U);
    Clear.set_creature_id(2);
    Handler.handleClearTargetMessage(Clear);
    EXPECT_EQ(pCreatures->getFollowTargetID(), 0U);
}

// Unlike a record for an unknown creature, which is logged and dropped, a move throws. The message
// sets nothing but the id, so the look-up has to fail before any position is needed.
TEST_F(CreatureProtocolMessageHandler, MovingAnUnknownCreatureFails)
{
    GameserverMessageMoveCreature Move;
    Move.set_creature_id(5);
    try {
        Handler.handleMoveCreatureMessage(Move);
        ADD_FAILURE() << "moved an unknown creature";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "no creature with id 5 found");
    }
}
