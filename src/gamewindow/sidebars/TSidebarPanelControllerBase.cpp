/*
 * Links a panel's QML item to its controller, which shows and hides it and passes on its position
 * signal. The item ends in one of two ways: the controller deletes it, or something else does and
 * the controller merely drops its pointer. Both ways cut the item's connections and leave a null
 * pointer, which the other methods check for.
 */
#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"

#include <QQuickItem>
#include <QVariant>

namespace zarno::gamewindow {

TSidebarPanelControllerBase::TSidebarPanelControllerBase(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    // Not the virtual one: a subclass's part is already gone here.
    destroyOwnPanelItem();
}

void TSidebarPanelControllerBase::hidePanel()
{
    if (m_pPanelQuickItem != nullptr) {
        m_pPanelQuickItem->setVisible(false);
    }
}

void TSidebarPanelControllerBase::showPanel()
{
    if (m_pPanelQuickItem != nullptr) {
        m_pPanelQuickItem->setVisible(true);
    }
}

void TSidebarPanelControllerBase::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    m_pPanelQuickItem = pPanelQuickItem;
    if (m_pPanelQuickItem == nullptr) {
        return;
    }
    m_pPanelQuickItem->setProperty("panelController", QVariant::fromValue(static_cast<QObject*>(this)));
    // Signal to signal and by name, since the item's signal is declared in QML.
    m_PanelItemConnections.add(
        connect(m_pPanelQuickItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_PanelItemConnections.add(
        connect(m_pPanelQuickItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

void TSidebarPanelControllerBase::destroyPanelItem()
{
    destroyOwnPanelItem();
}

int TSidebarPanelControllerBase::identifier() const
{
    // Rows start at 1, so -1 cannot be mistaken for one.
    return m_pPanelQuickItem != nullptr ? m_pPanelQuickItem->property("identifier").toInt() : -1;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    // The item goes first, so whoever handles requestClose finds a panel without one.
    destroyPanelItem();
    Q_EMIT requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    // Someone else is deleting the item: only forget it.
    m_PanelItemConnections.disconnectAll();
    m_pPanelQuickItem = nullptr;
}

void TSidebarPanelControllerBase::destroyOwnPanelItem()
{
    if (m_pPanelQuickItem == nullptr) {
        return;
    }
    // Without this the delete below would call back into onPanelQuickItemDestroyed.
    m_PanelItemConnections.disconnectAll();
    QQuickItem* pItem = m_pPanelQuickItem;
    // Cleared before the delete, so that a nested call returns early and cannot delete the item
    // twice.
    m_pPanelQuickItem = nullptr;
    pItem->setParentItem(nullptr);
    pItem->setProperty("panelController", QVariant::fromValue(static_cast<QObject*>(nullptr)));
    delete pItem;
}

} // namespace zarno::gamewindow
