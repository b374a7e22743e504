#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

// Offers the inspection actions (types 13 to 17) for a player.
class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider();
    virtual ~TInspectPlayerGameActionProvider();

    // Appends nothing until the inspection state this depends on is kept by the session.
    virtual void addGameActions(std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const;
};

} // namespace zarno::creatures
