/*
 * Compares two action contexts, strictly through equals() or loosely through matches(). Both turn
 * away empty pointers first. equals() goes straight to equalContexts(), which requires equal
 * context types and then compares the members that identify that type. matches() first tries its
 * two looser rules, fields with and without a stack position and objects of one type id, and falls
 * back to equalContexts() for the rest. Nothing is stored or changed, so the result depends on the
 * two contexts alone.
 */
#include "gameactions/contexts/IGameActionContext.h"

#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationNPCChatKeywordGameActionContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TObjectCreatureGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

namespace zarno::input {

namespace {

// The classes are fixed per context type, so a context of a known type is cast to its class; a class that
// answered a foreign type would fail the dynamic casts and compare unequal rather than be misread.
template <typename TContext>
bool sameMembers(const IGameActionContext& First, const IGameActionContext& Second,
    bool (*Compare)(const TContext&, const TContext&))
{
    // Compare is a plain function pointer, so the lambdas passed in cannot capture anything, and
    // callers must spell out TContext because it cannot be deduced from a lambda.
    const auto* pFirst = dynamic_cast<const TContext*>(&First);
    const auto* pSecond = dynamic_cast<const TContext*>(&Second);
    return pFirst && pSecond && Compare(*pFirst, *pSecond);
}

int objectDetail(const TObjectApperanceTypeGameActionContext& Context)
{
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext*>(&Context))
        return pLiquid->objectTypeDetail();
    if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext*>(&Context))
        return pUpgradeable->objectTypeDetail();
    // The details above are quint8 values, 0 to 255, so -1 cannot collide with one: an object
    // without a detail stays different from an object whose detail is 0.
    return -1;
}

bool sameObjectType(
    const TObjectApperanceTypeGameActionContext& First, const TObjectApperanceTypeGameActionContext& Second)
{
    // A plain object and a decoration kit share variant 0 and pass this check together, so type
    // 100 as a plain object equals type 100 as a kit. A liquid (1) and an upgradeable object (2)
    // of type 100 stop here.
    if (First.objectTypeVariant() != Second.objectTypeVariant())
        return false;
    // A decoration kit compares as its own object type; the decoration it holds does not count.
    if (First.objectTypeVariant() == TObjectApperanceTypeGameActionContext::PlainOrDecoItemKit)
        return First.objectTypeId() == Second.objectTypeId();
    // Here liquid or tier counts: type 100 with detail 1 and type 100 with detail 2 are unequal,
    // although matches() accepts the pair.
    return objectDetail(First) == objectDetail(Second) && First.contextType() == Second.contextType()
        && First.objectTypeId() == Second.objectTypeId();
}

bool sameCoordinate(
    const zarno::worldmap::TWorldMapCoordinate& First, const zarno::worldmap::TWorldMapCoordinate& Second)
{
    return First.x == Second.x && First.y == Second.y && First.z == Second.z;
}

// Gives the coordinate of either field class, or null for a context that is no field. The two
// classes share no base with a coordinate, hence one cast for each. The pointer leads into the
// context itself and must not outlive it.
const zarno::worldmap::TWorldMapCoordinate* fieldOf(const IGameActionContext& Context)
{
    if (const auto* pField = dynamic_cast<const TLocationWorldMapCoordinateContext*>(&Context))
        return &pField->coordinate();
    if (const auto* pThing = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext*>(&Context))
        return &pThing->coordinate();
    return nullptr;
}

