#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "game/player/TPlayerData.h"
#include "game/session/IGameSession.h"

namespace zarno::gamewindow {

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::setGameSession(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    m_PlayerDataConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr) {
        m_PlayerDataConnections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TStoreAndResourceBalanceHelperController::totalGoldBalanceChanged));
    }
    Q_EMIT totalGoldBalanceChanged();
}

qint64 TStoreAndResourceBalanceHelperController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

} // namespace zarno::gamewindow
