#include "creatures/EmptyVipEntry.h"
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"
#include "gameactions/actions/social/TGameActionAddNewVipGroup.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/actions/social/TGameActionRemoveVip.h"
#include "gameactions/actions/social/TGameActionRemoveVipGroup.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "gameactions/actions/social/TGameActionRequestVipGroupUpdate.h"
#include "gameactions/actions/client/TGameActionSetStatusLine.h"
#include "protocol/ProtocolEnumConverters.h"

#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>

using zarno::creatures::EVipState;
using zarno::creatures::TVipData;
using zarno::creatures::TVipStorage;

namespace {

TVipData vipEntry(quint32 CharacterID, const QString& Name, EVipState State, bool NotifyLogin = false)
{
    TVipData Entry;
    Entry.CharacterID = CharacterID;
    Entry.Name = Name;
    Entry.State = State;
    Entry.NotifyLogin = NotifyLogin;
    return Entry;
}

// What the storage tells, in the order it tells it.
struct TVipStorageRecorder
{
    explicit TVipStorageRecorder(TVipStorage& Storage)
    {
        QObject::connect(&Storage, &TVipStorage::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) {
                QColor Color;
                if (const auto* pLine = dynamic_cast<const zarno::input::TGameActionSetStatusLine*>(pAction.get()))
                    Color = pLine->color();
                if (const auto* pText = dynamic_cast<const zarno::input::TGameActionAddTextMessage*>(pAction.get()))
                    Color = pText->color();
                events.append(QStringLiteral("action %1 %2").arg(pAction->type()).arg(Color.name()));
            });
        QObject::connect(&Storage, &TVipStorage::loginOrLogoutStateUpdate,
            [this](EVipState State) { events.append(QStringLiteral("login/logout %1").arg(int(State))); });
        QObject::connect(&Storage, &TVipStorage::vipStateChanged, [this](quint32 CharacterID, EVipState State) {
            events.append(QStringLiteral("state %1 %2").arg(CharacterID).arg(int(State)));
        });
    }
    QStringList events;
};

} // namespace

TEST(VipStorage, AStateChangeAnnouncesOnlyAWatchedCharacterComingOnline)
{
    struct TCase
    {
        const char* name;
        bool notifyLogin;
        EVipState from;
        EVipState to;
        QStringList expected;
    };
    const QString Line = QStringLiteral("action 99 #f0f0f0");
    const QString Text = QStringLiteral("action 156 #f0f0f0");
    const std::vector<TCase> Cases {
        { "offline to online", true, EVipState::Offline, EVipState::Online, { Line, Text, "state 7 1" } },
        { "pending to online", true, EVipState::Pending, EVipState::Online, { "state 7 1" } },
        { "logout to login", true, EVipState::Logout, EVipState::InitialLogin,
            { "login/logout 4", Line, Text, "state 7 4" } },
        { "online to logout", true, EVipState::Online, EVipState::Logout, { "login/logout 5", "state 7 5" } },
        { "not watched", false, EVipState::Offline, EVipState::Online, { "state 7 1" } },
        { "not watched, logout", false, EVipState::Online, EVipState::Logout, { "login/logout 5", "state 7 5" } },
    };
    for (const TCase& Case : Cases) {
        TVipStorage Storage;
        Storage.setVipData(vipEntry(7, QStringLiteral("Orrin Pell"), Case.from, Case.notifyLogin));
        TVipStorageRecorder Recorder(Storage);
        Storage.setVipState(7, Case.to);
        EXPECT_EQ(Recorder.events, Case.expected) << Case.name;
        EXPECT_EQ(Storage.getVipData(7).State, Case.to) << Case.name;
    }
}

TEST(VipStorage, AStateChangeOfAnUnknownCharacterIsIgnored)
{
    TVipStorage Storage;
    TVipStorageRecorder Recorder(Storage);
    Storage.setVipState(7, EVipState::InitialLogin);
    EXPECT_TRUE(Recorder.events.isEmpty());
    EXPECT_TRUE(zarno::creatures::isEmptyVipEntry(Storage.getVipData(7)));
}

TEST(VipStorage, OfTwoEqualNamesTheSmallerIdentifierWinsAndOnlyItIsRemoved)
{
    auto pStorage = std::make_shared<TVipStorage>();
    pStorage->setVipData(vipEntry(20, QStringLiteral("Orrin Pell"), EVipState::Online));
    pStorage->setVipData(vipEntry(9, QStringLiteral("Orrin Pell"), EVipState::Offline));
    pStorage->setVipData(vipEntry(3, QStringLiteral("orrin pell"), EVipState::Offline));
    EXPECT_EQ(pStorage->getVipDataByName(QStringLiteral("Orrin Pell")).CharacterID, 9U);
    EXPECT_TRUE(zarno::creatures::isEmptyVipEntry(pStorage->getVipDataByName(QStringLiteral("Orrin"))));

    zarno::creatures::TVipGameActionHandler Handler(pStorage);
    std::vector<quint32> Removed;
    QObject::connect(&Handler, &zarno::creatures::TVipGameActionHandler::sendRemoveBuddy,
        [&Removed](const zarno::protobuf::protocol::GameclientMessageRemoveBuddy& Message) {
            Removed.push_back(Message.character_id());
        });
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveVip>(QStringLiteral("Orrin Pell")));
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveVip>(QStringLiteral("Nobody Here")));

    EXPECT_EQ(Removed, std::vector<quint32> { 9 });
    EXPECT_EQ(pStorage->getVipCount(), 2);
    EXPECT_EQ(pStorage->getVipDataByName(QStringLiteral("Orrin Pell")).CharacterID, 20U);
}

