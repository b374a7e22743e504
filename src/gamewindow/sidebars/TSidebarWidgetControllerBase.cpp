/*
 * Creates a widget's QML item and drives it through its named properties, while the item's signals
 * come back as signals of the controller. Size changes take two paths to saveWidgetOptions: a
 * switch of the maximized state emits contentSizeChanged at once, a manual resize only after the
 * debounce has settled. While that debounce runs, heights set from outside are ignored. The item
 * can be destroyed before the controller, which then stays usable and answers with fallback
 * values.
 */
#include "gamewindow/sidebars/TSidebarWidgetControllerBase.h"

#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/sidebars/EWidgetType.h"
#include "qmlcomponents/ComponentCreation.h"
#include "sessioninterface/IGameSession.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

#include <utility>

namespace zarno::gamewindow {

namespace {

// Serves both as the delay before a manual resize is saved and as the time during which new
// heights are refused after it.
constexpr int ContentSizeChangedDelayMs = 100;

} // namespace

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(
    const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : QObject(nullptr)
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pQmlEngine(pQmlEngine)
    , m_ContentSizeChangedDelay(ContentSizeChangedDelayMs)
{
    // The move request may cross a queued connection.
    qRegisterMetaType<TSidebarWidgetControllerBase*>();
    // Registered under the full name because the signals spell the type that way, and a queued
    // connection looks its argument types up by name.
    qRegisterMetaType<TSidebarID>("zarno::gamewindow::TSidebarID");
    registerWidgetTypeMetaType();

    m_pWidgetQuickItem = zarno::qmlcomponents::createQuickItemFromUrl(QmlUrl, pQmlEngine, nullptr, this);

    m_WidgetItemConnections.add(connect(&m_ContentSizeChangedDelay, &::shared::TClockDebounce::settled, this,
        &TSidebarWidgetControllerBase::contentSizeChanged));
    // Queued: the size is saved on the next turn of the event loop, after the item settled.
    m_WidgetItemConnections.add(connect(this, &TSidebarWidgetControllerBase::contentSizeChanged, this,
        &TSidebarWidgetControllerBase::saveWidgetOptions, Qt::QueuedConnection));
    // The item is held by a raw pointer, so this signal is what keeps the pointer from dangling
    // when something else deletes the item.
    m_WidgetItemConnections.add(connect(
        m_pWidgetQuickItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed));
    // The item's signals come from its QML document and are unknown to the QQuickItem class, hence
    // the connections by text. A misspelt or renamed signal shows only at run time, as a warning
    // and a missing reaction.
    m_WidgetItemConnections.add(
        connect(m_pWidgetQuickItem, SIGNAL(maximizedChanged()), this, SIGNAL(contentSizeChanged())));
    m_WidgetItemConnections.add(
        connect(m_pWidgetQuickItem, SIGNAL(manuallyResizing()), this, SLOT(onManuallyResizing())));
    m_WidgetItemConnections.add(
        connect(m_pWidgetQuickItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    // First, so that hiding and deleting the item cannot call back into a controller that is being
    // destroyed.
    m_WidgetItemConnections.disconnectAll();
    m_ContentSizeChangedDelay.stop();
    if (m_pWidgetQuickItem != nullptr) {
        // deleteLater does not delete at once, so the item is hidden to leave the screen
        // immediately.
        m_pWidgetQuickItem->setVisible(false);
        m_pWidgetQuickItem->deleteLater();
        m_pWidgetQuickItem = nullptr;
    }
    m_pSidebarOptions.reset();
    m_pGameSession.reset();
}

void TSidebarWidgetControllerBase::hideWidget()
{
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setVisible(false);
    }
}

void TSidebarWidgetControllerBase::showWidget()
{
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setVisible(true);
    }
}

QQmlEngine* TSidebarWidgetControllerBase::qmlEngine() const
{
    return m_pQmlEngine;
}

QQuickItem* TSidebarWidgetControllerBase::widgetQuickItem() const
{
    return m_pWidgetQuickItem;
}

void TSidebarWidgetControllerBase::setSidebarId(TSidebarID SidebarId)
{
    if (m_SidebarId == SidebarId) {
        return;
    }
    // Stored before the signal, so that QML reading parentSidebarId in response sees the new id.
    m_SidebarId = SidebarId;
    Q_EMIT sidebarIdChanged();
}

void TSidebarWidgetControllerBase::resetSidebarId()
{
    // Goes through setSidebarId so that listeners are notified, and only if the widget had a
    // sidebar.
    setSidebarId(NoSidebarId);
}

TSidebarID TSidebarWidgetControllerBase::sidebarId() const
{
    return m_SidebarId;
}

int TSidebarWidgetControllerBase::identifier() const
{
    // An item that lacks the property gives 0 here, not -1, because an invalid QVariant converts
    // to 0.
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("identifier").toInt() : -1;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int Height)
{
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setProperty("minContentHeight", Height);
    }
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int Height)
{
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setProperty("maxContentHeight", Height);
    }
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int Height)
{
    if (m_pWidgetQuickItem == nullptr || Height <= 0 || isManualResizeRunning()) {
        return;
    }
    m_pWidgetQuickItem->setProperty("initialContentHeight", Height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::setMaximized(bool Maximized)
{
    if (m_pWidgetQuickItem == nullptr) {
        return;
    }
    // Takes effect during a manual resize as well; only the two setters that carry a height wait
    // for it to end.
    m_pWidgetQuickItem->setProperty("maximized", Maximized);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::setInitialContentHeightAndMaximized(int Height, bool Maximized)
{
    if (m_pWidgetQuickItem == nullptr || Height <= 0 || isManualResizeRunning()) {
        return;
    }
    // Both values are set before the item applies them once. If the first one triggers a save,
    // that save is queued and therefore sees the new height too. A refused height also leaves the
    // maximized state unchanged.
    m_pWidgetQuickItem->setProperty("maximized", Maximized);
    m_pWidgetQuickItem->setProperty("initialContentHeight", Height);
    applyInitialContentHeight();
}

void TSidebarWidgetControllerBase::minimize()
{
    if (m_pWidgetQuickItem != nullptr) {
        // Unlike setMaximized(false), this does not make the item apply its initial content height
        // again.
        m_pWidgetQuickItem->setProperty("maximized", false);
    }
}

void TSidebarWidgetControllerBase::maximize()
{
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setProperty("maximized", true);
    }
}

int TSidebarWidgetControllerBase::initialHeight() const
{
    if (m_pWidgetQuickItem == nullptr) {
        return FallbackInitialHeight;
    }
    // Takes the first positive value of initialHeight, minHeight and the fallback; a missing
    // property counts as 0. With initialHeight 0 and minHeight 80 the result is 80, with both at 0
    // it is 57.
    const int ItemInitialHeight = m_pWidgetQuickItem->property("initialHeight").toInt();
    if (ItemInitialHeight > 0) {
        return ItemInitialHeight;
    }
    const int MinHeight = m_pWidgetQuickItem->property("minHeight").toInt();
    return MinHeight > 0 ? MinHeight : FallbackInitialHeight;
}

int TSidebarWidgetControllerBase::maximizedContentHeight() const
{
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("maximizedContentHeight").toInt() : 0;
}

bool TSidebarWidgetControllerBase::isMaximized() const
{
    // Without an item the widget counts as maximized.
    return m_pWidgetQuickItem != nullptr ? m_pWidgetQuickItem->property("maximized").toBool() : true;
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    // A counted copy: the process-wide controller may be replaced while it is used.
    const std::shared_ptr<TMouseCursorController> pMouseCursorController = TMouseCursorController::instance();
    if (pMouseCursorController) {
        pMouseCursorController->setResizeVertical(Enabled);
    }
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    // Passes through the virtual slot, so a subclass that overrides onRequestClose also handles
    // the close button.
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0) {
        return;
    }
    // The drag ends before the move is requested, because the signal carries m_SidebarId, which
    // must still name the sidebar the drag started in.
    onSetDragActive(false);
    Q_EMIT widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    Q_EMIT widgetDragChanged(m_SidebarId, Active);
}

void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (m_pWidgetQuickItem == nullptr) {
        return;
    }
    // Receivers of widgetClosed must not delete the controller inside the call, since its members
    // are read again below.
    onRequestClose();
    // onRequestClose may have let go of the item.
    if (m_pWidgetQuickItem != nullptr) {
        m_pWidgetQuickItem->setParentItem(nullptr);
    }
    // Emitted here as well because an override of onRequestClose need not emit it. With the base
    // version listeners hear it twice.
    Q_EMIT widgetClosed();
}

