#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::creatures {
class TCreatureStorage;
}

namespace zarno::input {
class IGameAction;
class TGameActionPlayerTradeItem;
class TGameActionTargetSelected;
} // namespace zarno::input

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::trade {

// Starts a trade with another player: an object offered to a chosen player goes to the server at once; without a
// partner the target cursor picks one first, and only another player's character is accepted.
class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper);
    ~TPlayerTradeGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendTradeObject(zarno::protobuf::protocol::GameclientMessageTradeObject TradeObjectMessage);

public Q_SLOTS:
    // Answers trade-item and target-selected actions; every other action is ignored.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void handleTradeItem(const std::shared_ptr<zarno::input::TGameActionPlayerTradeItem>& pTradeItem);
    void handleTargetSelected(const zarno::input::TGameActionTargetSelected& TargetSelected);
    bool isTradePartner(const zarno::input::TGameActionTargetSelected& TargetSelected) const;
    void noteTargetSelectionStarted(const std::shared_ptr<zarno::input::IGameAction>& pStart);

    std::shared_ptr<zarno::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
    // Held while the player picks a partner.
    std::shared_ptr<zarno::input::TGameActionPlayerTradeItem> m_pPendingTradeAction;
    // Whether the running target selection picks the partner: a pick made for anyone else (a rune's target) must
    // not start a trade.
    bool m_OwnsTargetSelection = false;
};

} // namespace zarno::trade
