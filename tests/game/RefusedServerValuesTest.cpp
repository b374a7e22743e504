/*
 * Sends hand-built server messages through the session's queue and checks that a value outside its
 * enum is refused, or ignored where the client does so, without disturbing what was stored. Each
 * row names a value, gives a message that is taken and a counterpart with an undeclared value, and
 * supplies a lambda that renders the watched state as text. Where a message stores nothing that
 * could be compared, the lambda renders a counter fed by the handler's signal. The builders fix
 * all other fields, so a refusal can be traced to the byte that was changed.
 */
#include "TQueuedServerMessageTest.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "player/TCooldownStorage.h"
#include "player/TPlayerData.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "prey/TPreyData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "quickloot/TManagedContainerStorage.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using testsupport::TFakeServerMessage;

namespace {

// Values that a handler refuses although the server's records do not declare them: read from the wire by the server
// translator and handed through the session's queue to the real handler, each must reach the handler's refusal
// instead of passing as the field's default, and the storage must keep what it held.
class RefusedServerValuesTest : public gametest::TQueuedServerMessageTest
{
protected:
    using TRefusedRow = testsupport::TRefusedRow;

    RefusedServerValuesTest() : TQueuedServerMessageTest(testsupport::EDeliveryReport::ThrownOrLogged) {}

    // Ties the shared row check to this fixture's receive(), so both messages of a row take the
    // same way through the session. Handlers word their refusals differently, and a test passes
    // the text it expects; upper and lower case differ between "Invalid enum value" and "invalid
    // enum value".
    void expectRefused(const std::vector<TRefusedRow>& Rows, const std::string& Refusal = "unhandled enum value")
    {
        testsupport::expectRefused(Rows, [this](const QByteArray& Wire) { return receive(Wire); }, Refusal);
    }
};

// The bosstiary's wire forms: a boss is its race id and category.
TFakeServerMessage& boss(TFakeServerMessage& Message, quint32 RaceId, quint8 Category)
{
    // The same message is handed back by reference, so a caller can go on appending fields after
    // the boss. The id takes four bytes and the category one, in this order.
    return Message.u32(RaceId).u8(Category);
}

QByteArray bosstiary(quint8 Category)
{
    // A named variable is needed because boss() takes a non-const reference, to which a temporary
    // cannot bind.
    TFakeServerMessage Message(115);
    Message.u16(1);
    return boss(Message, 7, Category).u32(12).u8(1).boolean(true);
}

// Boss slots whose first slot holds race 7 with the given category and slot code, the other two locked, and one
// assignable boss.
QByteArray bossSlots(quint8 SlotCategory, quint8 SlotCode, quint8 AssignableCategory)
{
    TFakeServerMessage Message(98);
    Message.u32(40).u32(900).u16(5).u16(6).boolean(true);
    // The slot code is the second place in this message where an undeclared value can stand,
    // between the two boss categories. With three separate parameters a test can spoil one and
    // leave the other two valid.
    boss(Message, 7, SlotCategory).u32(11).u16(25).u8(3).u8(SlotCode).u32(1500).boolean(false);
    Message.boolean(false).u32(100).boolean(false).u32(200).boolean(true).u16(1);
    return boss(Message, 9, AssignableCategory);
}

} // namespace

TEST_F(RefusedServerValuesTest, ABossCategoryOrSlotCodeTheRecordLacksLeavesTheBosstiaryAsItWas)
{
    const auto pStorage = m_pSession->getBosstiaryStorage();
    // Rendering the entries as text gives one value that can be compared before and after, so a
    // lost, added or altered entry shows as well as a changed rarity.
    const auto Entries = [pStorage] {
        std::ostringstream Text;
        for (const auto& Entry : pStorage->bosstiaryEntries()) {
            Text << Entry.raceId << '/' << Entry.rarity << '/' << Entry.kills << ' ';
        }
        return Text.str();
    };
    const auto Slots = [pStorage] {
        const auto& Data = pStorage->bossSlots();
        std::ostringstream Text;
        Text << Data.currentBosspoints << ' ' << Data.firstSlot.raceId << ' ' << Data.assignableBosses.size();
        // A slot may have no details, so they are added only when present. A slot that lost its
        // details would give a shorter text and be noticed too.
        if (Data.firstSlot.details) {
            Text << ' ' << Data.firstSlot.details->rarity << ' ' << Data.firstSlot.details->slotCode;
        }
        for (const auto& Boss : Data.assignableBosses) {
            Text << ' ' << Boss.raceId << '/' << Boss.rarity;
        }
        return Text.str();
    };
    // Categories 0 to 2 are used in messages that are taken, while 3 and 0xFF are refused; for
    // slot codes the border runs between 3 and 4. The three valid slot messages differ from one
    // another, so each row starts from a state of its own.
    expectRefused({
        { "bosstiary entry category", bosstiary(2), bosstiary(3), Entries },
        { "slot boss category", bossSlots(1, 2, 0), bossSlots(3, 2, 0), Slots },
        { "slot code", bossSlots(1, 3, 0), bossSlots(1, 4, 0), Slots },
        { "assignable boss category", bossSlots(1, 2, 2), bossSlots(1, 2, 0xFF), Slots },
    });
}

