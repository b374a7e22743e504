#include "ClientPipelineFixture.h"
#include "ServerPipelineFixture.h"

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TFakeServerMessage.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

#include <stdexcept>
#include <vector>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeLoginDecoder;
using zarno::network::TGameserverNetworkPacket;

namespace {

const QByteArray CipherKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

GameclientMessageLogin loginRecord(int ClientType)
{
    GameclientMessageLogin Record;
    Record.set_client_type(static_cast<EClientType>(ClientType));
    Record.set_protocol_version(1334);
    Record.set_client_version_number(1334);
    Record.set_client_version("13.34");
    Record.set_session_text("Velmora session");
    Record.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    auto* pBlock = Record.mutable_encrypted_block();
    pBlock->set_character_name("Velmora Dunstan");
    pBlock->set_session_credential("sesame-of-velmora");
    pBlock->set_challenge_timestamp(0x5F3759DF);
    pBlock->set_challenge_random(0xA7);
    pBlock->set_frame_cipher_key(CipherKey.toStdString());
    pBlock->set_extra_text_1("Harrowgate");
    pBlock->set_extra_text_2("Thornvale");
    return Record;
}

using TTexts = std::vector<QByteArray>;

} // namespace

TEST(ClientLogin, TheServerReadsTheBlockWithItsPrivateKeyForEveryClientType)
{
    const TClientPipeline Pipeline;
    const struct
    {
        const char* pName;
        GameclientMessageLogin Record;
        TTexts Texts;
        QByteArray Key;
    } Cases[] = {
        { "client type 5: credential, character", loginRecord(CLIENT_TYPE_WINDOWS),
            { "sesame-of-velmora", "Velmora Dunstan" }, CipherKey },
        { "client type 4: three texts and an empty one", loginRecord(4),
            { "Harrowgate", "Velmora Dunstan", "Thornvale", "" }, CipherKey },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        const QByteArray Bytes = Pipeline.bytes(envelope(Case.Record));
        EXPECT_EQ(Bytes.size(),
            1 + 2 + 2 + 4 + 2 + int(Case.Record.client_version().size()) + 2 + int(Case.Record.session_text().size())
                + 1 + 128);
        const testsupport::TFakeLogin Login = TFakeLoginDecoder::instance().decodeLogin(Bytes);
        ASSERT_TRUE(Login.Valid);
        EXPECT_EQ(Login.ClientType, Case.Record.client_type());
        EXPECT_EQ(Login.ProtocolVersion, Case.Record.protocol_version());
        EXPECT_EQ(Login.ClientVersionNumber, Case.Record.client_version_number());
        EXPECT_EQ(Login.ClientVersion.toStdString(), Case.Record.client_version());
        EXPECT_EQ(Login.SessionText.toStdString(), Case.Record.session_text());
        EXPECT_EQ(Login.ConnectionType, Case.Record.connection_type());
        EXPECT_EQ(Login.Key, Case.Key);
        EXPECT_EQ(Login.Texts, Case.Texts);
        EXPECT_EQ(Login.Timestamp, Case.Record.encrypted_block().challenge_timestamp());
        EXPECT_EQ(Login.Random, Case.Record.encrypted_block().challenge_random());
    }

    // With every field empty the block is still one whole key length: 00, no key, 00, two empty strings, a zero
    // time stamp and random byte, then filler.
    const QByteArray Bytes = Pipeline.bytes(envelope(GameclientMessageLogin()));
    ASSERT_EQ(Bytes.size(), 1 + 2 + 2 + 4 + 2 + 2 + 1 + 128);
    EXPECT_EQ(Bytes.left(14).toHex(), "0a" + QByteArray(26, '0'));
    const QByteArray Plain = TFakeLoginDecoder::instance().decrypt(Bytes.right(128));
    EXPECT_EQ(Plain.left(11), QByteArray(11, '\0'));
}

TEST(ClientLogin, SecondaryLoginCarriesItsConnectionAndTwoTextsInTheBlock)
{
    const TClientPipeline Pipeline;
    GameclientMessageSecondaryLogin Record;
    Record.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    Record.mutable_encrypted_block()->set_session_credential_hash("c0ffee-hash");
    Record.mutable_encrypted_block()->set_secondary_connection_token("token-of-thornvale");
    const QByteArray Bytes = Pipeline.bytes(envelope(Record));
    ASSERT_EQ(Bytes.size(), 1 + 1 + 128);
    EXPECT_EQ(Bytes.left(2).toHex(), "0b01");
    const testsupport::TFakeSecondaryLogin Login = TFakeLoginDecoder::instance().decodeSecondaryLogin(Bytes);
    ASSERT_TRUE(Login.Valid);
    EXPECT_EQ(Login.ConnectionType, 1);
    EXPECT_EQ(Login.Texts, (TTexts { "c0ffee-hash", "token-of-thornvale" }));
}

