/*
 * Feeds protobuf records straight to the player's protocol handler and reads the effects where
 * they land: in the player data, the cooldown storage, the published game actions and the emitted
 * path message. The fixture owns the storages and clock and shares them with the handler, so a
 * test hands over a record and then asks the storage. Signals are caught by plain lambdas, which
 * Qt runs inside the emitting call, so counters and vectors are up to date as soon as the handler
 * returns. Two tests need no storage and build their own handler with null pointers.
 */
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/player/PlayerProtocolConversions.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "player/TCooldownProgress.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

using zarno::game::TPlayerProtocolMessageHandler;

TEST(PlayerProtocolMessageHandler, PathStepsAreSentInTheProtocolsNumbering)
{
    // Forwarding a path works without storages or clock, so all five pointers may be null here.
    // The last argument is the flag that getWorldEntryFlag() gives back at the end of the test.
    TPlayerProtocolMessageHandler Handler(nullptr, nullptr, nullptr, nullptr, nullptr, true);
    std::vector<int> Steps;
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::sendGoPath,
        [&](const zarno::protobuf::protocol::GameclientMessageGoPath& Message) {
            // Steps are appended, not assigned, so a path split over two messages would still be
            // joined here, while one sent twice would show sixteen steps.
            for (const int Step : Message.steps())
                Steps.push_back(Step);
        });
    using namespace zarno::creatures;
    // Clockwise from north on the client's side, counter-clockwise from east on the wire.
    Handler.forwardGoPath(
        { MOVE_DIRECTION_NORTH, MOVE_DIRECTION_NORTH_EAST, MOVE_DIRECTION_EAST, MOVE_DIRECTION_SOUTH_EAST,
            MOVE_DIRECTION_SOUTH, MOVE_DIRECTION_SOUTH_WEST, MOVE_DIRECTION_WEST, MOVE_DIRECTION_NORTH_WEST });
    // Position by position: north is 3, north-east 2, east 1, south-east 8, south 7, south-west 6,
    // west 5 and north-west 4. The jump from 1 to 8 is where the clockwise walk passes east, the
    // start of the wire's count.
    EXPECT_EQ(Steps, (std::vector<int> { 3, 2, 1, 8, 7, 6, 5, 4 }));
    EXPECT_TRUE(Handler.getWorldEntryFlag());
}

TEST(PlayerProtocolMessageHandler, WorldEnteredIsAnnounced)
{
    // Announcing the world entry must work with null storages and with the entry flag off. The
    // fixture's handler has the flag on, and a later test checks what it publishes.
    TPlayerProtocolMessageHandler Handler(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    int Entered = 0;
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::worldEntered, [&] { ++Entered; });
    Handler.handleWorldEnteredMessage({});
    EXPECT_EQ(Entered, 1);
}

