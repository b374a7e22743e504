/*
 * Checks the VIP list, the unjustified points and the menus that depend on them, in a live
 * session. The first test emits server messages on the queue and reads the values back from the
 * two storages. The second publishes an action through the router to see it leave as a client
 * message, then changes premium time, the whitelist and the world type, and watches the menu
 * provider's answers change. Its steps build on one another, so the order of the changes matters.
 */
#include "config/TClientOptions.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "creatures/TVipStorage.h"
#include "creatures/TVipWidgetGameActionProvider.h"
#include "exivaoptions/TExivaOptionsStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/social/TGameActionAddNewVip.h"
#include "gameactions/actions/social/TGameActionRemoveVip.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;

namespace {

// Hands the action to the session's internal router, the entry point for game actions. Ownership
// moves along with the shared pointer; the caller keeps no copy.
void publishToVipSession(zarno::game::IGameSession& Session, std::shared_ptr<zarno::input::IGameAction> pAction)
{
    Session.getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
}

} // namespace

TEST(SessionVipAndUnjustifiedPoints, TheQueuesMessagesReachTheStorages)
{
    const auto pSession = testsupport::makeLiveGameSession();
    auto* pQueue = pSession->getProtocolMessageQueue().get();

    // The buddy is introduced first, because the status change that follows identifies it by id 8
    // alone and carries no name.
    zarno::protobuf::protocol::GameserverMessageBuddyData Buddy;
    Buddy.mutable_buddy()->set_character_id(8);
    Buddy.mutable_buddy()->set_name("Brenna Voss");
    Q_EMIT pQueue->receivedBuddyDataMessage(Buddy);
    zarno::protobuf::protocol::GameserverMessageBuddyStatusChange Change;
    Change.mutable_buddy()->set_character_id(8);
    // The first message set no status, so the Online state read below must come from this update.
    Change.mutable_buddy()->set_status(zarno::protobuf::protocol::BUDDY_STATUS_ONLINE);
    Q_EMIT pQueue->receivedBuddyStatusChangeMessage(Change);
    zarno::protobuf::protocol::GameserverMessageBuddyGroupData Groups;
    Groups.set_remaining_groups(4);
    Q_EMIT pQueue->receivedBuddyGroupDataMessage(Groups);
    EXPECT_EQ(pSession->getVipStorage()->getVipData(8).State, zarno::creatures::EVipState::Online);
    EXPECT_EQ(pSession->getVipStorage()->getNumberOfAddableGroups(), 4);

    // The two messages fill different fields of one storage. Both values are read after the second
    // has arrived, so it must not reset what the first one stored.
    zarno::protobuf::protocol::GameserverMessageUnjustifiedPoints Points;
    Points.mutable_week()->set_kills_to_next_skull(6);
    Q_EMIT pQueue->receivedUnjustifiedPointsMessage(Points);
    zarno::protobuf::protocol::GameserverMessagePvpSituations Situations;
    Situations.set_open_pvp_situations(2);
    Q_EMIT pQueue->receivedPvpSituationsMessage(Situations);
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage()->getWeekKillsToNextSkull(), 6);
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage()->getOpenPvpSituations(), 2);
}

TEST(SessionVipAndUnjustifiedPoints, VipActionsAreSentAndTheMenusFollowPremiumAndWorldType)
{
    const auto pSession = testsupport::makeLiveGameSession();
    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    // Adding a VIP by name has to pass from the router through the session's handler to the queue
    // as one message carrying that name.
    publishToVipSession(*pSession, std::make_shared<zarno::input::TGameActionAddNewVip>(QStringLiteral("Brenna Voss")));
    ASSERT_EQ(Sent.size(), 1U);
    ASSERT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageAddBuddy::payload));
    EXPECT_EQ(
        Sent[0]->GetExtension(zarno::protobuf::protocol::GameclientMessageAddBuddy::payload).name(), "Brenna Voss");

    // The provider is fetched once and kept, so the changes below must reach this existing object.
    const auto pProvider = pSession->getVipWidgetGameActionProvider();
    ASSERT_NE(pProvider, nullptr);
    // No premium time has been set yet, and the group menu is empty.
    EXPECT_TRUE(pProvider->getVipGroupGameActions(QString()).empty());
    auto pPremium = std::make_shared<zarno::game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    pPremium->setPremiumTime(true, 0);
    // The storage is already premium when the session receives it. The provider must pick up the
    // replacement, after which the group menu offers one action.
    pSession->setPremiumTimeStorage(pPremium);
    EXPECT_EQ(pProvider->getVipGroupGameActions(QString()).size(), 1U);

    // The name has to be on the whitelist for the menu to offer its removal.
    pSession->getExivaOptionsStorage()->addToCharacterWhitelist({ QStringLiteral("Brenna Voss") });
    // Emitted directly on the game handler in place of a login message. With optional PvP and the
    // name whitelisted, the last entry of the VIP menu removes it from the whitelist.
    Q_EMIT pSession->getGameProtocolMessageHandler()->worldTypeReceived(zarno::game::EWorldType::WorldTypeOptionalPvp);
    EXPECT_EQ(pProvider->getVipGameActions(QStringLiteral("Brenna Voss"), QString(), false, false).back()->type(),
        zarno::input::GAMEACTION_RemoveVipFromExivaWhitelist);
}