bool equalContexts(const IGameActionContext& First, const IGameActionContext& Second)
{
    // From here on both types are equal, so switching on the first is enough. A new context type
    // compares unequal, even to itself, until it gets a case below.
    if (First.contextType() != Second.contextType())
        return false;
    switch (First.contextType()) {
    case TLocationInventoryGameActionContext::ContextType:
        return sameMembers<TLocationInventoryGameActionContext>(
            First, Second, [](const auto& A, const auto& B) { return A.inventorySlot() == B.inventorySlot(); });
    case TLocationContainerWithSlotGameActionContext::ContextType:
        // The flags only say how the container was reached; the slot is the same either way.
        return sameMembers<TLocationContainerWithSlotGameActionContext>(First, Second,
            [](const auto& A, const auto& B) { return A.containerId() == B.containerId() && A.slot() == B.slot(); });
    case 2: // battle list
    case 3: // somewhere on the world view
        // These contexts carry no members, so the equal type already decides.
        return true;
    case TLocationNPCChatKeywordGameActionContext::ContextType:
        return sameMembers<TLocationNPCChatKeywordGameActionContext>(
            First, Second, [](const auto& A, const auto& B) { return A.keyword() == B.keyword(); });
    case TObjectApperanceTypeGameActionContext::ContextType:
        return sameMembers<TObjectApperanceTypeGameActionContext>(First, Second, &sameObjectType);
    case TObjectCreatureGameActionContext::ContextType:
        return sameMembers<TObjectCreatureGameActionContext>(
            First, Second, [](const auto& A, const auto& B) { return A.creatureId() == B.creatureId(); });
    case TLocationWorldMapCoordinateContext::ContextType:
        return sameMembers<TLocationWorldMapCoordinateContext>(
            First, Second, [](const auto& A, const auto& B) { return sameCoordinate(A.coordinate(), B.coordinate()); });
    case TLocationWorldMapCoordinateWithStackPositionContext::ContextType:
        return sameMembers<TLocationWorldMapCoordinateWithStackPositionContext>(
            First, Second, [](const auto& A, const auto& B) {
                return sameCoordinate(A.coordinate(), B.coordinate()) && A.stackPosition() == B.stackPosition();
            });
    case 12: // depot entry
    case 13: // inbox entry
        // The cast goes to the base class that holds the entry. Depot entry 5 and inbox entry 5
        // still differ, because their types 12 and 13 were told apart above.
        return sameMembers<TLocationDepotSearchGameActionContext>(
            First, Second, [](const auto& A, const auto& B) { return A.entry() == B.entry(); });
    default:
        // Unknown places (6), trade entries (4, 5) and action buttons (14) never count as the same thing.
        return false;
    }
}

} // namespace

bool IGameActionContext::equals(
    const std::shared_ptr<IGameActionContext>& pFirst, const std::shared_ptr<IGameActionContext>& pSecond)
{
    return pFirst && pSecond && equalContexts(*pFirst, *pSecond);
}

bool IGameActionContext::matches(
    const std::shared_ptr<IGameActionContext>& pFirst, const std::shared_ptr<IGameActionContext>& pSecond)
{
    if (!pFirst || !pSecond)
        return false;
    const int FirstType = pFirst->contextType();
    const int SecondType = pSecond->contextType();
    // A field given with a stack position is the same place as the field given without one.
    if (FirstType != SecondType) {
        // Of two different types, just the pair 10 and 11 can still match. Both pointers are then
        // set and the stack position is ignored; for another pair at least one is null.
        const auto* pFirstField = fieldOf(*pFirst);
        const auto* pSecondField = fieldOf(*pSecond);
        if (pFirstField && pSecondField)
            return sameCoordinate(*pFirstField, *pSecondField);
        return false;
    }
    if (FirstType == TObjectApperanceTypeGameActionContext::ContextType) {
        const auto* pFirstObject = dynamic_cast<const TObjectApperanceTypeGameActionContext*>(pFirst.get());
        const auto* pSecondObject = dynamic_cast<const TObjectApperanceTypeGameActionContext*>(pSecond.get());
        // Equal ids settle it before equalContexts() can look at the variant or detail. Different
        // ids fall through and are found unequal there.
        if (pFirstObject && pSecondObject && pFirstObject->objectTypeId() == pSecondObject->objectTypeId())
            return true;
    }
    // Two things on one field still need the same stack position: positions 1 and 2 do not match
    // each other, though each matches the field given without one. Matching is therefore not
    // transitive, and contexts cannot be sorted into groups by comparing them with a single
    // member.
    return equalContexts(*pFirst, *pSecond);
}

} // namespace zarno::input
