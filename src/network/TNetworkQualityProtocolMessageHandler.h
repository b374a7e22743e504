#pragma once

#include "enumconversion/EConnectionType.h"
#include "network/TGameserverNetworkPacket.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <deque>
#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace zarno::network {

// Keeps the game-server connection alive and measured: answers the server's pings, sends its own on a schedule,
// measures their round trip or estimates it while an answer is overdue, reports a ping time-out and its recovery,
// and sends the connection ping answers that the sequence flow asks for.
class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 PingSpacingMs = 5000;
    static constexpr qint64 PingTimeoutMs = 15000;
    static constexpr qint32 MaximumOutstandingPings = 3;
    static constexpr qint64 EstimateAfterMs = 1000;
    static constexpr qint64 EstimateStepMs = 500;

    explicit TNetworkQualityProtocolMessageHandler(
        std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TNetworkQualityProtocolMessageHandler() override;

    // The session's tick, once the login has succeeded.
    virtual void checkPingSchedule(qint64 Now);
    // The round trip last measured, or the current estimate (see isPingMeasured), in milliseconds.
    qint64 getPing() const { return m_Ping; }
    bool isPingMeasured() const { return m_Measured; }

public Q_SLOTS:
    virtual void handleAnyMessage(std::shared_ptr<zarno::protobuf::protocol::GameserverMessage> pGameserverMessage);
    // The typed messages: only their arrival counts, not their content.
    virtual void handleLoginSuccessMessage(const zarno::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handlePingMessage(const zarno::protobuf::protocol::GameserverMessagePing& Message);
    virtual void handlePingBackMessage(const zarno::protobuf::protocol::GameserverMessagePingBack& Message);
    virtual void sendPing();
    virtual void sendPingBack();
    // Throws std::runtime_error "unhandled enum value" for a type without a protocol value.
    virtual void sendConnectionPingBack(zarno::network::EConnectionType ConnectionType);

Q_SIGNALS:
    void sendPingBackMessage(zarno::protobuf::protocol::GameclientMessagePingBack PingBackMessage);
    void sendPingMessage(zarno::protobuf::protocol::GameclientMessagePing PingMessage);
    void sendConnectionPingBackMessage(
        zarno::protobuf::protocol::GameclientMessageConnectionPingBack ConnectionPingBackMessage);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(
        zarno::network::TPacketSequenceNumber SequenceNumber, zarno::network::EConnectionType ConnectionType);

private:
    qint64 now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_Ping = 0;
    bool m_Measured = false;
    qint32 m_PingsOutstanding = 0;
    qint64 m_NextPingTime = std::numeric_limits<qint64>::max();
    qint64 m_TimeoutDeadline = std::numeric_limits<qint64>::max();
    bool m_TimedOut = false;
    std::deque<qint64> m_SentTimes;
};

} // namespace zarno::network
