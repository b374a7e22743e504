/*
 * Builds one sidebar's QML item, ties it to this controller and looks up the two panes that panels
 * and widgets are shown in. The row counters here number what the manager places into those panes.
 * A widget belongs to this sidebar as long as its item's visual parent is the lower pane, and
 * removeWidget undoes that tie.
 */
#include "gamewindow/sidebars/TSidebarController.h"

#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace zarno::gamewindow {

namespace {

const QString SidebarDocument = QStringLiteral("qrc:/qml/sidebar.qml");

} // namespace

TSidebarController::TSidebarController(TSidebarID SidebarId, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : QObject(nullptr)
    , m_pQmlEngine(pQmlEngine)
    , m_SidebarId(SidebarId)
{
    // The height is there before the item completes, so that its first layout already fits the window.
    const qreal ParentHeight = pParentItem != nullptr ? pParentItem->height() : 0.0;
    m_pSidebarQuickItem = zarno::qmlcomponents::createQuickItemFromUrlWithProperties(
        QUrl(SidebarDocument), pQmlEngine, pParentItem, this, { { QStringLiteral("implicitHeight"), ParentHeight } });
    m_pSidebarQuickItem->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(this)));
    m_pUpperPane = zarno::qmlcomponents::findDescendantItem(m_pSidebarQuickItem, QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = zarno::qmlcomponents::findDescendantItem(m_pSidebarQuickItem, QStringLiteral("sidebarLowerPane"));
    // The slot is looked up by name at run time, because the item's QML function is unknown to the
    // C++ compiler.
    connect(this, SIGNAL(checkBounds()), m_pSidebarQuickItem, SLOT(onApplyWindowBounds()));
}

TSidebarController::~TSidebarController() = default;

void TSidebarController::setAcceptsWidgetDrops(bool AcceptsWidgetDrops)
{
    if (m_AcceptsWidgetDrops == AcceptsWidgetDrops) {
        return;
    }
    m_AcceptsWidgetDrops = AcceptsWidgetDrops;
    Q_EMIT acceptsWidgetDropsChanged();
}

int TSidebarController::remainingHeight() const
{
    return m_pSidebarQuickItem->property("remainingHeight").toInt();
}

unsigned int TSidebarController::takeNextWidgetIdentifier()
{
    // The first call gives 1, the next 2; a widget that leaves does not give its number back.
    return static_cast<unsigned int>(m_NextWidgetIdentifier++);
}

unsigned int TSidebarController::takeNextPanelIdentifier()
{
    return static_cast<unsigned int>(m_NextPanelIdentifier++);
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase* pWidget)
{
    QQuickItem* pWidgetItem = pWidget != nullptr ? pWidget->widgetQuickItem() : nullptr;
    // False tells the manager to go on and ask the next sidebar.
    if (pWidgetItem == nullptr || m_pLowerPane == nullptr || pWidgetItem->parentItem() != m_pLowerPane) {
        return false;
    }
    // Otherwise closing this sidebar later would still reach a widget that has moved to another
    // one by then.
    disconnect(this, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    // The next sidebar opens the widget as high and as maximized as it is here.
    pWidget->setInitialContentHeightAndMaximized(pWidget->maximizedContentHeight(), pWidget->isMaximized());
    pWidget->resetSidebarId();
    // Clears only the visual parent; the QObject parent, and with it the ownership, stays as it
    // was.
    pWidgetItem->setParentItem(nullptr);
    return true;
}

} // namespace zarno::gamewindow
