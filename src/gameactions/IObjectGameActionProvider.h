#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::creatures {
class TCreature;
}

namespace zarno::input {

class IGameAction;
class IGameActionContext;

// What the container, the battle list and the world map ask of the actions every object and creature offers; the
// session's provider answers it, so that the features need not know the storages it reads.
class IObjectGameActionProvider
{
public:
    using TActions = std::vector<std::shared_ptr<IGameAction>>;

    virtual ~IObjectGameActionProvider() = default;

    virtual std::shared_ptr<zarno::creatures::TCreature> findCreature(qint32 CreatureId) const = 0;
    virtual void addCreatureActions(TActions& Actions, qint32 CreatureId) const = 0;
    virtual void addObjectActions(TActions& Actions,
        const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance,
        const std::shared_ptr<IGameActionContext>& pLocation, bool Stash, bool Market) const = 0;
    virtual std::shared_ptr<IGameActionContext> objectContextFor(
        const zarno::appearances::TAppearanceInstance& Instance) const = 0;
};

} // namespace zarno::input
