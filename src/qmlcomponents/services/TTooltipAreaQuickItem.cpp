#include "qmlcomponents/services/TTooltipAreaQuickItem.h"

#include "qmlcomponents/QmlComponentsLogging.h"
#include "qmlcomponents/services/TTooltipAreaGlobal.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include <exception>

namespace zarno::qmlcomponents {

namespace {

constexpr int DefaultTooltipDelayMs = 500;

bool isMouseEventOfTooltipArea(QEvent::Type Type)
{
    return Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease || Type == QEvent::MouseButtonDblClick
        || Type == QEvent::MouseMove;
}

bool isKeyOrWheelEventOfTooltipArea(QEvent::Type Type)
{
    return Type == QEvent::KeyPress || Type == QEvent::KeyRelease || Type == QEvent::Wheel;
}

// What ends a waiting or shown tooltip wherever in its window it happens.
bool endsTooltipInWindow(QEvent::Type Type)
{
    return Type == QEvent::KeyPress || Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonDblClick
        || Type == QEvent::Wheel;
}

} // namespace

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* pParent)
    : TManualTooltipAreaQuickItem(pParent)
{
    acceptEventsOfTooltipArea(true);
    Q_EMIT autoShowChanged();
    // A named child, so that a test can find the area's own clock.
    m_DelayTimer.setParent(this);
    m_DelayTimer.setObjectName(QStringLiteral("tooltipDelayTimer"));
    m_DelayTimer.setSingleShot(true);
    m_DelayTimer.setInterval(DefaultTooltipDelayMs);
    m_Connections.add(connect(&m_DelayTimer, &QTimer::timeout, this, [this] {
        showTooltip();
        updateWindowWatch();
    }));
    m_Connections.add(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
        &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
    m_DisabledPointer.setTarget(this);
    m_Connections.add(connect(&m_DisabledPointer, &TPointerOverWatcher::pointerOverChanged, this,
        &TTooltipAreaQuickItem::onDisabledPointerOverChanged));
    m_Connections.add(
        connect(this, &QQuickItem::enabledChanged, this, &TTooltipAreaQuickItem::updateDisabledPointerWatch));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    // The timer is a member as well as a child: leaving now, while the area is whole, keeps its removal event from
    // reaching an area whose members are already gone.
    m_DelayTimer.setParent(nullptr);
    m_Connections.disconnectAll();
    m_DelayTimer.stop();
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->removeEventFilter(this);
        m_pWatchedWindow = nullptr;
    }
    if (m_pTooltipItem != nullptr) {
        if (!m_AutoShow) {
            acceptEventsOfTooltipArea(false);
        }
        m_pTooltipItem->deleteLater();
        m_pTooltipItem = nullptr;
        if (m_MouseGrabbed) {
            ungrabMouse();
            m_MouseGrabbed = false;
        }
        Q_EMIT tooltipVisibleChanged();
    }
}

void TTooltipAreaQuickItem::showTooltip()
{
    Q_EMIT TTooltipAreaGlobal::instance().closeTooltips();
    if (window() == nullptr || (!isEnabled() && !m_ShowWhileDisabled) || m_NoContent) {
        updateWindowWatch();
        return;
    }
    if (!m_AutoShow) {
        // The events that close the tooltip must reach the area while it is open.
        acceptEventsOfTooltipArea(true);
    }
    TManualTooltipAreaQuickItem::showTooltip();
    if (m_MouseGrabbed) {
        grabMouse();
    }
    updateWindowWatch();
}

void TTooltipAreaQuickItem::setDelayInMs(int Delay)
{
    if (Delay != m_DelayTimer.interval()) {
        m_DelayTimer.setInterval(Delay);
        Q_EMIT showTooltipDelayMsChanged();
    }
}

void TTooltipAreaQuickItem::setAutoShow(bool AutoShow)
{
    if (AutoShow != m_AutoShow) {
        m_AutoShow = AutoShow;
        acceptEventsOfTooltipArea(AutoShow);
        updateDisabledPointerWatch();
        Q_EMIT autoShowChanged();
    }
}

void TTooltipAreaQuickItem::setShowWhileDisabled(bool ShowWhileDisabled)
{
    if (ShowWhileDisabled != m_ShowWhileDisabled) {
        m_ShowWhileDisabled = ShowWhileDisabled;
        updateDisabledPointerWatch();
        Q_EMIT showWhileDisabledChanged();
    }
}

bool TTooltipAreaQuickItem::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    try {
        if (pWatched == m_pWatchedWindow) {
            const QEvent::Type Type = pEvent->type();
            if (endsTooltipInWindow(Type)) {
                stopWaitingAndHide();
            } else if (Type == QEvent::MouseMove && m_DisabledPointer.active() && m_DisabledPointer.pointerOver()) {
                // Over a disabled item the window's moves stand for the hover moves it never gets.
                restartWaiting();
            }
        }
    } catch (const std::exception& Error) {
        qCWarning(lcQmlComponents) << "A tooltip could not follow its window:" << Error.what();
    }
    // Only watches: the event goes on to its target.
    return false;
}

