#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "exaltation/TExaltationStorage.h"
#include "game/player/TPlayerData.h"
#include "game/session/IGameSession.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"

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
    if (const auto pExaltation = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr) {
        using zarno::exaltation::TExaltationStorage;
        m_PlayerDataConnections.add(connect(pExaltation.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged, this,
            &TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged));
        m_PlayerDataConnections.add(connect(pExaltation.get(), &TExaltationStorage::currentDustLimitChanged, this,
            &TStoreAndResourceBalanceHelperController::exaltedCurrencyBalanceChanged));
    }
    if (const auto pPrey = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr) {
        m_PlayerDataConnections.add(connect(pPrey.get(), &zarno::prey::TPreyStorage::preyWildcardAmountChanged, this,
            &TStoreAndResourceBalanceHelperController::preyWildcardsChanged));
    }
    if (const auto pTasks = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr) {
        m_PlayerDataConnections.add(connect(pTasks.get(),
            &zarno::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
            &TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged));
    }
    Q_EMIT totalGoldBalanceChanged();
    Q_EMIT exaltedCurrencyBalanceChanged();
    Q_EMIT preyWildcardsChanged();
    Q_EMIT preyHuntingTaskTokensChanged();
}

int TStoreAndResourceBalanceHelperController::preyWildcards() const
{
    const auto pPrey = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    return pPrey ? static_cast<int>(pPrey->preyWildcardAmount()) : 0;
}

int TStoreAndResourceBalanceHelperController::preyHuntingTaskTokens() const
{
    const auto pTasks = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
    return pTasks ? pTasks->preyHuntingTaskTokensAmount() : 0;
}

qint64 TStoreAndResourceBalanceHelperController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    return totalGoldBalance() >= static_cast<qint64>(Price);
}

namespace {

std::shared_ptr<zarno::exaltation::TExaltationStorage> balanceHelperForge(
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    return pGameSession ? pGameSession->getExaltationStorage() : nullptr;
}

} // namespace

int TStoreAndResourceBalanceHelperController::exaltedDustBalance() const
{
    const auto pForge = balanceHelperForge(m_pGameSession);
    return pForge ? pForge->dustBalance() : 0;
}

int TStoreAndResourceBalanceHelperController::exaltedDustMaximum() const
{
    const auto pForge = balanceHelperForge(m_pGameSession);
    return pForge ? pForge->currentDustLimit() : 0;
}

int TStoreAndResourceBalanceHelperController::exaltedSliversCount() const
{
    const auto pForge = balanceHelperForge(m_pGameSession);
    return pForge ? pForge->sliverCount() : 0;
}

int TStoreAndResourceBalanceHelperController::exaltedCoreCount() const
{
    const auto pForge = balanceHelperForge(m_pGameSession);
    return pForge ? pForge->exaltedCoreCount() : 0;
}

} // namespace zarno::gamewindow