TEST(ClientLogin, ABlockLongerThanTheKeyIsAClearLoginErrorThatNamesNoSecret)
{
    const TClientPipeline Pipeline;
    GameclientMessageLogin Record = loginRecord(CLIENT_TYPE_WINDOWS);
    // 1 + 16 + 1 + (2 + 60) + (2 + 42) + 4 + 1 = 129 bytes.
    Record.mutable_encrypted_block()->set_session_credential(std::string(60, 'q'));
    Record.mutable_encrypted_block()->set_character_name(std::string(42, 'w'));
    try {
        Pipeline.pProcessor->processClientMessage(envelope(Record));
        ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& Error) {
        const QString Text = QString::fromLatin1(Error.what());
        EXPECT_TRUE(Text.contains("LOGIN (10)")) << Error.what();
        EXPECT_TRUE(Text.contains("encrypted block of 129 bytes")) << Error.what();
        EXPECT_FALSE(Text.contains("qqq") || Text.contains("www") || Text.contains("Velmora")) << Error.what();
    }
    EXPECT_EQ(Pipeline.pStream->size(), 0);

    // One byte less fits.
    Record.mutable_encrypted_block()->set_character_name(std::string(41, 'w'));
    EXPECT_EQ(
        TFakeLoginDecoder::instance().decodeLogin(Pipeline.bytes(envelope(Record))).Texts[1], QByteArray(41, 'w'));
}

TEST(ClientLogin, OverOnePacketConnectionTheServerTakesTheKeyAndTheClientReadsItsAnswer)
{
    const TClientPipeline Client;
    TServerPipeline Receiver;
    testsupport::TFakeGameServer Server;
    ASSERT_TRUE(Server.listen());
    // The login handler has just given the session's XTEA helper the key that the block carries.
    auto pXtea = std::make_shared<shared::TXteaHelper>(shared::LittleEndian);
    pXtea->setKey(CipherKey);
    zarno::network::TGameserverNetworkPacketRawDataProcessor RawData(
        pXtea, std::make_shared<shared::TCompressionHelper>());
    zarno::network::TGameserverNetworkPacketConnection Connection(
        std::make_shared<zarno::network::TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
    QObject::connect(&Connection, &zarno::network::TGameserverNetworkPacketConnection::packetReceived,
        [&](TGameserverNetworkPacket Packet) {
            RawData.processReceivedPacket(Packet);
            Receiver.pPacketProcessor->processPacket(Packet);
        });
    std::vector<GameserverMessageLoginSuccess> Successes;
    QObject::connect(Receiver.pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedLoginSuccessMessage,
        [&](const GameserverMessageLoginSuccess& Message) { Successes.push_back(Message); });

    Connection.connectToGameserver(QUrl(Server.url()), QStringLiteral("Velmora line"));
    ASSERT_TRUE(Server.waitForConnections(1));
    auto* pPeer = Server.connection(0);
    ASSERT_TRUE(testsupport::waitUntil([pPeer] { return pPeer->hasFirstLine(); }));

    const GameclientMessageLogin Record = loginRecord(CLIENT_TYPE_LINUX);
    TGameserverNetworkPacket Packet = Client.pProcessor->processClientMessage(envelope(Record));
    RawData.processPacketToSend(Packet);
    Connection.sendPacket(Packet);
    ASSERT_TRUE(testsupport::waitUntil([pPeer] { return !pPeer->receivedFrames().empty(); }));
    const testsupport::TFakeFrame Frame = pPeer->receivedFrames().front();
    EXPECT_EQ(Frame.HeaderWord, 0u);
    EXPECT_EQ(Frame.Length, 146 + 5 + 15);

    const testsupport::TFakeLogin Login = Server.acceptLogin(Frame);
    ASSERT_TRUE(Login.Valid);
    EXPECT_EQ(Login.Texts, (TTexts { "sesame-of-velmora", "Velmora Dunstan" }));
    EXPECT_EQ(Login.Timestamp, 0x5F3759DFu);
    EXPECT_EQ(Login.Random, 0xA7);
    EXPECT_EQ(Server.key(), CipherKey);

    pPeer->send(Server.makeEncryptedFrame(1, testsupport::TFakeServerMessage::loginSuccess()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !Successes.empty(); }));
    EXPECT_EQ(Successes[0].player_creature_id(), 0x10000001u);
    EXPECT_EQ(Successes[0].store_image_base_url(), "store");
}
