#include "ServerPipelineFixture.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeServerMessage;

namespace {

// The fake server's chat messages, read by the client's translator: each uses up exactly its bytes.
template <typename TRecord> TRecord readWholeChatMessage(const QByteArray& Bytes)
{
    TServerPipeline Pipeline;
    Pipeline.feed(Bytes);
    const auto pEnvelope = Pipeline.pTranslator->translate();
    EXPECT_EQ(Pipeline.remaining(), 0) << "the reader must consume the whole message";
    EXPECT_TRUE(pEnvelope->HasExtension(TRecord::payload));
    return pEnvelope->GetExtension(TRecord::payload);
}

} // namespace

TEST(ChatFakeMessages, ATalkOfEveryModeReadsWholeAndAnUnknownModeStaysUnset)
{
    for (int Mode = 0; Mode <= 55; ++Mode) {
        const auto Talk = readWholeChatMessage<GameserverMessageTalk>(TFakeServerMessage::talk(
            Mode % 2 == 0 ? 0 : 9, "Maren", 20, static_cast<quint8>(Mode), "words", { 100, 200, 7 }, 12, true));
        EXPECT_EQ(Talk.text(), "words") << Mode;
        EXPECT_EQ(Talk.speaker_name(), "Maren") << Mode;
        const bool Known = EChatmessageMode_IsValid(Mode);
        EXPECT_EQ(Talk.has_mode(), Known) << Mode;
        if (Known)
            EXPECT_EQ(static_cast<int>(Talk.mode()), Mode);
    }
    const auto Say = readWholeChatMessage<GameserverMessageTalk>(
        TFakeServerMessage::talk(0, "Maren", 20, 1, "hi", { 100, 200, 7 }));
    EXPECT_EQ(Say.position().x(), 100u);
    EXPECT_EQ(Say.position().z(), 7u);
    const auto Channel = readWholeChatMessage<GameserverMessageTalk>(
        TFakeServerMessage::talk(0, "Maren", 20, 7, "hi", {}, 12));
    EXPECT_EQ(Channel.channel_id(), 12u);
}

TEST(ChatFakeMessages, MessagesAndChannelMessagesReadWhole)
{
    const auto Damage = readWholeChatMessage<GameserverMessageMessage>(
        TFakeServerMessage::message(23, "You deal 25 damage.", 0, { 10, 11, 7 }, 25, 180, 0, 5));
    EXPECT_EQ(Damage.value(), 25);
    EXPECT_EQ(Damage.color(), 180u);
    const auto Experience = readWholeChatMessage<GameserverMessageMessage>(
        TFakeServerMessage::message(26, "You gain experience.", 0, { 10, 11, 7 }, 5000000000LL, 215));
    EXPECT_EQ(Experience.value(), 5000000000LL);
    EXPECT_EQ(readWholeChatMessage<GameserverMessageMessage>(TFakeServerMessage::message(33, "guild", 40))
                  .channel_id(),
        40u);

    const auto Channels = readWholeChatMessage<GameserverMessageChannels>(
        TFakeServerMessage::channels({ { 1, "Trade" }, { 65535, "Private Chat Channel" } }));
    ASSERT_EQ(Channels.channels_size(), 2);
    EXPECT_EQ(Channels.channels(1).channel_id(), 65535u);
    const auto Open = readWholeChatMessage<GameserverMessageOpenChannel>(
        TFakeServerMessage::openChannel(20, "Guild", { "Maren", "Bram" }, { "Ysolde" }));
    EXPECT_EQ(Open.participants().participants_size(), 2);
    EXPECT_EQ(Open.participants().other_names(0), "Ysolde");
    EXPECT_EQ(readWholeChatMessage<GameserverMessageOpenOwnChannel>(TFakeServerMessage::openOwnChannel(42, "Own"))
                  .channel_id(),
        42u);
    EXPECT_EQ(readWholeChatMessage<GameserverMessagePrivateChannel>(TFakeServerMessage::privateChannel("Ysolde"))
                  .partner_name(),
        "Ysolde");
    EXPECT_EQ(readWholeChatMessage<GameserverMessageCloseChannel>(TFakeServerMessage::closeChannel(42)).channel_id(),
        42u);
    const auto Event
        = readWholeChatMessage<GameserverMessageChannelEvent>(TFakeServerMessage::channelEvent(20, "Maren", 1));
    EXPECT_EQ(Event.event(), CHANNEL_EVENT_LEAVE);
}