namespace {

using zarno::game::TPlayerData;

// The handler with its storages, a manual clock at 10 s and the player's creature 0x10000001 in the storage.
class PlayerMessages : public ::testing::Test
{
protected:
    // The members, Handler among them, are already built when this body runs. The clock and the
    // creature storage are therefore filled through the same shared objects the handler holds,
    // before a test sends its first message.
    PlayerMessages()
    {
        Clock->setMilliseconds(10000);
        auto pPlayer = zarno::creatures::TCreature::create(PlayerID);
        CreatureStorage->setPlayerID(PlayerID);
        CreatureStorage->addCreature(pPlayer);
        // Collects the actions in the order of their publication. The shared pointers keep each
        // action alive after the signal returns, so tests can look into it later.
        QObject::connect(&Handler, &TPlayerProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
    }

    static constexpr quint32 PlayerID = 0x10000001;
    std::shared_ptr<testsupport::TManualClock> Clock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TPlayerData> Data = std::make_shared<TPlayerData>();
    std::shared_ptr<zarno::creatures::TCreatureStorage> CreatureStorage
        = std::make_shared<zarno::creatures::TCreatureStorage>();
    // Must stay declared before Cooldowns, which is built with its address. Members are destroyed
    // in reverse order, so this storage also outlives the fixture's pointers to the cooldown
    // storage.
    zarno::game::TSpellInfoStorage SpellInfoStorage;
    std::shared_ptr<zarno::game::TCooldownStorage> Cooldowns
        = std::make_shared<zarno::game::TCooldownStorage>(&SpellInfoStorage, nullptr);
    std::shared_ptr<zarno::game::TOutfitDialogStorage> OutfitDialogs
        = std::make_shared<zarno::game::TOutfitDialogStorage>();
    // Has to follow the storages and the clock: members are initialised in the order of their
    // declaration, and placed higher up it would copy shared pointers that are not constructed
    // yet.
    TPlayerProtocolMessageHandler Handler { Data, CreatureStorage, Cooldowns, OutfitDialogs, Clock, true };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
};

} // namespace

TEST_F(PlayerMessages, CurrentDataFillsThePlayerDataWithFactorsInHundredths)
{
    zarno::protobuf::protocol::GameserverMessagePlayerDataCurrent Message;
    Message.set_hit_points(120);
    Message.set_max_hit_points(185);
    // Percentages on the wire, factors in the player data: 150 becomes 1.5 and 75 becomes 0.75.
    // The low level bonus is left unset, reads as 0 from the record and must arrive as 0.0.
    Message.set_xp_gain_base(150);
    Message.set_xp_gain_hunting_factor(75);
    Message.set_base_speed(220);
    // The largest unsigned 32-bit number. Squeezed into a signed 32-bit integer it would turn into
    // -1, so the getter is compared with the 64-bit literal 4294967295.
    Message.set_food_seconds(0xFFFFFFFFU);
    Handler.handlePlayerDataCurrentMessage(Message);
    EXPECT_EQ(Data->getHitpoints(), 120);
    EXPECT_EQ(Data->getMaxHitpoints(), 185);
    EXPECT_DOUBLE_EQ(Data->getExperienceGainFactors().Base, 1.5);
    EXPECT_DOUBLE_EQ(Data->getExperienceGainFactors().LowLevelBonus, 0.0);
    EXPECT_DOUBLE_EQ(Data->getExperienceGainFactors().HuntingFactor, 0.75);
    EXPECT_EQ(Data->getSpeed().BaseSpeed, 220);
    EXPECT_EQ(Data->getFoodSeconds(), 0xFFFFFFFFLL) << "widened, not negative";
}

TEST_F(PlayerMessages, OnlyTheOwnCreaturesSpeedIsThePlayers)
{
    zarno::protobuf::protocol::GameserverMessageCreatureSpeed Message;
    // 0x10000002 is not in the creature storage either, so the handler must also cope with a
    // creature it cannot find there. Both speeds stay at the 0 of fresh player data.
    Message.mutable_creature_data()->set_id(PlayerID + 1);
    Message.mutable_creature_data()->set_speed(300);
    Message.set_base_speed(220);
    Handler.handleCreatureSpeedMessage(Message);
    EXPECT_EQ(Data->getSpeed().Speed, 0);
    EXPECT_EQ(Data->getSpeed().BaseSpeed, 0);

    // The same record is sent again with nothing but the id changed, so the speeds 300 and 220 can
    // only be due to the id matching the player's.
    Message.mutable_creature_data()->set_id(PlayerID);
    Handler.handleCreatureSpeedMessage(Message);
    EXPECT_EQ(Data->getSpeed().Speed, 300);
    EXPECT_EQ(Data->getSpeed().BaseSpeed, 220);
}

TEST_F(PlayerMessages, TacticsAndBlessingsOutsideTheirTablesAreRefused)
{
    // The records cannot hold such values; the game-action side hands plain numbers through the same checks.
    struct TCase
    {
        const char* name;
        std::function<void()> convert;
        // Tells which of the two exception types the conversion must throw: true for
        // std::invalid_argument, false for std::runtime_error. The text must match in full.
        bool invalidArgument;
        const char* text;
    };
    // The attack mode is tried below and above its range, as 0 and 4, while 3 is accepted further
    // down. The completion is tried at 0 and 4 as well, and there the exception type and text
    // differ from those of the tactics.
    const TCase Cases[] = {
        { "attack mode 0", [] { zarno::game::convertAttackMode(0); }, false, "unhandled enum value" },
        { "attack mode 4", [] { zarno::game::convertAttackMode(4); }, false, "unhandled enum value" },
        { "pvp mode 4", [] { zarno::game::convertPvpMode(4); }, false, "unhandled enum value" },
        { "completion 4", [] { zarno::game::convertBlessingCompletion(4); }, true, "invalid enum value" },
        { "completion 0", [] { zarno::game::convertBlessingCompletion(0); }, true, "invalid enum value" },
    };
    for (const TCase& Case : Cases) {
        // std::invalid_argument derives from std::logic_error, not from std::runtime_error, so the
        // two handlers below never compete and their order does not matter. An exception of
        // another type leaves the loop and fails the test.
        try {
            Case.convert();
            // Reached when the conversion returned normally, which means an out-of-range number
            // was accepted.
            ADD_FAILURE() << Case.name;
        } catch (const std::invalid_argument& Error) {
            EXPECT_TRUE(Case.invalidArgument) << Case.name;
            EXPECT_STREQ(Error.what(), Case.text) << Case.name;
        } catch (const std::runtime_error& Error) {
            EXPECT_FALSE(Case.invalidArgument) << Case.name;
            EXPECT_STREQ(Error.what(), Case.text) << Case.name;
        }
    }

    zarno::protobuf::protocol::GameserverMessageSetTactics Tactics;
    Tactics.set_attack_mode(zarno::protobuf::protocol::ATTACK_MODE_DEFENSIVE);
    Tactics.set_chase_opponent(false);
    Tactics.set_secure_mode(false);
    Tactics.set_pvp_mode(zarno::protobuf::protocol::TACTICS_PVP_MODE_RED_FIST);
    Handler.handleSetTacticsMessage(Tactics);
    EXPECT_EQ(Data->getAttackMode(), 3U);
    EXPECT_FALSE(Data->getChaseMode());
    EXPECT_FALSE(Data->getSecureMode());
    EXPECT_EQ(Data->getPvpMode(), 3U);

    zarno::protobuf::protocol::GameserverMessageBlessings Blessings;
    Blessings.add_blessings(zarno::protobuf::protocol::BLESSING_ADVENTURER);
    Blessings.add_blessings(zarno::protobuf::protocol::BLESSING_BLOOD_OF_THE_MOUNTAIN);
    Blessings.set_completion(zarno::protobuf::protocol::BLESSING_COMPLETION_FULL_BLESSINGS);
    Handler.handleBlessingsMessage(Blessings);
    // Blessings are kept as separate bit values in a set, not as positions in the message and not
    // as one combined mask: the adventurer's is 1 and the mountain's is 256, where a mask would be
    // 257.
    EXPECT_EQ(Data->getBlessings(), (std::set<quint16> { 1, 256 }));
    EXPECT_EQ(Data->getBlessingCompletion(), 2U);
}

TEST_F(PlayerMessages, DelaysBecomeCooldownsOnTheSessionClock)
{
    zarno::protobuf::protocol::GameserverMessageSpellDelay Spell;
    Spell.set_spell_id(1);
    Spell.set_delay_ms(800);
    Handler.handleSpellDelayMessage(Spell);
    // The end is a point in time, the session clock plus the delay: 10000 + 800 = 10800. The
    // handler takes the time from the clock, as the record carries just the delay.
    EXPECT_EQ(Cooldowns->getSpellCooldown(1, 10000).end, 10800);
    Spell.set_delay_ms(0);
    Handler.handleSpellDelayMessage(Spell);
    // The stored end is 0 and not the present 10000, so a delay of 0 clears the earlier cooldown
    // instead of starting one of no length.
    EXPECT_EQ(Cooldowns->getSpellCooldown(1, 10000).end, 0) << "a delay of 0 ends it now";

    zarno::protobuf::protocol::GameserverMessageSpellGroupDelay Group;
    Group.set_spell_group(zarno::protobuf::protocol::SPELL_GROUP_HEALING);
    Group.set_delay_ms(1000);
    Handler.handleSpellGroupDelayMessage(Group);
    // The healing group is looked up under number 2. Its state reports a duration, so the 1000 ms
    // come back without the clock's 10000 added.
    EXPECT_EQ(Cooldowns->getGroupCooldownState(2, 10000).duration, 1000);

    zarno::protobuf::protocol::GameserverMessagePassiveAbilityData Passive;
    Passive.set_ability(zarno::protobuf::protocol::GIFT_OF_LIFE);
    Passive.set_data_type(zarno::protobuf::protocol::INTERRUPTEDCOOLDOWN);
    // Passive abilities are sent in seconds and stored in milliseconds, so 5 and 7 become 5000 and
    // 7000, whereas the spell delays above are milliseconds already.
    Passive.set_cooldown_seconds_1(5);
    Passive.set_cooldown_seconds_2(7);
    Passive.set_cooldown_flag(true);
    Handler.handlePassiveAbilityDataMessage(Passive);
    const auto Stored = Cooldowns->getPassiveAbilityCooldown(1);
    EXPECT_EQ(Stored.FirstDuration, 5000);
    EXPECT_EQ(Stored.SecondDuration, 7000);
    EXPECT_EQ(Stored.StoredAt, 10000) << "stamped on the session clock the frames use";
    // A frame of the same clock at the end of the first duration finds the button's cooldown over.
    zarno::game::TCooldownProgress Progress;
    // The first duration is what is left and the second the full length, so this cooldown has 5 of
    // its 7 seconds to go. Swapping the two would make it end at 17000 instead of 15000.
    Progress.remaining = Stored.FirstDuration;
    Progress.duration = Stored.SecondDuration;
    Progress.stamp = Stored.StoredAt;
    Progress.running = Stored.Flag;
    // The time left is the remaining figure less the time since the stamp: at 14999 it is 5000 -
    // 4999 = 1, and at 15000 it is 0.
    EXPECT_EQ(Progress.remainingAt(10000 + 4999), 1);
    EXPECT_EQ(Progress.remainingAt(10000 + 5000), 0);
}

TEST_F(PlayerMessages, TheServersPresetSwitchesTheHotkeysOfAVocation)
{
    zarno::protobuf::protocol::GameserverMessageSwitchPreset Message;
    // A preset for no vocation names no hotkey set, so nothing may be published. Checking this
    // first also makes the later count of one belong to the knight alone.
    Message.set_vocation(zarno::protobuf::protocol::VOCATION_NONE);
    Handler.handleSwitchPresetMessage(Message);
    EXPECT_TRUE(Published.empty());
    Message.set_vocation(zarno::protobuf::protocol::VOCATION_KNIGHT);
    Handler.handleSwitchPresetMessage(Message);
    // An assertion, since the lines below index the first element and must not run on an empty
    // vector.
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(Published[0]->type(), zarno::input::GAMEACTION_TryToSwitchHotkeySet);
    const auto& Switch = static_cast<const zarno::input::TGameActionTryToSwitchHotkeySet&>(*Published[0]);
    EXPECT_EQ(Switch.hotkeySetName(), "Knight");
    EXPECT_TRUE(Switch.showInStatusLine());
}

TEST_F(PlayerMessages, EnteringTheWorldTellsWhetherEveryoneMayInspect)
{
    Handler.handleWorldEnteredMessage({});
    // Nothing else was sent to this handler, so the single action comes from entering the world.
    // The assertion protects the access to the first element.
    ASSERT_EQ(Published.size(), 1U);
    EXPECT_EQ(Published[0]->type(), zarno::input::GAMEACTION_AllowEveryoneToInspect);
}

TEST_F(PlayerMessages, PathStepsOfThreeDirections)
{
    std::vector<int> Steps;
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::sendGoPath,
        [&](const zarno::protobuf::protocol::GameclientMessageGoPath& Message) {
            Steps.assign(Message.steps().begin(), Message.steps().end());
        });
    using namespace zarno::creatures;
    Handler.forwardGoPath({ MOVE_DIRECTION_NORTH, MOVE_DIRECTION_EAST, MOVE_DIRECTION_SOUTH });
    EXPECT_EQ(Steps, (std::vector<int> { 3, 1, 7 }));
    // Emptied so that the check after the throw can tell a message that was sent from the steps
    // left over by the previous path.
    Steps.clear();
    // The first step is valid and the second is not. The whole path has to be converted before the
    // signal goes out, or the listener would have received a path beginning with 3.
    EXPECT_THROW(Handler.forwardGoPath({ MOVE_DIRECTION_NORTH, MOVE_DIRECTION_NONE }), std::invalid_argument);
    EXPECT_TRUE(Steps.empty()) << "nothing is sent";
}

