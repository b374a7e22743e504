#pragma once

#include <QObject>

#include <memory>

namespace zarno::game {
class TPlayerData;
}

namespace zarno::input {
class IGameAction;
class TGameActionCollectPickItemsDailyReward;
} // namespace zarno::input

namespace zarno::dailyreward {

class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;

// Turns the player's daily reward requests into requests to the server. Collecting asks for instant reward access
// exactly when the wall was not opened at a reward shrine.
class TDailyRewardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TDailyRewardGameActionHandler(std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
        std::shared_ptr<zarno::game::TPlayerData> pPlayerData);
    ~TDailyRewardGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    // Before the character has reached the main world the wall is not offered: the player is told instead.
    void handleRequestOpenRewardWallGameAction();
    void handleRequestDailyRewardHistoryGameAction();
    void handleCollectFixedItemsDailyRewardGameAction();
    void handleCollectPickItemsDailyRewardGameAction(
        std::shared_ptr<zarno::input::TGameActionCollectPickItemsDailyReward> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    bool useInstantRewardAccess() const;

    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
};

} // namespace zarno::dailyreward
