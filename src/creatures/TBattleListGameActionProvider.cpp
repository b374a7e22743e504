/*
 * Builds a fresh action list for a creature on each call, asking the object action provider first
 * and adding the context menu action last.
 */
#include "creatures/TBattleListGameActionProvider.h"

#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/IObjectGameActionProvider.h"

namespace zarno::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<zarno::input::IObjectGameActionProvider> pObjectActionProvider)
    : m_pObjectActionProvider(std::move(pObjectActionProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

std::vector<std::shared_ptr<zarno::input::IGameAction>> TBattleListGameActionProvider::getGameActions(
    qint32 CreatureId) const
{
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Actions;
    // Without a provider the list still holds the context menu action, so it is not empty.
    if (m_pObjectActionProvider)
        m_pObjectActionProvider->addCreatureActions(Actions, CreatureId);
    Actions.push_back(std::make_shared<zarno::input::TGameActionContextMenu>());
    return Actions;
}

} // namespace zarno::creatures
