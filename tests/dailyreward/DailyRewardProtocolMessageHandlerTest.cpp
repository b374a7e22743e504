/*
 * Feeds hand-built protobuf messages to a TDailyRewardProtocolMessageHandler and checks where
 * their contents end up. Data flows from the message through the handler into a reward storage and
 * an object info storage, both shared with the test, and out again as game actions and Qt signals.
 * The fixture records published actions in order, so tests compare whole sequences. Many inputs
 * are wider than the stored type, to pin down how many low bits survive. The last test goes the
 * other way and catches the client messages the handler sends.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardFixedItems.h"
#include "dailyreward/TDailyRewardPickItems.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace zarno::dailyreward;
namespace pp = zarno::protobuf::protocol;
using Objects = assetgen::TAppearancesFileBuilder;

namespace {

// Sets the type id alone and leaves the other members at their defaults. Comparing a whole
// identity with this one therefore also checks that the handler gave a plain object no special
// kind or count.
zarno::appearances::TObjectAppearanceInstanceTypeID plainIdentity(quint16 Id)
{
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = Id;
    return Identity;
}

// Weight and amount are written even where a reward kind has no use for them. The tests pass
// amount 0 for objects to pick and weight 0 for fixed items.
void addRewardObject(pp::DailyReward& Reward, quint32 Id, const char* pName, quint32 Weight, quint32 Amount)
{
    pp::DailyRewardObjectInfo& Object = *Reward.add_objects();
    Object.mutable_object()->set_id(Id);
    Object.set_name(pName);
    Object.set_weight(Weight);
    Object.set_amount(Amount);
}

// googletest builds a new fixture for each test, so storages, handler and recorded actions start
// fresh. State carries over only between steps of one test.
class DailyRewardProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    DailyRewardProtocolMessageHandlerTest()
    {
        // The lambda reaches the fixture through this and has no receiver object, so the
        // connection lasts as long as m_Handler, itself a member of the fixture.
        QObject::connect(&m_Handler, &TDailyRewardProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }

    // Reduces the recorded actions to their types in the order they were published. Comparing the
    // full vector makes a surplus, missing or swapped action fail.
    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : m_Published)
            Types.push_back(pAction->type());
        return Types;
    }

    // This and m_pInfos must stay declared before m_Handler. Members are initialised in
    // declaration order, and the handler's initialiser passes both pointers on.
    std::shared_ptr<TDailyRewardStorage> m_pStorage = std::make_shared<TDailyRewardStorage>();
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> m_pInfos
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
    TDailyRewardProtocolMessageHandler m_Handler { m_pStorage,
        std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(Objects::standard().load()), m_pInfos };
    // Shared pointers keep the actions alive after the signal has returned, so a test can still
    // cast one and read its contents.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// The streak's expiry counts only while it runs, the jokers while it runs or has expired.
TEST_F(DailyRewardProtocolMessageHandlerTest, TheWallsOpeningStoresTheStreakByItsState)
{
    // Every row sends expiry 1000 and a joker count other than zero, so a stored 0 means the
    // handler dropped the value because of the state. The running row sends 0x10003 jokers, which
    // is 65539, and 65539 - 65536 leaves 3 in the 16-bit field.
    const struct
    {
        const char* pWhat;
        pp::EDailyRewardStreak State;
        quint32 Expiry;
        quint32 Jokers;
        EDailyRewardStreakState StoredState;
        quint32 StoredExpiry;
        quint16 StoredJokers;
    } Cases[] = {
        { "never collected", pp::DAILY_REWARD_STREAK_NEVER_COLLECTED, 1000, 5, EDailyRewardStreakState::NeverCollected,
            0, 0 },
        { "expired", pp::DAILY_REWARD_STREAK_EXPIRED, 1000, 2, EDailyRewardStreakState::Expired, 0, 2 },
        { "running", pp::DAILY_REWARD_STREAK_RUNNING, 1000, 0x10003, EDailyRewardStreakState::Running, 1000, 3 },
        { "already collected", pp::DAILY_REWARD_STREAK_ALREADY_COLLECTED, 1000, 4,
            EDailyRewardStreakState::AlreadyCollected, 0, 0 },
    };
    // All rows write to the same storage. The row after "running" must therefore replace the
    // stored 1000 and 3 with zeros; merely skipping the fields would leave the old values and
    // fail.
    for (const auto& Case : Cases) {
        pp::GameserverMessageOpenRewardWall Message;
        Message.set_opened_at_shrine(true);
        Message.set_next_reward_time(7777);
        // 0x104 is 260 and the storage is expected to hold 4, so the position keeps its low eight
        // bits.
        Message.set_next_reward_position(0x104);
        Message.set_collectable_state(pp::DAILY_REWARD_PARTIAL_COLLECTABLE);
        Message.set_not_collectable_text("Your backpack is nearly full.");
        Message.set_streak_state(Case.State);
        Message.set_streak_end_time(Case.Expiry);
        Message.set_jokers_needed(Case.Jokers);
        // 0x10009 is 65545; the low sixteen bits leave a streak of 9.
        Message.set_streak_length(0x10009);
        // Without this the list would grow by one action per row, and the comparison with a single
        // action would fail from the second row on.
        m_Published.clear();
        m_Handler.handleOpenRewardWallMessage(Message);

        EXPECT_EQ(m_pStorage->getDailyRewardStreakState(), Case.StoredState) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getRewardStreakExpiryTime(), Case.StoredExpiry) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getJokersNeededForCollecting(), Case.StoredJokers) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getRewardStreakLength(), 9) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getNextDailyRewardPosition(), 4) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getNextDailyRewardUnlockTime(), 7777U) << Case.pWhat;
        EXPECT_TRUE(m_pStorage->isUsingRewardShrine()) << Case.pWhat;
        // The unqualified constant belongs to zarno::dailyreward, while the message was filled
        // with the one of the same name from pp, so this also checks the conversion between the
        // two enumerations.
        EXPECT_EQ(m_pStorage->getDailyRewardCollectability(), DAILY_REWARD_PARTIAL_COLLECTABLE) << Case.pWhat;
        EXPECT_EQ(m_pStorage->getDailyRewardCollectabilityMessage(), QStringLiteral("Your backpack is nearly full."));
        EXPECT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_RewardWallOpened }) << Case.pWhat;
    }
}

// One message type carries the balances of several resources, and the resource type decides which
// counter of the storage is written.
TEST_F(DailyRewardProtocolMessageHandlerTest, BalancesOfJokersAndInstantAccessKeepTheirLowBits)
{
    pp::GameserverMessageResourceBalance Jokers;
    Jokers.set_resource_type(pp::RESOURCE_DAILY_REWARD_JOKERS);
    // Jokers are kept in sixteen bits: 70000 - 65536 = 4464.
    Jokers.set_amount(70000);
    m_Handler.handleResourceBalanceMessage(Jokers);
    EXPECT_EQ(m_pStorage->getDailyRewardJokerAmount(), 4464);

    pp::GameserverMessageResourceBalance Access;
    Access.set_resource_type(pp::RESOURCE_INSTANT_REWARD_ACCESS);
    // Instant access is kept in 32 bits, so the part above bit 31 is cut off and 7 remains.
    Access.set_amount((quint64(1) << 32) + 7);
    m_Handler.handleResourceBalanceMessage(Access);
    EXPECT_EQ(m_pStorage->getInstantRewardAccessAmount(), 7U);

    // A resource that has nothing to do with daily rewards must leave both counters as they were;
    // a stray write would show up as 12.
    pp::GameserverMessageResourceBalance Other;
    Other.set_resource_type(pp::RESOURCE_BANK_GOLD_BALANCE);
    Other.set_amount(12);
    m_Handler.handleResourceBalanceMessage(Other);
    EXPECT_EQ(m_pStorage->getDailyRewardJokerAmount(), 4464);
    EXPECT_EQ(m_pStorage->getInstantRewardAccessAmount(), 7U);
}

// One reward set with a pick half and a fixed half covers the conversion of objects, the bits kept
// of each number and the names and weights handed to the info storage.
TEST_F(DailyRewardProtocolMessageHandlerTest, TheRewardListLeavesOutLiquidsAndKeepsNamesAndWeights)
{
    pp::GameserverMessageDailyRewardBasic Message;
    auto& Bonus = *Message.add_resting_area_bonuses();
    Bonus.set_name("Clear Mind");
    // The bonus with the longer streak comes first in the message, so finding "Gentle Mending" at
    // index 0 below shows that the storage sorts them instead of keeping the order of arrival.
    Bonus.set_required_streak(5);
    auto& Early = *Message.add_resting_area_bonuses();
    Early.set_name("Gentle Mending");
    Early.set_required_streak(2);
    // The low sixteen bits of 0x10003 are 3.
    Message.set_max_free_bonus_streak(0x10003);
    auto& Day = *Message.add_reward_sets();
    pp::DailyReward& Pick = *Day.mutable_free_reward();
    Pick.set_type(pp::DAILY_REWARD_PICK_ITEMS);
    // 0x103 is 259; eight bits are kept, which leaves a pick count of 3.
    Pick.set_pick_count(0x103);
    addRewardObject(Pick, Objects::PlainObject, "ember shard", 1050, 0);
    addRewardObject(Pick, Objects::CumulativeObject, "glow dust", 20, 0);
    pp::DailyReward& Fixed = *Day.mutable_premium_reward();
    Fixed.set_type(pp::DAILY_REWARD_FIXED_ITEMS);
    Fixed.set_prey_wildcards(2);
    Fixed.set_xp_boost(30);
    addRewardObject(Fixed, Objects::PlainObject, "ember shard", 0, 4);
    // The liquid container stands between two objects that are kept. If it were dropped without
    // its amount, the counts would shift and the glow dust would get 9 instead of 5.
    addRewardObject(Fixed, Objects::LiquidContainer, "moss flask", 0, 9);
    // 0x105 is 261, and the low eight bits give the count of 5 expected below.
    addRewardObject(Fixed, Objects::CumulativeObject, "glow dust", 0, 0x105);

    m_Handler.handleDailyRewardBasicMessage(Message);

    const auto Bonuses = m_pStorage->getRestingAreaBonuses();
    // An ASSERT ends the test here if the size is wrong, so the indexing after it cannot run past
    // the end.
    ASSERT_EQ(Bonuses.size(), 2U);
    EXPECT_EQ(Bonuses[0].text, QStringLiteral("Gentle Mending"));
    EXPECT_EQ(m_pStorage->getMaxFreeRewardStreakLength(), 3);
    const auto Rewards = m_pStorage->getDailyRewards();
    ASSERT_EQ(Rewards.size(), 1U);
    // The storage hands out rewards by their base type. The cast gives access to the members of
    // the pick reward and fails the test if the free half was stored as another kind.
    const auto pPick = std::dynamic_pointer_cast<TDailyRewardPickItems>(Rewards[0].freeReward);
    ASSERT_NE(pPick, nullptr);
    EXPECT_EQ(pPick->pickCount, 3);
    ASSERT_EQ(pPick->items.size(), 2U);
    EXPECT_EQ(pPick->items[0], plainIdentity(Objects::PlainObject));
    EXPECT_EQ(pPick->items[1].kind, 2) << "a cumulative object is named with a count of one";
    EXPECT_EQ(pPick->items[1].count, 1);
    // Known at once, before any dialog asks.
    EXPECT_EQ(m_pInfos->name(pPick->items[0]), QStringLiteral("ember shard"));
    // The premium half names the ember shard again with weight 0, and that zero must not take the
    // place of the 1050 given in the free half.
    EXPECT_EQ(m_pInfos->weight(pPick->items[0]), 1050);
    EXPECT_EQ(m_pInfos->weight(pPick->items[1]), 20);

    const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(Rewards[0].premiumReward);
    ASSERT_NE(pFixed, nullptr);
    EXPECT_EQ(pFixed->preyWildcards, 2U);
    EXPECT_EQ(pFixed->xpBoost, 30U);
    ASSERT_EQ(pFixed->items.size(), 2U) << "the flask is left out with its count";
    EXPECT_EQ(pFixed->items[0].item.typeId, Objects::PlainObject);
    EXPECT_EQ(pFixed->items[0].count, 4);
    EXPECT_EQ(pFixed->items[1].item.typeId, Objects::CumulativeObject);
    EXPECT_EQ(pFixed->items[1].count, 5);
}

// Sets are stored one after another, not as a whole list: when the second of three fails, the
// first is already in the storage and stays there.
TEST_F(DailyRewardProtocolMessageHandlerTest, ASetWithoutItsPremiumRewardThrowsAndKeepsTheSetsBefore)
{
    pp::GameserverMessageDailyRewardBasic Message;
    for (int Day = 0; Day < 3; ++Day) {
        auto& Set = *Message.add_reward_sets();
        Set.mutable_free_reward()->set_type(pp::DAILY_REWARD_FIXED_ITEMS);
        // Day 1 gets a free half only. Day 0 before it is complete and is added; day 2 after it is
        // complete too but is not reached, so the size below is 1 and not 2.
        if (Day != 1)
            Set.mutable_premium_reward()->set_type(pp::DAILY_REWARD_FIXED_ITEMS);
    }
    EXPECT_THROW(m_Handler.handleDailyRewardBasicMessage(Message), std::runtime_error);
    EXPECT_EQ(m_pStorage->getDailyRewards().size(), 1U);
}

TEST_F(DailyRewardProtocolMessageHandlerTest, TheHistoryIsStoredInTheServersOrder)
{
    // The newer entry, time 2000, is sent before the older one, time 1000. Sorting by ascending
    // time would swap them and fail the checks on index 0 and 1.
    pp::GameserverMessageDailyRewardHistory Message;
    auto& First = *Message.add_entries();
    First.set_time(2000);
    First.set_event(pp::DAILY_REWARD_HISTORY_SUPPORTTOOL);
    First.set_description("Streak restored");
    // 0x10004 keeps its low sixteen bits, a streak of 4.
    First.set_new_streak_length(0x10004);
    auto& Second = *Message.add_entries();
    Second.set_time(1000);
    Second.set_event(pp::DAILY_REWARD_HISTORY_COLLECTION);
    Second.set_description("Collected");
    QSignalSpy Changed(m_pStorage.get(), &TDailyRewardStorage::dailyRewardHistoryChanged);
    m_Handler.handleDailyRewardHistoryMessage(Message);
    // The second, equal message must not raise the signal again, so the spy counts one change for
    // two messages. It also must not append, or the size below would be 4.
    m_Handler.handleDailyRewardHistoryMessage(Message);
    EXPECT_EQ(Changed.count(), 1);
    const auto History = m_pStorage->getDailyRewardHistory();
    ASSERT_EQ(History.size(), 2U);
    EXPECT_EQ(History[0].timestamp, 2000U);
    EXPECT_EQ(History[0].kind, DAILY_REWARD_HISTORY_SUPPORTTOOL);
    EXPECT_EQ(History[0].newRewardStreakLength, 4);
    EXPECT_EQ(History[1].description, QStringLiteral("Collected"));
}

// The button bar hears of the collection state before the storage changes.
TEST_F(DailyRewardProtocolMessageHandlerTest, TheCollectionStateIsPublishedBeforeItIsStored)
{
    // The connection is direct, so the lambda runs inside the handler's call and reads the storage
    // as it is at the moment of publishing.
    std::vector<bool> StoredWhenPublished;
    QObject::connect(&m_Handler, &TDailyRewardProtocolMessageHandler::publishGameAction,
        [&](const auto&) { StoredWhenPublished.push_back(m_pStorage->isDailyRewardReadyToPickUp()); });
    pp::GameserverMessageDailyRewardCollectionState Message;
    Message.set_collectable(true);
    m_Handler.handleDailyRewardCollectionStateMessage(Message);
    EXPECT_TRUE(m_pStorage->isDailyRewardReadyToPickUp());
    Message.set_collectable(false);
    m_Handler.handleDailyRewardCollectionStateMessage(Message);
    EXPECT_FALSE(m_pStorage->isDailyRewardReadyToPickUp());
    // The vector is put in parentheses because the preprocessor would otherwise take the comma
    // between its braces as a separator of macro arguments.
    EXPECT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_HighlightRewardWallButton,
            zarno::input::GAMEACTION_StopHighlightingRewardWallButton }));
    // The first action sees the initial false although true is on its way. The second still sees
    // the true stored by the first message, while false is on its way.
    EXPECT_EQ(StoredWhenPublished, (std::vector<bool> { false, true }));
}

// A dialog message is turned into an action depending on its type; types of other features pass
// through this handler without effect.
TEST_F(DailyRewardProtocolMessageHandlerTest, OnlyTheDisabledRewardsDialogIsShownFromHere)
{
    pp::GameserverMessageShowMessageDialog Other;
    Other.set_dialog_type(pp::MESSAGE_PREY_MESSAGE);
    Other.set_message("Something else");
    m_Handler.handleShowMessageDialogMessage(Other);
    EXPECT_TRUE(m_Published.empty());

    pp::GameserverMessageShowMessageDialog Disabled;
    Disabled.set_dialog_type(pp::MESSAGE_DAILY_REWARDS_DISABLED);
    Disabled.set_message("Daily rewards rest today.");
    m_Handler.handleShowMessageDialogMessage(Disabled);
    // Must be an ASSERT, since the next line reads m_Published[0] and would index an empty vector
    // if nothing had been published.
    ASSERT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_ShowRewardWallMessageDialog });
    const auto* pDialog = dynamic_cast<const zarno::input::TGameActionShowMessageDialog*>(m_Published[0].get());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->message(), QStringLiteral("Daily rewards rest today."));

    pp::GameserverMessageCloseRewardWall Close;
    m_Handler.handleCloseRewardWallMessage(Close);
    // The list was not cleared, so the dialog action from before is still expected ahead of the
    // closing action.
    EXPECT_EQ(publishedTypes(),
        (std::vector<int> {
            zarno::input::GAMEACTION_ShowRewardWallMessageDialog, zarno::input::GAMEACTION_RewardWallClosed }));
}

TEST_F(DailyRewardProtocolMessageHandlerTest, TheRestingAreaIsPassedOnAsItCame)
{
    QSignalSpy Changed(&m_Handler, &TDailyRewardProtocolMessageHandler::restingAreaStateChanged);
    pp::GameserverMessageRestingAreaState Message;
    Message.set_in_resting_area(true);
    // The bonus flag is false while the text is not empty. The handler is expected to pass the
    // text on all the same, without clearing it to fit the flag.
    Message.set_has_bonus(false);
    Message.set_bonus_text("Quiet Grove");
    m_Handler.handleRestingAreaStateMessage(Message);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed[0][0].toBool(), true);
    EXPECT_EQ(Changed[0][1].toBool(), false);
    EXPECT_EQ(Changed[0][2].toString(), QStringLiteral("Quiet Grove"));
}

TEST_F(DailyRewardProtocolMessageHandlerTest, CollectingSendsTheAccessFlagAndEachPickedObject)
{
    std::vector<pp::GameclientMessageCollectDailyReward> Sent;
    // The lambda copies each message, so both can still be inspected after their signals have
    // returned.
    QObject::connect(&m_Handler, &TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
        [&](const pp::GameclientMessageCollectDailyReward& Message) { Sent.push_back(Message); });

    m_Handler.collectFixedItemsDailyReward(false);
    ASSERT_EQ(Sent.size(), 1U);
    // False is also what the getter returns for an unset flag, so only the presence check proves
    // that it was written.
    EXPECT_TRUE(Sent[0].has_use_instant_access()) << "the flag is always present";
    EXPECT_FALSE(Sent[0].use_instant_access());
    EXPECT_EQ(Sent[0].objects_size(), 0);

    // The identity has a count of 1 of its own while the picked amount is 2. The sent amount of 2
    // below shows that it is taken from the outer count and not from the identity.
    TDailyRewardItemWithCount Dust { plainIdentity(Objects::CumulativeObject), 2 };
    Dust.item.kind = 2;
    Dust.item.count = 1;
    m_Handler.collectDailyReward(true, { { plainIdentity(Objects::PlainObject), 1 }, Dust });
    ASSERT_EQ(Sent.size(), 2U);
    EXPECT_TRUE(Sent[1].use_instant_access());
    ASSERT_EQ(Sent[1].objects_size(), 2);
    EXPECT_EQ(Sent[1].objects(0).object().id(), Objects::PlainObject);
    EXPECT_EQ(Sent[1].objects(0).amount(), 1U);
    EXPECT_EQ(Sent[1].objects(1).object().id(), Objects::CumulativeObject);
    EXPECT_EQ(Sent[1].objects(1).amount(), 2U);
    // The outgoing record has the same type that the server uses to describe rewards, but the
    // client fills in just the object and the amount.
    EXPECT_FALSE(Sent[1].objects(1).has_name());
    EXPECT_FALSE(Sent[1].objects(1).has_weight());

    int Open = 0;
    int History = 0;
    // Qt lets a slot take fewer arguments than the signal has, so these lambdas can count the
    // requests without naming any parameter.
    QObject::connect(&m_Handler, &TDailyRewardProtocolMessageHandler::sendOpenRewardWall, [&] { ++Open; });
    QObject::connect(&m_Handler, &TDailyRewardProtocolMessageHandler::sendDailyRewardHistory, [&] { ++History; });
    m_Handler.requestOpenRewardWall();
    m_Handler.requestDailyRewardHistory();
    EXPECT_EQ(Open, 1);
    EXPECT_EQ(History, 1);
}
