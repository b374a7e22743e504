#pragma once

#include <QtGlobal>

#include <unordered_set>

namespace zarno::appearances {

// The object types that are used with something else; the set is refilled in place by each load.
class TUseableAppearances
{
public:
    std::unordered_set<quint16> multiUseIds;
};

} // namespace zarno::appearances
