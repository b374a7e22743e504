#pragma once

#include "cyclopedia/analysers/TDroppedLoot.h"
#include "cyclopedia/analysers/TTrackedItem.h"
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QString>

#include <memory>

namespace zarno::cyclopedia {
class TItemTrackingStorage;
}

namespace zarno::gamewindow {

class TGenericEnterTextDialogController;
class TQmlTrackedItem;

// The loot tracker sidebar widget: the tracked items with their value, their drop count since tracking began and
// their drops of the last minute. It opens the cyclopedia's items tab to track more, stops tracking on request,
// asks for the value above which loot is tracked on its own, and flashes when a tracked item drops.
class TLootTrackingWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> trackedItems READ trackedItems NOTIFY trackedItemsChanged)

public:
    TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootTrackingWidgetController() override;

    void connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession) override;

    QList<QObject*> trackedItems() const { return m_TrackedItems; }
    std::shared_ptr<TGenericEnterTextDialogController> valueInputDialog() const { return m_pValueInputDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    // The view passes the tracked item's appearanceTypeID: the number is the object type.
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

Q_SIGNALS:
    void trackedItemsChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(zarno::cyclopedia::TTrackedItem TrackedItem, zarno::cyclopedia::TDroppedLoot Loot);
    void onRecentLootDropsChanged();
    void onAutoTrackLootValueChanged(QString LootValueInputString);

private:
    std::shared_ptr<zarno::cyclopedia::TItemTrackingStorage> itemTrackingStorage() const;
    void rebuildTrackedItems();
    TQmlTrackedItem* makeTrackedItem(const zarno::cyclopedia::TTrackedItem& Item);
    void replaceTrackedItems(QList<QObject*> Items);

    std::shared_ptr<TGenericEnterTextDialogController> m_pValueInputDialog;
    ::shared::TQtConnectionManager m_OwnConnections;
    QList<QObject*> m_TrackedItems;
};

} // namespace zarno::gamewindow
