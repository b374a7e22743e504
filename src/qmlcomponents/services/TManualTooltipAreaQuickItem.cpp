/*
 * Builds a tooltip item from the delegate on each showing, places it inside the window and drops
 * it again on hiding. The item pointer doubles as the visible state: showing does nothing while it
 * is set, and hiding does nothing while it is null. Size changes of the shown item lead back to
 * the placement, whose answer decides whether this area grabs the mouse.
 */
#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"

#include "qmlcomponents/QmlComponentsLogging.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace zarno::qmlcomponents {

namespace {

constexpr qreal TooltipZ = 9999;

} // namespace

TManualTooltipAreaQuickItem::TManualTooltipAreaQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TManualTooltipAreaQuickItem::~TManualTooltipAreaQuickItem()
{
    // The tooltip is a child object and outlives this body, so its resize signals are cut off
    // first.
    m_TooltipConnections.disconnectAll();
}

void TManualTooltipAreaQuickItem::showTooltip()
{
    if (window() == nullptr || (!isEnabled() && !m_ShowWhileDisabled) || m_pDelegate == nullptr
        || m_pTooltipItem != nullptr) {
        return;
    }
    QQmlContext* pContext = qmlContext(this);
    // Creation is split in two so that the item can be parented and given properties before it is
    // completed. The area's own context is preferred, which lets the delegate see the names
    // visible where the area is declared.
    QObject* pObject = m_pDelegate->beginCreate(pContext != nullptr ? pContext : m_pDelegate->creationContext());
    m_pTooltipItem = qobject_cast<QQuickItem*>(pObject);
    if (m_pTooltipItem == nullptr) {
        // A root object that is not a visual item cannot be shown; its begun creation is completed
        // before it is deleted.
        if (pObject != nullptr) {
            m_pDelegate->completeCreate();
            delete pObject;
        }
        if (m_pDelegate->isError()) {
            qCCritical(lcQmlComponents).noquote() << m_pDelegate->errorString();
        }
        return;
    }
    Q_EMIT beforeTooltipShow();
    // The two parents differ: this area owns the item, while the window's content item displays
    // it, so the area's own bounds and clipping do not limit it.
    m_pTooltipItem->setParent(this);
    m_pTooltipItem->setParentItem(window()->contentItem());
    m_pTooltipItem->setZ(TooltipZ);
    m_pDelegate->completeCreate();
    if (m_pDelegate->isError()) {
        m_pTooltipItem->deleteLater();
        m_pTooltipItem = nullptr;
        qCCritical(lcQmlComponents).noquote() << m_pDelegate->errorString();
        return;
    }
    m_MouseGrabbed = calculateTooltipPositionAndReturnsIfItContainsCursor();
    m_TooltipConnections.add(connect(
        m_pTooltipItem, &QQuickItem::widthChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    m_TooltipConnections.add(connect(
        m_pTooltipItem, &QQuickItem::heightChanged, this, &TManualTooltipAreaQuickItem::onTooltipComponentResized));
    Q_EMIT tooltipVisibleChanged();
}

void TManualTooltipAreaQuickItem::hideTooltip()
{
    internalHideTooltip();
}

void TManualTooltipAreaQuickItem::recalculateTooltipPosition()
{
    calculateTooltipPositionAndReturnsIfItContainsCursor();
}

void TManualTooltipAreaQuickItem::setDelegate(QQmlComponent* pDelegate)
{
    if (pDelegate == m_pDelegate) {
        return;
    }
    // A null delegate is accepted too; showTooltip() then returns without building anything.
    internalHideTooltip();
    m_pDelegate = pDelegate;
    Q_EMIT delegateChanged();
}

// A tooltip already on screen stays where it is until the next placement, unlike a change of
// showAbovePosition, which moves it at once.
void TManualTooltipAreaQuickItem::setPositionCallback(const QJSValue& Callback)
{
    m_PositionCallback = Callback;
    Q_EMIT positionCallbackChanged();
}

void TManualTooltipAreaQuickItem::setShowAbovePosition(bool ShowAbove)
{
    if (ShowAbove != m_ShowAbovePosition) {
        m_ShowAbovePosition = ShowAbove;
        recalculateTooltipPosition();
        Q_EMIT showAbovePositionChanged();
    }
}

bool TManualTooltipAreaQuickItem::calculateTooltipPositionAndReturnsIfItContainsCursor()
{
    if (m_pTooltipItem == nullptr || window() == nullptr) {
        return true;
    }
    const QPoint Anchor = tooltipAnchorInWindow();
    // Rounded up: a tooltip a fraction of a pixel wider than its whole pixels, as a measured text makes it, would
    // otherwise end past the window's edge and lose its border there.
    const int Width = static_cast<int>(std::ceil(m_pTooltipItem->width()));
    const int Height = static_cast<int>(std::ceil(m_pTooltipItem->height()));
    // Kept inside the window on every side, so that the last rows of a tooltip near the bottom edge stay in sight;
    // one higher than the window starts at its top.
    const int X = std::max(std::min(Anchor.x(), window()->width() - Width), 0);
    // In an 800 by 600 window, a 200 by 50 tooltip shown above anchor (700, 400) lands at (600,
    // 350) and misses the anchor. With the anchor at (700, 30), Y would be -20, is raised to 0,
    // and the tooltip covers the anchor.
    const int Y
        = std::max(std::min(m_ShowAbovePosition ? Anchor.y() - Height : Anchor.y(), window()->height() - Height), 0);
    m_pTooltipItem->setPosition(QPointF(X, Y));
    return QRect(X, Y, Width, Height).contains(Anchor, true);
}

void TManualTooltipAreaQuickItem::onTimerTimeout()
{
    showTooltip();
}

void TManualTooltipAreaQuickItem::internalHideTooltip()
{
    if (m_pTooltipItem == nullptr) {
        return;
    }
    // Deletion waits for the event loop, so the connections go first and a late resize cannot
    // reach this area. Clearing the pointer lets a new tooltip be built before the old one is
    // gone.
    m_TooltipConnections.disconnectAll();
    m_pTooltipItem->deleteLater();
    m_pTooltipItem = nullptr;
    if (m_MouseGrabbed) {
        ungrabMouse();
        m_MouseGrabbed = false;
    }
    Q_EMIT tooltipVisibleChanged();
}

void TManualTooltipAreaQuickItem::onTooltipComponentResized()
{
    // The earlier grab is released before placing, then taken anew only if the resized tooltip
    // covers the anchor.
    if (m_MouseGrabbed) {
        ungrabMouse();
    }
    // While the tooltip lies over the cursor the area, not the tooltip, keeps receiving the mouse.
    m_MouseGrabbed = calculateTooltipPositionAndReturnsIfItContainsCursor();
    if (m_MouseGrabbed) {
        grabMouse();
    }
}

// Needs a window, which the calling placement method has already checked.
QPoint TManualTooltipAreaQuickItem::tooltipAnchorInWindow()
{
    QPoint Global;
    if (m_PositionCallback.isUndefined() || m_PositionCallback.isNull()) {
        Global = QCursor::pos();
    } else {
        const QJSValue Result = m_PositionCallback.call();
        if (Result.isError()) {
            // After a failed callback the anchor stays at global (0, 0), and the placement still
            // keeps the tooltip inside the window.
            qCDebug(lcQmlComponents) << "Error while calling positionCallback:" << Result.toString() << "in line"
                                     << Result.property(QStringLiteral("lineNumber")).toInt();
        } else {
            Global = Result.toVariant().toPoint();
        }
    }
    return window()->mapFromGlobal(Global);
}

} // namespace zarno::qmlcomponents
