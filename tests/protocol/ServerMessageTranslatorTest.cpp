/*
 * Checks the translator that turns the byte stream into protobuf envelopes, one message per
 * translate() call, in stream order. A leading type byte selects the reader, which fills one
 * payload extension; bytes without a named type end in the GameserverMessageUnknown extension.
 * Further tests cover recorded client messages, envelopes stored in serialized form, and the reuse
 * of envelopes once their holders let go. The sweeps over type numbers feed zeros, so they show
 * that a reader exists, not that its fields are right.
 */
#include "ServerPipelineFixture.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <QList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::protocol::TProtobufServerMessageTranslator;

TEST(ServerMessageTranslator, UnknownTypeBytesGiveTheTypeZeroEnvelopeAndReadNothingMore)
{
    for (const int Type : { 0, 5, 19, 27, 46, 92, 99, 193, 196, 255 }) {
        SCOPED_TRACE(Type);
        TServerPipeline Pipeline;
        // The two bytes after the type are each a valid ping, 0x1D = 29. Both must remain, since
        // the length of an unknown message cannot be known and nothing after its type may be read.
        Pipeline.feed(QByteArray(1, static_cast<char>(Type)) + QByteArray::fromHex("1D1D"));
        const auto pMessage = Pipeline.pTranslator->translate();
        EXPECT_EQ(pMessage->type(), GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        ASSERT_TRUE(pMessage->HasExtension(GameserverMessageUnknown::payload));
        // The envelope's type is the unknown one, so the original byte survives only in
        // message_type.
        EXPECT_EQ(pMessage->GetExtension(GameserverMessageUnknown::payload).message_type(), static_cast<quint32>(Type));
        EXPECT_FALSE(pMessage->GetExtension(GameserverMessageUnknown::payload).has_data());
        EXPECT_EQ(Pipeline.remaining(), 2);
    }
}

// The bytes on both sides of each border of the message type table: the first and last byte of every unnamed
// range, and the named bytes next to them. Written out by hand, so that a wrong range in the translator shows.
TEST(ServerMessageTranslator, KnownTypesAreExactlyTheTableOfMessageTypes)
{
    // For example, 46 and 92 are the ends of one unnamed range, and 45 and 93 in the other list
    // are the named bytes beside it. A type added to or taken from the table needs both lists
    // adjusted.
    const int Unnamed[] = { 0, 5, 9, 12, 14, 16, 19, 27, 28, 32, 39, 46, 92, 99, 193, 196, 255 };
    const int Named[] = { 1, 2, 3, 4, 10, 11, 15, 20, 26, 29, 31, 40, 45, 93, 98, 100, 192, 194, 195, 197, 254 };
    for (const int Type : Unnamed) {
        EXPECT_FALSE(TProtobufServerMessageTranslator::isKnownServerMessageType(static_cast<quint8>(Type))) << Type;
    }
    for (const int Type : Named) {
        EXPECT_TRUE(TProtobufServerMessageTranslator::isKnownServerMessageType(static_cast<quint8>(Type))) << Type;
    }
}

TEST(ServerMessageTranslator, KeyFrameMarksKeepTheirTypeWithTheUnknownExtension)
{
    for (const int Type : { 1, 2 }) {
        TServerPipeline Pipeline;
        Pipeline.feed(QByteArray(1, static_cast<char>(Type)));
        const auto pMessage = Pipeline.pTranslator->translate();
        // Unlike the unnamed bytes above, 1 and 2 stay in the envelope's type as well as in
        // message_type.
        EXPECT_EQ(pMessage->type(), Type);
        ASSERT_TRUE(pMessage->HasExtension(GameserverMessageUnknown::payload));
        EXPECT_EQ(pMessage->GetExtension(GameserverMessageUnknown::payload).message_type(), static_cast<quint32>(Type));
    }
}

TEST(ServerMessageTranslator, MessagesWithoutFieldsCarryTheirEmptyRecord)
{
    TServerPipeline Pipeline;
    // Four messages of a single byte each: 29 ping, 30 ping back, 10 pending state and 15 world
    // entered. With no fields to compare, the presence of the extension is the only sign that the
    // right record was made.
    Pipeline.feed(QByteArray::fromHex("1D1E0A0F"));
    const auto pPing = Pipeline.pTranslator->translate();
    EXPECT_EQ(pPing->type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_TRUE(pPing->HasExtension(GameserverMessagePing::payload));
    EXPECT_FALSE(pPing->HasExtension(GameserverMessageUnknown::payload));
    EXPECT_EQ(Pipeline.remaining(), 3);
    EXPECT_TRUE(Pipeline.pTranslator->translate()->HasExtension(GameserverMessagePingBack::payload));
    EXPECT_TRUE(Pipeline.pTranslator->translate()->HasExtension(GameserverMessagePendingStateEntered::payload));
    EXPECT_TRUE(Pipeline.pTranslator->translate()->HasExtension(GameserverMessageWorldEntered::payload));
}

TEST(ServerMessageTranslator, StoreResultsAndTheMessageDialogAreAByteAndAText)
{
    TServerPipeline Pipeline;
    // Store error 224 kind 4, store success 254 kind 1, message dialog 237 kind 20, then a kind no enumeration has.
    Pipeline.feed(QByteArray::fromHex("E00402006F6B"
                                      "FE010000"
                                      "ED140100E9"
                                      "E0090100"
                                      "41"));
    // Plain auto copies the record out of the envelope. A reference would outlive the temporary
    // pointer from translate(), and the envelope may be reused by the next call.
    const auto Error = Pipeline.pTranslator->translate()->GetExtension(GameserverMessageStoreError::payload);
    EXPECT_EQ(Error.error_type(), STORE_ERROR_INFORMATION_ONLY);
    EXPECT_EQ(Error.message(), "ok");
    const auto Success = Pipeline.pTranslator->translate()->GetExtension(GameserverMessageStoreSuccess::payload);
    EXPECT_EQ(Success.success_type(), STORE_SUCCESS_TRANSFER);
    // The length is zero here, yet the message must count as present.
    EXPECT_TRUE(Success.has_message());
    const auto Dialog = Pipeline.pTranslator->translate()->GetExtension(GameserverMessageShowMessageDialog::payload);
    EXPECT_EQ(Dialog.dialog_type(), MESSAGE_PREY_MESSAGE);
    EXPECT_EQ(Dialog.message(), "\xC3\xA9");
    const auto Undeclared = Pipeline.pTranslator->translate()->GetExtension(GameserverMessageStoreError::payload);
    // Kind 9 is not declared, so the field reads as unset and the number is kept among the unknown
    // fields. The text after it must still be read, which shows that an odd kind does not break
    // the stream.
    EXPECT_FALSE(Undeclared.has_error_type());
    EXPECT_EQ(findUnknownVarint(Undeclared.unknown_fields(), Undeclared.kErrorTypeFieldNumber), 9u)
        << "kept for the handler, which ignores it";
    EXPECT_EQ(Undeclared.message(), "A");
    EXPECT_EQ(Pipeline.remaining(), 0);
}

TEST(ServerMessageTranslator, MapCentreStartsAtItsDefault)
{
    TServerPipeline Pipeline;
    // Nothing has been fed, so this is the centre in force before any map message arrives.
    const auto Centre = Pipeline.pTranslator->currentCentre();
    EXPECT_EQ(Centre.x, 10);
    EXPECT_EQ(Centre.y, 8);
    EXPECT_EQ(Centre.z, 7);
}

TEST(ServerMessageTranslator, RecordedClientMessagesOfOtherTypesTakeTheClientUnknownExtension)
{
    TServerPipeline Pipeline;
    Pipeline.feed(QByteArray::fromHex("0AFB"));
    // Only the type byte is consumed. The FB behind it stays and is read as the next message's
    // type.
    const auto pLogin = Pipeline.pTranslator->translateClientMessage();
    EXPECT_EQ(pLogin->type(), 10);
    ASSERT_TRUE(pLogin->HasExtension(GameclientMessageUnknown::payload));
    EXPECT_EQ(pLogin->GetExtension(GameclientMessageUnknown::payload).type(), 10u);
    EXPECT_EQ(Pipeline.remaining(), 1);

    // A byte the client enumeration does not declare still keeps its value in the extension.
    const auto pUndeclared = Pipeline.pTranslator->translateClientMessage();
    EXPECT_EQ(pUndeclared->GetExtension(GameclientMessageUnknown::payload).type(), 0xFBu);

    // A recorded talk cut short after its type byte runs out of bytes.
    Pipeline.feed(QByteArray::fromHex("96"));
    EXPECT_THROW(Pipeline.pTranslator->translateClientMessage(), std::runtime_error);
}

TEST(ServerMessageTranslator, SerializedEnvelopesAreParsedFromTheirByteCount)
{
    GameserverMessage Original;
    Original.set_type(GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
    Original.MutableExtension(GameserverMessageLoginChallenge::payload)->set_challenge_word(77);
    const std::string Bytes = Original.SerializeAsString();

    TServerPipeline Pipeline;
    // A serialized protobuf message does not mark its own end, so the caller passes the byte
    // count. The extra FF proves that parsing stops there.
    Pipeline.feed(QByteArray::fromStdString(Bytes) + QByteArray::fromHex("FF"));
    const auto pRead = Pipeline.pTranslator->translateSerialized(static_cast<quint32>(Bytes.size()));
    EXPECT_EQ(pRead->GetExtension(GameserverMessageLoginChallenge::payload).challenge_word(), 77u);
    EXPECT_EQ(Pipeline.remaining(), 1);
    // A count beyond the data fails before anything is allocated or consumed.
    EXPECT_THROW(Pipeline.pTranslator->translateSerialized(0xFFFFFFFFu), std::runtime_error);
    EXPECT_EQ(Pipeline.remaining(), 1);
}

TEST(ServerMessageTranslator, CoreMessageTypesAllHaveTheirReader)
{
    const int CoreTypes[] = { 3, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 117, 118,
        119, 120, 121, 122, 123, 125, 126, 130, 131, 132, 139, 140, 141, 142, 143, 144, 145, 146, 147, 149, 150, 151,
        152, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 170, 171, 172, 173, 174, 175, 178,
        179, 180, 181, 182, 183, 184, 185, 189, 190, 191, 197, 220, 230, 239 };
    for (const int Type : CoreTypes) {
        SCOPED_TRACE(Type);
        TServerPipeline Pipeline;
        // Zeros read as empty counts and texts, or run into a map check; either way the type has a reader.
        Pipeline.feed(QByteArray(1, static_cast<char>(Type)) + QByteArray(64, '\0'));
        // Two outcomes pass: an envelope of the right type, or a runtime_error other than the one
        // for a type without a reader. An exception of another kind fails the test.
        try {
            EXPECT_EQ(Pipeline.pTranslator->translate()->type(), Type);
        } catch (const std::runtime_error& Error) {
            EXPECT_FALSE(QString::fromUtf8(Error.what()).contains(QStringLiteral("cannot be read yet")))
                << Error.what();
        }
    }
}

TEST(ServerMessageTranslator, FeatureMessageTypesAllHaveTheirReader)
{
    // Outfit dialog and analysers; channel event, depot and stash; prey, hunting tasks and imbuing; market; friends
    // and monster cyclopedia; cyclopedia map, houses, quests and hirelings; character information.
    const int FeatureTypes[]
        = { 194, 200, 203, 204, 205, 206, 207, 209, 41, 148, 153, 192, 243, 244, 245, 231, 232, 233, 186, 187, 235, 93,
              246, 248, 249, 210, 211, 212, 213, 214, 215, 216, 217, 219, 221, 240, 241, 208, 198, 199, 195, 218 };
    for (const int Type : FeatureTypes) {
        // Names the type in any failure, as the loop body is the same for them all.
        SCOPED_TRACE(Type);
        TServerPipeline Pipeline;
        Pipeline.feed(QByteArray(1, static_cast<char>(Type)) + QByteArray(64, '\0'));
        try {
            EXPECT_EQ(Pipeline.pTranslator->translate()->type(), Type);
        } catch (const std::runtime_error& Error) {
            EXPECT_FALSE(QString::fromUtf8(Error.what()).contains(QStringLiteral("cannot be read yet")))
                << Error.what();
        }
    }
}

TEST(ServerMessageTranslator, EveryNamedServerTypeHasItsReader)
{
    // Messages that carry a map area: zeros there fail the area's own check instead of reading as empty.
    const QList<int> MapAreaTypes = { 100, 101, 102, 103, 104, 105, 191 };
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
    // end.
    for (int Type = 0; Type < 256; ++Type) {
        // The key frame marks count as known but carry the unknown extension, which the check
        // below forbids, so they are left out.
        if (!TProtobufServerMessageTranslator::isKnownServerMessageType(static_cast<quint8>(Type))
            || Type == GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN || Type == GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND) {
            continue;
        }
        SCOPED_TRACE(Type);
        TServerPipeline Pipeline;
        // Zeros read as empty counts, texts and first enumeration values.
        Pipeline.feed(QByteArray(1, static_cast<char>(Type)) + QByteArray(128, '\0'));
        try {
            const auto pEnvelope = Pipeline.pTranslator->translate();
            EXPECT_EQ(pEnvelope->type(), Type);
            // Stricter than the two lists above: a named type must give its own record, not merely
            // the right type number.
            EXPECT_FALSE(pEnvelope->HasExtension(GameserverMessageUnknown::payload));
        } catch (const std::runtime_error& Error) {
            EXPECT_TRUE(MapAreaTypes.contains(Type)) << Error.what();
        }
    }
}

// Envelopes are handed out again once no receiver holds them: one still held never changes under its holder, and
// one handed out again carries nothing of the message it held before.
TEST(ServerMessageTranslator, AnEnvelopeStillHeldIsNeverReusedAndAReusedOneStartsEmpty)
{
    TServerPipeline Pipeline;
    // Ping, ping back, ping, pending state. The first envelope is held to the end, while the
    // second is released before the third message is read.
    Pipeline.feed(QByteArray::fromHex("1D1E1D0A"));
    const auto pHeld = Pipeline.pTranslator->translate();
    // Sequence numbers 7 and 8 mark the two envelopes, so that a mix-up or a leftover shows in the
    // checks below.
    pHeld->mutable_meta_data()->set_sequence_number(7);
    const GameserverMessage* pReleased = nullptr;
    {
        const auto pPingBack = Pipeline.pTranslator->translate();
        EXPECT_NE(pPingBack.get(), pHeld.get());
        pPingBack->mutable_meta_data()->set_sequence_number(8);
        // A raw pointer does not hold the envelope, so it is free at the end of this block. It
        // serves only to compare addresses and is not dereferenced.
        pReleased = pPingBack.get();
    }
    const auto pSecondPing = Pipeline.pTranslator->translate();
    EXPECT_NE(pSecondPing.get(), pHeld.get());
    EXPECT_EQ(pSecondPing.get(), pReleased) << "the released envelope is handed out again";
    EXPECT_TRUE(pSecondPing->HasExtension(GameserverMessagePing::payload));
    // The reused envelope last held a ping back with meta data; both must be gone, or a receiver
    // would see two payloads or a stale sequence number.
    EXPECT_FALSE(pSecondPing->HasExtension(GameserverMessagePingBack::payload));
    EXPECT_FALSE(pSecondPing->has_meta_data());
    // Two envelopes are held by now, so this call must find or make another one without touching
    // either.
    const auto pPending = Pipeline.pTranslator->translate();
    EXPECT_TRUE(pPending->HasExtension(GameserverMessagePendingStateEntered::payload));

    EXPECT_EQ(pHeld->type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_TRUE(pHeld->HasExtension(GameserverMessagePing::payload));
    EXPECT_EQ(pHeld->meta_data().sequence_number(), 7u);
    // Comparing all the bytes with a freshly built ping also catches stray fields that the checks
    // above do not name.
    EXPECT_EQ(pHeld->SerializeAsString(), [] {
        GameserverMessage Expected;
        Expected.set_type(GAMESERVER_MESSAGE_TYPE_PING);
        Expected.MutableExtension(GameserverMessagePing::payload);
        Expected.mutable_meta_data()->set_sequence_number(7);
        return Expected.SerializeAsString();
    }());
}
