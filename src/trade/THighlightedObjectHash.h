#pragma once

#include "trade/THighlightedObject.h"

#include <cstddef>

namespace zarno::trade {

// Both fields go into the hash, so two tiers of one item are told apart.
struct THighlightedObjectHash
{
    std::size_t operator()(const THighlightedObject& Object) const noexcept
    {
        return (static_cast<std::size_t>(Object.ObjectTypeId) << 8) ^ static_cast<std::size_t>(Object.UpgradeTier);
    }
};

} // namespace zarno::trade
