/*
 * Hands protobuf messages to the prey protocol handler and reads the result from the two storages
 * it fills, one for prey slots and one for hunting tasks. Sends go the other way: a call on the
 * handler must emit a message with just the fields it needs. The storages also affect each other,
 * since a race in use on one side is marked on the other. Names come from global race tables,
 * which the fixture sets before each test and empties afterwards.
 */
#include "cyclopedia/RaceTables.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

namespace {

using namespace zarno::prey;
namespace protocol = zarno::protobuf::protocol;

constexpr zarno::cyclopedia::TMonsterRaceID RatRace = 7;
constexpr zarno::cyclopedia::TMonsterRaceID DragonRace = 9;

// Fills bonus, time left and extend type whatever the state is, so that a test can see which of
// them the handler ignores in a given state.
protocol::GameserverMessagePreyData preyData(quint32 Slot, protocol::EPreyState State)
{
    protocol::GameserverMessagePreyData Message;
    Message.set_slot(Slot);
    Message.set_state(State);
    Message.add_monsters()->set_name("Rat");
    Message.set_bonus_type(protocol::PREY_BONUS_DAMAGE_BOOST);
    Message.set_bonus_value(25);
    Message.set_bonus_grade(4);
    Message.set_time_left(3600);
    Message.add_selectable_races(RatRace);
    Message.set_automatic_extension(protocol::PREY_LOCK_PREY);
    return Message;
}

// One race with 40 of 300 hunted. Tests change the message afterwards for the special cases.
protocol::GameserverMessagePreyHuntingTaskData runningTask(quint32 Slot, zarno::cyclopedia::TMonsterRaceID Race)
{
    protocol::GameserverMessagePreyHuntingTaskData Message;
    Message.set_slot(Slot);
    Message.set_state(protocol::PREY_HUNTING_TASK_STATE_RUNNING);
    Message.add_races()->set_race_id(Race);
    Message.set_amount_to_hunt(300);
    Message.set_amount_hunted(40);
    Message.set_reward_rating(2);
    return Message;
}

// A storage whose state setters fail as an unconvertible value would.
class TFailingPreyStorage : public TPreyStorage
{
public:
    // Only this setter throws, so only a message with the active state fails. The signature must
    // match the base class, or the override wouldn't compile.
    void setActive(TPreyId, EPreyBonusType, quint16, quint8, const TPreyMonsterInformation&) override
    {
        throw std::invalid_argument("Invalid enum value");
    }
};

class PreyProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables are global and not part of the handler. The names are in lower case on
        // purpose: "marsh drake" must come out as "Marsh Drake".
        zarno::cyclopedia::setRaceTables(
            { { RatRace, QStringLiteral("rat") }, { DragonRace, QStringLiteral("marsh drake") } }, {});
    }
    // Without this, later tests in the same program would find these two races.
    void TearDown() override { zarno::cyclopedia::setRaceTables({}, {}); }

    std::shared_ptr<TPreyStorage> m_pPrey = std::make_shared<TPreyStorage>();
    std::shared_ptr<TPreyHuntingTaskStorage> m_pTasks = std::make_shared<TPreyHuntingTaskStorage>();
    TPreyProtocolMessageHandler m_Handler { m_pPrey, m_pTasks, nullptr };
};

