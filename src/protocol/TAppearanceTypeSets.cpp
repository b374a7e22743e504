/*
 * Copies the catalogue's nine id collections into hash sets and answers membership queries by set
 * index.
 */
#include "protocol/TAppearanceTypeSets.h"

#include "protocol/types/TSpecialAppearancesForProtocolParsing.h"

namespace zarno::protocol {

TAppearanceTypeSets::TAppearanceTypeSets(std::array<TTypeIdSet, SetCount> Sets)
    : m_Sets(std::move(Sets))
{
}

TAppearanceTypeSets TAppearanceTypeSets::fromAppearances(
    const zarno::appearances::TSpecialAppearancesForProtocolParsing& Sets)
{
    // Both number the nine sets alike.
    static_assert(int(zarno::appearances::TSpecialAppearancesForProtocolParsing::SetCount) == SetCount);
    std::array<TTypeIdSet, SetCount> Copies;
    for (int Set = 0; Set < SetCount; ++Set) {
        // Inserting into a set folds a repeated id into one entry.
        for (const quint16 Id : Sets.sets()[Set]) {
            Copies[Set].insert(Id);
        }
    }
    return TAppearanceTypeSets(std::move(Copies));
}

bool TAppearanceTypeSets::contains(ESet Set, quint16 TypeId) const
{
    // at() throws std::out_of_range for an index outside 0 to 8, where operator[] would read past
    // the array.
    return m_Sets.at(Set).contains(TypeId);
}

const TAppearanceTypeSets::TTypeIdSet& TAppearanceTypeSets::set(ESet Set) const
{
    return m_Sets.at(Set);
}

} // namespace zarno::protocol