TEST_F(RefusedServerValuesTest, APlayerValueTheRecordLacksLeavesThePlayerDataAsItWas)
{
    const auto pData = m_pSession->getPlayerData();
    const auto Tactics
        = [pData] { return std::to_string(pData->getAttackMode()) + ' ' + std::to_string(pData->getPvpMode()); };
    // Just the two enum bytes vary. The flags between them are constant, and each row spoils one
    // enum byte while the other stays valid.
    const auto Tactic = [](quint8 Attack, quint8 Pvp) {
        return TFakeServerMessage(167).u8(Attack).boolean(true).boolean(false).u8(Pvp).bytes();
    };
    const auto Completion = [pData] { return std::to_string(pData->getBlessingCompletion()); };
    const auto Blessings = [](quint8 Value) { return TFakeServerMessage(156).u16(0).u8(Value).bytes(); };
    // With attack mode 9 the text must still read "3 2" as the valid message left it, and with pvp
    // mode 9 it must still read "1 3".
    expectRefused({
        { "attack mode", Tactic(3, 2), Tactic(9, 2), Tactics },
        { "pvp mode", Tactic(1, 3), Tactic(1, 9), Tactics },
    });
    // Premium, its end, the vocation byte (promotion from 10 on), the flag, no spells, no mana shield.
    const auto Basic = [](quint8 Vocation) {
        // Unused parts are sent as empty or false instead of being left out, since the reader goes
        // through the fields in order and would otherwise run out of bytes.
        return TFakeServerMessage(159).boolean(true).u32(0).u8(Vocation).boolean(false).u16(0).boolean(false).bytes();
    };
    const auto Vocation = [pData] { return std::to_string(pData->getVocation()); };
    // 13 is taken although it is larger than the refused 7, so the valid vocation numbers have a
    // gap and checking an upper bound alone would not do.
    expectRefused({ { "vocation", Basic(13), Basic(7), Vocation } });
    // The record's default completion is "no blessings".
    expectRefused({ { "blessing completion", Blessings(3), Blessings(7), Completion } }, "invalid enum value");

    // The event is passed on as a game action and no storage keeps it, so the number of actions
    // serves as the state: it must not grow for event 99.
    int Screenshots = 0;
    QObject::connect(m_pSession->getScreenshotProtocolMessageHandler().get(),
        &zarno::screenshot::TScreenshotProtocolMessageHandler::publishGameAction, [&] { ++Screenshots; });
    expectRefused({
        { "screenshot event", TFakeServerMessage(117).u8(1), TFakeServerMessage(117).u8(99),
            [&] { return std::to_string(Screenshots); } },
    });

    // A passive ability's data of a kind the client does not know is ignored, not taken for a cooldown.
    const auto pCooldowns = m_pSession->getCooldownStorage();
    // Reads ability 1, the ability byte that both messages below begin with. Durations and flag
    // are joined so that a change to any of the three is seen.
    const auto Cooldown = [pCooldowns] {
        const auto Stored = pCooldowns->getPassiveAbilityCooldown(1);
        return std::to_string(Stored.FirstDuration) + ' ' + std::to_string(Stored.SecondDuration) + ' '
            + std::to_string(Stored.Flag);
    };
    // The known kind 0 is followed by two durations and a flag, while kind 7 ends after its own
    // byte: how much data an unknown kind carries cannot be known. Read as kind 0 it would need
    // bytes that are not there.
    expectRefused({ { "passive ability kind", TFakeServerMessage(94).u8(1).u8(0).u32(5).u32(6).boolean(true),
                      TFakeServerMessage(94).u8(1).u8(7), Cooldown } },
        "");

    // The outfit dialog: the current outfit (look 128 with colours and add-ons), no mount, no summon, one outfit of
    // the given availability, no mounts, no familiars, then the mode and the mounted flag.
    int OutfitDialogs = 0;
    QObject::connect(m_pSession->getPlayerProtocolMessageHandler().get(),
        &zarno::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog, [&] { ++OutfitDialogs; });
    // Availability sits inside the outfit's entry and the mode near the end, so the two rows spoil
    // the message at different depths. The list lengths in between must match the entries written,
    // or later bytes would be read as the wrong fields.
    const auto Outfit = [](quint8 Availability, quint8 Mode) {
        return TFakeServerMessage(200)
            .u16(128)
            .u8(1)
            .u8(2)
            .u8(3)
            .u8(4)
            .u8(3)
            .u16(0)
            .u32(0)
            .u16(0)
            .u16(1)
            .u16(128)
            .string("Mage")
            .u8(3)
            .u8(Availability)
            .u16(0)
            .u16(0)
            .u8(Mode)
            .boolean(true)
            .bytes();
    };
    // Counts openings because both rows use the same valid dialog: comparing its contents could
    // not tell one showing from the next, while a count moves with each signal.
    const auto Shown = [&] { return std::to_string(OutfitDialogs); };
    expectRefused({
        { "outfit dialog mode", Outfit(0, 1), Outfit(0, 9), Shown },
        { "outfit availability", Outfit(0, 1), Outfit(9, 1), Shown },
    });

    // Resources of kinds the player data does not hold are other handlers'; an undeclared one is no bank balance.
    const auto Bank = [pData] { return std::to_string(pData->getBankGoldBalance()); };
    // The amounts differ on purpose: if type 99 were taken for the bank's type 0, the balance
    // would change from 500 to 900.
    expectRefused(
        { { "resource type", TFakeServerMessage(238).u8(0).u64(500), TFakeServerMessage(238).u8(99).u64(900), Bank } },
        "");
}

