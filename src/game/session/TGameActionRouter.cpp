/*
 * Creates the shared internal router to which publishers and handlers are connected, and provides
 * the two small calls that pass one action on and log a failed handler.
 */
#include "game/session/TGameActionRouter.h"

#include "game/session/TInternalGameActionRouter.h"
#include "player/GameLogging.h"

namespace zarno::game {

TGameActionRouter::TGameActionRouter()
    : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>())
{
}

TGameActionRouter::~TGameActionRouter() = default;

void TGameActionRouter::reportHandlerFailure(
    const std::shared_ptr<zarno::input::IGameAction>& pGameAction, const char* What)
{
    // An empty action is logged as type -1 instead of being dereferenced.
    qCWarning(lcGame) << "Game action of type" << (pGameAction ? pGameAction->type() : -1)
                      << "failed in a handler:" << What;
}

void TGameActionRouter::handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(pGameAction);
}

} // namespace zarno::game
