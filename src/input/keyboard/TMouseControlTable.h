#pragma once

#include "input/keyboard/TMouseActionBinding.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace zarno::input {

class IGameAction;

// Says which game-action types a mouse click means in a view, given button and modifiers. Holds the registered
// control schemes and the active entries of the current one, after the loot-scheme adjustment.
class TMouseControlTable
{
public:
    // The first registration of a number stays; the first scheme registered becomes current.
    void registerScheme(quint8 Scheme, std::vector<TMouseActionBinding> Entries);
    // Raises std::out_of_range for a number never registered.
    void selectScheme(quint8 Scheme);
    // Only the classic scheme (1) is adjusted; always from its registered entries, so changes never pile up.
    void applyLootScheme(int LootScheme);

    quint8 currentScheme() const { return m_currentScheme; }
    const std::vector<TMouseActionBinding>& activeEntries() const { return m_activeEntries; }

    // A view-specific entry wins wherever it stands; among generic (view 0) entries the last match wins.
    std::vector<int> findMouseBoundActions(int View, int Button, int Modifiers) const;
    // The offered action the click performs, or empty when it offers none of the preferred types.
    std::shared_ptr<IGameAction> firstAvailableMouseBoundAction(
        int View, int Button, int Modifiers, const std::vector<std::shared_ptr<IGameAction>>& OfferedActions) const;

private:
    quint8 m_currentScheme = 0;
    std::vector<TMouseActionBinding> m_activeEntries;
    std::map<quint8, std::vector<TMouseActionBinding>> m_schemes;
};

} // namespace zarno::input
