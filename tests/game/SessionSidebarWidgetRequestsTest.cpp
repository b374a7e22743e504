/*
 * Checks the link between the server's messages and the signals that ask for sidebar widgets and
 * the imbuing dialog to open or close, all on a live session. Incoming messages are emitted on the
 * queue and the handlers' signals are counted with spies. Outgoing requests are made on the
 * imbuing handler and caught at the queue's clientMessageReadyToProcess. The first test adds up
 * counts over a sequence, so its cases depend on running in the order given.
 */
#include "config/TClientOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

using zarno::protobuf::protocol::GameclientMessage;
using zarno::protocol::TProtocolMessageQueue;

// The server's messages reach the handlers and become the open and close requests of the sidebar's widgets.
TEST(SessionSidebarWidgetRequests, TradeAndDepotSearchMessagesAskToOpenOrClose)
{
    const auto pSession = testsupport::makeLiveGameSession();
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    const auto pNPCTrade = pSession->getNPCTradeProtocolMessageHandler();
    const auto pContainer = pSession->getContainerProtocolMessageHandler();
    const auto pPlayerTrade = pSession->getPlayerTradeProtocolMessageHandler();
    ASSERT_NE(pNPCTrade, nullptr);
    ASSERT_NE(pContainer, nullptr);
    ASSERT_NE(pPlayerTrade, nullptr);
    // The spies are attached before the first message, so the counts start at zero and cover the
    // whole sequence.
    QSignalSpy OpenNPCTrade(pNPCTrade.get(), &zarno::trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    QSignalSpy CloseNPCTrade(
        pNPCTrade.get(), &zarno::trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    QSignalSpy OpenDepotSearch(
        pContainer.get(), &zarno::container::TContainerProtocolMessageHandler::requestOpenDepotSearchWidget);
    QSignalSpy CloseDepotSearch(
        pContainer.get(), &zarno::container::TContainerProtocolMessageHandler::requestCloseDepotSearchWidget);
    QSignalSpy OpenPlayerTrade(
        pPlayerTrade.get(), &zarno::trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy ClosePlayerTrade(
        pPlayerTrade.get(), &zarno::trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    // Reads the six counters at the time of the call, in open and close pairs: NPC trade, depot
    // search, player trade. The expected lists use the same order. The casts avoid a narrowing
    // error in the brace list where count() returns a type wider than int.
    const auto counts = [&] {
        return std::vector<int> { static_cast<int>(OpenNPCTrade.count()), static_cast<int>(CloseNPCTrade.count()),
            static_cast<int>(OpenDepotSearch.count()), static_cast<int>(CloseDepotSearch.count()),
            static_cast<int>(OpenPlayerTrade.count()), static_cast<int>(ClosePlayerTrade.count()) };
    };
    // One object is enough to tell a stored offer from an empty one.
    zarno::protobuf::protocol::GameserverMessageOwnOffer OwnOffer;
    OwnOffer.set_character_name("Hesper Vale");
    OwnOffer.add_objects()->set_id(3031);
    // Declared outside the table because the size has to be taken in the middle of the sequence;
    // by the end, closing the trade has emptied the offer.
    size_t OwnOfferSize = 0;

    // One step of the sequence: a label, the message to deliver and the totals expected
    // afterwards.
    struct TRequestCase
    {
        // Passed to SCOPED_TRACE, so a failure names the step it happened in.
        const char* pMessage;
        // The lambdas capture the test's locals by reference and may only run while those are
        // alive, as they do in the loop below.
        std::function<void()> Receive;
        // Running totals and not the change made by this step.
        std::vector<int> ExpectedCounts;
    };
    // Totals carry over from row to row, so a new or moved row changes the expected values of
    // those after it. Death, for instance, lifts the NPC close count from 1 to 2 and leaves the
    // other five alone. A depot search result and a detail list both ask to open, taking the third
    // count to 1 and then 2. A counter offer changes nothing, because the own offer has already
    // asked for the player trade widget.
    const std::vector<TRequestCase> Cases = {
        { "NPC offer", [&] { Q_EMIT pQueue->receivedNPCOfferMessage({}); }, { 1, 0, 0, 0, 0, 0 } },
        { "a second NPC offer asks again", [&] { Q_EMIT pQueue->receivedNPCOfferMessage({}); }, { 2, 0, 0, 0, 0, 0 } },
        { "close NPC trade", [&] { Q_EMIT pQueue->receivedCloseNPCTradeMessage({}); }, { 2, 1, 0, 0, 0, 0 } },
        { "death", [&] { Q_EMIT pQueue->receivedDeadMessage({}); }, { 2, 2, 0, 0, 0, 0 } },
        { "depot search result", [&] { Q_EMIT pQueue->receivedDepotSearchResultMessage({}); }, { 2, 2, 1, 0, 0, 0 } },
        { "depot search detail list", [&] { Q_EMIT pQueue->receivedDepotSearchDetailListMessage({}); },
            { 2, 2, 2, 0, 0, 0 } },
        { "close depot search", [&] { Q_EMIT pQueue->receivedCloseDepotSearchMessage({}); }, { 2, 2, 2, 1, 0, 0 } },
        { "own offer",
            [&] {
                Q_EMIT pQueue->receivedOwnOfferMessage(OwnOffer);
                // Taken straight after the emission, before the later close message clears the
                // storage.
                OwnOfferSize = pSession->getPlayerTradeStorage()->getOwnOffer().size();
            },
            { 2, 2, 2, 1, 1, 0 } },
        { "counter offer", [&] { Q_EMIT pQueue->receivedCounterOfferMessage({}); }, { 2, 2, 2, 1, 1, 0 } },
        { "close trade", [&] { Q_EMIT pQueue->receivedCloseTradeMessage({}); }, { 2, 2, 2, 1, 1, 1 } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pMessage);
        Case.Receive();
        // Comparing all six counters also catches a message that wrongly moves another widget's
        // count.
        EXPECT_EQ(counts(), Case.ExpectedCounts);
    }
    // The own offer was kept until the trade ended.
    EXPECT_EQ(OwnOfferSize, 1u);
    // Closing the trade must drop the stored offer as well as ask for the widget to close, so that
    // the old objects don't linger into the next trade.
    EXPECT_TRUE(pSession->getPlayerTradeStorage()->getOwnOffer().empty());
}

// Switches tracking on and off and checks that two messages arrive in that order, with the flag
// written explicitly in both.
TEST(SessionSidebarWidgetRequests, TrackingImbuementsSendsTheFlagToTheServer)
{
    const auto pSession = testsupport::makeLiveGameSession();
    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(pSession->getProtocolMessageQueue().get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    const auto pImbuing = pSession->getImbuingProtocolMessageHandler();
    ASSERT_NE(pImbuing, nullptr);
    // The imbuing dialog's data lives as long as the session, ready before any message arrives.
    const auto pImbuingStorage = pSession->getImbuingStorage();
    ASSERT_NE(pImbuingStorage, nullptr);
    // No message has been delivered yet, so the storage must exist but hold no slots.
    EXPECT_TRUE(pImbuingStorage->slotData().isEmpty());

    pImbuing->trackImbuements(true);
    pImbuing->trackImbuements(false);
    ASSERT_EQ(Sent.size(), 2U);
    // A reference to the static extension identifier, used as a short name for the lookups below.
    const auto& Payload = zarno::protobuf::protocol::GameclientMessageTrackImbuements::payload;
    ASSERT_TRUE(Sent[0]->HasExtension(Payload));
    ASSERT_TRUE(Sent[1]->HasExtension(Payload));
    EXPECT_TRUE(Sent[0]->GetExtension(Payload).has_enabled());
    EXPECT_TRUE(Sent[0]->GetExtension(Payload).enabled());
    // Presence is checked separately because the getter of an unset bool also returns false.
    // Without this check, a message that left the flag out would pass as switching tracking off.
    EXPECT_TRUE(Sent[1]->GetExtension(Payload).has_enabled());
    EXPECT_FALSE(Sent[1]->GetExtension(Payload).enabled());
}

// The live session passes the server's imbuing messages to its imbuing handler and the dialog's requests to the
// server; its two imbuing storages exist from the start.
TEST(SessionSidebarWidgetRequests, ImbuingMessagesReachTheHandlerAndItsRequestsTheServer)
{
    const auto pSession = testsupport::makeLiveGameSession();
    auto* pQueue = pSession->getProtocolMessageQueue().get();
    const auto pImbuing = pSession->getImbuingProtocolMessageHandler();
    const auto pDialogData = pSession->getImbuingStorage();
    const auto pDurations = pSession->getImbuementDurationsStorage();
    ASSERT_NE(pImbuing, nullptr);
    ASSERT_NE(pDialogData, nullptr);
    ASSERT_NE(pDurations, nullptr);
    using TImbuing = zarno::imbuing::TImbuingProtocolMessageHandler;
    // Three spies watch the handler and one the durations storage, since a change of tracked
    // objects is announced by the storage itself.
    QSignalSpy Show(pImbuing.get(), &TImbuing::requestShowOrRefreshImbuingDialog);
    QSignalSpy Close(pImbuing.get(), &TImbuing::requestCloseImbuingDialog);
    QSignalSpy Result(pImbuing.get(), &TImbuing::requestShowResultDialog);
    QSignalSpy Tracked(pDurations.get(), &zarno::imbuing::TImbuementDurationsStorage::imbuedObjectsChanged);

    zarno::protobuf::protocol::GameserverMessageImbuingDialogRefresh Refresh;
    Refresh.set_object_type(3031);
    // Two slots with default values; only their number matters, and it must come back as the size
    // of slotData.
    Refresh.add_slots();
    Refresh.add_slots();
    Q_EMIT pQueue->receivedImbuingDialogRefreshMessage(Refresh);
    zarno::protobuf::protocol::GameserverMessageShowMessageDialog Text;
    // The dialog type selects a clearing result, for which one result dialog is expected.
    Text.set_dialog_type(zarno::protobuf::protocol::MESSAGE_CLEARING_SUCCESS);
    Q_EMIT pQueue->receivedShowMessageDialogMessage(Text);
    // An empty durations message still counts as an update and must raise the storage's change
    // signal once.
    Q_EMIT pQueue->receivedImbuementDurationsMessage({});
    Q_EMIT pQueue->receivedCloseImbuingDialogMessage({});
    // Death closes the dialog too: together with the explicit close message before it, this gives
    // the two close requests expected below.
    Q_EMIT pQueue->receivedDeadMessage({});
    EXPECT_EQ(Show.count(), 1);
    EXPECT_EQ(pDialogData->slotData().size(), 2);
    EXPECT_EQ(Result.count(), 1);
    EXPECT_EQ(Tracked.count(), 1);
    EXPECT_EQ(Close.count(), 2);

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    // Attached after the incoming messages, so Sent holds just what the three calls below produce,
    // in their order.
    QObject::connect(pQueue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    pImbuing->applyImbuement(1, 21, true);
    pImbuing->applyClearingCharm(1);
    // Closing from the client side has to be reported to the server, whereas the close messages
    // above came from it.
    pImbuing->closeImbuingDialog();
    ASSERT_EQ(Sent.size(), 3U);
    EXPECT_TRUE(Sent[0]->HasExtension(zarno::protobuf::protocol::GameclientMessageApplyImbuement::payload));
    EXPECT_TRUE(Sent[1]->HasExtension(zarno::protobuf::protocol::GameclientMessageApplyClearingCharm::payload));
    EXPECT_TRUE(Sent[2]->HasExtension(zarno::protobuf::protocol::GameclientMessageCloseImbuingDialog::payload));
}
