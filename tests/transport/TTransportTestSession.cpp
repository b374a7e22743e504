/*
 * Wraps one live game session for transport tests and passes calls on to it. The clock and options
 * are made first because the session takes them when it is built; the meta info is then completed
 * and handed to initialize. Connecting waits for connectToGameserver, and afterwards update or
 * updateUntil has to be called to carry the session forward. The reference accessors dereference
 * what the session returns, so the session must already have that object.
 */
#include "TTransportTestSession.h"

#include "worldlogin/TLoginProtocolMessageHandler.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TManualClock.h"

#include <QUrl>

namespace transporttest {

namespace {

// The clock well past its start and the second connection's option off, before the session is made.
testsupport::TLiveGameSession::TParts transportSessionParts()
{
    testsupport::TLiveGameSession::TParts Parts;
    Parts.pClock = std::make_shared<testsupport::TManualClock>();
    // This is 1000 seconds, so a test can work with moments before the present one without going
    // below zero.
    Parts.pClock->setMilliseconds(1000000);
    Parts.pOptions = std::make_shared<zarno::config::TClientOptions>();
    // The option has to be set before the parts are handed over, so the session never sees another
    // value while it is being built.
    Parts.pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, false);
    return Parts;
}

} // namespace

const QString TTransportTestSession::WorldName = QStringLiteral("Harrowgate");
const QString TTransportTestSession::SessionKey = QStringLiteral("sesame-of-velmora");

TTransportTestSession::TTransportTestSession(const QString& ProtectedUrl, const QString& UnprotectedUrl)
    : m_Live(transportSessionParts())
{
    auto pMetaInfo = testsupport::TLiveGameSession::description(
        { QStringLiteral("Velmora Dunstan"), WorldName, SessionKey, QUrl(ProtectedUrl), QUrl(UnprotectedUrl) });
    // The values passed to description hold no assets version, so it is filled in before
    // initialize receives the meta info.
    pMetaInfo->LoginRequestData.AssetsVersion = QStringLiteral("c0ffee0000assets");
    m_Live.pSession->initialize(pMetaInfo);
}

TTransportTestSession::~TTransportTestSession() = default;

void TTransportTestSession::connectToGameserver()
{
    m_Live.pSession->connectToGameserver();
    m_Live.pSession->start();
}

void TTransportTestSession::update()
{
    m_Live.pSession->update();
}

// A test that needs session time to pass has to move clock() itself.
bool TTransportTestSession::updateUntil(const std::function<bool()>& Condition, int TimeoutMs)
{
    // The clock stays where it is.
    return m_Live.updateUntil(Condition, TimeoutMs, 0);
}

void TTransportTestSession::setConnectionStabilityOption(bool Enabled)
{
    m_Live.pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, Enabled);
}

bool TTransportTestSession::isLoginSuccessful() const
{
    const auto pLogin = m_Live.pSession->loginProtocolMessageHandler();
    // Having no login handler yet also counts as not logged in, so this can be polled right from
    // the start.
    return pLogin && pLogin->isLoginSuccessful();
}

zarno::network::TGameserverDualConnection& TTransportTestSession::dualConnection() const
{
    return *m_Live.pSession->dualConnection();
}

zarno::network::TGameserverNetworkPacketConnection& TTransportTestSession::connection(int Index) const
{
    // A negative Index turns into a huge size_t, which at() rejects like an index past the end.
    return *dualConnection().connectionInfo()->getConnections().at(static_cast<size_t>(Index));
}

zarno::network::TGameserverNetworkPacketSequenceFlowProcessor& TTransportTestSession::sequenceFlow() const
{
    return *m_Live.pSession->sequenceFlowProcessor();
}

zarno::network::TNetworkQualityProtocolMessageHandler& TTransportTestSession::networkQuality() const
{
    return *m_Live.pSession->networkQualityProtocolMessageHandler();
}

zarno::protocol::TProtocolMessageQueue& TTransportTestSession::queue() const
{
    return *m_Live.pSession->getProtocolMessageQueue();
}

} // namespace transporttest