TEST_F(RefusedServerValuesTest, APreyValueTheRecordLacksLeavesTheSlotAsItWas)
{
    const auto pStorage = m_pSession->getPreyStorage();
    // Looks at the first slot alone, which is the slot 0 that the messages below address. An empty
    // storage is rendered as "none" and the first element is not touched.
    const auto Slot = [pStorage] {
        const auto Datas = pStorage->preyDatas();
        if (Datas.empty()) {
            return std::string("none");
        }
        const auto& Data = *Datas.front();
        return std::to_string(int(Data.state())) + ' ' + std::to_string(int(Data.unlockOption())) + ' '
            + std::to_string(int(Data.automaticExtendType()));
    };
    // Slot 0 inactive (state 1) or locked (state 0, with an unlock option), then the reroll time and the extension.
    const auto Inactive = [](quint8 State, quint8 Extension) {
        return TFakeServerMessage(232).u8(0).u8(State).u32(60).u8(Extension).bytes();
    };
    // A locked slot carries one byte more than an inactive one, the unlock option between the
    // state and the reroll time. That is why the two states need separate builders.
    const auto Locked
        = [](quint8 Option) { return TFakeServerMessage(232).u8(0).u8(0).u8(Option).u32(60).u8(0).bytes(); };
    // Each refused message spoils one byte, so for state 9 the extension stays valid and for
    // extension 7 the state does. All three figures are compared in each row, and a slot that was
    // half overwritten would show.
    expectRefused(
        {
            { "prey state", Inactive(1, 1), Inactive(9, 1), Slot },
            { "automatic extension", Inactive(1, 2), Inactive(1, 7), Slot },
            { "unlock option", Locked(1), Locked(5), Slot },
        },
        "Invalid enum value");

    // A hunting task of a state the client does not know changes nothing; read as the first state it was locked.
    const auto pTasks = m_pSession->getPreyHuntingTaskStorage();
    const auto Task = [pTasks] {
        const auto Datas = pTasks->preyHuntingTaskDatas();
        return Datas.empty() ? std::string("none") : std::to_string(int(Datas.front()->state()));
    };
    // State 2 has a further number before the time, which the message with state 9 leaves out. An
    // unknown state must leave the task as state 2 and not fall back to the first one.
    expectRefused({ { "hunting task state", TFakeServerMessage(187).u8(0).u8(2).u16(0).u32(60),
                      TFakeServerMessage(187).u8(0).u8(9).u32(60), Task } },
        "");

    // The hunting tasks' base data: one race with its difficulty, one reward rating of a difficulty.
    const auto Difficulties = [pTasks] {
        // Race 6 occurs only in a refused message and race 5 in the valid ones. If the races were
        // stored before a bad difficulty was noticed, the figure for race 6 would change. The
        // ratings are asked for difficulties 2 and 4, the two used in valid messages.
        return std::to_string(pTasks->raceDifficulty(5)) + ' ' + std::to_string(pTasks->raceDifficulty(6)) + ' '
            + std::to_string(pTasks->rewardInfo(2, 3).rewardRating) + ' '
            + std::to_string(pTasks->rewardInfo(4, 3).rewardRating);
    };
    const auto BaseData = [](quint16 Race, quint8 RaceDifficulty, quint8 RatingDifficulty) {
        return TFakeServerMessage(186)
            .u16(1)
            .u16(Race)
            .u8(RaceDifficulty)
            .u8(1)
            .u8(RatingDifficulty)
            .u8(3)
            .u16(20)
            .u16(1)
            .u16(50)
            .u16(3)
            .bytes();
    };
    // One bad entry refuses the base data as a whole: with rating difficulty 9 the race part is in
    // order, yet the ratings of the message before must remain.
    expectRefused({
        { "hunting task race difficulty", BaseData(5, 1, 2), BaseData(6, 9, 2), Difficulties },
        { "hunting task rating difficulty", BaseData(5, 2, 4), BaseData(5, 2, 9), Difficulties },
    });
}

