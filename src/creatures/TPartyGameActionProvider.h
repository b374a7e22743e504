#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::game {
class TPlayerData;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

class TCreatureStorage;

// Offers the party actions (types 109 to 115) for a player, from the party flags of the own character (P) and of
// the creature asked about (T).
class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider(
        std::shared_ptr<TCreatureStorage> pCreatureStorage, std::shared_ptr<zarno::game::TPlayerData> pPlayerData);
    virtual ~TPartyGameActionProvider();

    // Appends nothing for an unknown creature or while the own character is not known.
    virtual void addGameActions(
        std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayerData;
};

} // namespace zarno::creatures
