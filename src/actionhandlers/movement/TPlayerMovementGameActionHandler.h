#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace zarno::input {

class TGameActionUse;
class TGameActionUseWith;
class TPlayerMovementIntentHandler;

// The movement's door to the game-action router: hands every movement intent to the intent handler, and ends an
// auto-walk when the player does something that needs him to stay (using things on the map, attacking, following,
// trading, the stop hotkey).
class TPlayerMovementGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pMovementIntentHandler);
    ~TPlayerMovementGameActionHandler() override;

    virtual void handleUseAction(const std::shared_ptr<TGameActionUse>& pAction);
    virtual void handleUseWithAction(const std::shared_ptr<TGameActionUseWith>& pAction);
    virtual void stopWalk();

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendCancel();

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

} // namespace zarno::input