TEST_F(RefusedServerValuesTest, ASocialValueTheRecordLacksLeavesTheListsAsTheyWere)
{
    const auto pVips = m_pSession->getVipStorage();
    // Lists each entry as id and state, so a buddy who was added despite an unknown state would be
    // seen as well as one whose state changed.
    const auto Vips = [pVips] {
        std::string Text;
        for (const auto& Vip : pVips->getAllVipData()) {
            Text += std::to_string(Vip.CharacterID) + '/' + std::to_string(int(Vip.State)) + ' ';
        }
        return Text;
    };
    const auto Buddy
        = [](quint8 State) { return TFakeServerMessage::buddyData(31, "Tovan", "", 0, false, State, {}).bytes(); };
    // Keep the rows in this order: the second changes the state of buddy 31, whom the first one
    // introduces. The expected text leaves out the enum's name and the number, which lets both
    // rows share it.
    expectRefused(
        {
            { "buddy state", Buddy(1), Buddy(9), Vips },
            { "buddy state change", TFakeServerMessage::buddyStatusChange(31, 2),
                TFakeServerMessage::buddyStatusChange(31, 9), Vips },
        },
        "couldn't be converted");

    const auto pFriends = m_pSession->getFriendsStorage();
    // Friend list and visibility settings go into one text, so a refused friend list must not
    // disturb the settings either, and the other way round.
    const auto Friends = [pFriends] {
        std::string Text;
        for (const auto& Entry : pFriends->friendListStorage()->friendList().entries()) {
            Text += std::to_string(Entry.mainCharacter.accountID) + '/' + std::to_string(int(Entry.friendGroup)) + ' ';
        }
        for (const auto& Setting : pFriends->visibilitySettings()) {
            Text += std::to_string(int(Setting.friendGroup)) + ' ';
        }
        return Text;
    };
    testsupport::TFakeFriendCharacter Friend;
    Friend.accountId = 44;
    Friend.characterId = 45;
    Friend.name = "Lirin";
    // The group is given beside the character and not as part of it, so the same friend can be
    // sent with a valid group and with an unknown one.
    const auto FriendList = [&](quint8 Group) { return TFakeServerMessage::friendList({ { Friend, Group } }).bytes(); };
    const auto Settings = [](quint8 Group) {
        return TFakeServerMessage::friendSettings({ { Group, { true, false, true } } }).bytes();
    };
    expectRefused({
        { "friend group", FriendList(2), FriendList(9), Friends },
        { "visibility group", Settings(3), Settings(9), Friends },
    });

    // Read as the first kind or error, these would announce that the player has no main character.
    int NoMainCharacter = 0;
    QObject::connect(m_pSession->getFriendsProtocolMessageHandler().get(),
        &zarno::friends::TFriendsProtocolMessageHandler::cannotUseFriendSystemError, [&] { ++NoMainCharacter; });
    const auto Announced = [&] { return std::to_string(NoMainCharacter); };
    // Error 0 is the one that raises the signal counted here. An unknown error 9 and a notice of
    // the unknown kind 30 must both leave the count alone, which they would not if they were read
    // as 0.
    expectRefused(
        {
            { "friend system error", TFakeServerMessage::friendError(0), TFakeServerMessage::friendError(9),
                Announced },
            { "friend system data kind", TFakeServerMessage::friendError(0), TFakeServerMessage::friendNotice(30),
                Announced },
        },
        "");
}

