#pragma once

#include "container/TContainerID.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::input {
class IGameAction;
class IObjectGameActionProvider;
} // namespace zarno::input

namespace zarno::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace zarno::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

// The game actions the views offer for objects outside the world map: in an inventory or container slot, in the
// depot search's lists, and for an object type in the stash dialog or a list. The generic object actions are
// filtered and ordered for the place; every call builds fresh actions. Any collaborator may be missing: what it
// would add is then left out.
class TContainerGameActionProvider
{
public:
    using TActions = std::vector<std::shared_ptr<zarno::input::IGameAction>>;

    // Where a stash retrieval is asked from.
    static constexpr qint32 RetrieveFromStashDialog = 0;
    static constexpr qint32 RetrieveFromDepotSearch = 1;

    TContainerGameActionProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<TStashStorage> pStashStorage,
        std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootList,
        std::shared_ptr<zarno::input::IObjectGameActionProvider> pGenericObjectProvider,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider();

    // Empty for an empty slot; otherwise the context menu first, then the object's actions.
    virtual TActions inventorySlotActions(quint32 InventorySlot) const;
    // Empty for a closed container or an empty index; a movable object in a container with a parent starts with
    // the move up.
    virtual TActions containerSlotActions(TContainerID ContainerId, quint32 ContainerIndex) const;
    virtual TActions stashTypeActions(quint16 ObjectTypeId, qint32 RetrieveSource) const;
    virtual TActions depotSearchItemActions(bool Inbox, quint32 Index) const;
    virtual TActions objectTypeActions(quint16 ObjectTypeId) const;

private:
    // The type actions of a stash or list entry; the retrieve dialog only with a retrieve source.
    TActions typeActions(quint16 ObjectTypeId, const qint32* pRetrieveSource) const;
    // The stash's count of the type, else the depot search's, else 0.
    quint32 storedCountOf(quint16 ObjectTypeId) const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootList;
    std::shared_ptr<zarno::input::IObjectGameActionProvider> m_pGenericObjectProvider;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace zarno::container
