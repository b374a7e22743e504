#pragma once

#include <QtGlobal>

namespace zarno::container {

// The key of every per-type count: an object type and its upgrade tier (0 for types without tiers).
class TObjectCountKey
{
public:
    TObjectCountKey() = default;
    TObjectCountKey(quint16 TypeId, quint8 Tier)
        : typeId(TypeId)
        , tier(Tier)
    {
    }

    quint16 typeId = 0;
    quint8 tier = 0;
};

inline bool operator<(const TObjectCountKey& A, const TObjectCountKey& B)
{
    return A.typeId != B.typeId ? A.typeId < B.typeId : A.tier < B.tier;
}

inline bool operator==(const TObjectCountKey& A, const TObjectCountKey& B)
{
    return A.typeId == B.typeId && A.tier == B.tier;
}

inline bool operator!=(const TObjectCountKey& A, const TObjectCountKey& B)
{
    return !(A == B);
}

} // namespace zarno::container
