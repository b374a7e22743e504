/*
 * Declares the receiver of gather-all orders, which holds no state beyond the protocol handler it
 * passes them to.
 */
#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {

class IGameAction;
class TGatherAllProtocolMessageHandler;

namespace gameactions {
class TGameActionGatherAll;
}

// Hands gather-all orders to the protocol layer.
class TGatherAllGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TGatherAllGameActionHandler(std::shared_ptr<TGatherAllProtocolMessageHandler> pProtocolHandler);
    ~TGatherAllGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleGatherAllAction(std::shared_ptr<zarno::input::gameactions::TGameActionGatherAll> pAction);

private:
    // Shared ownership keeps the protocol handler alive as long as this object; it may be null,
    // and orders then have no effect.
    std::shared_ptr<TGatherAllProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace zarno::input
