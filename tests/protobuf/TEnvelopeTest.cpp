// The two envelopes: type field, payload extensions, metadata, unknown fields, merge and clear.

#include "ProtocolTestHelpers.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_session.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

// type 180 | extension 180: mode SAY, text "hi" | field 1000: receive_time 1000, sequence 7, UNPROTECTED
const char* const TextMessageEnvelope = "08 B4 01  A2 0B 06 08 01 42 02 68 69  C2 3E 07 08 E8 07 10 07 18 01";

// Builds the fixture's envelope field by field and then reads the fixture back, so writer and
// reader are checked against the same 22 bytes: 3 for the type, 9 for the payload and 10 for the
// metadata.
TEST(TGameserverMessageTest, SerialisesTypeThenPayloadThenMetadata)
{
    GameserverMessage Envelope;
    Envelope.set_type(GAMESERVER_MESSAGE_TYPE_MESSAGE);
    auto* Message = Envelope.MutableExtension(GameserverMessageMessage::payload);
    Message->set_mode(CHATMESSAGE_MODE_SAY);
    Message->set_text("hi");
    auto* MetaData = Envelope.mutable_meta_data();
    MetaData->set_receive_time(1000);
    MetaData->set_sequence_number(7);
    MetaData->set_connection_type(CONNECTION_TYPE_UNPROTECTED);

    // Passing the fixture through fromHex and toHex evens out its spacing and keeps the comparison
    // in hex.
    EXPECT_EQ(toHex(Envelope.SerializeAsString()), toHex(fromHex(TextMessageEnvelope)));
    EXPECT_EQ(Envelope.ByteSizeLong(), fromHex(TextMessageEnvelope).size());

    GameserverMessage Parsed;
    ASSERT_TRUE(Parsed.ParseFromString(fromHex(TextMessageEnvelope)));
    ASSERT_TRUE(Parsed.HasExtension(GameserverMessageMessage::payload));
    EXPECT_EQ(Parsed.GetExtension(GameserverMessageMessage::payload).text(), "hi");
    EXPECT_EQ(Parsed.meta_data().sequence_number(), 7u);
    EXPECT_EQ(Parsed.SerializeAsString(), Envelope.SerializeAsString());
    EXPECT_EQ(Parsed.GetTypeName(), "zarno.protobuf.protocol.GameserverMessage");
}

