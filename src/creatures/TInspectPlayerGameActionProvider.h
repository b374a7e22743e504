#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}
namespace zarno::input {
class IGameAction;
}

namespace zarno::creatures {

class TCreatureStorage;

// Offers the inspection actions (types 13 to 17) for a player, from the inspection bits the server sent.
class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    // Appends nothing for an unknown creature or one that is no player.
    virtual void addGameActions(
        std::vector<std::shared_ptr<zarno::input::IGameAction>>& Actions, qint32 CreatureId) const;

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
};

} // namespace zarno::creatures
