#pragma once

#include "player/TSpellModification.h"
#include "player/tables/ESpell.h"
#include "player/tables/TSpellInfo.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>

namespace zarno::game {

// Walks the static spell table and yields each record with the server's modifications applied. The modified
// record is built on the first dereference at a position and kept until the iterator moves on.
class TModifiedSpellInfoIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TSpellInfo;
    using difference_type = std::ptrdiff_t;
    using pointer = const TSpellInfo*;
    using reference = const TSpellInfo&;

    TModifiedSpellInfoIterator(
        const TSpellModifications* pModifications, std::map<ESpell, TSpellInfo>::const_iterator Position);

    const TSpellInfo& operator*() const;
    const TSpellInfo* operator->() const { return &**this; }
    TModifiedSpellInfoIterator& operator++();
    TModifiedSpellInfoIterator operator++(int);
    bool operator==(const TModifiedSpellInfoIterator& Other) const { return m_Position == Other.m_Position; }
    bool operator!=(const TModifiedSpellInfoIterator& Other) const { return !(*this == Other); }

private:
    const TSpellModifications* m_pModifications;
    std::map<ESpell, TSpellInfo>::const_iterator m_Position;
    mutable std::optional<TSpellInfo> m_Current;
};

} // namespace zarno::game