TEST_F(PlayerMessages, BalancesOfThePlayerAndSkillsOfTheView)
{
    zarno::protobuf::protocol::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(zarno::protobuf::protocol::RESOURCE_GUILD_BANK_GOLD_BALANCE);
    // An amount of 0 is still a known balance: having one depends on the message's arrival, not on
    // the amount.
    Balance.set_amount(0);
    Handler.handleResourceBalanceMessage(Balance);
    EXPECT_TRUE(Data->hasGuildBankGoldBalance());

    zarno::protobuf::protocol::GameserverMessagePlayerSkills Skills;
    Skills.mutable_fist_fighting()->set_value(30);
    // 0.5 and 0.25 are exact in binary, so they survive the way from float to double and can be
    // compared for equality below.
    Skills.mutable_critical_hit_chance()->set_value(0.5F);
    Skills.mutable_critical_hit_chance()->set_base_value(0.25F);
    // Capacity arrives among the skills but is read back through getters of its own, the value as
    // the total and the base value as the base.
    Skills.mutable_capacity()->set_value(60000);
    Skills.mutable_capacity()->set_base_value(40000);
    auto* pBoost = Skills.add_magic_skill_boosts();
    pBoost->set_damage_type(zarno::protobuf::protocol::TYPE_ICE);
    pBoost->set_boost(-12);
    Handler.handlePlayerSkillsMessage(Skills);
    EXPECT_EQ(Data->getSkill(TPlayerData::SKILL_FIST).Value, 30);
    EXPECT_EQ(
        Data->getSkill(TPlayerData::SKILL_CRITICAL_HIT_CHANCE), (zarno::game::TSkillValue { 0.5, 0.25, 0.25, 0 }));
    EXPECT_EQ(Data->getTotalCapacity(), 60000);
    EXPECT_EQ(Data->getBaseCapacity(), 40000);
    // Ice is filed under damage type 4, and the boost keeps its sign: -12 is a valid reduction and
    // must not be clamped to 0 or dropped.
    EXPECT_EQ(Data->getDamageTypeValues(), (zarno::game::IPlayerDataProvider::TDamageTypeValues { { 4, -12 } }));
}
