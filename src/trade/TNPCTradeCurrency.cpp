/*
 * Finds the display name of a trade currency by testing its possible forms in turn: none, a named
 * counter, then an object type.
 */
#include "trade/TNPCTradeCurrency.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "shared/text/WordCapitalization.h"

namespace zarno::trade {

QString getCurrencyName(
    const TNPCTradeCurrency& Currency, const std::shared_ptr<zarno::appearances::TAppearancesManager>& pAppearances)
{
    if (!Currency) {
        return QString();
    }
    // Dereferencing the optional relies on the empty check above.
    if (const auto* pQuestFlag = std::get_if<TQuestFlagCurrency>(&*Currency)) {
        return pQuestFlag->name;
    }
    const quint16 TypeId = std::get<TObjectTypeCurrency>(*Currency).objectTypeId;
    // Only a type the manager knows is looked up; an unknown one yields an empty name.
    if (!pAppearances || !pAppearances->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)) {
        return QString();
    }
    return zarno::shared::capitalizeWords(
        pAppearances->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId).name);
}

} // namespace zarno::trade
