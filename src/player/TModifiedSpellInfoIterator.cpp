/*
 * Pairs a position in the spell table with a private modified copy, so the server's modifications
 * never touch the table's own records.
 */
#include "player/TModifiedSpellInfoIterator.h"

#include "player/TSpellInfoStorage.h"

namespace zarno::game {

TModifiedSpellInfoIterator::TModifiedSpellInfoIterator(
    const TSpellModifications* pModifications, std::map<ESpell, TSpellInfo>::const_iterator Position)
    : m_pModifications(pModifications)
    , m_Position(Position)
{
}

const TSpellInfo& TModifiedSpellInfoIterator::operator*() const
{
    if (!m_Current) {
        m_Current = m_Position->second;
        TSpellInfoStorage::accumulateSpellModifiers(*m_Current, *m_pModifications);
    }
    return *m_Current;
}

TModifiedSpellInfoIterator& TModifiedSpellInfoIterator::operator++()
{
    ++m_Position;
    // The next read must build from the new position; references handed out earlier point into
    // this iterator and end here.
    m_Current.reset();
    return *this;
}

TModifiedSpellInfoIterator TModifiedSpellInfoIterator::operator++(int)
{
    TModifiedSpellInfoIterator Previous = *this;
    ++*this;
    return Previous;
}

} // namespace zarno::game