TEST_F(RefusedServerValuesTest, AChannelEventTheRecordLacksIsRefused)
{
    // No state is watched here, so the place of the lambda is a null pointer and the refusal text
    // carries the whole check. It has to name the 9 that was sent, which shows that the number
    // came through the queue unchanged and was not replaced by a default.
    expectRefused({ { "channel event", TFakeServerMessage::channelEvent(9, "Ada", 1),
                      TFakeServerMessage::channelEvent(9, "Ada", 9), nullptr } },
        "EChannelEvent 9 couldn't be converted");
}

TEST_F(RefusedServerValuesTest, ADailyRewardValueTheRecordLacksLeavesTheWallAsItWas)
{
    const auto pStorage = m_pSession->getDailyRewardStorage();
    // The unlock time is part of the text although the rows do not change it, so a refused wall
    // that overwrote other fields would be noticed.
    const auto Wall = [pStorage] {
        return std::to_string(int(pStorage->getDailyRewardCollectability())) + ' '
            + std::to_string(int(pStorage->getDailyRewardStreakState())) + ' '
            + std::to_string(pStorage->getNextDailyRewardUnlockTime());
    };
    const auto Open = [](quint32 Unlock, quint8 Collectability, quint8 Streak) {
        return TFakeServerMessage::openRewardWall(false, Unlock, 1, Collectability, "Later", Streak, 0, 0, 3).bytes();
    };
    // The number of entries is enough to catch a history that is emptied before its new entries
    // are converted: it would fall from 1 to 0.
    const auto History = [pStorage] { return std::to_string(pStorage->getDailyRewardHistory().size()); };
    const auto HistoryOf = [](quint8 Kind) {
        return TFakeServerMessage::dailyRewardHistory({ { 1000, Kind, "Taken", 2 } }).bytes();
    };
    expectRefused(
        {
            { "collectability", Open(500, 1, 0), Open(500, 7, 0), Wall },
            { "history kind", HistoryOf(1), HistoryOf(9), History },
        },
        "invalid enum value");
    // A streak state the client does not know counts as frozen, not as the first state.
    receive(Open(700, 0, 9));
    // This message is taken, not refused, so it does not go through expectRefused: the unknown
    // state 9 is mapped to a declared one and the wall is updated.
    EXPECT_EQ(pStorage->getDailyRewardStreakState(), zarno::dailyreward::EDailyRewardStreakState::Frozen);
}

TEST_F(RefusedServerValuesTest, AStoreValueTheRecordLacksLeavesTheStoreAsItWas)
{
    const auto pStorage = m_pSession->getStoreStorage();
    // The ids differ between the two messages, 11 and 12, so details that took the new id before
    // refusing kind 5 would show as a changed text.
    const auto Details = [pStorage] {
        const auto Details = pStorage->transactionDetails();
        return std::to_string(Details.transactionId) + ' ' + std::to_string(Details.kind);
    };
    expectRefused({ { "transaction details kind", TFakeServerMessage::transactionDetails(11, 1),
        TFakeServerMessage::transactionDetails(12, 5), Details } });

    // Name and state are both rendered, so a category list that was cleared ahead of the
    // conversion would show as an empty text.
    const auto Categories = [pStorage] {
        std::string Text;
        for (const auto& Category : pStorage->categories()) {
            Text += Category.name.toStdString() + '/' + std::to_string(int(Category.state)) + ' ';
        }
        return Text;
    };
    const auto Category = [](quint8 State) {
        testsupport::TFakeStoreCategory Record;
        Record.name = "Potions";
        Record.state = State;
        return TFakeServerMessage::storeCategories({ Record }).bytes();
    };
    expectRefused({ { "category highlight state", Category(2), Category(9), Categories } }, "Invalid enum value");

    // One offer with one quantity: each taken message opens the store with it, a refused one does not.
    int Opened = 0;
    QObject::connect(m_pSession->getStoreProtocolMessageHandler().get(),
        &zarno::store::TStoreProtocolMessageHandler::requestOpenStoreDialog, [&] { ++Opened; });
    const auto Openings = [&] { return std::to_string(Opened); };
    // All zeros is an offer the client accepts, so Offer({}) is the valid side of the rows. The
    // refused side sets one field by its position: currency, highlight, try-on, sort order.
    // Changing the order of the members would silently make the rows test something else.
    struct TOfferValues
    {
        quint8 currency = 0;
        quint8 highlight = 0;
        quint8 tryOn = 0;
        quint8 sortOrder = 0;
    };
    // The four values sit at three levels: currency and highlight in the quantity, try-on in the
    // offer, and sort order in the message around it. The check therefore covers conversions made
    // at different points of reading the same message.
    const auto Offer = [](TOfferValues Values) {
        testsupport::TFakeStoreQuantity Quantity;
        Quantity.offerId = 5;
        Quantity.price = 100;
        Quantity.currency = Values.currency;
        Quantity.highlight = Values.highlight;
        testsupport::TFakeStoreOffer Record;
        Record.name = "Orb";
        Record.quantities = { Quantity };
        Record.image = "orb";
        Record.tryOn = Values.tryOn;
        return TFakeServerMessage::storeOffers("Runes", { Record }, Values.sortOrder).bytes();
    };
    // The offer rows are spread over three calls because the refusal text belongs to the call and
    // not to the row. Currency 7, highlight 9 and the last two values are refused with three
    // different texts.
    expectRefused({ { "offer currency", Offer({}), Offer({ 7, 0, 0, 0 }), Openings } }, "couldn't be converted");
    expectRefused({ { "offer highlight state", Offer({}), Offer({ 0, 9, 0, 0 }), Openings } }, "Invalid enum value");
    expectRefused({
        { "offer try-on", Offer({}), Offer({ 0, 0, 9, 0 }), Openings },
        { "offer sort order", Offer({}), Offer({ 0, 0, 0, 9 }), Openings },
    });
}

