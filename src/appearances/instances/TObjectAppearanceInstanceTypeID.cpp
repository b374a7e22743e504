/*
 * Reduces an object instance to a small value that can be compared, ordered and stored.
 * objectTypeIdentity finds the kind of the instance by casting and fills the one extra field that
 * belongs to it, leaving the others at zero. Equality looks at all fields, while the set ordering
 * looks at fewer, so two identities can be unequal and still count as one entry in a set.
 */
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"

#include <tuple>

namespace zarno::appearances {

bool TObjectAppearanceInstanceTypeID::TCompareWithoutCount::operator()(
    const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B) const
{
    // Stacks of 3 and 7 of the same type are equivalent here although operator== tells them apart.
    // The kind and the hook direction are ignored as well.
    return std::make_tuple(A.typeId, A.liquidType, A.upgradeTier) < std::make_tuple(B.typeId, B.liquidType, B.upgradeTier);
}

bool operator==(const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B)
{
    // A field added to the class must be added here too, or identities differing in it alone
    // compare equal.
    return A.typeId == B.typeId && A.kind == B.kind && A.liquidType == B.liquidType && A.count == B.count
           && A.hookDirection == B.hookDirection && A.upgradeTier == B.upgradeTier
           && A.decorationObjectTypeId == B.decorationObjectTypeId;
}

bool operator!=(const TObjectAppearanceInstanceTypeID& A, const TObjectAppearanceInstanceTypeID& B)
{
    return !(A == B);
}

TObjectAppearanceInstanceTypeID objectTypeIdentity(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    TObjectAppearanceInstanceTypeID Identity;
    // An empty pointer gives the default identity, with type id 0 and kind 0.
    if (!pInstance) {
        return Identity;
    }
    Identity.typeId = pInstance->appearanceType().id;
    // An instance that matches none of the casts keeps kind 0. That includes
    // TWearoutObjectAppearanceInstance, whose count is therefore not carried over.
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(pInstance.get())) {
        Identity.kind = 1;
        Identity.liquidType = static_cast<quint8>(pLiquid->liquidType());
    } else if (const auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pInstance.get())) {
        Identity.kind = 2;
        Identity.count = pCumulative->count();
    } else if (const auto* pHangable = dynamic_cast<const THangableObjectAppearanceInstance*>(pInstance.get())) {
        Identity.kind = 3;
        Identity.hookDirection = static_cast<qint32>(pHangable->hookDirection());
    } else if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pInstance.get())) {
        Identity.kind = 4;
        Identity.upgradeTier = pUpgradeable->upgradeTier();
    } else if (const auto* pKit = dynamic_cast<const TDecoItemKitAppearanceInstance*>(pInstance.get())) {
        Identity.kind = 5;
        Identity.decorationObjectTypeId = pKit->decorationObjectTypeId();
        // A kit takes the type id of the decoration it holds, so it sorts together with that
        // object; kind 5 still keeps the two unequal. A kit without a decoration keeps its own
        // type id.
        if (Identity.decorationObjectTypeId != 0) {
            Identity.typeId = Identity.decorationObjectTypeId;
        }
    }
    return Identity;
}

} // namespace zarno::appearances
