#pragma once

#include "container/TContainerSlotInformation.h"

#include <map>

namespace zarno::container {

// Display data of the slots the views show. The inventory's slots are kept by slot id.
class TContainerRenderProvider
{
public:
    TContainerRenderProvider();
    virtual ~TContainerRenderProvider();

    virtual std::map<int, TContainerSlotInformation> getInventorySlotInformation() const;
    virtual void setInventorySlotInformation(const TContainerSlotInformation& Information);

private:
    std::map<int, TContainerSlotInformation> m_InventorySlots;
};

} // namespace zarno::container
