#pragma once

#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/TSidebarID.h"
#include "shared/TQtConnectionManager.h"
#include "shared/platform/TClockDebounce.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

class QQmlEngine;

namespace zarno::gamewindow {

class TSidebarController;
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

// Owns the sidebars on both sides of the game view: opens and closes them, places panels and widgets into them,
// moves widgets between them and announces layout changes 100 ms after the last one, so that the panels and widgets
// managers save the layout once per burst. Right sidebar 0 always exists and holds the panels.
class TSidebarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged)

public:
    using TSidebars = std::map<TSidebarID, std::shared_ptr<TSidebarController>>;

    // The width of one sidebar: the game view must leave at least this much unused before another one opens.
    static constexpr int SidebarWidth = 176;

    // Throws std::runtime_error when the sidebar document does not load.
    TSidebarManager(QQmlEngine* pQmlEngine, QQuickItem* pRightSidebarPlaceholder, QQuickItem* pRightSidebarManagerItem,
        QQuickItem* pLeftSidebarPlaceholder, QQuickItem* pLeftSidebarManagerItem);
    ~TSidebarManager() override;

    // The clock the delay of the layout announcements is measured on; by default a monotonic clock of its own.
    void setClock(const std::shared_ptr<::shared::IClockService>& pClock);

    bool canOpenSidebar() const;
    bool canCloseRightSidebar() const;
    bool canCloseLeftSidebar() const;

    // Panels always go into sidebar 0; calling movePanelToEnd for all panels in turn puts them into that order.
    void addPanel(TSidebarPanelControllerBase* pPanel);
    void movePanelToEnd(TSidebarPanelControllerBase* pPanel);

    bool isValidSidebarId(TSidebarID SidebarId) const;
    // A missing or invalid id gives the widget the first sidebar with room.
    void addWidgetToSidebar(TSidebarID SidebarId, TSidebarWidgetControllerBase* pWidget);
    void addWidgetToFreeSidebar(TSidebarWidgetControllerBase* pWidget);
    // Puts the widget at the end of that sidebar; an invalid id is ignored.
    void addWidget(TSidebarID SidebarId, TSidebarWidgetControllerBase* pWidget);
    // Opens or closes sidebars on that side (those nearest the game view first) until Count are open.
    void setNumberOfSidebars(ESidebarPosition Position, uint8_t Count);
    uint8_t numberOfSidebars(ESidebarPosition Position) const;
    size_t totalNumberOfSidebars() const;
    // The open sidebars in ascending id order: right ones from the window's edge inwards, then the left ones.
    const TSidebars& sidebars() const { return m_Sidebars; }
    // The engine the sidebars and their widgets are built in.
    QQmlEngine* qmlEngine() const { return m_pQmlEngine; }

    Q_INVOKABLE void openAdditionalSidebar(const QString& Position);
    Q_INVOKABLE void closeSidebarClosestToGamewindow(const QString& Position);

Q_SIGNALS:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();

public Q_SLOTS:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(
        zarno::gamewindow::TSidebarID TargetSidebarId, zarno::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void onWidgetDragChanged(zarno::gamewindow::TSidebarID StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted();
    void enqueueWidgetConfigurationChangedToBeEmitted();

private:
    static ESidebarPosition positionFromName(const QString& Position);
    QQuickItem* placeholderOf(ESidebarPosition Position) const;
    TSidebarID nextSidebarIdOf(ESidebarPosition Position) const;
    void openSidebar(ESidebarPosition Position);
    void closeLastSidebar(ESidebarPosition Position);
    void setManagerItemsController(QObject* pController);

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TClockDebounce m_PanelConfigurationChangedDelay;
    ::shared::TClockDebounce m_WidgetConfigurationChangedDelay;
    QQmlEngine* m_pQmlEngine = nullptr;
    // Guarded: the game window's items may go before the manager does.
    QPointer<QQuickItem> m_pRightSidebarPlaceholder;
    QPointer<QQuickItem> m_pRightSidebarManagerItem;
    QPointer<QQuickItem> m_pLeftSidebarPlaceholder;
    QPointer<QQuickItem> m_pLeftSidebarManagerItem;
    TSidebars m_Sidebars;
    std::map<ESidebarPosition, uint8_t> m_NumberOfSidebars;
    int m_UnusedWidth = 0;
};

} // namespace zarno::gamewindow