TEST_F(RefusedServerValuesTest, AMarketValueTheRecordLacksLeavesTheHistoryAsItWas)
{
    const auto pStorage = m_pSession->getMarketStorage();
    const auto History = [pStorage] {
        std::string Text;
        // The first of the two lists in the history is the one that receives the bought offer sent
        // below, so the second is not rendered.
        for (const auto& Offer : pStorage->history().first) {
            Text += std::to_string(Offer.amount) + '/' + std::to_string(int(Offer.state)) + ' ';
        }
        return Text;
    };
    // A history browse (kind 1) with one bought offer of the given amount and state and no sold ones.
    const auto Expired = [](quint8 Kind, quint16 Amount, quint8 State) {
        // The numbers of bought and sold offers, 1 and 0, enclose the single entry. Amount and
        // state are parameters because the amount marks which message was stored and the state is
        // the value under test.
        return TFakeServerMessage(249)
            .u8(Kind)
            .u32(1)
            .u32(1800000000)
            .u16(1)
            .u16(3031)
            .u16(Amount)
            .u64(100)
            .u8(State)
            .u32(0)
            .bytes();
    };
    // Amount 5 with state 2 is stored; amount 6 with state 7 must not replace it, so the text has
    // to stay "5/2".
    expectRefused({ { "offer state", Expired(1, 5, 2), Expired(1, 6, 7), History } });
    // A browse kind the client does not know is no history: nothing is updated.
    int HistoryUpdates = 0;
    // Counts updates and does not compare contents: the refused message lists no offers, and
    // taking it for a history would still raise this signal.
    QObject::connect(pStorage.get(), &zarno::market::TMarketStorage::marketHistoryChanged, [&] { ++HistoryUpdates; });
    const auto Updates = [&] { return std::to_string(HistoryUpdates); };
    // Kind 9 is followed by two zero counts, so it would pass as a complete and empty history if
    // the kind were overlooked.
    expectRefused({ { "browse kind", Expired(1, 7, 3), TFakeServerMessage(249).u8(9).u32(0).u32(0), Updates } }, "");
}

namespace {

// A highscores page: one world of the given type, one vocation filter, one entry of the given vocation byte.
QByteArray highscores(quint16 Page, quint8 WorldType, qint32 Filter, quint8 EntryVocation)
{
    // Every field is written out although the tests vary only four of them, because a page is read
    // strictly in order. The filter is signed on this side and unsigned on the wire; the cast
    // keeps the bits, so -1 is sent as 4294967295.
    return TFakeServerMessage(177)
        .u8(0)
        .u8(1)
        .string("Aldora")
        .string("Aldora")
        .u8(1)
        .u8(WorldType)
        .u8(0)
        .u8(1)
        .u32(static_cast<quint32>(Filter))
        .string("Knights")
        .u32(static_cast<quint32>(-1))
        .u8(0)
        .u8(0)
        .u16(Page)
        .u16(9)
        .u8(1)
        .u32(1)
        .string("Ann")
        .string("")
        .u8(EntryVocation)
        .string("Aldora")
        .u16(100)
        .boolean(false)
        .u64(5)
        .u8(0xFF)
        .boolean(false)
        .u8(0)
        .u32(60)
        .bytes();
}

} // namespace