bool TTooltipAreaQuickItem::event(QEvent* pEvent)
{
    const bool Result = TManualTooltipAreaQuickItem::event(pEvent);
    const QEvent::Type Type = pEvent->type();
    if (m_pTooltipItem != nullptr) {
        if (Type == QEvent::MouseMove) {
            const QPointF Position = static_cast<QMouseEvent*>(pEvent)->localPos();
            if (Position.x() >= 0 && Position.x() <= width() && Position.y() >= 0 && Position.y() <= height()) {
                recalculateTooltipPosition();
                return Result;
            }
        }
        if (isMouseEventOfTooltipArea(Type) || isKeyOrWheelEventOfTooltipArea(Type) || Type == QEvent::EnabledChange) {
            internalHideTooltip(false);
        }
    } else if (m_DelayTimer.isActive()) {
        if (Type == QEvent::MouseMove) {
            m_DelayTimer.start();
        } else if (isMouseEventOfTooltipArea(Type) || isKeyOrWheelEventOfTooltipArea(Type)) {
            m_DelayTimer.stop();
        }
    }
    updateWindowWatch();
    return Result;
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    TManualTooltipAreaQuickItem::hoverEnterEvent(pEvent);
    // Ancestors that follow hover see it anyway; siblings painted below the area never do, ignored or not, so an
    // area belongs above nothing that needs the hover itself.
    pEvent->ignore();
    m_DelayTimer.start();
    updateWindowWatch();
    Q_EMIT hoverEnter();
}

void TTooltipAreaQuickItem::hoverMoveEvent(QHoverEvent* pEvent)
{
    TManualTooltipAreaQuickItem::hoverMoveEvent(pEvent);
    pEvent->ignore();
    // Synthetic hover moves (time stamp 0) come from the scene changing under a resting mouse.
    if (pEvent->timestamp() != 0) {
        internalHideTooltip(false);
        m_DelayTimer.start();
        updateWindowWatch();
    }
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    TManualTooltipAreaQuickItem::hoverLeaveEvent(pEvent);
    pEvent->ignore();
    // An area disabled under a resting pointer loses its hover with the window's next frame, yet the pointer is
    // still over it: the watch of the disabled area answers from then on. A cover shown in the same turn takes the
    // hover too, and the watch sees it with that frame.
    if (!(m_DisabledPointer.active() && m_DisabledPointer.pointerOver())) {
        internalHideTooltip(false);
        m_DelayTimer.stop();
    }
    updateWindowWatch();
    Q_EMIT hoverLeave();
}

void TTooltipAreaQuickItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    if (Change == ItemSceneChange && m_pWatchedWindow != nullptr && Value.window != m_pWatchedWindow) {
        m_pWatchedWindow->removeEventFilter(this);
        m_pWatchedWindow = nullptr;
    }
    TManualTooltipAreaQuickItem::itemChange(Change, Value);
}

void TTooltipAreaQuickItem::onHideTooltipThroughSignal()
{
    internalHideTooltip(true);
}

void TTooltipAreaQuickItem::internalHideTooltip(bool ThroughGlobalSignal)
{
    if (m_pTooltipItem != nullptr) {
        if (!m_AutoShow) {
            acceptEventsOfTooltipArea(false);
        }
        TManualTooltipAreaQuickItem::hideTooltip();
    }
    if (!ThroughGlobalSignal) {
        Q_EMIT TTooltipAreaGlobal::instance().closeTooltips();
    }
    updateWindowWatch();
}

void TTooltipAreaQuickItem::restartWaiting()
{
    internalHideTooltip(false);
    m_DelayTimer.start();
    updateWindowWatch();
}

void TTooltipAreaQuickItem::stopWaitingAndHide()
{
    m_DelayTimer.stop();
    internalHideTooltip(false);
}

void TTooltipAreaQuickItem::onDisabledPointerOverChanged()
{
    if (m_DisabledPointer.pointerOver()) {
        restartWaiting();
    } else {
        stopWaitingAndHide();
    }
    Q_EMIT pointerOverWhileDisabledChanged();
}

void TTooltipAreaQuickItem::updateDisabledPointerWatch()
{
    m_DisabledPointer.setActive(m_ShowWhileDisabled && m_AutoShow && !isEnabled());
}

void TTooltipAreaQuickItem::updateWindowWatch()
{
    // Over a disabled area the window's moves also stand for its hover, so it is watched while the pointer is there.
    const bool PointerOverDisabled = m_DisabledPointer.active() && m_DisabledPointer.pointerOver();
    QQuickWindow* pWanted
        = (m_DelayTimer.isActive() || m_pTooltipItem != nullptr || PointerOverDisabled) ? window() : nullptr;
    if (pWanted == m_pWatchedWindow) {
        return;
    }
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->removeEventFilter(this);
    }
    m_pWatchedWindow = pWanted;
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->installEventFilter(this);
    }
}

void TTooltipAreaQuickItem::acceptEventsOfTooltipArea(bool Accept)
{
    setAcceptHoverEvents(Accept);
    setAcceptedMouseButtons(Accept ? Qt::AllButtons : Qt::NoButton);
}

} // namespace zarno::qmlcomponents
