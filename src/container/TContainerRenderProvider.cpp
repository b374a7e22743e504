#include "container/TContainerRenderProvider.h"

namespace zarno::container {

TContainerRenderProvider::TContainerRenderProvider() = default;

TContainerRenderProvider::~TContainerRenderProvider() = default;

std::map<int, TContainerSlotInformation> TContainerRenderProvider::getInventorySlotInformation() const
{
    return m_InventorySlots;
}

void TContainerRenderProvider::setInventorySlotInformation(const TContainerSlotInformation& Information)
{
    m_InventorySlots[Information.SlotId] = Information;
}

} // namespace zarno::container
