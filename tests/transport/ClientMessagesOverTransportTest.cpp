#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/transport/TTransportHarness.h"

#include <gtest/gtest.h>

using testsupport::TFakeGameServer;
using testsupport::TTransportHarness;
using namespace zarno::protobuf::protocol;

TEST(ClientMessagesOverTransport, ATalkReachesTheServerAsItsTypeWithTheNextSequenceNumber)
{
    TFakeGameServer Server;
    Server.setPlaysSession(true);
    ASSERT_TRUE(Server.listen());
    ASSERT_TRUE(Server.listenUnprotected());
    TTransportHarness Harness;
    Harness.connectToGameserver(Server.url(), Server.unprotectedUrl());
    ASSERT_TRUE(Harness.tickUntil([&] { return Harness.isLoginSuccessful(); }));

    // A message ahead of the talk, so that the talk's number is the one after a number the server has seen.
    Harness.pQueue->sendPingBack(GameclientMessagePingBack());
    ASSERT_TRUE(testsupport::waitUntil([&] { return Server.clientMessages(0).size() == 1; }));
    const quint32 Previous = Server.clientMessages(0)[0].SequenceNumber;

    GameclientMessageTalk Talk;
    Talk.set_mode(CHATMESSAGE_MODE_SAY);
    Talk.set_text("Hail");
    Harness.pQueue->sendTalkMessage(Talk);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Server.clientMessages(0).size() == 2; }));

    const TFakeGameServer::TClientMessage Sent = Server.clientMessages(0)[1];
    EXPECT_EQ(Sent.SequenceNumber, Previous + 1);
    EXPECT_EQ(Sent.Message.toHex(),
        QByteArray("9601"
                   "0400"
                   "4861696c"));
    EXPECT_EQ(Harness.refusedClientMessages(), 0);
}
