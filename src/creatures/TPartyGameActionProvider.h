#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

// Offers the party actions (types 109 to 115) for a player.
class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider();
    virtual ~TPartyGameActionProvider();

    // Appends nothing until the party state this depends on is kept by the session.
    virtual void addGameActions(std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const;
};

} // namespace zarno::creatures