TEST_F(RefusedServerValuesTest, AHighscoresValueTheRecordLacksLeavesTheLastPageWhole)
{
    const auto pStorage = m_pSession->getHighscoresStorage();
    // The page number tells the messages apart, since each valid page in the rows has a different
    // one. A refused page 6 must leave page 5 in place, together with its result and its single
    // entry.
    const auto Page = [pStorage] {
        return std::to_string(int(pStorage->result())) + ' ' + std::to_string(pStorage->currentPage()) + ' '
            + std::to_string(pStorage->entries().size());
    };
    // In the first row the 9 stands where a good page has its 0, with nothing after it. The filter
    // takes 2 and refuses 9; the entry's vocation takes 13 but refuses 7, the same gap as in the
    // basic player data.
    expectRefused({
        { "error", highscores(2, 1, 2, 3), TFakeServerMessage(177).u8(9), Page },
        { "vocation filter", highscores(5, 1, 2, 3), highscores(6, 1, 9, 3), Page },
        { "entry vocation", highscores(7, 1, 2, 13), highscores(8, 1, 2, 7), Page },
    });
    // A call of its own, as the world type is refused with a different text. Page 3 has to survive
    // the refused page 4.
    expectRefused({ { "world type", highscores(3, 1, 2, 3), highscores(4, 9, 2, 3), Page } },
        "invalid protocol world type enum value");
}

TEST_F(RefusedServerValuesTest, AnExaltationBonusTheRecordLacksShowsNoResult)
{
    int Results = 0;
    // The result of a fusion leaves the handler as a game action, so the actions are counted in
    // place of a stored state.
    QObject::connect(m_pSession->getExaltationProtocolMessageHandler().get(),
        &zarno::exaltation::TExaltationProtocolMessageHandler::publishGameAction, [&] { ++Results; });
    // A successful fusion of object 100 into object 100 with the given bonus and nothing after it.
    const auto Result = [](quint8 Bonus) {
        // Bonus 0 is complete with the bonus byte. The refused message has the same length, so the
        // bonus value is the only difference between the two.
        return TFakeServerMessage(138).u8(0).boolean(false).boolean(true).u16(100).u16(100).u8(Bonus).bytes();
    };
    expectRefused({ { "fusion bonus", Result(0), Result(12), [&] { return std::to_string(Results); } } });
}

TEST_F(RefusedServerValuesTest, ABlessingsHistoryKindTheRecordLacksOpensNoDialog)
{
    int Dialogs = 0;
    QObject::connect(m_pSession->getBlessingsProtocolMessageHandler().get(),
        &zarno::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, [&] { ++Dialogs; });
    const auto Opened = [&] { return std::to_string(Dialogs); };
    // One blessing with its charges, the death figures, then one history entry of the given kind.
    const auto Dialog = [](quint16 Blessing, quint8 Usage) {
        // The history kind comes almost last, after the blessings and the death figures. A handler
        // that asked for the dialog before converting the history would be caught by the counter,
        // although everything ahead of the kind is valid.
        return TFakeServerMessage(155)
            .u8(1)
            .u16(Blessing)
            .u8(2)
            .u8(1)
            .boolean(true)
            .u8(30)
            .u8(5)
            .u8(10)
            .u8(50)
            .u8(0xFF)
            .u8(47)
            .boolean(false)
            .boolean(true)
            .u8(1)
            .u32(10000)
            .u8(Usage)
            .string("Saved")
            .bytes();
    };
    // The blessing stays at 2 in both messages, so the refusal can only come from history kind 9.
    expectRefused({ { "history kind", Dialog(2, 1), Dialog(2, 9), Opened } }, "invalid enum value");
}

TEST_F(RefusedServerValuesTest, AManagedContainerOfACategoryTheRecordLacksLeavesTheContainersAsTheyWere)
{
    const auto pStorage = m_pSession->getManagedContainerStorage();
    const auto Containers = [pStorage] {
        std::string Text;
        // The key is the category and the first of the pair the loot container. A container filed
        // under an unknown category would therefore show as an additional entry such as
        // "200/1990".
        for (const auto& [Category, Container] : pStorage->managedContainers()) {
            Text += std::to_string(int(Category)) + '/' + std::to_string(Container.first) + ' ';
        }
        return Text;
    };
    // The fallback flag, then one container: its category, loot and obtain container.
    const auto Managed = [](quint8 Category, quint16 Loot) {
        return TFakeServerMessage(192).boolean(true).u8(1).u8(Category).u16(Loot).u16(2000).bytes();
    };
    // 200 does not fit a signed byte, where it would read as -56, and the expected text names 200.
    // The loot containers 1988 and 1990 differ so that an overwritten entry could be told from the
    // valid one.
    expectRefused({ { "container category", Managed(1, 1988), Managed(200, 1990), Containers } },
        "EObjectCategory 200 couldn't be converted");
}