TEST_F(PreyProtocolMessageHandlerTest, OnlyAnActiveSlotKeepsTheTimeLeft)
{
    const struct
    {
        protocol::EPreyState state;
        EPreyState expected;
        qint64 timeLeft;
    } Rows[] = {
        { protocol::PREY_STATE_ACTIVE, EPreyState::Active, 3600 },
        { protocol::PREY_STATE_INACTIVE, EPreyState::Inactive, 0 },
        { protocol::PREY_STATE_GRID_SELECTION, EPreyState::GridSelection, 0 },
        { protocol::PREY_STATE_GRID_SELECTION_CHANGE_MONSTER, EPreyState::GridSelectionChangeMonster, 0 },
        { protocol::PREY_STATE_BESTIARY_SELECTION, EPreyState::BestiarySelection, 0 },
        { protocol::PREY_STATE_BESTIARY_SELECTION_CHANGE_MONSTER, EPreyState::BestiarySelectionChangeMonster, 0 },
        { protocol::PREY_STATE_LOCKED, EPreyState::Locked, 0 },
    };
    for (const auto& Row : Rows) {
        // Every row starts from an active slot with 3600 seconds left. A 0 afterwards shows that
        // the change of state dropped the time, not that it was never set.
        m_Handler.handlePreyDataMessage(preyData(0, protocol::PREY_STATE_ACTIVE));
        m_Handler.handlePreyDataMessage(preyData(0, Row.state));
        const auto pSlot = m_pPrey->preyDatas()[0];
        EXPECT_EQ(pSlot->state(), Row.expected) << Row.state;
        EXPECT_EQ(pSlot->timeLeft(), Row.timeLeft) << Row.state;
        EXPECT_EQ(pSlot->automaticExtendType(), EPreyAutomaticExtendType::LockPrey) << Row.state;
    }
}

TEST_F(PreyProtocolMessageHandlerTest, OnlyTheWildcardAndTokenBalancesAreKept)
{
    const struct
    {
        protocol::EResource type;
        quint32 wildcards;
        int tokens;
    } Rows[] = {
        { protocol::RESOURCE_PREY_WILDCARDS, 12, 0 },
        { protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS, 0, 12 },
        { static_cast<protocol::EResource>(0), 0, 0 },
        { static_cast<protocol::EResource>(70), 0, 0 },
    };
    for (const auto& Row : Rows) {
        // New storages for each row, so that a balance from one row can't be mistaken for the
        // result of the next.
        TPreyStorage Prey;
        TPreyHuntingTaskStorage Tasks;
        // The deleters do nothing because the storages live on the stack. They are declared before
        // the handler and so outlive it.
        TPreyProtocolMessageHandler Handler(std::shared_ptr<TPreyStorage>(&Prey, [](auto*) {}),
            std::shared_ptr<TPreyHuntingTaskStorage>(&Tasks, [](auto*) {}), nullptr);
        protocol::GameserverMessageResourceBalance Message;
        Message.set_resource_type(Row.type);
        Message.set_amount(12);
        Handler.handleResourceBalanceMessage(Message);
        EXPECT_EQ(Prey.preyWildcardAmount(), Row.wildcards) << Row.type;
        EXPECT_EQ(Tasks.preyHuntingTaskTokensAmount(), Row.tokens) << Row.type;
    }
}

TEST_F(PreyProtocolMessageHandlerTest, OnlyPreyMessageDialogsArePassedOn)
{
    QSignalSpy Requests(&m_Handler, &TPreyProtocolMessageHandler::requestShowMessageDialog);
    // Four types go in and two come out: the two prey ones pass, the imbuement and exaltation
    // errors don't.
    for (const auto Type : { protocol::MESSAGE_PREY_MESSAGE, protocol::MESSAGE_PREY_ERROR,
             protocol::MESSAGE_IMBUEMENT_ERROR, protocol::MESSAGE_EXALTATION_ERROR }) {
        protocol::GameserverMessageShowMessageDialog Message;
        Message.set_dialog_type(Type);
        Message.set_message("The hunt is over.");
        m_Handler.handleShowMessageDialogMessage(Message);
    }
    ASSERT_EQ(Requests.count(), 2);
    EXPECT_EQ(Requests[0][0].toString(), QStringLiteral("The hunt is over."));
}

