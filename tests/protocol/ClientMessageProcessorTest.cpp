#include "ClientPipelineFixture.h"

#include "network/TGameserverNetworkPacket.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::network::EConnectionsUsed;
using zarno::network::EPacketEncryption;
using zarno::network::TGameserverNetworkPacket;

namespace {

using TEnvelope = std::shared_ptr<GameclientMessage>;

TEnvelope goNorth()
{
    return envelope(GameclientMessageGoNorth());
}

TEnvelope pingBack(CONNECTION_TYPE Connection)
{
    GameclientMessageConnectionPingBack Record;
    Record.set_connection_type(Connection);
    return envelope(Record);
}

TEnvelope login()
{
    GameclientMessageLogin Record;
    Record.set_client_type(CLIENT_TYPE_WINDOWS);
    Record.mutable_encrypted_block()->set_frame_cipher_key(std::string(16, '\x5A'));
    return envelope(Record);
}

} // namespace

TEST(ClientMessageProcessor, MarksEachPacketForClearOrEncryptedSendingAndItsConnections)
{
    const TClientPipeline Pipeline;
    GameclientMessageMoveObject Move;
    Move.set_amount(1);
    const struct
    {
        const char* pName;
        TEnvelope pMessage;
        EPacketEncryption Encryption;
        EConnectionsUsed Target;
    } Cases[] = {
        { "login", login(), EPacketEncryption::UnencryptedLogin, EConnectionsUsed::None },
        { "secondary login", envelope(GameclientMessageSecondaryLogin()), EPacketEncryption::UnencryptedLogin,
            EConnectionsUsed::None },
        { "ping back on the protected connection", pingBack(CONNECTION_TYPE_PROTECTED), EPacketEncryption::Encrypted,
            EConnectionsUsed::ProtectedOnly },
        { "ping back on the unprotected connection", pingBack(CONNECTION_TYPE_UNPROTECTED),
            EPacketEncryption::Encrypted, EConnectionsUsed::UnprotectedOnly },
        { "move", envelope(Move), EPacketEncryption::Encrypted, EConnectionsUsed::Both },
        { "ping", envelope(GameclientMessagePing()), EPacketEncryption::Encrypted, EConnectionsUsed::Both },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const TGameserverNetworkPacket Packet = Pipeline.pProcessor->processClientMessage(Case.pMessage);
        EXPECT_EQ(Packet.Origin, TGameserverNetworkPacket::OriginClient);
        EXPECT_EQ(Packet.Encryption, Case.Encryption);
        EXPECT_EQ(Packet.TargetConnections, Case.Target);
        EXPECT_EQ(Packet.SequenceNumber, 0u);
        EXPECT_EQ(static_cast<quint8>(Packet.Data.at(0)), static_cast<quint8>(Case.pMessage->type()));
        EXPECT_EQ(Pipeline.pStream->size(), 0);
    }
}

TEST(ClientMessageProcessor, AMessageWithoutAKnownPayloadIsTheTypeByteWithAWarning)
{
    const TClientPipeline Pipeline;
    const struct
    {
        const char* pName;
        TEnvelope pMessage;
        const char* pHex;
        bool Warned;
    } Cases[] = {
        { "type 0", std::make_shared<GameclientMessage>(), "00", true },
        { "move type without its payload",
            [] {
                auto pMessage = std::make_shared<GameclientMessage>();
                pMessage->set_type(GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT);
                return pMessage;
            }(),
            "78", true },
        { "a type that is its type byte", goNorth(), "65", false },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const testsupport::TLogCapture Log;
        EXPECT_EQ(Pipeline.bytes(Case.pMessage).toHex(), Case.pHex);
        EXPECT_EQ(Log.contains("Did you forget to implement a translator?"), Case.Warned);
    }
}

