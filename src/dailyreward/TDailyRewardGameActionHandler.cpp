#include "dailyreward/TDailyRewardGameActionHandler.h"

#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/TPlayerData.h"

#include <utility>

namespace zarno::dailyreward {

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage, std::shared_ptr<zarno::game::TPlayerData> pPlayerData)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case zarno::input::GAMEACTION_OpenRewardWall:
        handleRequestOpenRewardWallGameAction();
        break;
    case zarno::input::GAMEACTION_RewardWallViewFirst:
        handleRequestDailyRewardHistoryGameAction();
        break;
    case zarno::input::GAMEACTION_RewardWallViewSecond:
        handleCollectFixedItemsDailyRewardGameAction();
        break;
    case zarno::input::GAMEACTION_CollectPickItemsDailyReward:
        // Only the reward wall publishes this kind, always with its picked items; another class is ignored.
        if (auto pCollect
            = std::dynamic_pointer_cast<zarno::input::TGameActionCollectPickItemsDailyReward>(pGameAction)) {
            handleCollectPickItemsDailyRewardGameAction(std::move(pCollect));
        }
        break;
    default:
        break;
    }
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    if (m_pPlayerData && m_pPlayerData->getRewardWallAccessFlag()) {
        m_pProtocolMessageHandler->requestOpenRewardWall();
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_RewardWallNotAvailable));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pProtocolMessageHandler->requestDailyRewardHistory();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    m_pProtocolMessageHandler->collectFixedItemsDailyReward(useInstantRewardAccess());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    std::shared_ptr<zarno::input::TGameActionCollectPickItemsDailyReward> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    m_pProtocolMessageHandler->collectDailyReward(useInstantRewardAccess(), pGameAction->pickedItems());
}

bool TDailyRewardGameActionHandler::useInstantRewardAccess() const
{
    return !m_pDailyRewardStorage->isUsingRewardShrine();
}

} // namespace zarno::dailyreward
