#pragma once

#include "protobuf/ProtocolForward.h"
#include "protocol/types/EObjectCategory.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zarno::config {
class ICharacterConfigurationLoadState;
}

namespace zarno::input {
class IGameActionContext;
}

namespace zarno::protocol {
class TGameActionContextHelper;
}

namespace zarno::quickloot {

class TManagedContainerStorage;
class TQuickLootBlackWhitelistStorage;

// Builds the quick-loot and managed-container messages and reads the server's list of assigned containers. The
// server learns the whole active quick-loot list after every change the user makes and after every load of a
// character's configuration.
class TManagedContainersProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    using TContext = std::shared_ptr<zarno::input::IGameActionContext>;
    using EObjectCategory = zarno::appearances::EObjectCategory;

    TManagedContainersProtocolMessageHandler(std::shared_ptr<TManagedContainerStorage> pStorage,
        std::shared_ptr<zarno::config::ICharacterConfigurationLoadState> pConfigurationLoadState,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelistStorage,
        std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper);
    ~TManagedContainersProtocolMessageHandler() override;

    virtual void quickLoot(const TContext& pLocation, const TContext& pObject, bool AllCorpses);
    virtual void selectLootContainer(EObjectCategory Category, const TContext& pLocation, const TContext& pObject);
    virtual void clearLootContainer(EObjectCategory Category);
    virtual void openLootContainer(EObjectCategory Category);
    virtual void selectObtainContainer(EObjectCategory Category, const TContext& pLocation, const TContext& pObject);
    virtual void clearObtainContainer(EObjectCategory Category);
    virtual void openObtainContainer(EObjectCategory Category);
    virtual void setLootContainerFallback(bool UseMainBackpackAsFallback);
    // Throws std::runtime_error "unhandled enum value" for a mode other than blacklist 0 and whitelist 1.
    // The identifiers go out in the order given, which is the list's own order.
    virtual void sendBlackWhitelist(qint32 Mode, const std::vector<quint16>& ObjectTypeIds);

public Q_SLOTS:
    // Throws std::runtime_error "EObjectCategory %1 couldn't be converted" for a category the protocol does not
    // know; the storage then keeps what it had.
    void handleUpdateManagedContainersMessage(
        zarno::protobuf::protocol::GameserverMessageUpdateManagedContainers Message);

Q_SIGNALS:
    void sendQuickLoot(zarno::protobuf::protocol::GameclientMessageQuickLoot QuickLootMessage);
    void sendManagedContainer(zarno::protobuf::protocol::GameclientMessageManagedContainer Message);
    void sendQuickLootBlackWhitelist(
        zarno::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist QuickLootBlackWhitelistMessage);

private Q_SLOTS:
    void onQuickLootBlackWhitelistConfigurationChanged();

private:
    // Action 0 to 6; a category the protocol cannot carry is logged and nothing is sent.
    void sendContainerAction(int Action, EObjectCategory Category, const TContext& pLocation, const TContext& pObject);

    std::shared_ptr<TManagedContainerStorage> m_pStorage;
    std::shared_ptr<zarno::config::ICharacterConfigurationLoadState> m_pConfigurationLoadState;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pBlackWhitelistStorage;
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace zarno::quickloot
