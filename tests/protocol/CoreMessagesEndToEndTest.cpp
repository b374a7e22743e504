/*
 * Drives the client's whole receiving path with two encrypted frames and checks both the decoded
 * contents and the metadata of each message. TServerPipeline supplies the packet processor,
 * translator and message queue, while TFakeServerRoad brings the fake server's frames into it.
 * Collectors are connected to the queue before anything is sent. Then the client connects and logs
 * in, the server sends its frames, and the checks start once the expected number of envelopes has
 * arrived.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "FakeServerRoadFixture.h"
#include "ServerPipelineFixture.h"
#include "network/TGameserverNetworkPacket.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/map_base.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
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

// A full map and a packet of core messages go from the fake game server through the client's connection, raw-data
// processor and translator to their typed signals, each with the metadata of its packet.
TEST(CoreMessagesEndToEnd, AFullMapAndCoreMessagesReachTheirTypedSignals)
{
    // Pipeline is declared before Road because Road's packet handler keeps a reference to it; in
    // this order Road is destroyed first.
    TServerPipeline Pipeline;
    TFakeServerRoad Road(Pipeline, QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100"));
    ASSERT_TRUE(Road.listen());
    // Fixed before the first frame so that receive times can be compared exactly: the first packet
    // gets 7000 and the second 7001.
    Road.NextReceiveTime = 7000;
    std::vector<std::shared_ptr<GameserverMessage>> Received;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedMessage,
        [&](const std::shared_ptr<GameserverMessage>& pMessage) { Received.push_back(pMessage); });
    // The typed signals hand over references, so each collector stores a copy that can still be
    // checked after the signal has returned.
    std::vector<GameserverMessageFullMap> FullMaps;
    std::vector<GameserverMessageCreatureHealth> Healths;
    std::vector<GameserverMessageTalk> Talks;
    std::vector<GameserverMessageContainer> Containers;
    std::vector<GameserverMessagePlayerState> States;
    std::vector<GameserverMessageGraphicalEffects> Effects;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedFullMapMessage,
        [&](const GameserverMessageFullMap& Message) { FullMaps.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedCreatureHealthMessage,
        [&](const GameserverMessageCreatureHealth& Message) { Healths.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage,
        [&](const GameserverMessageTalk& Message) { Talks.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedContainerMessage,
        [&](const GameserverMessageContainer& Message) { Containers.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedPlayerStateMessage,
        [&](const GameserverMessagePlayerState& Message) { States.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedGraphicalEffectsMessage,
        [&](const GameserverMessageGraphicalEffects& Message) { Effects.push_back(Message); });

    auto* pPeer = Road.connectClient();
    ASSERT_NE(pPeer, nullptr);
    Road.sendLogin();

    // The map around (100, 200, 7): a ground object on the first field read, every other field empty.
    QByteArray FullMap = TFakeServerMessage(100).u16(100).u16(200).u8(7).u16(0x0400).u16(0xFF00).bytes();
    // The map has 18 * 14 * 8 = 2016 fields, and the ground object's field is already written,
    // which leaves 2015. Each pass writes a low byte and 0xFF, a little-endian marker 0xFF00 + n
    // that covers n + 1 empty fields, so 256 at most. That gives seven runs of 256 and a last one
    // of 223, whose low byte is 222. A wrong total would leave the reader short of fields or with
    // bytes left over.
    for (int Left = 18 * 14 * 8 - 1; Left > 0; Left -= 256) {
        FullMap += TFakeServerMessage(static_cast<quint8>(qMin(Left, 256) - 1)).u8(0xFF).bytes();
    }
    pPeer->send(Road.Server.makeEncryptedFrame(21, FullMap, testsupport::TFakeGameServer::ECompression::PerPacket));
    // Seven messages share this frame, joined with nothing between them. A reader that takes one
    // byte too many or too few therefore spoils every message after its own.
    const QByteArray Core = TFakeServerMessage(140).u32(0x10000001).u8(75).bytes()
        + TFakeServerMessage(170).u32(0).string("Ann").u16(20).u8(1).u16(100).u16(200).u8(7).string("hello").bytes()
        + TFakeServerMessage(110)
              .u8(1)
              .u16(0x0400)
              .string("Bag")
              .u8(8)
              .boolean(false)
              .boolean(false)
              .boolean(true)
              .boolean(false)
              .u16(0)
              .u16(0)
              .u8(0)
              .u8(0)
              .u8(0)
              .bytes()
        + TFakeServerMessage(162).u32(0x81).u8(0).bytes()
        + TFakeServerMessage(131).u16(100).u16(200).u8(7).u8(3).u16(12).u8(0).bytes()
        // The column that comes into view at the right: 14 fields on 8 floors, all empty.
        + TFakeServerMessage(102).u16(0xFF00 + 14 * 8 - 1).bytes() + TFakeServerMessage(111).u8(3).bytes();
    pPeer->send(Road.Server.makeEncryptedFrame(22, Core));
    // One full map from the first frame and seven messages from the second make 8. The collectors
    // fill only while the event loop runs, so nothing may be checked before this wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Received.size() == 8; }));

    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors.
    ASSERT_EQ(FullMaps.size(), 1u);
    const auto& Fields = FullMaps[0].area().field_data().fields().fields();
    ASSERT_GE(Fields.size(), 1);
    ASSERT_EQ(Fields[0].instances_size(), 1);
    EXPECT_EQ(Fields[0].instances(0).id(), 0x0400u);
    // The first field is the top left corner of the view, 8 columns and 6 rows from the centre:
    // 100 - 8 = 92 and 200 - 6 = 194.
    const auto& First = Fields[0].GetExtension(MapFieldExtraData::payload).coordinate();
    EXPECT_EQ(std::vector<quint32>({ First.x(), First.y(), First.z() }), std::vector<quint32>({ 92, 194, 7 }));
    ASSERT_EQ(Healths.size(), 1u);
    EXPECT_EQ(Healths[0].creature_data().id(), 0x10000001u);
    EXPECT_EQ(Healths[0].creature_data().health_percent(), 75u);
    ASSERT_EQ(Talks.size(), 1u);
    EXPECT_EQ(Talks[0].text(), "hello");
    EXPECT_EQ(Talks[0].position().x(), 100u);
    ASSERT_EQ(Containers.size(), 1u);
    EXPECT_EQ(Containers[0].name(), "Bag");
    ASSERT_EQ(States.size(), 1u);
    // The state word 0x81 has bits 0 and 7 set, and each set bit becomes one entry, hence 2.
    EXPECT_EQ(States[0].states_size(), 2);
    ASSERT_EQ(Effects.size(), 1u);
    EXPECT_EQ(Effects[0].effects(0).id(), 12u);
    // The right column moved the centre the full map set.
    const auto Centre = Pipeline.pTranslator->currentCentre();
    EXPECT_EQ(std::vector<int>({ Centre.x, Centre.y, Centre.z }), std::vector<int>({ 101, 200, 7 }));

    // Envelopes are compared in arrival order, which must be the order in which the messages were
    // written. Type 111 has no typed collector here, so this list is the only check on it.
    std::vector<int> Types;
    for (const auto& pMessage : Received) {
        Types.push_back(pMessage->type());
        EXPECT_EQ(pMessage->meta_data().connection_type(), CONNECTION_TYPE_UNPROTECTED);
    }
    EXPECT_EQ(Types, (std::vector<int> { 100, 140, 170, 110, 162, 131, 102, 111 }));
    EXPECT_EQ(Received[0]->meta_data().sequence_number(), 21u);
    EXPECT_EQ(Received[0]->meta_data().receive_time(), 7000);
    // Metadata belongs to the packet and not to the message: all seven messages of the second
    // frame repeat its sequence number and its one receive time.
    for (size_t Index = 1; Index < Received.size(); ++Index) {
        EXPECT_EQ(Received[Index]->meta_data().sequence_number(), 22u);
        EXPECT_EQ(Received[Index]->meta_data().receive_time(), 7001);
    }
}