TEST_F(PreyProtocolMessageHandlerTest, HuntingTaskRowsTakeTheirNamesAndRewardsFromTheTables)
{
    protocol::GameserverMessagePreyHuntingTaskBaseData Base;
    auto* pRace = Base.add_races();
    pRace->set_race_id(DragonRace);
    pRace->set_difficulty(protocol::MONSTER_DIFFICULTY_HARD);
    // The same race a second time with another difficulty, to check that the later row doesn't
    // overwrite the earlier one.
    auto* pTwice = Base.add_races();
    pTwice->set_race_id(DragonRace);
    pTwice->set_difficulty(protocol::MONSTER_DIFFICULTY_EASY);
    // Only the ratings 1 and 5 get a row, with amounts 100 and 500 and as many tokens as the
    // rating. The ratings between them are left out on purpose.
    for (const quint32 Rating : { 1u, 5u }) {
        auto* pRow = Base.add_reward_ratings();
        pRow->set_difficulty(protocol::MONSTER_DIFFICULTY_HARD);
        pRow->set_reward_rating(Rating);
        pRow->mutable_small_hunt()->set_amount(100 * Rating);
        pRow->mutable_small_hunt()->set_reward_tokens(Rating);
    }
    // Must be handled before the selection, whose rows take their rewards from this data.
    m_Handler.handlePreyHuntingTaskBaseDataMessage(Base);

    protocol::GameserverMessagePreyHuntingTaskData Selection;
    Selection.set_slot(1);
    Selection.set_state(protocol::PREY_HUNTING_TASK_STATE_SELECTION_GRID);
    Selection.add_races()->set_race_id(DragonRace);
    auto* pUnknown = Selection.add_races();
    // This race is in neither the name table nor the base data. Its row must still be kept, with
    // an empty name and all five rewards, and not be skipped.
    pUnknown->set_race_id(4000);
    pUnknown->set_big_hunt_unlocked(true);
    m_Handler.handlePreyHuntingTaskDataMessage(Selection);

    const auto Races = m_pTasks->preyHuntingTaskDatas()[1]->races();
    ASSERT_EQ(Races.size(), 2u);
    EXPECT_EQ(m_pTasks->raceDifficulty(DragonRace), 4); // the first rating of a race stays
    EXPECT_EQ(Races[0].name, QStringLiteral("Marsh Drake"));
    EXPECT_EQ(Races[0].rewards.at(1).smallHuntAmount, 100);
    EXPECT_EQ(Races[0].rewards.at(5).smallHuntReward, 5);
    EXPECT_EQ(Races[0].rewards.at(3).difficulty, 6); // no row: the default one
    EXPECT_TRUE(Races[1].name.isEmpty());
    EXPECT_TRUE(Races[1].bigHuntAmountUnlocked);
    EXPECT_EQ(Races[1].rewards.size(), 5u);
}

TEST_F(PreyProtocolMessageHandlerTest, ARunningTaskWithoutRaceStoresTheDefaultRow)
{
    auto Message = runningTask(2, RatRace);
    // A running task normally names its race. Without one the handler must not read a first
    // element that isn't there; it stores one default row with id 0 and still takes over the
    // amounts 300 and 40.
    Message.clear_races();
    m_Handler.handlePreyHuntingTaskDataMessage(Message);

    const auto pTask = m_pTasks->preyHuntingTaskDatas()[2];
    ASSERT_EQ(pTask->races().size(), 1u);
    EXPECT_EQ(pTask->races()[0].id, 0);
    EXPECT_TRUE(pTask->races()[0].name.isEmpty());
    EXPECT_TRUE(pTask->races()[0].rewards.empty());
    EXPECT_EQ(pTask->amountToHunt(), 300);
    EXPECT_EQ(pTask->amountHunted(), 40);
}

TEST_F(PreyProtocolMessageHandlerTest, EachSideMarksTheOtherAtOnce)
{
    m_Handler.handlePreyHuntingTaskDataMessage(runningTask(0, RatRace));
    // Slot 1 has had no prey message yet and the task sits in slot 0, so the mark isn't tied to
    // the slot number.
    EXPECT_EQ(m_pPrey->preyDatas()[1]->huntingTaskRaces(), (TPreyData::TRaceIdSet { RatRace }));
    EXPECT_FALSE(m_pTasks->preyHuntingTaskDatas()[0]->races()[0].isPreySelected);

    // No new task message follows, so the mark on the task row has to be set while the prey
    // message is handled.
    m_Handler.handlePreyDataMessage(preyData(2, protocol::PREY_STATE_ACTIVE));
    EXPECT_TRUE(m_pTasks->preyHuntingTaskDatas()[0]->races()[0].isPreySelected);
}

