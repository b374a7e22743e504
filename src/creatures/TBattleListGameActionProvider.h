#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::input {
class IGameAction;
class IObjectGameActionProvider;
} // namespace zarno::input

namespace zarno::creatures {

// The right-click menu of a battle-list entry: the creature's own actions, then the entry that opens the menu.
class TBattleListGameActionProvider
{
public:
    explicit TBattleListGameActionProvider(
        std::shared_ptr<zarno::input::IObjectGameActionProvider> pObjectActionProvider);
    virtual ~TBattleListGameActionProvider();

    virtual std::vector<std::shared_ptr<zarno::input::IGameAction>> getGameActions(qint32 CreatureId) const;

private:
    std::shared_ptr<zarno::input::IObjectGameActionProvider> m_pObjectActionProvider;
};

} // namespace zarno::creatures
