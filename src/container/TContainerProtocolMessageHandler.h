#pragma once

#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "container/TContainerID.h"
#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::input {
class IGameAction;
}

namespace zarno::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// Keeps the session's containers, inventory, object information, supply stash and depot search in step with the
// server's messages, and sends the views' requests to close a container, go up, turn a page and describe objects.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using TObjectIdentity = zarno::appearances::TObjectAppearanceInstanceTypeID;
    using TObjectIdentities = std::set<TObjectIdentity, TObjectIdentity::TCompareWithoutCount>;

    // The dialog types of the show-message-dialog message that concern containers.
    static constexpr int StashMessageDialogType = 30;
    static constexpr int CapacityWarningDialogType = 70;

    // Without a factory no object becomes an instance; without a clock instances start at time 0.
    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TStashStorage> pStashStorage, std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
        std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService);
    ~TContainerProtocolMessageHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void sendCloseContainerMessage(zarno::protobuf::protocol::GameclientMessageCloseContainer CloseContainerMessage);
    void sendUpContainerMessage(zarno::protobuf::protocol::GameclientMessageUpContainer UpContainerMessage);
    void sendSeekInContainerMessage(zarno::protobuf::protocol::GameclientMessageSeekInContainer SeekInContainerMessage);
    void sendGetObjectInfoMessage(zarno::protobuf::protocol::GameclientMessageGetObjectInfo GetObjectInfoMessage);
    void requestShowStashMessageDialog(QString Message);
    void requestShowOrRefreshStashDialog();
    void requestCloseStashDialog();
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public Q_SLOTS:
    // An inventory slot outside 1 to 13 throws std::runtime_error "unhandled enum value" before anything changes.
    virtual void handleSetInventoryMessage(
        zarno::protobuf::protocol::GameserverMessageSetInventory SetInventoryMessage);
    virtual void handleDeleteInventoryMessage(
        zarno::protobuf::protocol::GameserverMessageDeleteInventory DeleteInventoryMessage);
    virtual void handlePlayerInventoryMessage(
        zarno::protobuf::protocol::GameserverMessagePlayerInventory PlayerInventoryMessage);
    virtual void handleContainerMessage(zarno::protobuf::protocol::GameserverMessageContainer ContainerMessage);
    virtual void handleCloseContainerMessage(
        zarno::protobuf::protocol::GameserverMessageCloseContainer CloseContainerMessage);
    virtual void handleChangeInContainerMessage(
        zarno::protobuf::protocol::GameserverMessageChangeInContainer ChangeInContainerMessage);
    virtual void handleDeleteInContainerMessage(
        zarno::protobuf::protocol::GameserverMessageDeleteInContainer DeleteInContainerMessage);
    virtual void handleCreateInContainerMessage(
        zarno::protobuf::protocol::GameserverMessageCreateInContainer CreateInContainerMessage);
    virtual void handleObjectInfoMessage(zarno::protobuf::protocol::GameserverMessageObjectInfo ObjectInfoMessage);
    virtual void handleStashMessage(zarno::protobuf::protocol::GameserverMessageStash StashMessage);
    virtual void handleShowMessageDialogMessage(
        zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage);
    virtual void handleSpecialContainersAvailableMessage(
        zarno::protobuf::protocol::GameserverMessageSpecialContainersAvailable SpecialContainersAvailableMessage);
    virtual void handleDepotSearchResultMessage(
        zarno::protobuf::protocol::GameserverMessageDepotSearchResult DepotSearchResultMessage);
    virtual void handleDepotSearchDetailListMessage(
        zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList DepotSearchDetailListMessage);
    virtual void handleCloseDepotSearchMessage(
        zarno::protobuf::protocol::GameserverMessageCloseDepotSearch CloseDepotSearchMessage);
    // The close and up requests leave the storage alone: the server answers with its own messages.
    virtual void requestCloseContainer(zarno::container::TContainerID ContainerID);
    virtual void requestUpContainer(zarno::container::TContainerID ContainerID);
    // The page requests ask for a page of an open container with its current filter; for an id that is not open
    // nothing is sent.
    virtual void requestNextPageForContainer(zarno::container::TContainerID ContainerID);
    virtual void requestPreviousPageForContainer(zarno::container::TContainerID ContainerID);
    virtual void requestUpdateContainer(zarno::container::TContainerID ContainerID);
    // One request for the whole set, also for an empty one.
    virtual void requestGetObjectsInfo(std::set<zarno::appearances::TObjectAppearanceInstanceTypeID,
        zarno::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
            ObjectInstanceTypes);
    virtual void requestGetObjectInfo(zarno::appearances::TObjectAppearanceInstanceTypeID ObjectInstanceType);

private:
    std::shared_ptr<zarno::appearances::TAppearanceInstance> makeObject(
        const zarno::protobuf::protocol::AppearanceInstance& Record) const;
    // A liquid's data byte is its liquid, an upgradeable type's its tier; other types ignore it.
    TObjectIdentity objectIdentity(quint32 TypeId, quint32 DataByte) const;
    void requestPage(TContainerID ContainerId, quint32 FirstIndex);

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace zarno::container
