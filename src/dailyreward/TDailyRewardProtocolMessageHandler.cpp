#include "dailyreward/TDailyRewardProtocolMessageHandler.h"

namespace zarno::dailyreward {

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler() = default;

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::handleRestingAreaState(
    bool InRestingArea, bool HasBonus, const QString& BonusText)
{
    Q_EMIT restingAreaStateChanged(InRestingArea, HasBonus, BonusText);
}

} // namespace zarno::dailyreward
