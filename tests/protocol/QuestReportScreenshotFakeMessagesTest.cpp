/*
 * Runs messages built by TFakeServerMessage through the client's own translator, so that the fake
 * server and the reader cannot drift apart in their byte layout. A shared helper translates one
 * message, checks its length and payload type, and hands back the record, whose fields the tests
 * then compare with the builder's arguments.
 */
#include "ServerPipelineFixture.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

using testsupport::TFakeServerMessage;

namespace {

// The fake server's quest-log, report and screenshot messages, read by the client's translator: each uses up
// exactly its bytes.
template <typename TRecord> TRecord readWholeQuestMessage(const QByteArray& Bytes)
{
    // A fresh pipeline for each message means that leftover bytes can only come from this one. A
    // layout that is too long leaves a remainder, and one that is too short runs out of bytes.
    TServerPipeline Pipeline;
    Pipeline.feed(Bytes);
    const auto pEnvelope = Pipeline.pTranslator->translate();
    EXPECT_EQ(Pipeline.remaining(), 0) << "the reader must consume the whole message";
    // EXPECT is used because ASSERT needs a function returning void. If the extension is absent,
    // GetExtension yields the default record, so the caller's own checks still run.
    EXPECT_TRUE(pEnvelope->HasExtension(TRecord::payload));
    // Returned by value, because the extension belongs to the envelope, which this function lets
    // go of.
    return pEnvelope->GetExtension(TRecord::payload);
}

} // namespace

TEST(QuestReportScreenshotFakeMessages, QuestLogLinesAndTrackedFlagsReadWhole)
{
    using namespace zarno::protobuf::protocol;
    const auto Log = readWholeQuestMessage<GameserverMessageQuestLog>(
        TFakeServerMessage::questLog({ { 7, "The Salt Road", false }, { 9, "Emberfall", true } }));
    // The size is asserted first, as indexing a repeated field beyond its end is not valid.
    ASSERT_EQ(Log.quest_lines_size(), 2);
    EXPECT_EQ(Log.quest_lines(1).quest_line_id(), 9u);
    EXPECT_TRUE(Log.quest_lines(1).completed());

    const auto Line = readWholeQuestMessage<GameserverMessageQuestLine>(
        TFakeServerMessage::questLine(7, { { 71, {}, "Ferry", "Find the ferryman." } }));
    EXPECT_EQ(Line.quest_line_id(), 7u);
    ASSERT_EQ(Line.quest_flags_size(), 1);
    EXPECT_EQ(Line.quest_flags(0).description(), "Find the ferryman.");

    const auto Complete = readWholeQuestMessage<GameserverMessageTrackQuestflags>(TFakeServerMessage::trackedQuestflags(
        1, { { 71, "The Salt Road", "Ferry", "d1" }, { 91, "Emberfall", "Kindle", "d2" } }));
    // The full list carries the free slot count, the 1 passed first, and sets complete_list; the
    // single update below must leave that flag false.
    EXPECT_TRUE(Complete.complete_list());
    EXPECT_EQ(Complete.remaining_tracking_slots(), 1u);
    ASSERT_EQ(Complete.questflags_size(), 2);
    EXPECT_EQ(Complete.questflags(1).quest_line_name(), "Emberfall");

    const auto Partial = readWholeQuestMessage<GameserverMessageTrackQuestflags>(
        TFakeServerMessage::trackedQuestflagUpdate({ 71, {}, "Ferry", "Cross the bay." }));
    EXPECT_FALSE(Partial.complete_list());
    ASSERT_EQ(Partial.questflags_size(), 1);
    EXPECT_EQ(Partial.questflags(0).quest_line_part(), "Ferry");
}

TEST(QuestReportScreenshotFakeMessages, ReportAndScreenshotMessagesReadWhole)
{
    using namespace zarno::protobuf::protocol;
    const auto Text = readWholeQuestMessage<GameserverMessageTextForReport>(
        TFakeServerMessage::textForReport(512, "Sell gold here", "Corvin Ashdown"));
    EXPECT_EQ(Text.text_id(), 512u);
    EXPECT_EQ(Text.character_name(), "Corvin Ashdown");
    // Pins the pairing of the builder's mode byte 38 with the report mode of the record.
    EXPECT_EQ(
        readWholeQuestMessage<GameserverMessageMessage>(TFakeServerMessage::message(38, "Report received.")).mode(),
        CHATMESSAGE_MODE_REPORT);
    EXPECT_EQ(readWholeQuestMessage<GameserverMessageScreenshotEvent>(TFakeServerMessage::screenshotEvent(7)).event(),
        SCREENSHOT_EVENT_LEVEL_UP);
}