TEST_F(RefusedServerValuesTest, AStoreTargetValueTheRecordLacksChangesNoStoreButton)
{
    int Changes = 0;
    QObject::connect(m_pSession->getStoreProtocolMessageHandler().get(),
        &zarno::store::TStoreProtocolMessageHandler::storeButtonDeeplinkChanged, [&] { ++Changes; });
    const auto Changed = [&] { return std::to_string(Changes); };
    // All four bytes are parameters because each of them is spoiled in turn. They are copied one
    // by one into the record, which puts them on the wire.
    const auto Target = [](quint8 Kind, quint8 Value, quint8 SortOrder, quint8 Source) {
        testsupport::TFakeStoreTarget Record;
        Record.kind = Kind;
        Record.value = Value;
        Record.sortOrder = SortOrder;
        Record.source = Source;
        return TFakeServerMessage::setStoreButtonDeeplink(Record).bytes();
    };
    // The offer link and its source are tried with kind 3 and the sort order with kind 0. Within a
    // row a single byte changes, for example the link from 1 to 99 while kind, sort order and
    // source stay valid.
    expectRefused({
        { "target kind", Target(0, 0, 1, 0), Target(7, 0, 1, 0), Changed },
        { "offer deep link", Target(3, 1, 1, 2), Target(3, 99, 1, 2), Changed },
        { "sort order", Target(0, 0, 2, 0), Target(0, 0, 9, 0), Changed },
        { "deep link source", Target(3, 1, 1, 2), Target(3, 1, 1, 9), Changed },
    });
}

TEST_F(RefusedServerValuesTest, AStoreAnswerOrResultDialogOfAKindTheRecordLacksAnnouncesNothing)
{
    // Read as their defaults, these would announce a purchase, a failed purchase or an imbuing success.
    const auto pStore = m_pSession->getStoreProtocolMessageHandler().get();
    using zarno::store::TStoreProtocolMessageHandler;
    // Four separate counters, since an answer of an unknown kind could be mistaken for another
    // kind within its group: a success for a purchase, an error for a failed purchase.
    int Purchases = 0;
    int Transfers = 0;
    int PurchaseErrors = 0;
    int HistoryErrors = 0;
    QObject::connect(pStore, &TStoreProtocolMessageHandler::requestPurchaseSuccessNotification, [&] { ++Purchases; });
    QObject::connect(pStore, &TStoreProtocolMessageHandler::requestTransferSuccessNotification, [&] { ++Transfers; });
    QObject::connect(
        pStore, &TStoreProtocolMessageHandler::requestPurchaseErrorNotification, [&] { ++PurchaseErrors; });
    QObject::connect(
        pStore, &TStoreProtocolMessageHandler::requestTransactionHistoryErrorNotification, [&] { ++HistoryErrors; });
    // All counts go into one text, so a row fails whichever of the four signals an unknown kind
    // raises, not just the one its valid message belongs to.
    const auto Answers = [&] {
        return std::to_string(Purchases) + ' ' + std::to_string(Transfers) + ' ' + std::to_string(PurchaseErrors) + ' '
            + std::to_string(HistoryErrors);
    };
    int Results = 0;
    QObject::connect(m_pSession->getImbuingProtocolMessageHandler().get(),
        &zarno::imbuing::TImbuingProtocolMessageHandler::requestShowResultDialog, [&] { ++Results; });
    // The message dialog is handled by the imbuing handler and not by the store's, so its row
    // watches this count instead of the four above.
    const auto Shown = [&] { return std::to_string(Results); };
    // The text of each answer is the same on both sides of a row, which leaves the kind as the
    // only difference: success 1 against 5, error 2 against 9 and dialog 1 against 99.
    expectRefused(
        {
            { "store success kind", TFakeServerMessage::storeSuccess(1, "Moved"),
                TFakeServerMessage::storeSuccess(5, "Moved"), Answers },
            { "store error kind", TFakeServerMessage::storeError(2, "Later"),
                TFakeServerMessage::storeError(9, "Later"), Answers },
            { "message dialog kind", TFakeServerMessage::showMessageDialog(1, "Failed"),
                TFakeServerMessage::showMessageDialog(99, "Failed"), Shown },
        },
        "");
}
