#pragma once

#include "support/livesession/TLiveGameSession.h"

#include <QString>

#include <functional>
#include <memory>

namespace zarno::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketConnection;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TNetworkQualityProtocolMessageHandler;
} // namespace zarno::network
namespace zarno::protocol {
class TProtocolMessageQueue;
}

namespace transporttest {

// A live game session on a manual clock with real options (the second connection's option off until a test
// switches it on), made for one world's two addresses; the session logs in itself once it is connected.
class TTransportTestSession
{
public:
    static const QString WorldName;
    static const QString SessionKey;

    // The session is initialised for the world at these addresses; it connects when asked.
    TTransportTestSession(const QString& ProtectedUrl, const QString& UnprotectedUrl);
    ~TTransportTestSession();

    void connectToGameserver();
    // The session's periodic step; the clock stays where it is.
    void update();
    // Updates, letting the event loop run in between, until Condition holds; false after TimeoutMs.
    bool updateUntil(const std::function<bool()>& Condition, int TimeoutMs = testsupport::PatientWaitMs);
    void setConnectionStabilityOption(bool Enabled);
    bool isLoginSuccessful() const;

    testsupport::TManualClock& clock() const { return *m_Live.pClock; }
    zarno::game::TGameserverGameSession& session() const { return *m_Live.pSession; }
    zarno::network::TGameserverDualConnection& dualConnection() const;
    // The first (index 0) or second packet connection of the session.
    zarno::network::TGameserverNetworkPacketConnection& connection(int Index) const;
    zarno::network::TGameserverNetworkPacketSequenceFlowProcessor& sequenceFlow() const;
    zarno::network::TNetworkQualityProtocolMessageHandler& networkQuality() const;
    zarno::protocol::TProtocolMessageQueue& queue() const;

private:
    testsupport::TLiveGameSession m_Live;
};

} // namespace transporttest
