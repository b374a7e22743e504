#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::input {

class IGameAction;
class TGameActionStartTargetSelection;
class TGameActionTargetSelected;
class TGameActionUseOnCreature;
class TGameActionUseWith;

// The two-step use-with: a use-with without a target waits here while the player picks one; the pick completes
// it into a use of two objects or a use on a creature, which then goes to the server.
class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper);
    ~TUseWithGameActionHandler() override;

    bool isWaitingForTarget() const { return m_pPendingAction != nullptr; }

Q_SIGNALS:
    // Never emitted: the target selection starts through a published game action.
    void startTargetSelection();
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendUseTwoObjects(zarno::protobuf::protocol::GameclientMessageUseTwoObjects UseTwoObjectsMessage);
    void sendUseOnCreature(zarno::protobuf::protocol::GameclientMessageUseOnCreature UseOnCreatureMessage);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith);
    void handleUseOnCreature(const TGameActionUseOnCreature& UseOnCreature);
    void handleTargetSelected(const TGameActionTargetSelected& TargetSelected);
    void noteTargetSelectionStarted(const std::shared_ptr<IGameAction>& pStart);

    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<TGameActionUseWith> m_pPendingAction;
    // Whether the running target selection is the one the pending action started: a pick made for anyone else (a
    // trade partner, an action button's object) must not fire it.
    bool m_OwnsTargetSelection = false;
};

} // namespace zarno::input
