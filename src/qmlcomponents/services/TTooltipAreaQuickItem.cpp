#include "qmlcomponents/services/TTooltipAreaQuickItem.h"

#include "qmlcomponents/services/TTooltipAreaGlobal.h"

#include <QMouseEvent>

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

} // namespace

TTooltipAreaQuickItem::TTooltipAreaQuickItem(QQuickItem* pParent)
    : TManualTooltipAreaQuickItem(pParent)
{
    acceptEventsOfTooltipArea(true);
    Q_EMIT autoShowChanged();
    m_DelayTimer.setSingleShot(true);
    m_DelayTimer.setInterval(DefaultTooltipDelayMs);
    m_Connections.add(connect(&m_DelayTimer, &QTimer::timeout, this, &TTooltipAreaQuickItem::showTooltip));
    m_Connections.add(connect(&TTooltipAreaGlobal::instance(), &TTooltipAreaGlobal::closeTooltips, this,
        &TTooltipAreaQuickItem::onHideTooltipThroughSignal));
}

TTooltipAreaQuickItem::~TTooltipAreaQuickItem()
{
    m_Connections.disconnectAll();
    m_DelayTimer.stop();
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
    if (window() == nullptr || !isEnabled() || m_NoContent) {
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
        Q_EMIT autoShowChanged();
    }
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
    return Result;
}

void TTooltipAreaQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    TManualTooltipAreaQuickItem::hoverEnterEvent(pEvent);
    // Items below see the hover too.
    pEvent->ignore();
    m_DelayTimer.start();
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
    }
}

void TTooltipAreaQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    TManualTooltipAreaQuickItem::hoverLeaveEvent(pEvent);
    pEvent->ignore();
    internalHideTooltip(false);
    m_DelayTimer.stop();
    Q_EMIT hoverLeave();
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
}

void TTooltipAreaQuickItem::acceptEventsOfTooltipArea(bool Accept)
{
    setAcceptHoverEvents(Accept);
    setAcceptedMouseButtons(Accept ? Qt::AllButtons : Qt::NoButton);
}

} // namespace zarno::qmlcomponents
