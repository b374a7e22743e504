/*
 * Copies a table record only when a position is read and drops the copy on each advance, so
 * passing unread entries copies nothing.
 */
#include "player/TPassiveAbilityInfoIterator.h"

namespace zarno::game {

TPassiveAbilityInfoIterator::TPassiveAbilityInfoIterator(
    std::map<EPassiveAbility, TPassiveAbilityInfo>::const_iterator Position)
    : m_Position(Position)
{
}

const TPassiveAbilityInfo& TPassiveAbilityInfoIterator::operator*() const
{
    if (!m_Current) {
        m_Current = m_Position->second;
    }
    return *m_Current;
}

TPassiveAbilityInfoIterator& TPassiveAbilityInfoIterator::operator++()
{
    ++m_Position;
    m_Current.reset();
    return *this;
}

TPassiveAbilityInfoIterator TPassiveAbilityInfoIterator::operator++(int)
{
    // Taken before the advance, together with the cached copy if one exists.
    TPassiveAbilityInfoIterator Previous = *this;
    ++*this;
    return Previous;
}

} // namespace zarno::game
