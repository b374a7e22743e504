/*
 * Takes gather-all orders out of the stream of game actions and passes their two contexts to the
 * protocol handler, which builds and sends the record.
 */
#include "actionhandlers/handlers/TGatherAllGameActionHandler.h"

#include "gameactions/actions/objects/TGameActionGatherAll.h"
#include "actionhandlers/handlers/TGatherAllProtocolMessageHandler.h"

namespace zarno::input {

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<TGatherAllProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

TGatherAllGameActionHandler::~TGatherAllGameActionHandler() = default;

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Actions of other types, and null, are ignored.
    if (pGameAction && pGameAction->type() == gameactions::TGameActionGatherAll::Type) {
        handleGatherAllAction(std::dynamic_pointer_cast<gameactions::TGameActionGatherAll>(pGameAction));
    }
}

void TGatherAllGameActionHandler::handleGatherAllAction(
    std::shared_ptr<zarno::input::gameactions::TGameActionGatherAll> pAction)
{
    // A failed cast arrives here as null; without a protocol handler the order is dropped.
    if (pAction && m_pProtocolHandler) {
        m_pProtocolHandler->requestGatherAll(pAction->locationContext(), pAction->objectContext());
    }
}

} // namespace zarno::input
