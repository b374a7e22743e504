/*
 * Resolves a mouse click to a list of game-action types, and from there to one of the actions on
 * offer. Registered tables stay untouched; selecting a scheme copies its table into the active
 * one, and the loot adjustment replaces the active table with an edited copy. Lookups read only
 * the active table, so the loot scheme has to be applied after a scheme is selected, or the
 * selection discards it.
 */
#include "input/keyboard/TMouseInputToGameActionMapper.h"

#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/IGameAction.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::input {

namespace {

constexpr quint8 MOUSE_TABLE_CLASSIC_SCHEME = 1;
// Button and modifier values are those of Qt::LeftButton, Qt::RightButton and Qt::ShiftModifier,
// since the entries store Qt values.
constexpr int MOUSE_TABLE_LEFT = 1;
constexpr int MOUSE_TABLE_RIGHT = 2;
constexpr int MOUSE_TABLE_SHIFT = 0x02000000;

// Compares all three fields exactly, so an entry for any modifiers is not found by asking for 0.
// Yields end() when nothing matches, which callers check before they dereference it.
std::vector<TMouseActionBinding>::iterator findMouseTableEntry(
    std::vector<TMouseActionBinding>& Entries, int View, int Button, int Modifiers)
{
    return std::find_if(Entries.begin(), Entries.end(), [&](const TMouseActionBinding& Entry) {
        return Entry.view == View && Entry.button == Button && Entry.modifiers == Modifiers;
    });
}

// Quick loot on the right button: after use on the map, Shift+right becomes use, and container slots keep the
// plain right-click list.
void applyRightButtonLoot(std::vector<TMouseActionBinding>& Entries)
{
    const auto RightClick = findMouseTableEntry(Entries, 0, MOUSE_TABLE_RIGHT, 0);
    std::vector<int> UnadjustedRightClick;
    if (RightClick != Entries.end()) {
        UnadjustedRightClick = RightClick->actions;
        auto& Actions = RightClick->actions;
        const auto Use = std::find(Actions.begin(), Actions.end(), GAMEACTION_Use);
        // { Attack, Use, Open } becomes { Attack, Use, QuickLoot, Open }; without Use in the list,
        // QuickLoot goes last.
        Actions.insert(Use == Actions.end() ? Actions.end() : Use + 1, GAMEACTION_QuickLoot);
    }
    const auto ShiftRight = findMouseTableEntry(Entries, 0, MOUSE_TABLE_RIGHT, MOUSE_TABLE_SHIFT);
    if (ShiftRight != Entries.end()) {
        ShiftRight->actions = { GAMEACTION_Use, GAMEACTION_UseOnCreature, GAMEACTION_UseWith, GAMEACTION_Open,
            GAMEACTION_OpenInNewWindow, GAMEACTION_AddMapWindowTextMessage };
    }
    // An entry for view 3 beats the generic right-click entry in findMouseBoundActions, which
    // keeps the QuickLoot added above out of that view.
    const TMouseActionBinding SlotRightClick { 3, MOUSE_TABLE_RIGHT, 0,
        { GAMEACTION_Attack, GAMEACTION_StopAttack, GAMEACTION_Use, GAMEACTION_UseOnCreature, GAMEACTION_UseWith,
            GAMEACTION_Open, GAMEACTION_OpenInNewWindow, GAMEACTION_AddMapWindowTextMessage } };
    const auto SlotLeftClick = findMouseTableEntry(Entries, 3, MOUSE_TABLE_LEFT, 0);
    // Without a left-click entry for view 3 this appends. The insertion may reallocate the vector,
    // so the iterators found earlier must not be used after it.
    Entries.insert(SlotLeftClick, SlotRightClick);
}

void applyLeftButtonLoot(std::vector<TMouseActionBinding>& Entries)
{
    const auto LeftClick = findMouseTableEntry(Entries, 0, MOUSE_TABLE_LEFT, 0);
    if (LeftClick != Entries.end()) {
        // At the front, quick loot is preferred to everything else the plain left click means.
        LeftClick->actions.insert(LeftClick->actions.begin(), GAMEACTION_QuickLoot);
    }
    const auto ShiftRight = findMouseTableEntry(Entries, 0, MOUSE_TABLE_RIGHT, MOUSE_TABLE_SHIFT);
    if (ShiftRight != Entries.end()) {
        // Modifiers must match exactly, so Shift+right does not fall back to the plain right-click
        // entry; only an entry for any modifiers or a view-specific one can still answer it.
        Entries.erase(ShiftRight);
    }
}

} // namespace

void TMouseInputToGameActionMapper::registerControlScheme(
    quint8 ControlScheme, std::vector<TMouseActionBinding> MouseMappingTable)
{
    m_RegisteredTables.emplace(ControlScheme, std::move(MouseMappingTable));
    // A table without entries leaves the active one empty, so the next registration is selected as
    // well.
    if (m_ActiveMouseMappingTable.empty()) {
        selectControlScheme(ControlScheme);
    }
}

void TMouseInputToGameActionMapper::selectControlScheme(quint8 ControlScheme)
{
    m_CurrentControlScheme = ControlScheme;
    const auto Found = m_RegisteredTables.find(ControlScheme);
    if (Found == m_RegisteredTables.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    m_ActiveMouseMappingTable = Found->second;
}

void TMouseInputToGameActionMapper::applyLootScheme(int LootScheme)
{
    if (m_CurrentControlScheme != MOUSE_TABLE_CLASSIC_SCHEME) {
        return;
    }
    std::vector<TMouseActionBinding> Entries = m_RegisteredTables.at(MOUSE_TABLE_CLASSIC_SCHEME);
    // 0 puts quick loot on the right button and 2 on the left; any other value restores the
    // registered table unchanged.
    if (LootScheme == 0) {
        applyRightButtonLoot(Entries);
    } else if (LootScheme == 2) {
        applyLeftButtonLoot(Entries);
    }
    m_ActiveMouseMappingTable = std::move(Entries);
}

std::vector<int> TMouseInputToGameActionMapper::findMouseBoundActions(int View, int Button, int Modifiers) const
{
    const TMouseActionBinding* pGeneric = nullptr;
    for (const TMouseActionBinding& Entry : m_ActiveMouseMappingTable) {
        if ((Entry.view != 0 && Entry.view != View) || Entry.button != Button
            || (Entry.modifiers != MOUSE_BINDING_ANY_MODIFIERS && Entry.modifiers != Modifiers)) {
            continue;
        }
        if (Entry.view != 0) {
            return Entry.actions;
        }
        // Remembered rather than returned, because a view-specific entry may still follow. Given a
        // right-click entry for any modifiers and then one for none, a plain right click takes the
        // second and Ctrl+right the first.
        pGeneric = &Entry;
    }
    return pGeneric == nullptr ? std::vector<int>() : pGeneric->actions;
}

std::shared_ptr<IGameAction> TMouseInputToGameActionMapper::firstAvailableMouseBoundAction(
    int View, int Button, int Modifiers, const std::vector<std::shared_ptr<IGameAction>>& OfferedActions) const
{
    const auto Selected = selectGameActionsByType(OfferedActions, findMouseBoundActions(View, Button, Modifiers));
    // The front is the most preferred action only as long as selectGameActionsByType orders its
    // result by the bound types, not by the offers.
    return Selected.empty() ? nullptr : Selected.front();
}

} // namespace zarno::input
