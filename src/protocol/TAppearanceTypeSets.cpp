#include "protocol/TAppearanceTypeSets.h"

namespace zarno::protocol {

TAppearanceTypeSets::TAppearanceTypeSets(std::array<TTypeIdSet, SetCount> Sets)
    : m_Sets(std::move(Sets))
{
}

bool TAppearanceTypeSets::contains(ESet Set, quint16 TypeId) const
{
    return m_Sets.at(Set).contains(TypeId);
}

const TAppearanceTypeSets::TTypeIdSet& TAppearanceTypeSets::set(ESet Set) const
{
    return m_Sets.at(Set);
}

} // namespace zarno::protocol
