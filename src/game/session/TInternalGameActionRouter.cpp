#include "game/session/TInternalGameActionRouter.h"

namespace zarno::game {

size_t TInternalGameActionRouter::s_NextRouterID = 1;

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_RouterID(s_NextRouterID++)
{
}

void TInternalGameActionRouter::handleGameActionInternal(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
{
    // Our own handlers first, then the linked routers, all with one set that every router on the path fills.
    Q_EMIT publishGameActionInternal(pGameAction);
    std::set<size_t> IDsOfRouters { m_RouterID };
    Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(
    const std::shared_ptr<zarno::input::IGameAction>& pGameAction, std::set<size_t>& IDsOfRouters)
{
    if (!IDsOfRouters.insert(m_RouterID).second)
        return;
    Q_EMIT publishGameActionInternal(pGameAction);
    Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace zarno::game
