#pragma once

#include "gameactions/IGameAction.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <set>

namespace zarno::game {

// The state of one game-action router: hands each action to this router's handlers and passes it on to linked
// routers. Links run both ways, so every action carries the identifiers of the routers it already passed; a router
// that finds itself there stops, which makes every router deliver an action at most once.
class TInternalGameActionRouter : public QObject
{
    Q_OBJECT

public:
    TInternalGameActionRouter();

    size_t getRouterID() const { return m_RouterID; }

Q_SIGNALS:
    void publishGameActionInternal(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    void publishGameActionBetweenRouters(
        const std::shared_ptr<zarno::input::IGameAction>& pGameAction, std::set<size_t>& IDsOfRouters);

public Q_SLOTS:
    // Entry for actions published on this router's side.
    void handleGameActionInternal(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
    // Entry for actions coming from a linked router.
    void handleGameActionFromOtherRouter(
        const std::shared_ptr<zarno::input::IGameAction>& pGameAction, std::set<size_t>& IDsOfRouters);

private:
    // Process-wide and never reset, so identifiers are not reused after a router is gone.
    static size_t s_NextRouterID;

    size_t m_RouterID;
};

} // namespace zarno::game
