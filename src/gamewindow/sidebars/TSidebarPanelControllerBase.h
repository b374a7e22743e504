#pragma once

#include "shared/TQtConnectionManager.h"

#include <QObject>

class QQuickItem;

namespace zarno::gamewindow {

// Base of the controllers of the sidebar's fixed panels. The panels manager builds the panel's item and hands it
// over; the controller then owns it until the panel, its sidebar or the item itself goes.
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarPanelControllerBase(QObject* pParent = nullptr);
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanel();
    virtual void showPanel();
    virtual void setPanelQuickItem(QQuickItem* pPanelQuickItem);
    virtual void destroyPanelItem();

    // The row in the sidebar's upper pane; -1 without item.
    int identifier() const;
    QQuickItem* panelQuickItem() const { return m_pPanelQuickItem; }

Q_SIGNALS:
    void requestClose();
    void positionInSidebarChanged();

public Q_SLOTS:
    virtual void onSidebarDestroyed();
    virtual void onPanelQuickItemDestroyed();

private:
    void destroyOwnPanelItem();

    ::shared::TQtConnectionManager m_PanelItemConnections;
    QQuickItem* m_pPanelQuickItem = nullptr;
};

} // namespace zarno::gamewindow
