#include "network/TNetworkQualityProtocolMessageHandler.h"

#include "enumconversion/ConnectionTypeConversion.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "shared/platform/IClockService.h"

#include <algorithm>

namespace zarno::network {

using namespace zarno::protobuf::protocol;

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

qint64 TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->currentMilliseconds();
}

void TNetworkQualityProtocolMessageHandler::handleAnyMessage(std::shared_ptr<GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage) {
        return;
    }
    const bool IsPing = pGameserverMessage->HasExtension(GameserverMessagePing::payload);
    const bool IsPingBack = pGameserverMessage->HasExtension(GameserverMessagePingBack::payload);
    if (IsPing) {
        const GameserverMessageMetaData& MetaData = pGameserverMessage->meta_data();
        Q_EMIT pingMessageReceived(
            MetaData.sequence_number(), zarno::protocol::fromProtobuf(MetaData.connection_type()));
    }
    const qint64 Now = now();
    if (!IsPing && !IsPingBack && Now < m_NextPingTime) {
        // Ordinary traffic shows the connection works: no ping is overdue, the next one within the spacing.
        m_NextPingTime = std::min(Now + PingSpacingMs, m_NextPingTime);
        m_PingsOutstanding = 0;
        m_TimeoutDeadline = m_NextPingTime + PingTimeoutMs;
    }
    if (m_TimedOut) {
        m_TimedOut = false;
        Q_EMIT pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess&)
{
    const qint64 Now = now();
    m_Measured = false;
    m_Ping = 0;
    m_PingsOutstanding = 0;
    m_NextPingTime = Now;
    m_TimeoutDeadline = Now + PingTimeoutMs;
    m_TimedOut = false;
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage(const GameserverMessagePing&)
{
    sendPingBack();
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage(const GameserverMessagePingBack&)
{
    const qint64 Now = now();
    m_NextPingTime = Now + PingTimeoutMs;
    m_TimeoutDeadline = m_NextPingTime + PingTimeoutMs;
    if (m_PingsOutstanding > 1) {
        --m_PingsOutstanding;
    }
    if (!m_SentTimes.empty()) {
        m_Ping = Now - m_SentTimes.front();
        m_SentTimes.pop_front();
        m_Measured = true;
    }
}

void TNetworkQualityProtocolMessageHandler::checkPingSchedule(qint64 Now)
{
    if (m_PingsOutstanding < MaximumOutstandingPings
        && Now >= m_NextPingTime + static_cast<qint64>(m_PingsOutstanding) * PingSpacingMs) {
        m_TimeoutDeadline = m_NextPingTime + PingTimeoutMs;
        m_SentTimes.push_back(Now);
        ++m_PingsOutstanding;
        sendPing();
    }
    if (!m_SentTimes.empty() && Now - m_SentTimes.front() > EstimateAfterMs) {
        m_Measured = false;
        m_Ping = (Now - m_SentTimes.front()) / EstimateStepMs * EstimateStepMs;
    }
    if (Now >= m_TimeoutDeadline && !m_TimedOut) {
        m_TimedOut = true;
        Q_EMIT pingTimeoutOccurred();
    }
}

void TNetworkQualityProtocolMessageHandler::sendPing()
{
    Q_EMIT sendPingMessage(GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::sendPingBack()
{
    Q_EMIT sendPingBackMessage(GameclientMessagePingBack());
}

void TNetworkQualityProtocolMessageHandler::sendConnectionPingBack(EConnectionType ConnectionType)
{
    GameclientMessageConnectionPingBack Message;
    Message.set_connection_type(zarno::protocol::toProtobuf(ConnectionType));
    Q_EMIT sendConnectionPingBackMessage(Message);
}

} // namespace zarno::network

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TNetworkQualityProtocolMessageHandler.cpp"
