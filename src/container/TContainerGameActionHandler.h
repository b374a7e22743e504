#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::input {
class IGameAction;
class TGameActionAddGUITutorialMarker;
class TGameActionDepotSearchRetrieve;
class TGameActionMoveObject;
class TGameActionOpenParentContainer;
class TGameActionRemoveAllTutorialMarkers;
class TGameActionRequestSearchTypeInDepot;
class TGameActionStashRetrieve;
class TGameActionStashStowContainerContent;
class TGameActionStashStowStack;
class TGameActionStashStowType;
class TGameActionTryToEquip;
} // namespace zarno::input

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Turns the game actions that move, equip, stow and retrieve objects, open a parent container and drive the depot
// search into client messages, and keeps the tutorial markers of the slots. Putting a container's content into the
// supply stash is confirmed by the player first, while the client options ask for it: the handler publishes the
// confirmation request instead, and the dialog publishes the action again, marked as confirmed.
class TContainerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TContainerGameActionHandler(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager);
    ~TContainerGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendMoveObject(zarno::protobuf::protocol::GameclientMessageMoveObject MoveObjectMessage);
    void sendEquipObject(zarno::protobuf::protocol::GameclientMessageEquipObject EquipObjectMessage);
    void sendStashAction(zarno::protobuf::protocol::GameclientMessageStashAction StashActionMessage);
    void sendOpenDepotSearch(zarno::protobuf::protocol::GameclientMessageOpenDepotSearch OpenDepotSearchMessage);
    void sendCloseDepotSearch(zarno::protobuf::protocol::GameclientMessageCloseDepotSearch CloseDepotSearchMessage);
    void sendDepotSearchType(zarno::protobuf::protocol::GameclientMessageDepotSearchType DepotSearchTypeMessage);
    void sendOpenParentContainer(
        zarno::protobuf::protocol::GameclientMessageOpenParentContainer OpenParentContainerMessage);
    void sendDepotSearchRetrieve(
        zarno::protobuf::protocol::GameclientMessageDepotSearchRetrieve DepotSearchRetrieveMessage);

public Q_SLOTS:
    // Other types and empty pointers are ignored. A retrieve source or depot-search location outside its table
    // throws std::runtime_error before anything is sent; the router that calls this logs it.
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    virtual void handleMoveObjectGameAction(std::shared_ptr<zarno::input::TGameActionMoveObject> pGameActionMoveObject);
    virtual void handleTryToEquipGameAction(std::shared_ptr<zarno::input::TGameActionTryToEquip> pGameActioTryToEquip);
    virtual void handleRemoveAllTutorialMarkersGameAction(
        std::shared_ptr<zarno::input::TGameActionRemoveAllTutorialMarkers> pRemoveAllTutorialMarkersGameAction);
    virtual void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pAddGUITutorialMarkerGameAction);
    virtual void handleStashStowTypeGameAction(
        std::shared_ptr<zarno::input::TGameActionStashStowType> pStashStowTypeGameAction);
    virtual void handleStowContainerContentGameAction(
        std::shared_ptr<zarno::input::TGameActionStashStowContainerContent> pStowContainerContentGameAction);
    virtual void handleStashStowStackGameAction(
        std::shared_ptr<zarno::input::TGameActionStashStowStack> pStashStowStackGameAction);
    virtual void handleStashRetrieveGameAction(
        std::shared_ptr<zarno::input::TGameActionStashRetrieve> pStashRetrieveGameAction);
    virtual void handleRequestDepotSearchGameAction();
    virtual void handleDepotSearchClosedGameAction();
    virtual void handleRequestSearchTypeInDepotGameAction(
        std::shared_ptr<zarno::input::TGameActionRequestSearchTypeInDepot> pRequestSearchTypeInDepotGameAction);
    virtual void handleOpenParentContainerGameAction(
        std::shared_ptr<zarno::input::TGameActionOpenParentContainer> pOpenParentContainerGameAction);
    virtual void handleDepotSearchRetrieveGameAction(
        std::shared_ptr<zarno::input::TGameActionDepotSearchRetrieve> pDepotSearchRetrieveGameAction);

private:
    using TIdentity = zarno::appearances::TObjectAppearanceInstanceTypeID;

    bool asksBeforeStashing() const;
    // Whether the move drops a container onto the supply stash object of an open container.
    bool movesContainerOntoStash(const zarno::input::TGameActionMoveObject& Move) const;
    TIdentity chooseIdentityToEquip(const zarno::input::TGameActionTryToEquip& Equip) const;
    // Whether the context is one the stash actions can name: an inventory or container slot or a depot-search entry.
    static bool isStashSourceContext(int ContextType);

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace zarno::container
