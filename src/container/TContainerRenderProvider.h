#pragma once

#include "container/TContainerID.h"
#include "container/TContainerRenderInfo.h"
#include "container/TContainerSlotInformation.h"

#include <map>
#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {

class TContainerStorage;

// Turns the session's inventory and open containers into the plain records the views show: per inventory slot its
// object, text, marker and quick-loot tooltip, and per container window its caption, paging and objects.
class TContainerRenderProvider
{
public:
    // Without options no remaining time or charges are shown; without a storage every slot is empty.
    TContainerRenderProvider(
        std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<zarno::config::TClientOptions> pOptions);
    virtual ~TContainerRenderProvider();

    // One record for each inventory slot 1 to 11.
    virtual std::map<quint32, TContainerSlotInformation> inventorySlotRenderInfos() const;
    // A container that is not open gives the "container_not_found" caption and nothing else but the flag.
    virtual TContainerRenderInfo containerRenderInfo(TContainerID ContainerId, bool IsNewContainer) const;

private:
    TContainerSlotInformation inventorySlotRenderInfo(quint32 Slot) const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
};

} // namespace zarno::container
