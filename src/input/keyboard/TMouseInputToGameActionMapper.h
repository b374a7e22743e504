#pragma once

#include "input/keyboard/TMouseActionBinding.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace zarno::input {

class IGameAction;

// Says which game-action types a mouse click means in a view, given button and modifiers. Holds copies of the
// registered control-scheme tables and the active mouse-mapping table of the current scheme, after the loot-scheme
// adjustment.
class TMouseInputToGameActionMapper
{
public:
    // Keeps a table already registered under the number; while the active table is still empty afterwards the
    // number is selected, so the first registration becomes current.
    void registerControlScheme(quint8 ControlScheme, std::vector<TMouseActionBinding> MouseMappingTable);
    // Stores the number as current first, then raises std::out_of_range for a number never registered.
    void selectControlScheme(quint8 ControlScheme);
    // Only the classic scheme (1) is adjusted; always from its registered table, so changes never pile up.
    void applyLootScheme(int LootScheme);

    quint8 currentControlScheme() const { return m_CurrentControlScheme; }
    const std::vector<TMouseActionBinding>& activeMouseMappingTable() const { return m_ActiveMouseMappingTable; }

    // A view-specific entry wins wherever it stands; among generic (view 0) entries the last match wins.
    std::vector<int> findMouseBoundActions(int View, int Button, int Modifiers) const;
    // The offered action the click performs, or empty when it offers none of the preferred types.
    std::shared_ptr<IGameAction> firstAvailableMouseBoundAction(
        int View, int Button, int Modifiers, const std::vector<std::shared_ptr<IGameAction>>& OfferedActions) const;

private:
    quint8 m_CurrentControlScheme = 0;
    std::vector<TMouseActionBinding> m_ActiveMouseMappingTable;
    std::map<quint8, std::vector<TMouseActionBinding>> m_RegisteredTables;
};

} // namespace zarno::input