TEST(ClientMessageProcessor, RefusesWhatDoesNotFitItsWireFieldsAndTheNextMessageGoesOutIntact)
{
    const TClientPipeline Pipeline;
    const struct
    {
        const char* pName;
        std::function<TEnvelope()> Build;
        QStringList Named;
    } Cases[] = {
        { "256 steps",
            [] {
                GameclientMessageGoPath Record;
                for (int Step = 0; Step < 256; ++Step) {
                    Record.add_steps(STEP_DIRECTION_WEST);
                }
                return envelope(Record);
            },
            { "GOPATH (100)", "field 1", "256 entries" } },
        { "300 object entries, which would have gone out as 44",
            [] {
                GameclientMessageGetObjectInfo Record;
                for (int Entry = 0; Entry < 300; ++Entry) {
                    Record.add_objects()->set_type_id(100);
                }
                return envelope(Record);
            },
            { "GETOBJECTINFO (243)", "field 1" } },
        { "count 256",
            [] {
                GameclientMessageMoveObject Record;
                Record.set_amount(256);
                return envelope(Record);
            },
            { "MOVEOBJECT (120)", "field 4", "8 bits" } },
        { "destination x 70000",
            [] {
                GameclientMessageMoveObject Record;
                Record.mutable_destination()->mutable_worldmap()->mutable_coordinate()->set_x(70000);
                return envelope(Record);
            },
            { "MOVEOBJECT (120)", "field 3", "position x" } },
        { "source in container 65535",
            [] {
                GameclientMessageMoveObject Record;
                Record.mutable_source()->mutable_container()->set_container_id(0xFFFF);
                return envelope(Record);
            },
            { "MOVEOBJECT (120)", "fields 1,2", "position y" } },
        { "stack position 256",
            [] {
                GameclientMessageLook Record;
                Record.mutable_position()->mutable_worldmap()->set_stack_position(256);
                return envelope(Record);
            },
            { "LOOK (140)", "fields 1,2" } },
        { "object type id 65536",
            [] {
                GameclientMessageUseObject Record;
                Record.mutable_object()->set_type_id(65536);
                return envelope(Record);
            },
            { "USEOBJECT (130)", "fields 1,2", "16 bits" } },
        { "container id 300",
            [] {
                GameclientMessageCloseContainer Record;
                Record.set_container_id(300);
                return envelope(Record);
            },
            { "CLOSECONTAINER (135)", "field 1" } },
        { "one list entry beyond 16 bits",
            [] {
                GameclientMessageQuickLootBlackWhitelist Record;
                Record.add_type_ids(1);
                Record.add_type_ids(0x10000);
                return envelope(Record);
            },
            { "QUICKLOOTBLACKWHITELIST (145)", "field 2 entry" } },
        { "a list too big for one frame",
            [] {
                GameclientMessageQuickLootBlackWhitelist Record;
                for (int Entry = 0; Entry < 40000; ++Entry) {
                    Record.add_type_ids(100);
                }
                return envelope(Record);
            },
            { "QUICKLOOTBLACKWHITELIST (145)", "80004 bytes", "65526" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        try {
            Pipeline.pProcessor->processClientMessage(Case.Build());
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& Error) {
            for (const QString& Name : Case.Named) {
                EXPECT_TRUE(QString::fromLatin1(Error.what()).contains(Name)) << Error.what();
            }
        }
        EXPECT_EQ(Pipeline.pStream->size(), 0);
        EXPECT_EQ(Pipeline.bytes(goNorth()).toHex(), "65");
    }
}

TEST(ClientMessageProcessor, TheLargestMessagesThatFitAFrameStillGoOut)
{
    const TClientPipeline Pipeline;
    // 1 type byte + 1 list type + 2 count + 2 per entry: 32,761 entries make 65,526 bytes.
    GameclientMessageQuickLootBlackWhitelist Record;
    for (int Entry = 0; Entry < 32761; ++Entry) {
        Record.add_type_ids(7);
    }
    EXPECT_EQ(Pipeline.bytes(envelope(Record)).size(), 65526);
    Record.add_type_ids(7);
    EXPECT_THROW(Pipeline.bytes(envelope(Record)), std::invalid_argument);
}

namespace {

// An envelope of the type holding an empty record of the type, built from its wire form: a type value is also the
// number of the extension that carries its record.
TEnvelope emptyRecordOfType(int Type)
{
    const auto varint = [](std::string& Wire, quint32 Value) {
        do {
            const quint8 Low = Value & 0x7F;
            Value >>= 7;
            Wire.push_back(static_cast<char>(Value != 0 ? Low | 0x80 : Low));
        } while (Value != 0);
    };
    std::string Wire;
    varint(Wire, (1 << 3) | 0);
    varint(Wire, static_cast<quint32>(Type));
    varint(Wire, (static_cast<quint32>(Type) << 3) | 2);
    varint(Wire, 0);
    auto pMessage = std::make_shared<GameclientMessage>();
    EXPECT_TRUE(pMessage->ParseFromString(Wire));
    return pMessage;
}

} // namespace

TEST(ClientMessageProcessor, EveryClientMessageTypeIsWrittenFromItsRecord)
{
    const TClientPipeline Pipeline;
    const testsupport::TLogCapture Log;
    int Types = 0;
    for (int Type = 1; Type < 1000; ++Type) {
        // Disbanding a party has a record but no send slot, and nothing is ever written for it.
        if (!EGameclientMessageType_IsValid(Type) || Type == GAMECLIENT_MESSAGE_TYPE_DISBANDPARTY) {
            continue;
        }
        ++Types;
        SCOPED_TRACE(Type);
        try {
            const QByteArray Bytes = Pipeline.bytes(emptyRecordOfType(Type));
            ASSERT_FALSE(Bytes.isEmpty());
            EXPECT_EQ(static_cast<quint8>(Bytes[0]), Type);
        } catch (const std::invalid_argument& Error) {
            // The one record whose empty form does not fit: a wheel without its 36 slot values.
            EXPECT_EQ(Type, GAMECLIENT_MESSAGE_TYPE_APPLYSKILLWHEEL) << Error.what();
            EXPECT_FALSE(QString::fromLatin1(Error.what()).contains("cannot be written")) << Error.what();
        }
    }
    EXPECT_EQ(Types, 148) << "one type per send slot of the queue";
    // A record that no writer took would have been reported instead of written.
    EXPECT_FALSE(Log.contains(QStringLiteral("Did you forget to implement a translator?")))
        << Log.messages().join('\n').toStdString();
}

TEST(ClientMessageProcessor, ConsecutiveMessagesNeverShareBytes)
{
    const TClientPipeline Pipeline;
    GameclientMessageCloseContainer Close;
    Close.set_container_id(9);
    EXPECT_EQ(Pipeline.bytes(envelope(Close)).toHex(), "8709");
    EXPECT_EQ(Pipeline.bytes(goNorth()).toHex(), "65");
    EXPECT_EQ(Pipeline.bytes(envelope(Close)).toHex(), "8709");
}
