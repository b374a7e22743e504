/*
 * Gives control and loot schemes their translated names and converts between a scheme and its row
 * in a combo box. Two constant arrays set the row order, and both directions rebuild the name list
 * from them on each call, so no list is kept that could go stale when the language changes. The
 * control half and the loot half work the same way and share no state.
 */
#include "config/hotkeys/ControlAndLootSchemes.h"

#include <stdexcept>

namespace zarno::config {

namespace {

// Rows follow this order, not the enum values: Classic has the value 1 but is row 0. Since the row
// is what gets stored, moving an entry changes the meaning of saved options.
constexpr EControlScheme ControlSchemes[]
    = { EControlScheme::Classic, EControlScheme::Legacy, EControlScheme::LeftSmartClick };
constexpr ELootScheme LootSchemes[] = { ELootScheme::Right, ELootScheme::ShiftRight, ELootScheme::Left };

const char* controlSchemeTextId(EControlScheme Scheme)
{
    switch (Scheme) {
    case EControlScheme::Classic:
        return "optionsmenu_controlscheme_classic";
    case EControlScheme::Legacy:
        return "optionsmenu_controlscheme_legacy";
    case EControlScheme::LeftSmartClick:
        return "optionsmenu_controlscheme_leftsmartclick";
    }
    // Reached for a value that is no enumerator, such as one cast from an int.
    return "dummy_unknown";
}

const char* lootSchemeTextId(ELootScheme Scheme)
{
    switch (Scheme) {
    case ELootScheme::Right:
        return "optionsmenu_lootscheme_right";
    case ELootScheme::ShiftRight:
        return "optionsmenu_lootscheme_shift_right";
    case ELootScheme::Left:
        return "optionsmenu_lootscheme_left";
    }
    return "dummy_unknown";
}

} // namespace

QString controlSchemeText(EControlScheme Scheme)
{
    return qtTrId(controlSchemeTextId(Scheme));
}

QStringList controlSchemeListModel()
{
    QStringList List;
    for (EControlScheme Scheme : ControlSchemes) {
        List.append(controlSchemeText(Scheme));
    }
    return List;
}

unsigned FindControlSchemeListModelIndex(EControlScheme Scheme)
{
    const int Index = controlSchemeListModel().indexOf(controlSchemeText(Scheme));
    if (Index < 0) {
        throw std::logic_error("bug: FindControlSchemeListModelIndex: end of loop");
    }
    return static_cast<unsigned>(Index);
}

EControlScheme FindControlSchemeForListModelIndex(unsigned Index)
{
    const QStringList List = controlSchemeListModel();
    // QStringList::at needs an index in range, so a row past the end skips the loop and ends in
    // the throw.
    if (Index < static_cast<unsigned>(List.size())) {
        for (EControlScheme Scheme : ControlSchemes) {
            if (List.at(static_cast<int>(Index)) == controlSchemeText(Scheme)) {
                return Scheme;
            }
        }
    }
    throw std::logic_error("bug: FindControlSchemeForListModelIndex: end of loop");
}

QString lootSchemeText(ELootScheme Scheme)
{
    return qtTrId(lootSchemeTextId(Scheme));
}

QStringList lootSchemeListModel()
{
    QStringList List;
    for (ELootScheme Scheme : LootSchemes) {
        List.append(lootSchemeText(Scheme));
    }
    return List;
}

unsigned FindLootSchemeListModelIndex(ELootScheme Scheme)
{
    // Goes by position in LootSchemes; ShiftRight gives 1.
    const int Index = lootSchemeListModel().indexOf(lootSchemeText(Scheme));
    if (Index < 0) {
        throw std::logic_error("bug: FindLootSchemeListModelIndex: end of loop");
    }
    return static_cast<unsigned>(Index);
}

ELootScheme FindLootSchemeForListModelIndex(unsigned Index)
{
    const QStringList List = lootSchemeListModel();
    if (Index < static_cast<unsigned>(List.size())) {
        for (ELootScheme Scheme : LootSchemes) {
            if (List.at(static_cast<int>(Index)) == lootSchemeText(Scheme)) {
                return Scheme;
            }
        }
    }
    throw std::logic_error("bug: FindLootSchemeForListModelIndex: end of loop");
}

} // namespace zarno::config