// The type is a required field, so an envelope without a usable one is refused. An undeclared
// number counts as missing, because it lands among the unknown fields.
TEST(TGameserverMessageTest, MissingOrUndeclaredTypeIsNotInitialised)
{
    struct TCase
    {
        const char* Name;
        const char* Hex;
    };
    const TCase Cases[] = {
        { "no field 1", "A2 0B 00" },
        { "type 5", "08 05" },
        { "type 255", "08 FF 01" },
        { "negative type", "08 FF FF FF FF FF FF FF FF FF 01" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Bytes = fromHex(Case.Hex);
        GameserverMessage Envelope;
        EXPECT_FALSE(Envelope.ParseFromString(Bytes));
        // The partial calls skip the required-field check. Parsing clears the envelope first, so
        // nothing of the refused attempt is doubled.
        ASSERT_TRUE(Envelope.ParsePartialFromString(Bytes));
        EXPECT_FALSE(Envelope.has_type());
        // The getter returns UNKNOWN, the same answer as for a type of 0 that was really sent;
        // has_type is needed to tell them apart.
        EXPECT_EQ(Envelope.type(), GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        EXPECT_FALSE(Envelope.IsInitialized());
        EXPECT_EQ(toHex(Envelope.SerializePartialAsString()), toHex(Bytes));
    }
}

TEST(TGameserverMessageTest, UnknownNumbersAreKeptAndWrittenBackAfterKnownFields)
{
    // type 180 | unregistered extension 27 (bytes 08 01) | unregistered extension 5 (empty) | field 2000 varint 9
    // | metadata sequence 3. Known fields come first when written back, then the unknown ones in arrival order.
    const std::string Input = fromHex("08 B4 01  DA 01 02 08 01  2A 00  80 7D 09  C2 3E 02 10 03");
    GameserverMessage Envelope;
    ASSERT_TRUE(Envelope.ParseFromString(Input));
    // The type says 180, but no extension 180 was sent. Type and payload are independent, so code
    // that goes by the type must still ask for the extension.
    EXPECT_FALSE(Envelope.HasExtension(GameserverMessageMessage::payload));
    // The kept bytes include keys and lengths, so they can be written out as they stand.
    EXPECT_EQ(toHex(Envelope.unknown_fields()), "DA 01 02 08 01 2A 00 80 7D 09");
    EXPECT_EQ(toHex(Envelope.SerializeAsString()), "08 B4 01 C2 3E 02 10 03 DA 01 02 08 01 2A 00 80 7D 09");
}

TEST(TGameserverMessageTest, MetadataDefaultsAndUndeclaredConnectionType)
{
    GameserverMessage Envelope;
    // 1D is type 29, enough on its own for a valid envelope.
    ASSERT_TRUE(Envelope.ParseFromString(fromHex("08 1D")));
    EXPECT_FALSE(Envelope.has_meta_data());
    // Reading absent metadata gives default values and does not create the record.
    EXPECT_EQ(Envelope.meta_data().receive_time(), 0);
    EXPECT_EQ(Envelope.meta_data().sequence_number(), 0u);
    EXPECT_EQ(Envelope.meta_data().connection_type(), CONNECTION_TYPE_PROTECTED);

    GameserverMessageMetaData MetaData;
    ASSERT_TRUE(MetaData.ParseFromString(fromHex("18 02")));
    EXPECT_FALSE(MetaData.has_connection_type());
    EXPECT_EQ(toHex(MetaData.SerializeAsString()), "18 02");
}

TEST(TGameserverMessageTest, UnknownMessageTravelsAtExtension300WithTypeZero)
{
    GameserverMessage Envelope;
    // E2 12 is the key 2402, which is 300 * 8 + 2, a length-delimited field 300. Its 3 bytes hold
    // field 1 with C1 01, that is 65 + 1 * 128 = 193.
    ASSERT_TRUE(Envelope.ParseFromString(fromHex("08 00  E2 12 03 08 C1 01")));
    EXPECT_EQ(Envelope.type(), GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    ASSERT_TRUE(Envelope.HasExtension(GameserverMessageUnknown::payload));
    EXPECT_EQ(Envelope.GetExtension(GameserverMessageUnknown::payload).message_type(), 193u);
}

TEST(TGameserverMessageTest, StashPayloadIsReachedThroughItsIdentifier)
{
    // type 41 | extension 41: one element (type 3031, count 70000), 5 slots left
    GameserverMessage Envelope;
    // CA 02 is field 41 with 11 bytes. Inside, D7 17 gives 87 + 23 * 128 = 3031 and F0 A2 04 gives
    // 112 + 34 * 128 + 4 * 16384 = 70000.
    ASSERT_TRUE(Envelope.ParseFromString(fromHex("08 29  CA 02 0B 0A 07 08 D7 17 10 F0 A2 04 10 05")));
    ASSERT_TRUE(Envelope.HasExtension(GameserverMessageStash::payload));
    const GameserverMessageStash& Stash = Envelope.GetExtension(GameserverMessageStash::payload);
    ASSERT_EQ(Stash.stash_items_size(), 1);
    EXPECT_EQ(Stash.stash_items(0).type_id(), 3031u);
    EXPECT_EQ(Stash.stash_items(0).count(), 70000u);
    EXPECT_EQ(Stash.remaining_depot_stash_slots(), 5u);
    EXPECT_FALSE(Envelope.HasExtension(GameserverMessagePing::payload));
}

TEST(TGameserverMessageTest, ClearKeepsTheMetadataRecordButEmptiesEverything)
{
    GameserverMessage Envelope;
    // Field 2000 is added to the fixture so that there are unknown bytes to clear as well.
    ASSERT_TRUE(Envelope.ParseFromString(fromHex(TextMessageEnvelope) + fromHex("80 7D 09")));
    const GameserverMessageMetaData* MetaData = &Envelope.meta_data();

    Envelope.Clear();
    EXPECT_FALSE(Envelope.has_type());
    EXPECT_EQ(Envelope.type(), GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    EXPECT_FALSE(Envelope.HasExtension(GameserverMessageMessage::payload));
    EXPECT_FALSE(Envelope.has_meta_data());
    // Same address: the record is emptied and kept for reuse. Had it been freed, the getter would
    // return the shared default instance. A reference taken before Clear stays valid here but now
    // reads defaults.
    EXPECT_EQ(&Envelope.meta_data(), MetaData);
    EXPECT_FALSE(Envelope.meta_data().has_sequence_number());
    EXPECT_TRUE(Envelope.unknown_fields().empty());
    EXPECT_EQ(Envelope.ByteSizeLong(), 0u);
}

TEST(TGameserverMessageTest, StreamIsInitialisedWhenEveryEnvelopeIs)
{
    GameserverStream Stream;
    Stream.add_messages()->set_type(GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_TRUE(Stream.IsInitialized());
    // Filling a payload does not set the type, and one envelope without a type makes the whole
    // stream uninitialised.
    Stream.add_messages()->MutableExtension(GameserverMessageWait::payload)->set_value(3);
    EXPECT_FALSE(Stream.IsInitialized());
}

TEST(TGameclientMessageTest, TypeWithoutEnumValueIsKeptAsUnknownField)
{
    // 16 is not a declared type although an extension 16 is registered; the extension test below
    // sends that payload with type 0.
    for (const char* Hex : { "08 10", "08 AC 02", "08 01" }) { // 16, 300, 1
        SCOPED_TRACE(Hex);
        GameclientMessage Envelope;
        EXPECT_FALSE(Envelope.ParseFromString(fromHex(Hex)));
        ASSERT_TRUE(Envelope.ParsePartialFromString(fromHex(Hex)));
        EXPECT_FALSE(Envelope.has_type());
        EXPECT_EQ(toHex(Envelope.SerializePartialAsString()), toHex(fromHex(Hex)));
    }
}

TEST(TGameclientMessageTest, RequiredTypeDecidesWhetherBytesParse)
{
    GameclientMessage Envelope;
    // Field 1000 is well formed, but without field 1 the parse fails.
    EXPECT_FALSE(Envelope.ParseFromString(fromHex("C2 3E 02 08 05")));
    ASSERT_TRUE(Envelope.ParseFromString(fromHex("08 96 01")));
    EXPECT_EQ(Envelope.type(), GAMECLIENT_MESSAGE_TYPE_TALK);
    EXPECT_FALSE(Envelope.HasExtension(GameclientMessageTalk::payload));
}

TEST(TGameclientMessageTest, ParsesMetadataRegisteredAndUnregisteredExtensions)
{
    // type 0 | extension 16 (buy_to_container true) | unregistered 110 | field 1000 timestamp 5 | field 1001
    const std::string Input = fromHex("08 00  82 01 02 08 01  F2 06 00  C2 3E 02 08 05  C8 3E 01");
    // F2 06 is field 110 and C8 3E is field 1001, neither of them known to the envelope. The
    // metadata sent between them moves ahead of both when written.
    GameclientMessage Envelope;
    ASSERT_TRUE(Envelope.ParseFromString(Input));
    ASSERT_TRUE(Envelope.HasExtension(GameclientMessageBuyToContainerChanged::payload));
    EXPECT_TRUE(Envelope.GetExtension(GameclientMessageBuyToContainerChanged::payload).buy_to_container());
    EXPECT_EQ(Envelope.meta_data().timestamp(), 5);
    EXPECT_EQ(toHex(Envelope.unknown_fields()), "F2 06 00 C8 3E 01");
    EXPECT_EQ(toHex(Envelope.SerializeAsString()), "08 00 82 01 02 08 01 C2 3E 02 08 05 F2 06 00 C8 3E 01");
}

TEST(TGameclientMessageTest, MergeCopiesTypeMergesMetadataAndPayloadsAndAppendsUnknownFields)
{
    GameclientMessage Target;
    Target.set_type(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    Target.MutableExtension(GameclientMessageLogin::payload)->set_protocol_version(1334);
    // Unlike ParseFromString, MergeFromString does not clear first, so the type and the payload
    // set above remain.
    ASSERT_TRUE(Target.MergeFromString(fromHex("F2 06 00")));

    GameclientMessage Source;
    Source.set_type(GAMECLIENT_MESSAGE_TYPE_TALK);
    // Both sides fill the login payload, but with different fields, so the merge has to combine
    // the two and not replace one by the other.
    Source.MutableExtension(GameclientMessageLogin::payload)->set_client_version("13.34");
    Source.MutableExtension(GameclientMessageTalk::payload)->set_text("hello");
    Source.mutable_meta_data()->set_timestamp(42);
    ASSERT_TRUE(Source.MergeFromString(fromHex("C8 3E 01")));

    Target.MergeFrom(Source);
    // A single value such as the type is overwritten by the source. The login payload ends up with
    // 1334 from the target and 13.34 from the source, and unknown bytes are appended, F2 06 00
    // before C8 3E 01.
    EXPECT_EQ(Target.type(), GAMECLIENT_MESSAGE_TYPE_TALK);
    EXPECT_EQ(Target.GetExtension(GameclientMessageLogin::payload).protocol_version(), 1334u);
    EXPECT_EQ(Target.GetExtension(GameclientMessageLogin::payload).client_version(), "13.34");
    EXPECT_EQ(Target.GetExtension(GameclientMessageTalk::payload).text(), "hello");
    EXPECT_EQ(Target.meta_data().timestamp(), 42);
    EXPECT_EQ(toHex(Target.unknown_fields()), "F2 06 00 C8 3E 01");

    Target.Clear();
    EXPECT_FALSE(Target.has_type());
    EXPECT_FALSE(Target.has_meta_data());
    EXPECT_FALSE(Target.HasExtension(GameclientMessageLogin::payload));
    EXPECT_FALSE(Target.HasExtension(GameclientMessageTalk::payload));
    EXPECT_TRUE(Target.unknown_fields().empty());
}

} // namespace
