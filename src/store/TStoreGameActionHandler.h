#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
class TGameActionOpenStore;
class TGameActionBuyHirelingNameOrSexChange;
class TGameActionRequestTransactionDetailsFromServer;
} // namespace zarno::input

namespace zarno::store {

class TStoreProtocolMessageHandler;

// Opens the store at a category, offer or search, and asks for a transaction's details, for any part of the client
// that publishes the matching game action.
class TStoreGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolMessageHandler);
    ~TStoreGameActionHandler() override;

Q_SIGNALS:
    // Part of every game-action handler's wiring; the store publishes nothing.
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Kinds 219, 221 and 276; any other is ignored.
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleOpenStoreGameAction(std::shared_ptr<zarno::input::TGameActionOpenStore> pGameAction);
    void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<zarno::input::TGameActionBuyHirelingNameOrSexChange> pGameAction);
    void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<zarno::input::TGameActionRequestTransactionDetailsFromServer> pGameAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pProtocolMessageHandler;
};

} // namespace zarno::store
