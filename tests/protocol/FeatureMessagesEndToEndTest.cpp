/*
 * Sends six feature messages in one encrypted frame and checks that each reaches its own typed
 * signal with its fields in the right places. The general signal records the order of types, while
 * six typed collectors keep copies of the messages. As in a live session, the client connects and
 * logs in before the server sends anything. All checks wait until the sixth envelope has been
 * received.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "FakeServerRoadFixture.h"
#include "ServerPipelineFixture.h"
#include "network/TGameserverNetworkPacket.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_character_info.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeServerMessage;
using zarno::network::TGameserverNetworkPacket;
using zarno::protocol::TProtocolMessageQueue;

// One packet mixing outfit, stash, prey, impact, market and character information messages goes from the fake game
// server through the client's connection, raw-data processor and translator to the typed signals.
TEST(FeatureMessagesEndToEnd, AMixedPacketReachesTheTypedSignals)
{
    // The road's packet handler refers to the pipeline, so the pipeline has to be created first
    // and destroyed last.
    TServerPipeline Pipeline;
    TFakeServerRoad Road(Pipeline, QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100"));
    ASSERT_TRUE(Road.listen());
    // Only the types are kept from the general signal, which is enough to count the arrivals and
    // check their order.
    std::vector<int> Types;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& pMessage) { Types.push_back(pMessage->type()); });
    std::vector<GameserverMessageOutfit> Outfits;
    std::vector<GameserverMessageStash> Stashes;
    std::vector<GameserverMessagePreyData> Preys;
    std::vector<GameserverMessageImpactTracking> Impacts;
    std::vector<GameserverMessageMarketBrowse> Browses;
    std::vector<GameserverMessageCyclopediaCharacterInfo> CharacterInfos;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedOutfitMessage,
        [&](const GameserverMessageOutfit& Message) { Outfits.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedStashMessage,
        [&](const GameserverMessageStash& Message) { Stashes.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedPreyDataMessage,
        [&](const GameserverMessagePreyData& Message) { Preys.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedImpactTrackingMessage,
        [&](const GameserverMessageImpactTracking& Message) { Impacts.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedMarketBrowseMessage,
        [&](const GameserverMessageMarketBrowse& Message) { Browses.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedCyclopediaCharacterInfoMessage,
        [&](const GameserverMessageCyclopediaCharacterInfo& Message) { CharacterInfos.push_back(Message); });

    // A null peer means that connecting failed and has already been reported; the assertion stops
    // the test before the pointer is used.
    auto* pPeer = Road.connectClient();
    ASSERT_NE(pPeer, nullptr);
    Road.sendLogin();

    // Each message begins with its type byte and the next one follows directly, so the readers
    // must agree exactly with these widths. The stash message, type 41, holds one entry, object
    // 100 with a count of 1000, and then 30 free slots. If its reader took the count as two bytes,
    // the free slots would be read from the wrong place and the prey message would not start at
    // its type byte 232.
    const QByteArray Mixed
        // Outfit dialog in mode 1: look 128 with colours, mount 0, no lists.
        = TFakeServerMessage(200)
              .u16(128)
              .u8(1)
              .u8(2)
              .u8(3)
              .u8(4)
              .u8(0)
              .u16(0)
              .u32(0)
              .u16(0)
              .u16(0)
              .u16(0)
              .u16(0)
              .u8(1)
              .boolean(false)
              .bytes()
        + TFakeServerMessage(41).u16(1).u16(100).u32(1000).u16(30).bytes()
        + TFakeServerMessage(232).u8(0).u8(1).u32(16).u8(1).bytes()
        + TFakeServerMessage(204).u8(2).u32(16).u8(4).string("Rat").bytes()
        // Own active offers: none bought, one sold.
        + TFakeServerMessage(249).u8(2).u32(0).u32(1).u32(16).u16(1).u16(100).u16(5).u32(10).u32(0).bytes()
        // Character titles: current title 2, one title.
        + TFakeServerMessage(218)
              .u8(11)
              .u8(0)
              .u8(2)
              .u8(1)
              .u8(2)
              .string("Lord")
              .string("")
              .boolean(true)
              .boolean(true)
              .bytes();
    pPeer->send(Road.Server.makeEncryptedFrame(21, Mixed));
    // The signals arrive while the event loop runs, so the vectors are complete only after this
    // wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Types.size() == 6; }));

    // Arrival order must equal the order of writing, even though the messages belong to unrelated
    // features.
    EXPECT_EQ(Types, (std::vector<int> { 200, 41, 232, 204, 249, 218 }));
    ASSERT_EQ(Outfits.size(), 1u);
    EXPECT_EQ(Outfits[0].current_outfit().outfit_id(), 128u);
    // The mode is the second to last field of the outfit message, behind the colours, the mount
    // and the empty lists. A wrong width in any of those would show up here.
    EXPECT_EQ(Outfits[0].dialog_mode(), TRY_OUTFIT);
    ASSERT_EQ(Stashes.size(), 1u);
    // This is the last field of its message, so a correct 30 also shows that the entry before it
    // was read at full width.
    EXPECT_EQ(Stashes[0].remaining_depot_stash_slots(), 30u);
    ASSERT_EQ(Preys.size(), 1u);
    // Again a closing field: the final byte 1 of the prey message selects this option.
    EXPECT_EQ(Preys[0].automatic_extension(), PREY_AUTO_BONUS_REROLL);
    ASSERT_EQ(Impacts.size(), 1u);
    EXPECT_EQ(Impacts[0].source_name(), "Rat");
    ASSERT_EQ(Browses.size(), 1u);
    // The message carries two counts, 0 for offers to buy and 1 for offers to sell. Exactly one
    // sell offer shows that they were not swapped.
    ASSERT_EQ(Browses[0].sell_offers_size(), 1);
    // The price, 10, follows the amount, 5, so mixing up the two neighbours would give the wrong
    // number.
    EXPECT_EQ(Browses[0].sell_offers(0).piece_price(), 10u);
    ASSERT_EQ(CharacterInfos.size(), 1u);
    EXPECT_EQ(CharacterInfos[0].data_type(), CHARACTERINFO_DATA_TITLES);
    // The title list has its own count, written after the current title. That count is 1 and the
    // current title is 2, so taking one for the other would give a wrong size.
    ASSERT_EQ(CharacterInfos[0].titles().titles_size(), 1);
    EXPECT_EQ(CharacterInfos[0].titles().titles(0).name(), "Lord");
}
