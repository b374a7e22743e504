/*
 * Turns the trade data of object types around, from "who trades this type" to "which types this
 * trader buys", so that a lookup by name needs no scan.
 */
#include "player/dialogs/TTraderStorage.h"

#include "appearances/TAppearanceType.h"

namespace zarno::game {

TTraderStorage::~TTraderStorage() = default;

void TTraderStorage::addObjectTypes(const std::vector<zarno::appearances::TAppearanceType>& ObjectTypes)
{
    for (const zarno::appearances::TAppearanceType& ObjectType : ObjectTypes) {
        if (!ObjectType.npcTradeData) {
            continue;
        }
        for (const zarno::appearances::TNpcTradeData& Entry : *ObjectType.npcTradeData) {
            // Tested before the map access, because operator[] would otherwise create an empty set
            // for the trader.
            if (Entry.buyPrice != 0) {
                m_ObjectTypesByTrader[Entry.npcName].insert(ObjectType.id);
            }
        }
    }
}

std::set<quint16> TTraderStorage::objectTypesBoughtBy(const QString& TraderName) const
{
    // find() leaves the map unchanged for an unknown name.
    const auto Found = m_ObjectTypesByTrader.find(TraderName);
    return Found == m_ObjectTypesByTrader.end() ? std::set<quint16>() : Found->second;
}

} // namespace zarno::game