TEST(VipStorage, AnEditKeepsTheOnlineStateAndSendsNeitherNameNorState)
{
    auto pStorage = std::make_shared<TVipStorage>();
    pStorage->setVipData(vipEntry(12, QStringLiteral("Orrin Pell"), EVipState::Online));
    zarno::creatures::TVipGameActionHandler Handler(pStorage);
    std::vector<zarno::protobuf::protocol::GameclientMessageEditBuddy> Sent;
    QObject::connect(&Handler, &zarno::creatures::TVipGameActionHandler::sendEditBuddy,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageEditBuddy& Message) { Sent.push_back(Message); });

    TVipData Edited = vipEntry(12, QStringLiteral("Orrin Pell"), EVipState::Offline, true);
    Edited.Description = QStringLiteral("met at the ferry");
    Edited.IconID = 4;
    Edited.GroupIDs = { 2, 7 };
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRequestVipDataUpdate>(Edited));

    const TVipData Stored = pStorage->getVipData(12);
    EXPECT_EQ(Stored.State, EVipState::Online);
    EXPECT_EQ(Stored.Description, QStringLiteral("met at the ferry"));
    EXPECT_TRUE(Stored.NotifyLogin);
    ASSERT_EQ(Sent.size(), 1U);
    const auto& Buddy = Sent.front().buddy();
    EXPECT_EQ(Buddy.character_id(), 12U);
    EXPECT_EQ(Buddy.description(), "met at the ferry");
    EXPECT_EQ(Buddy.icon_id(), 4U);
    EXPECT_TRUE(Buddy.notify_at_login());
    EXPECT_EQ(
        std::vector<quint32>(Buddy.group_ids().begin(), Buddy.group_ids().end()), (std::vector<quint32> { 2, 7 }));
    EXPECT_FALSE(Buddy.has_name());
    EXPECT_FALSE(Buddy.has_status());
}

TEST(VipStorage, GroupActionsSendTheirChangeAndLeaveTheGroupsToTheServer)
{
    auto pStorage = std::make_shared<TVipStorage>();
    pStorage->setGroups({ { 3, QStringLiteral("Traders"), true } }, 2);
    zarno::creatures::TVipGameActionHandler Handler(pStorage);
    std::vector<zarno::protobuf::protocol::GameclientMessageBuddyGroup> Sent;
    QObject::connect(&Handler, &zarno::creatures::TVipGameActionHandler::sendBuddyGroup,
        [&Sent](const zarno::protobuf::protocol::GameclientMessageBuddyGroup& Message) { Sent.push_back(Message); });

    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveVipGroup>(QStringLiteral("Traders")));
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionRemoveVipGroup>(QStringLiteral("Nobody")));
    Handler.handleGameAction(std::make_shared<zarno::input::TGameActionAddNewVipGroup>(QStringLiteral("Hunters")));
    Handler.handleGameAction(
        std::make_shared<zarno::input::TGameActionRequestVipGroupUpdate>(3, QStringLiteral("Merchants"), 1));

    ASSERT_EQ(Sent.size(), 4U);
    EXPECT_EQ(Sent[0].remove().group_id(), 3U);
    EXPECT_EQ(Sent[1].remove().group_id(), 255U);
    EXPECT_EQ(Sent[2].add().name(), "Hunters");
    EXPECT_EQ(Sent[3].edit().group_id(), 3U);
    EXPECT_EQ(Sent[3].edit().name(), "Merchants");
    EXPECT_EQ(pStorage->getGroups().size(), 1U);
    EXPECT_EQ(pStorage->getGroupByName(QStringLiteral("Traders")).GroupID, 3U);
}

