#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <vector>

using zarno::network::EConnectionType;
using zarno::network::TNetworkQualityProtocolMessageHandler;
using zarno::network::TPacketSequenceNumber;
using namespace zarno::protobuf::protocol;

namespace {

constexpr qint64 LoginTime = 700000;

std::shared_ptr<GameserverMessage> qualityMessage(int Type)
{
    auto pMessage = std::make_shared<GameserverMessage>();
    pMessage->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(Type));
    if (Type == GAMESERVER_MESSAGE_TYPE_PING) {
        pMessage->MutableExtension(GameserverMessagePing::payload);
    } else if (Type == GAMESERVER_MESSAGE_TYPE_PINGBACK) {
        pMessage->MutableExtension(GameserverMessagePingBack::payload);
    } else {
        pMessage->MutableExtension(GameserverMessageLoginSuccess::payload);
    }
    return pMessage;
}

// A handler on a manual clock, logged in at LoginTime, with every emission counted.
struct TQualityBench
{
    TQualityBench()
        : pClock(std::make_shared<testsupport::TManualClock>())
        , Handler(pClock)
    {
        QObject::connect(&Handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
            [this](const GameclientMessagePing&) { PingTimes.push_back(pClock->currentMilliseconds()); });
        QObject::connect(&Handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
            [this](const GameclientMessagePingBack&) { ++PingBacks; });
        QObject::connect(&Handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred,
            [this] { TimeoutTimes.push_back(pClock->currentMilliseconds()); });
        QObject::connect(
            &Handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, [this] { ++Recoveries; });
        pClock->setMilliseconds(LoginTime);
        Handler.handleLoginSuccessMessage(GameserverMessageLoginSuccess());
    }

    // Ticks every 50 ms from now until Until, inclusive.
    void tickUntil(qint64 Until)
    {
        for (qint64 Now = pClock->currentMilliseconds(); Now <= Until; Now += 50) {
            pClock->setMilliseconds(Now);
            Handler.checkPingSchedule(Now);
        }
    }

    std::shared_ptr<testsupport::TManualClock> pClock;
    TNetworkQualityProtocolMessageHandler Handler;
    std::vector<qint64> PingTimes;
    std::vector<qint64> TimeoutTimes;
    int PingBacks = 0;
    int Recoveries = 0;
};

} // namespace

TEST(NetworkQualityHandler, UnansweredPingsStopAtThreeAndTheTimeOutComesOnce)
{
    TQualityBench Bench;
    // Ticks start 20 ms after the login, so the time-out falls on the first tick past the deadline.
    Bench.pClock->setMilliseconds(LoginTime + 20);
    Bench.tickUntil(LoginTime + 40000);
    EXPECT_EQ(Bench.PingTimes, (std::vector<qint64> { LoginTime + 20, LoginTime + 5020, LoginTime + 10020 }));
    EXPECT_EQ(Bench.TimeoutTimes, (std::vector<qint64> { LoginTime + 15020 }));
    EXPECT_FALSE(Bench.Handler.isPingMeasured());

    // Any message ends the time-out, once.
    Bench.Handler.handleAnyMessage(qualityMessage(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS));
    Bench.Handler.handleAnyMessage(qualityMessage(GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS));
    EXPECT_EQ(Bench.Recoveries, 1);
}

TEST(NetworkQualityHandler, AnAnswerIsMeasuredAndAnOverdueOneEstimatedInHalfSeconds)
{
    const struct
    {
        const char* pName;
        qint64 AnswerAfter; // -1: no answer
        qint64 Observed;
        qint64 Ping;
        bool Measured;
    } Cases[] = {
        { "answered after 120 ms", 120, 120, 120, true },
        { "unanswered for 2,700 ms", -1, 2700, 2500, false },
        { "unanswered for exactly 1,000 ms is no estimate yet", -1, 1000, 0, false },
        { "answered after 1,999 ms, before the estimate", 1999, 1999, 1999, true },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TQualityBench Bench;
        Bench.Handler.checkPingSchedule(LoginTime);
        ASSERT_EQ(Bench.PingTimes.size(), 1u);
        if (Case.AnswerAfter >= 0) {
            Bench.pClock->setMilliseconds(LoginTime + Case.AnswerAfter);
            Bench.Handler.handlePingBackMessage(GameserverMessagePingBack());
        }
        Bench.Handler.checkPingSchedule(LoginTime + Case.Observed);
        EXPECT_EQ(Bench.Handler.getPing(), Case.Ping);
        EXPECT_EQ(Bench.Handler.isPingMeasured(), Case.Measured);
    }
}

TEST(NetworkQualityHandler, APingBackPutsTheNextPingFifteenSecondsLaterPlusFiveForTheOneStillCounted)
{
    TQualityBench Bench;
    Bench.Handler.checkPingSchedule(LoginTime);
    Bench.pClock->setMilliseconds(LoginTime + 100);
    Bench.Handler.handlePingBackMessage(GameserverMessagePingBack());
    Bench.tickUntil(LoginTime + 20050);
    EXPECT_EQ(Bench.PingTimes, (std::vector<qint64> { LoginTime }));
    Bench.tickUntil(LoginTime + 20100);
    EXPECT_EQ(Bench.PingTimes, (std::vector<qint64> { LoginTime, LoginTime + 20100 }));
    EXPECT_TRUE(Bench.TimeoutTimes.empty());
}

TEST(NetworkQualityHandler, AServerPingIsAnsweredAndReportedWithItsPacket)
{
    TQualityBench Bench;
    std::vector<std::pair<TPacketSequenceNumber, EConnectionType>> Reports;
    QObject::connect(&Bench.Handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived,
        [&](TPacketSequenceNumber Number, EConnectionType Type) { Reports.emplace_back(Number, Type); });
    auto pPing = qualityMessage(GAMESERVER_MESSAGE_TYPE_PING);
    pPing->mutable_meta_data()->set_sequence_number(41);
    pPing->mutable_meta_data()->set_connection_type(CONNECTION_TYPE_UNPROTECTED);
    Bench.Handler.handleAnyMessage(pPing);
    Bench.Handler.handlePingMessage(GameserverMessagePing());
    EXPECT_EQ(Bench.PingBacks, 1);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], std::make_pair(41u, EConnectionType::Unprotected));

    std::vector<CONNECTION_TYPE> Answers;
    QObject::connect(&Bench.Handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
        [&](const GameclientMessageConnectionPingBack& Message) { Answers.push_back(Message.connection_type()); });
    Bench.Handler.sendConnectionPingBack(EConnectionType::Unprotected);
    Bench.Handler.sendConnectionPingBack(EConnectionType::Protected);
    EXPECT_EQ(Answers, (std::vector<CONNECTION_TYPE> { CONNECTION_TYPE_UNPROTECTED, CONNECTION_TYPE_PROTECTED }));
    EXPECT_THROW(Bench.Handler.sendConnectionPingBack(static_cast<EConnectionType>(2)), std::runtime_error);
}
