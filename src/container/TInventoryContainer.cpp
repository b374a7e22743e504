/*
 * Keeps one shared object pointer and one tutorial marker per slot in two separate maps, so a
 * marker can stand on an empty slot. Changes go through the setters, which emit inventoryChanged
 * after storing, so listeners that read back see the new state. The type queries walk the stored
 * pointers and skip the empty ones.
 */
#include "container/TInventoryContainer.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"

#include <algorithm>

namespace zarno::container {

TInventoryContainer::TInventoryContainer() = default;

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObject(quint32 Slot, const TObject& pObject)
{
    if (!isInventorySlot(Slot)) {
        return;
    }
    // The lookup creates a missing slot with an empty pointer, so emptying a slot that had no
    // object compares equal and emits nothing.
    TObject& pStored = m_Objects[Slot];
    if (pStored == pObject) {
        return;
    }
    pStored = pObject;
    Q_EMIT inventoryChanged();
}

TInventoryContainer::TObject TInventoryContainer::object(quint32 Slot) const
{
    const auto Found = m_Objects.find(Slot);
    return Found != m_Objects.end() ? Found->second : TObject();
}

bool TInventoryContainer::isInventorySlot(quint32 Slot) const
{
    return Slot >= FirstInventorySlot && Slot <= LastInventorySlot;
}

quint8 TInventoryContainer::countOfType(quint16 TypeId) const
{
    int Count = 0;
    // Goes over every stored slot, the last one included, while isWearing stops at LastWornSlot.
    for (const auto& [Slot, pObject] : m_Objects) {
        if (!pObject || pObject->appearanceType().id != TypeId) {
            continue;
        }
        // Only a cumulative type is cast to a stack; if the cast fails, the object counts as one
        // piece.
        const auto* pStack = pObject->appearanceType().cumulative
            ? dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(pObject.get())
            : nullptr;
        Count += pStack ? pStack->count() : 1;
    }
    // Eleven stacks can hold more than a byte; the full byte is the truest answer it can give.
    return static_cast<quint8>(std::min(Count, 255));
}

bool TInventoryContainer::isWearing(quint16 TypeId, bool HasTier, quint8 Tier) const
{
    for (quint32 Slot = FirstInventorySlot; Slot <= LastWornSlot; ++Slot) {
        const TObject pObject = object(Slot);
        if (!pObject || pObject->appearanceType().id != TypeId) {
            continue;
        }
        if (!pObject->appearanceType().hasUpgradeClassification) {
            return true;
        }
        const auto* pUpgradeable
            = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(pObject.get());
        // Returning here ends the search at the first match: with tier 1 in slot 3 and tier 2 in
        // slot 5, asking for tier 2 gives false. Without HasTier the answer is false too.
        return HasTier && (pUpgradeable ? pUpgradeable->upgradeTier() : 0) == Tier;
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot)
{
    m_TutorialMarkers[Slot] = Marker;
    Q_EMIT inventoryChanged();
}

zarno::tutorial::TTutorialMarkerID TInventoryContainer::tutorialMarker(quint32 Slot) const
{
    // A slot without a marker answers 0, so storing marker 0 reads the same as having none.
    const auto Found = m_TutorialMarkers.find(Slot);
    return Found != m_TutorialMarkers.end() ? Found->second : 0;
}

void TInventoryContainer::clearTutorialMarkers()
{
    m_TutorialMarkers.clear();
    Q_EMIT inventoryChanged();
}

} // namespace zarno::container