TEST(VipProtocolMessageHandler, BuddyDataIsStoredWithItsIconAndGroupsNarrowed)
{
    auto pStorage = std::make_shared<TVipStorage>();
    zarno::creatures::TVipProtocolMessageHandler Handler(pStorage);
    std::vector<TVipData> Announced;
    QObject::connect(pStorage.get(), &TVipStorage::vipDataChangedOrAdded,
        [&Announced](const TVipData& Entry) { Announced.push_back(Entry); });

    zarno::protobuf::protocol::GameserverMessageBuddyData Message;
    auto* pBuddy = Message.mutable_buddy();
    pBuddy->set_character_id(41);
    pBuddy->set_name("Brenna Voss");
    pBuddy->set_description("guild");
    pBuddy->set_icon_id(11);
    pBuddy->set_notify_at_login(true);
    pBuddy->set_status(zarno::protobuf::protocol::BUDDY_STATUS_EXERCISEWEAPONTRAINING);
    pBuddy->add_group_ids(2);
    pBuddy->add_group_ids(300);
    Handler.handleBuddyData(Message);

    ASSERT_EQ(Announced.size(), 1U);
    const TVipData Stored = pStorage->getVipData(41);
    EXPECT_EQ(Stored.Name, QStringLiteral("Brenna Voss"));
    EXPECT_EQ(Stored.IconID, 0U);
    EXPECT_TRUE(Stored.NotifyLogin);
    EXPECT_EQ(Stored.State, EVipState::ExerciseWeaponTraining);
    EXPECT_EQ(Stored.GroupIDs, (std::vector<uint8_t> { 2, 44 }));

    // A status change reads only the identifier and the state.
    zarno::protobuf::protocol::GameserverMessageBuddyStatusChange Change;
    Change.mutable_buddy()->set_character_id(41);
    Change.mutable_buddy()->set_status(zarno::protobuf::protocol::BUDDY_STATUS_LOGOUT);
    Handler.handleBuddyStatusChange(Change);
    EXPECT_EQ(pStorage->getVipData(41).State, EVipState::Logout);
    EXPECT_EQ(pStorage->getVipData(41).Name, QStringLiteral("Brenna Voss"));
}

TEST(VipProtocolMessageHandler, GroupDataReplacesEveryGroupAndAnEmptyListStillAnnounces)
{
    auto pStorage = std::make_shared<TVipStorage>();
    zarno::creatures::TVipProtocolMessageHandler Handler(pStorage);
    int Announcements = 0;
    QObject::connect(pStorage.get(), &TVipStorage::vipGroupDataChanged, [&Announcements] { ++Announcements; });

    zarno::protobuf::protocol::GameserverMessageBuddyGroupData Message;
    const auto addGroup = [&Message](quint32 GroupID, const char* Name, bool Editable) {
        auto* pGroup = Message.add_groups();
        pGroup->set_group_id(GroupID);
        pGroup->set_name(Name);
        pGroup->set_editable(Editable);
    };
    addGroup(5, "Friends", false);
    addGroup(1, "Enemies", false);
    addGroup(5, "Allies", true);
    Message.set_remaining_groups(3);
    Handler.handleBuddyGroupData(Message);

    const auto Groups = pStorage->getGroups();
    ASSERT_EQ(Groups.size(), 2U);
    EXPECT_EQ(Groups[0].GroupID, 1U);
    EXPECT_EQ(Groups[1].Name, QStringLiteral("Allies"));
    EXPECT_TRUE(Groups[1].Editable);
    EXPECT_EQ(pStorage->getNumberOfAddableGroups(), 3);

    Handler.handleBuddyGroupData(zarno::protobuf::protocol::GameserverMessageBuddyGroupData());
    EXPECT_TRUE(pStorage->getGroups().empty());
    EXPECT_EQ(pStorage->getNumberOfAddableGroups(), 0);
    EXPECT_EQ(Announcements, 2);
    // The no-group value.
    EXPECT_EQ(pStorage->getGroupByName(QStringLiteral("Allies")).GroupID, 255U);
}

TEST(VipProtocolMessageHandler, AnUnknownBuddyStateIsRefused)
{
    // The wire cannot carry a state outside the record's enumeration into the handler (it stays among the unknown
    // fields), so the converter the handler relies on is what refuses it.
    try {
        zarno::protocol::fromProtobuf(static_cast<zarno::protobuf::protocol::EBuddyStatus>(7));
        FAIL() << "state 7 was converted";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "EBuddyStatus 7 couldn't be converted");
    }
}

TEST(VipStorage, AReceiverOfTheAnnouncementMayRemoveTheEntry)
{
    TVipStorage Storage;
    Storage.setVipData(vipEntry(7, QStringLiteral("Orrin Pell"), EVipState::Offline, true));
    TVipStorageRecorder Recorder(Storage);
    // Whoever shows the status line drops the entry at once (the player removed it meanwhile).
    QObject::connect(&Storage, &TVipStorage::publishGameAction,
        [&Storage](const std::shared_ptr<zarno::input::IGameAction>&) { Storage.removeVip(7); });
    Storage.setVipState(7, EVipState::Online);

    EXPECT_EQ(Recorder.events.size(), 3);
    EXPECT_TRUE(Recorder.events.front().startsWith(QStringLiteral("action 99")));
    EXPECT_EQ(Storage.getVipCount(), 0);
}
