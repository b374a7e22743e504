/*
 * Works out what each forge conversion costs and yields from the session's exaltation storage, and
 * passes the player's requests to the protocol handler. Both come from connectToGameSession; until
 * they are there, the costs read 0 and the requests do nothing. The storage's signal for a changed
 * dust limit is passed on so that the limit's cost, result and maximum are read again.
 */
#include "gamewindow/forge/TExaltationForgeConversionPageController.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "sessioninterface/IGameSession.h"

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

TExaltationForgeConversionPageController::TExaltationForgeConversionPageController() = default;

TExaltationForgeConversionPageController::~TExaltationForgeConversionPageController() = default;

void TExaltationForgeConversionPageController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The old storage is disconnected before the pointers change, so it can no longer trigger
    // updates here once another session is set.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pExaltationStorage.reset();
    m_pProtocolMessageHandler.reset();
    if (m_pGameSession) {
        m_pExaltationStorage = m_pGameSession->getExaltationStorage();
        m_pProtocolMessageHandler = m_pGameSession->getExaltationProtocolMessageHandler();
        if (m_pExaltationStorage) {
            m_Connections.add(connect(m_pExaltationStorage.get(),
                &zarno::exaltation::TExaltationStorage::currentDustLimitChanged, this,
                &TExaltationForgeConversionPageController::increaseDustLimitValueChanged));
        }
    }
}

int TExaltationForgeConversionPageController::convertDustToSliversCost() const
{
    // The price of a whole conversion, not of one sliver: at 20 dust per sliver and 3 slivers per
    // conversion it is 60.
    return m_pExaltationStorage
        ? int(m_pExaltationStorage->dustPerSliver()) * int(m_pExaltationStorage->sliversPerDustConversion())
        : 0;
}

int TExaltationForgeConversionPageController::convertDustToSliversResult() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->sliversPerDustConversion() : 0;
}

int TExaltationForgeConversionPageController::convertSliversToCoresCost() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->sliversPerCore() : 0;
}

int TExaltationForgeConversionPageController::increaseDustLimitCost() const
{
    if (!m_pExaltationStorage) {
        return 0;
    }
    // Both sides become int first so that the difference can go negative and be clamped: limit 100
    // with offset 75 costs 25, limit 50 costs 0.
    return std::max(
        0, int(m_pExaltationStorage->currentDustLimit()) - int(m_pExaltationStorage->dustLimitIncreaseOffset()));
}

int TExaltationForgeConversionPageController::increaseDustLimitResult() const
{
    return m_pExaltationStorage ? m_pExaltationStorage->currentDustLimit() + 1 : 0;
}

bool TExaltationForgeConversionPageController::maxDustLimitReached() const
{
    // No storage counts as reached, which also keeps increaseDustLimit from sending a request.
    return !m_pExaltationStorage || m_pExaltationStorage->currentDustLimit() >= m_pExaltationStorage->maximumDustLimit();
}

void TExaltationForgeConversionPageController::convertDust()
{
    if (m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->requestDustConversion();
    }
}

void TExaltationForgeConversionPageController::convertSlivers()
{
    if (m_pProtocolMessageHandler) {
        m_pProtocolMessageHandler->requestSliverConversion();
    }
}

void TExaltationForgeConversionPageController::increaseDustLimit()
{
    // The limit is checked again here, but the player's dust is not.
    if (m_pProtocolMessageHandler && !maxDustLimitReached()) {
        m_pProtocolMessageHandler->requestDustLimitIncrease();
    }
}

} // namespace zarno::gamewindow