// Does nothing by default; a widget with a level-up button overrides it.
void TSidebarWidgetControllerBase::onLevelUpClicked() { }

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    // Cleared before the signal, so that a receiver calling back finds no item. By the time
    // destroyed is emitted the QQuickItem part is already gone and must not be used.
    m_pWidgetQuickItem = nullptr;
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::setClock(std::shared_ptr<::shared::IClockService> pClock)
{
    m_ContentSizeChangedDelay.setClock(std::move(pClock));
}

// A burst of resize signals saves once: the delay starts again with every signal.
void TSidebarWidgetControllerBase::onManuallyResizing()
{
    // Signals at 0, 60 and 120 ms settle once, at about 220 ms.
    m_ContentSizeChangedDelay.restart();
}

void TSidebarWidgetControllerBase::applyInitialContentHeight()
{
    // Calls a function of the QML document by name. Callers check the item for null and set the
    // properties first, so that the function works with the new values.
    QMetaObject::invokeMethod(m_pWidgetQuickItem, "applyInitialContentHeight");
}

bool TSidebarWidgetControllerBase::isManualResizeRunning() const
{
    // True from the first resize signal until the delay after the last one has run out, so that
    // stored heights do not pull the edge away from a user who is dragging it.
    return m_ContentSizeChangedDelay.isRunning();
}

} // namespace zarno::gamewindow
