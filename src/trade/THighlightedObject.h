#pragma once

#include <QtGlobal>

namespace zarno::trade {

// An item picked as a highlight of an auction: one tier of one object type.
struct THighlightedObject
{
    quint16 ObjectTypeId = 0;
    quint8 UpgradeTier = 0;

    bool operator==(const THighlightedObject& Other) const
    {
        return ObjectTypeId == Other.ObjectTypeId && UpgradeTier == Other.UpgradeTier;
    }
};

} // namespace zarno::trade
