/*
 * Reads the container storage and the client options and turns them into plain records that a view
 * can show without touching a container. For an inventory slot the text is picked by the object's
 * type, in a fixed order in which a later match overwrites an earlier one; for a container page
 * the fields are copied over and a marker list aligned with the page's slots is added. Nothing is
 * cached, so a record is as old as the call that built it and has to be requested again after a
 * change. A missing storage, inventory or container leads to a partly filled record, not to an
 * error.
 */
#include "container/TContainerRenderProvider.h"

#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/ManagedContainerTooltip.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "shared/text/NumberFormatting.h"

#include <set>

namespace zarno::container {

TContainerRenderProvider::TContainerRenderProvider(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<zarno::config::TClientOptions> pOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pOptions(std::move(pOptions))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

std::map<quint32, TContainerSlotInformation> TContainerRenderProvider::inventorySlotRenderInfos() const
{
    std::map<quint32, TContainerSlotInformation> Slots;
    // Both bounds are inclusive, and an empty slot gets its record too, so the map has the same
    // keys on each call.
    for (quint32 Slot = TInventoryContainer::FirstInventorySlot; Slot <= TInventoryContainer::LastInventorySlot;
         ++Slot) {
        Slots.emplace(Slot, inventorySlotRenderInfo(Slot));
    }
    return Slots;
}

TContainerSlotInformation TContainerRenderProvider::inventorySlotRenderInfo(quint32 Slot) const
{
    using namespace zarno::appearances;
    const auto pInventory = m_pContainerStorage ? m_pContainerStorage->inventory() : nullptr;
    TContainerSlotInformation Information;
    Information.SlotId = static_cast<qint32>(Slot);
    Information.AcceptsDrop = true;
    Information.IsUpdatable = true;
    // The two flags set above stay on even without an inventory; the object, the marker and the
    // texts keep their defaults.
    if (!pInventory) {
        return Information;
    }
    Information.pObject = pInventory->object(Slot);
    Information.HasObject = Information.pObject != nullptr;
    // Read before the early return below, so that a marker on an empty slot is still reported.
    Information.TutorialMarkerId = pInventory->tutorialMarker(Slot);
    if (!Information.pObject) {
        return Information;
    }
    const auto* pObject = Information.pObject.get();
    const bool ShowExpire = m_pOptions && m_pOptions->getBoolOption(zarno::config::showExpireInInventory);
    const bool ShowWhenUnused = m_pOptions && m_pOptions->getBoolOption(zarno::config::showExpireWhenUnused);
    if (ShowExpire) {
        // Wear-out is tested first, so an object that matched both types would show its charges
        // and not its time.
        if (const auto* pWearout = dynamic_cast<const TWearoutObjectAppearanceInstance*>(pObject)) {
            Information.Text = pWearout->amountText(ShowWhenUnused);
        } else if (const auto* pExpire = dynamic_cast<const TExpireObjectAppearanceInstance*>(pObject)) {
            Information.Text = pExpire->remainingTimeText(ShowWhenUnused);
        }
    }
    // Runs whatever the expire option says and replaces a text set above. A count of 25 gives
    // "25", while a count of 1 leaves the text as it is.
    if (const auto* pStack = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pObject)) {
        if (pStack->count() > 1) {
            Information.Text = QString::number(pStack->count());
        }
    }
    // The last check, so a container's count wins over the earlier texts. The tooltip does not
    // depend on hasCount; only the number does.
    if (const auto* pContainer = dynamic_cast<const TContainerObjectAppearanceInstance*>(pObject)) {
        Information.ManagedContainerTooltip
            = makeManagedContainerTooltip(pContainer->lootCategories(), pContainer->obtainCategories());
        if (pContainer->hasCount()) {
            Information.Text = zarno::shared::formatAbbreviatedCount(pContainer->count());
        }
    }
    return Information;
}

TContainerRenderInfo TContainerRenderProvider::containerRenderInfo(TContainerID ContainerId, bool IsNewContainer) const
{
    TContainerRenderInfo Info;
    Info.IsNewContainer = IsNewContainer;
    const auto pContainer = m_pContainerStorage ? m_pContainerStorage->container(ContainerId) : nullptr;
    // A missing storage ends here too, with the same caption as an id that is not open.
    if (!pContainer) {
        Info.Caption = qtTrId("container_not_found");
        return Info;
    }
    Info.Caption = pContainer->caption();
    Info.NumberOfPages = pContainer->numberOfPages();
    Info.CurrentPage = pContainer->currentPage();
    Info.NumberOfSlots = pContainer->capacity();
    Info.NumberOfFilledSlots = pContainer->numberOfShownObjects();
    Info.FirstIndex = pContainer->firstIndex();
    Info.HasParent = pContainer->hasParent();
    Info.IsSearchable = pContainer->isSearchable();
    Info.IsUpdatable = pContainer->isUpdatable();
    Info.HasPossiblyMorePages = pContainer->hasPossiblyMorePages();
    Info.IsConfigurable = pContainer->isConfigurable();
    // The record holds shared pointers, so it keeps these objects alive even after the container
    // has left the storage.
    Info.pContainerObject = pContainer->containerObject();
    Info.Objects = pContainer->objects();

    QList<qint32> Markers;
    bool AnyMarker = false;
    // The list is indexed by slot within the page, the lookup by first index plus offset: with a
    // first index of 20 and a capacity of 20 the loop asks for 20 to 39 and fills positions 0 to
    // 19.
    for (quint32 Offset = 0; Offset < pContainer->capacity(); ++Offset) {
        const auto Marker = pContainer->tutorialMarker(pContainer->firstIndex() + Offset);
        AnyMarker = AnyMarker || Marker != 0;
        Markers.append(Marker);
    }
    // A list of zeros is dropped, so a reader has to test for an empty list before indexing it by
    // slot. A single marker keeps the list at full length, zeros included.
    if (AnyMarker) {
        Info.TutorialMarkers = Markers;
    }
    return Info;
}

} // namespace zarno::container
