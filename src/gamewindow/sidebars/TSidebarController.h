#pragma once

#include "gamewindow/sidebars/TSidebarID.h"

#include <QObject>

class QQmlEngine;
class QQuickItem;

namespace zarno::gamewindow {

class TSidebarWidgetControllerBase;

// One sidebar of the game window: its item with the upper pane for panels and the lower pane for widgets. The
// sidebar manager decides what goes where; this controller hands out the rows and takes widgets out again.
class TSidebarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarIdForQml CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)

public:
    // Throws std::runtime_error with the component's errors when the sidebar document does not load.
    TSidebarController(TSidebarID SidebarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TSidebarController() override;

    TSidebarID sidebarId() const { return m_SidebarId; }
    bool acceptsWidgetDrops() const { return m_AcceptsWidgetDrops; }
    void setAcceptsWidgetDrops(bool AcceptsWidgetDrops);

    QQuickItem* sidebarQuickItem() const { return m_pSidebarQuickItem; }
    QQuickItem* upperPane() const { return m_pUpperPane; }
    QQuickItem* lowerPane() const { return m_pLowerPane; }
    // The free height below the widgets, as the sidebar item reports it.
    int remainingHeight() const;

    // Each call gives the next row; rows are never handed out twice.
    unsigned int takeNextWidgetIdentifier();
    unsigned int takeNextPanelIdentifier();

    // Takes the widget out of this sidebar and keeps its size for its next place; false when it is not here.
    bool removeWidget(TSidebarWidgetControllerBase* pWidget);

Q_SIGNALS:
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    uint sidebarIdForQml() const { return m_SidebarId; }

    QQmlEngine* m_pQmlEngine = nullptr;
    TSidebarID m_SidebarId = NoSidebarId;
    bool m_AcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem* m_pSidebarQuickItem = nullptr;
    QQuickItem* m_pUpperPane = nullptr;
    QQuickItem* m_pLowerPane = nullptr;
};

} // namespace zarno::gamewindow
