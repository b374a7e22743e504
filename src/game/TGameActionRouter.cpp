/*
 * Passes each game action on to an internal router, which every outer router creates for itself
 * and which does the actual routing.
 */
#include "game/TGameActionRouter.h"

#include "game/TInternalGameActionRouter.h"

namespace zarno::game {

TGameActionRouter::TGameActionRouter()
    : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(pGameAction);
}

} // namespace zarno::game
