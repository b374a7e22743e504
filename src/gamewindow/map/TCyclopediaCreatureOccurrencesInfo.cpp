/*
 * Wraps each creature of the kinds 0 to 2 in a view object once, at construction.
 */
#include "gamewindow/map/TCyclopediaCreatureOccurrencesInfo.h"

#include "gamewindow/map/TCyclopediaCreatureInfo.h"

namespace zarno::gamewindow {

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(
    const TCyclopediaCreatureOccurrences& Occurrences, QObject* pParent)
    : QObject(pParent)
    , m_Occurrences(Occurrences)
{
    for (int Kind = 0; Kind < 3; ++Kind) {
        const auto Found = m_Occurrences.creaturesByKind.find(Kind);
        // A kind without an entry leaves its list empty; looking it up with find avoids adding an
        // entry to the map.
        if (Found == m_Occurrences.creaturesByKind.end()) {
            continue;
        }
        for (const TCyclopediaCreature& Creature : Found->second) {
            m_CreaturesByKind[Kind].append(new TCyclopediaCreatureInfo(Creature, this));
        }
    }
}

} // namespace zarno::gamewindow
