#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::game {
class TGameserverGameSession;
}
namespace zarno::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketConnection;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TNetworkQualityProtocolMessageHandler;
} // namespace zarno::network
namespace zarno::protocol {
class TProtocolMessageQueue;
}
namespace testsupport {
class TManualClock;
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
    bool updateUntil(const std::function<bool()>& Condition, int TimeoutMs = 5000);
    void setConnectionStabilityOption(bool Enabled);
    bool isLoginSuccessful() const;

    testsupport::TManualClock& clock() const { return *m_pClock; }
    zarno::game::TGameserverGameSession& session() const { return *m_pSession; }
    zarno::network::TGameserverDualConnection& dualConnection() const;
    // The first (index 0) or second packet connection of the session.
    zarno::network::TGameserverNetworkPacketConnection& connection(int Index) const;
    zarno::network::TGameserverNetworkPacketSequenceFlowProcessor& sequenceFlow() const;
    zarno::network::TNetworkQualityProtocolMessageHandler& networkQuality() const;
    zarno::protocol::TProtocolMessageQueue& queue() const;

private:
    std::shared_ptr<testsupport::TManualClock> m_pClock;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
    std::shared_ptr<zarno::game::TGameserverGameSession> m_pSession;
};

} // namespace transporttest
