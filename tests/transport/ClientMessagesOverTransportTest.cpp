/*
 * Sends a talk from the client's message queue through a live session to a fake server and
 * compares the number and the bytes that arrive. The session has to be logged in first, and an
 * earlier message supplies the number that the talk's own is measured against.
 */
#include "TTransportTestSession.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

using testsupport::TFakeGameServer;
using transporttest::TTransportTestSession;
using namespace zarno::protobuf::protocol;

TEST(ClientMessagesOverTransport, ATalkReachesTheServerAsItsTypeWithTheNextSequenceNumber)
{
    TFakeGameServer Server;
    Server.setPlaysSession(true);
    ASSERT_TRUE(Server.listen());
    ASSERT_TRUE(Server.listenUnprotected());
    TTransportTestSession Live(Server.url(), Server.unprotectedUrl());
    testsupport::TLogCapture Log;
    Live.connectToGameserver();
    ASSERT_TRUE(Live.updateUntil([&] { return Live.isLoginSuccessful(); }));

    // A message ahead of the talk, so that the talk's number is the one after a number the server has seen.
    Live.queue().sendPingBack(GameclientMessagePingBack());
    // Waiting for the arrival here fixes the order at the server: entry 0 is the PingBack, entry 1
    // the talk.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Server.clientMessages(0).size() == 1; }));
    const quint32 Previous = Server.clientMessages(0)[0].SequenceNumber;

    GameclientMessageTalk Talk;
    Talk.set_mode(CHATMESSAGE_MODE_SAY);
    Talk.set_text("Hail");
    Live.queue().sendTalkMessage(Talk);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Server.clientMessages(0).size() == 2; }));

    const TFakeGameServer::TClientMessage Sent = Server.clientMessages(0)[1];
    EXPECT_EQ(Sent.SequenceNumber, Previous + 1);
    // The expected bytes are split by field; the last row is the text "Hail" in ASCII.
    EXPECT_EQ(Sent.Message.toHex(),
        QByteArray("9601"
                   "0400"
                   "4861696c"));
    EXPECT_FALSE(Log.contains(QStringLiteral("dropped:")));
}
