/*
 * Lets a loop read the passive-ability table through a copy held inside the iterator.
 * Dereferencing fills that copy, advancing clears it, and comparison looks at the position alone.
 */
#pragma once

#include "player/tables/EPassiveAbility.h"
#include "player/tables/TPassiveAbilityInfo.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>

namespace zarno::game {

// Walks the static passive-ability table, handing out a copy of the record at each position.
class TPassiveAbilityInfoIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TPassiveAbilityInfo;
    using difference_type = std::ptrdiff_t;
    using pointer = const TPassiveAbilityInfo*;
    using reference = const TPassiveAbilityInfo&;

    explicit TPassiveAbilityInfoIterator(std::map<EPassiveAbility, TPassiveAbilityInfo>::const_iterator Position);

    const TPassiveAbilityInfo& operator*() const;
    // The pointer leads into m_Current, so it is valid only while this iterator exists and stays
    // at its position.
    const TPassiveAbilityInfo* operator->() const { return &**this; }
    TPassiveAbilityInfoIterator& operator++();
    TPassiveAbilityInfoIterator operator++(int);
    bool operator==(const TPassiveAbilityInfoIterator& Other) const { return m_Position == Other.m_Position; }
    bool operator!=(const TPassiveAbilityInfoIterator& Other) const { return !(*this == Other); }

private:
    std::map<EPassiveAbility, TPassiveAbilityInfo>::const_iterator m_Position;
    // Mutable because the const operator* fills it; empty means nothing was read at this position
    // yet.
    mutable std::optional<TPassiveAbilityInfo> m_Current;
};

} // namespace zarno::game
