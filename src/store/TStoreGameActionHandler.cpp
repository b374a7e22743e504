/*
 * Turns game actions into calls on the store's protocol handler. The action's type number picks a
 * slot, and the shared pointer is cast down to the matching class; the slot then passes the
 * action's parameters or transaction number on. Nothing is kept between actions.
 */
#include "store/TStoreGameActionHandler.h"

#include "gameactions/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionRequestTransactionDetailsFromServer.h"
#include "store/TStoreProtocolMessageHandler.h"

#include <utility>

namespace zarno::store {

// The handler must not be null, as the slots call through it directly; shared ownership keeps it
// alive as long as this object.
TStoreGameActionHandler::TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolMessageHandler)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case zarno::input::TGameActionOpenStore::Type:
        // A failed cast gives null, which the slot ignores, so a type number that does not fit the
        // object's class does nothing.
        handleOpenStoreGameAction(std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(pGameAction));
        break;
    case zarno::input::TGameActionBuyHirelingNameOrSexChange::Type:
        handleBuyHirelingNameOrSexChangeAction(
            std::dynamic_pointer_cast<zarno::input::TGameActionBuyHirelingNameOrSexChange>(pGameAction));
        break;
    case zarno::input::TGameActionRequestTransactionDetailsFromServer::Type:
        handleRequestTransactionDetailsGameAction(
            std::dynamic_pointer_cast<zarno::input::TGameActionRequestTransactionDetailsFromServer>(pGameAction));
        break;
    default:
        break;
    }
}

void TStoreGameActionHandler::handleOpenStoreGameAction(std::shared_ptr<zarno::input::TGameActionOpenStore> pGameAction)
{
    if (pGameAction) {
        m_pProtocolMessageHandler->openStore(pGameAction->parameters());
    }
}

void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<zarno::input::TGameActionBuyHirelingNameOrSexChange> pGameAction)
{
    if (pGameAction) {
        // Only opens the store at the action's parameters; nothing is bought at this point.
        m_pProtocolMessageHandler->openStore(pGameAction->parameters());
    }
}

void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<zarno::input::TGameActionRequestTransactionDetailsFromServer> pGameAction)
{
    if (pGameAction) {
        m_pProtocolMessageHandler->requestTransactionDetails(static_cast<int>(pGameAction->transactionId()));
    }
}

} // namespace zarno::store