TEST_F(PreyProtocolMessageHandlerTest, SendsCarryExactlyTheirFieldsWithTheRerollActionPresent)
{
    std::vector<protocol::GameclientMessagePreyAction> Prey;
    std::vector<protocol::GameclientMessagePreyHuntingTaskAction> Tasks;
    QObject::connect(&m_Handler, &TPreyProtocolMessageHandler::sendPreyAction,
        [&](const protocol::GameclientMessagePreyAction& Message) { Prey.push_back(Message); });
    QObject::connect(&m_Handler, &TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
        [&](const protocol::GameclientMessagePreyHuntingTaskAction& Message) { Tasks.push_back(Message); });

    m_Handler.sendListReroll(1);
    m_Handler.sendHuntingTaskListReroll(2);
    m_Handler.sendSelectBestiaryMonster(0, DragonRace);
    m_Handler.sendHuntingTaskStart(1, RatRace, true);
    // The exception must come before anything is emitted; the size check below would otherwise
    // find a third prey message.
    EXPECT_THROW(
        m_Handler.sendSetAutomaticExtendType(0, static_cast<EPreyAutomaticExtendType>(7)), std::invalid_argument);

    ASSERT_EQ(Prey.size(), 2u);
    // An unset protobuf field reads as its default value, so comparing the value alone couldn't
    // tell a reroll that was sent from an action that is missing.
    EXPECT_TRUE(Prey[0].has_action());
    EXPECT_EQ(Prey[0].action(), protocol::PREY_LIST_REROLL);
    EXPECT_EQ(Prey[0].slot(), 1u);
    // Fields the reroll doesn't use have to be absent, not merely zero, since a receiver can tell
    // the two apart.
    EXPECT_FALSE(Prey[0].has_list_index() || Prey[0].has_race_id() || Prey[0].has_auto_extend());
    EXPECT_EQ(Prey[1].race_id(), DragonRace);
    ASSERT_EQ(Tasks.size(), 2u);
    EXPECT_TRUE(Tasks[0].has_action());
    EXPECT_EQ(Tasks[0].action(), protocol::PREY_HUNTING_TASK_LIST_REROLL);
    EXPECT_FALSE(Tasks[0].has_big_amount() || Tasks[0].has_race_id());
    EXPECT_EQ(Tasks[1].action(), protocol::PREY_HUNTING_TASK_START_TASK);
    EXPECT_TRUE(Tasks[1].big_amount());
    EXPECT_EQ(Tasks[1].race_id(), RatRace);
}

TEST_F(PreyProtocolMessageHandlerTest, AFailingMessageIsDroppedAtTheSlotAndLogged)
{
    auto pFailing = std::make_shared<TFailingPreyStorage>();
    TPreyProtocolMessageHandler Handler(pFailing, m_pTasks, nullptr);
    testsupport::TLogCapture Log;

    // The storage throws while the slot is being made active. The handler has to catch that
    // itself, so one bad message doesn't reach the caller as an exception.
    EXPECT_NO_THROW(Handler.handlePreyDataMessage(preyData(0, protocol::PREY_STATE_ACTIVE)));

    EXPECT_TRUE(Log.contains(QStringLiteral("prey data message dropped")));
    // The log says that a message was dropped but doesn't repeat the monster name from it.
    EXPECT_FALSE(Log.contains(QStringLiteral("Rat")));
    // The message asks for the lock type, yet the slot keeps its initial value: after the failure
    // the rest of the message isn't applied.
    EXPECT_EQ(pFailing->preyDatas()[0]->automaticExtendType(), EPreyAutomaticExtendType::NotExtending);
}

} // namespace
