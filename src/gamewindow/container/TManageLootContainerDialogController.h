#pragma once

#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "protocol/types/EObjectCategory.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <vector>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::quickloot {
class TManagedContainerStorage;
class TQuickLootBlackWhitelistStorage;
} // namespace zarno::quickloot

namespace zarno::gamewindow {

class TLootContainerQMLInfo;

// Assigns per object category the containers that quick loot and obtained objects fill, switches the main-backpack
// fallback and edits the character's quick-loot list. A container is picked in the game window through the target
// selection; only a container that is no corpse, in the inventory, a container or the depot search, is taken.
class TManageLootContainerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QList<QObject*> lootContainers READ lootContainers CONSTANT)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(QObject* listItems READ listItems CONSTANT)
    Q_PROPERTY(bool useMainBackpackAsFallback READ useMainBackpackAsFallback WRITE setUseMainBackpackAsFallback NOTIFY
            useMainBackpackAsFallbackChanged)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    using EObjectCategory = zarno::appearances::EObjectCategory;

    TManageLootContainerDialogController(
        QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions);
    ~TManageLootContainerDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

    bool isPremium() const;
    QList<QObject*> lootContainers() const { return m_LootContainerObjects; }
    int blackWhiteListType() const;
    QObject* listItems() { return &m_ListItems; }
    bool useMainBackpackAsFallback() const;
    void setUseMainBackpackAsFallback(bool UseMainBackpackAsFallback);
    const QString& filterString() const { return m_FilterString; }
    void setFilterString(const QString& FilterString);
    TAppearanceTypeListModelSortFilterProxy& listItemsProxy() { return m_ListItems; }
    bool isSelectionPending() const { return m_LootSelectionPending || m_ObtainSelectionPending; }
    TMessageDialogController& clearListDialog() { return m_ClearListDialog; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void requestLootBlackWhitelistSwitch(int NewListMode);
    void requestAddItemBlackWhitelist();
    void removeItemFromList(int AppearanceTypeIDRaw);
    void showItemDetails(int AppearanceTypeIDRaw);
    void onPremiumTimeChanged();
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(zarno::appearances::EObjectCategory Category);
    void onRequestClearLootContainer(zarno::appearances::EObjectCategory Category);
    void onRequestOpenLootContainer(zarno::appearances::EObjectCategory Category);
    void onRequestSelectObtainContainer(zarno::appearances::EObjectCategory Category);
    void onRequestClearObtainContainer(zarno::appearances::EObjectCategory Category);
    void onRequestOpenObtainContainer(zarno::appearances::EObjectCategory Category);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    void scrollDown();
    void filterStringChanged();

protected:
    void createDialogItem() override;

private Q_SLOTS:
    void onClearItemBlackWhitelistConfirmed();
    void onLootBlackWhitelisteChanged();

private:
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> quickLootList() const;
    void startContainerSelection(bool Loot, EObjectCategory Category);
    void onTargetSelected(const zarno::input::IGameAction& Action);
    void onTargetSelectionEnded();
    bool isValidContainerTarget(const zarno::input::IGameAction& Action) const;
    void onInvalidContainerMessageClosed();
    void rebuildListItems();

    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    TMessageDialogController m_InvalidContainerDialog;
    TMessageDialogController m_ClearListDialog;
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_LootContainers;
    QList<QObject*> m_LootContainerObjects;
    bool m_LootSelectionPending = false;
    bool m_ObtainSelectionPending = false;
    EObjectCategory m_PendingCategory = EObjectCategory::DEFAULT;
    // The start of the container pick this dialog asked for, while that pick is the running selection: a pick made
    // for any other action chooses no container.
    std::shared_ptr<zarno::input::IGameAction> m_pOwnTargetSelection;
    // The list the open clear question is about, and its mode when asked; empty while no question is open.
    std::weak_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> m_pListToClear;
    int m_ListModeToClear = 0;
    QString m_FilterString;
    TAppearanceTypeListModelSortFilterProxy m_ListItems;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::quickloot::TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_RowConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
