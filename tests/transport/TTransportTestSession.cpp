#include "TTransportTestSession.h"

#include "authentication/TLoginProtocolMessageHandler.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoop.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"

#include <QElapsedTimer>
#include <QUrl>

namespace transporttest {

const QString TTransportTestSession::WorldName = QStringLiteral("Harrowgate");
const QString TTransportTestSession::SessionKey = QStringLiteral("sesame-of-velmora");

TTransportTestSession::TTransportTestSession(const QString& ProtectedUrl, const QString& UnprotectedUrl)
    : m_pClock(std::make_shared<testsupport::TManualClock>())
    , m_pOptions(std::make_shared<zarno::config::TClientOptions>())
{
    m_pClock->setMilliseconds(1000000);
    setConnectionStabilityOption(false);
    m_pSession = std::make_shared<zarno::game::TGameserverGameSession>(
        nullptr, nullptr, nullptr, m_pOptions, nullptr, nullptr, m_pClock, nullptr, nullptr, nullptr, nullptr, nullptr);

    auto pMetaInfo = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->GameServerRsaModulusHex = testsupport::TFakeLoginDecoder::instance().modulusHex();
    auto& Login = pMetaInfo->LoginRequestData;
    Login.SessionKey = SessionKey;
    Login.AssetsVersion = QStringLiteral("c0ffee0000assets");
    auto& Character = Login.CharacterLoginData;
    Character.CharacterName = QStringLiteral("Velmora Dunstan");
    Character.WorldName = WorldName;
    const QUrl Protected(ProtectedUrl);
    const QUrl Unprotected(UnprotectedUrl);
    Character.ProtectedAddress = Protected.host();
    Character.ProtectedPort = Protected.port();
    Character.UnprotectedAddress = Unprotected.host();
    Character.UnprotectedPort = Unprotected.port();
    m_pSession->initialize(pMetaInfo);
}

TTransportTestSession::~TTransportTestSession() = default;

void TTransportTestSession::connectToGameserver()
{
    m_pSession->connectToGameserver();
    m_pSession->start();
}

void TTransportTestSession::update()
{
    m_pSession->update();
}

bool TTransportTestSession::updateUntil(const std::function<bool()>& Condition, int TimeoutMs)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition()) {
        if (Timer.elapsed() > TimeoutMs) {
            return false;
        }
        update();
        testsupport::processEventsFor(5);
    }
    return true;
}

void TTransportTestSession::setConnectionStabilityOption(bool Enabled)
{
    m_pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, Enabled);
}

bool TTransportTestSession::isLoginSuccessful() const
{
    const auto pLogin = m_pSession->loginProtocolMessageHandler();
    return pLogin && pLogin->isLoginSuccessful();
}

zarno::network::TGameserverDualConnection& TTransportTestSession::dualConnection() const
{
    return *m_pSession->dualConnection();
}

zarno::network::TGameserverNetworkPacketConnection& TTransportTestSession::connection(int Index) const
{
    return *dualConnection().connectionInfo()->getConnections().at(static_cast<size_t>(Index));
}

zarno::network::TGameserverNetworkPacketSequenceFlowProcessor& TTransportTestSession::sequenceFlow() const
{
    return *m_pSession->sequenceFlowProcessor();
}

zarno::network::TNetworkQualityProtocolMessageHandler& TTransportTestSession::networkQuality() const
{
    return *m_pSession->networkQualityProtocolMessageHandler();
}

zarno::protocol::TProtocolMessageQueue& TTransportTestSession::queue() const
{
    return *m_pSession->getProtocolMessageQueue();
}

} // namespace transporttest
