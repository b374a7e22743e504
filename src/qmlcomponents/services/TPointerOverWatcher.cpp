#include "qmlcomponents/services/TPointerOverWatcher.h"

#include "qmlcomponents/QmlComponentsLogging.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QRect>

#include <exception>

namespace zarno::qmlcomponents {

namespace {

bool takesPointerForWatcher(const QQuickItem* pItem)
{
    return pItem->acceptHoverEvents() || pItem->acceptedMouseButtons() != Qt::NoButton;
}

// A tooltip is shown above everything but never takes the pointer from what it explains; nor does the area that
// waits to show one, since it lets every press and hover through.
bool isTooltipPopupForWatcher(const QQuickItem* pItem)
{
    return (pItem->parent() != nullptr && pItem->parent()->inherits("QQuickToolTip"))
        || pItem->inherits("zarno::qmlcomponents::TManualTooltipAreaQuickItem");
}

// Whether the item or anything visible inside it takes hover or presses at the scene position.
bool takesPointerAtForWatcher(const QQuickItem* pItem, const QPointF& ScenePosition)
{
    if (!pItem->isVisible() || !pItem->isEnabled() || isTooltipPopupForWatcher(pItem)) {
        return false;
    }
    const bool Inside = pItem->contains(pItem->mapFromScene(ScenePosition));
    // The popup layer of the controls takes presses everywhere while it shows anything; only its popups count.
    const bool PopupLayer = pItem->inherits("QQuickOverlay");
    if (Inside && !PopupLayer && takesPointerForWatcher(pItem)) {
        return true;
    }
    if (!Inside && pItem->clip()) {
        return false;
    }
    const auto Children = pItem->childItems();
    for (const QQuickItem* pChild : Children) {
        if (takesPointerAtForWatcher(pChild, ScenePosition)) {
            return true;
        }
    }
    return false;
}

bool isPaintedAboveForWatcher(const QQuickItem* pSibling, int SiblingIndex, const QQuickItem* pItem, int ItemIndex)
{
    return pSibling->z() > pItem->z() || (pSibling->z() == pItem->z() && SiblingIndex > ItemIndex);
}

// Whether something painted above the item, or a clipping ancestor, hides it at the scene position.
bool isCoveredAtForWatcher(const QQuickItem* pItem, const QPointF& ScenePosition)
{
    for (const QQuickItem* pLevel = pItem; pLevel->parentItem() != nullptr; pLevel = pLevel->parentItem()) {
        const QQuickItem* pParent = pLevel->parentItem();
        if (pParent->clip() && !pParent->contains(pParent->mapFromScene(ScenePosition))) {
            return true;
        }
        const auto Siblings = pParent->childItems();
        const int LevelIndex = Siblings.indexOf(const_cast<QQuickItem*>(pLevel));
        for (int Index = 0; Index < Siblings.size(); ++Index) {
            const QQuickItem* pSibling = Siblings.at(Index);
            if (pSibling != pLevel && isPaintedAboveForWatcher(pSibling, Index, pLevel, LevelIndex)
                && takesPointerAtForWatcher(pSibling, ScenePosition)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TPointerOverWatcher::TPointerOverWatcher(QObject* pParent)
    : QObject(pParent)
{
}

TPointerOverWatcher::~TPointerOverWatcher()
{
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->removeEventFilter(this);
        m_pWatchedWindow = nullptr;
    }
}

void TPointerOverWatcher::setTarget(QQuickItem* pTarget)
{
    if (m_pTarget == pTarget) {
        return;
    }
    disconnect(m_WindowConnection);
    disconnect(m_VisibleConnection);
    m_pTarget = pTarget;
    if (m_pTarget) {
        m_WindowConnection
            = connect(m_pTarget, &QQuickItem::windowChanged, this, &TPointerOverWatcher::onTargetWindowChanged);
        m_VisibleConnection
            = connect(m_pTarget, &QQuickItem::visibleChanged, this, &TPointerOverWatcher::onTargetVisibleChanged);
    }
    updateWatchedWindow();
    Q_EMIT targetChanged();
}

void TPointerOverWatcher::setActive(bool Active)
{
    if (m_Active == Active) {
        return;
    }
    m_Active = Active;
    updateWatchedWindow();
    Q_EMIT activeChanged();
}

bool TPointerOverWatcher::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    try {
        if (pWatched == m_pWatchedWindow && m_pWatchedWindow != nullptr && m_pTarget) {
            if (pEvent->type() == QEvent::MouseMove) {
                m_PointerPosition = static_cast<QMouseEvent*>(pEvent)->windowPos();
                setPointerOver(isOverTarget(m_PointerPosition));
            } else if (pEvent->type() == QEvent::Leave) {
                setPointerOver(false);
            }
        }
    } catch (const std::exception& Error) {
        qCWarning(lcQmlComponents) << "The pointer over an item could not be followed:" << Error.what();
    }
    // Only watches: every event goes on as if nobody had looked.
    return false;
}

void TPointerOverWatcher::onTargetWindowChanged(QQuickWindow* pWindow)
{
    // The signal's window, not the target's: the target may be in its destructor.
    watchWindow(m_Active ? pWindow : nullptr);
}

// A target hidden under a resting pointer (its page switched away) no longer lies under it, and no move comes to
// say so; shown again, it may lie under the pointer at once.
void TPointerOverWatcher::onTargetVisibleChanged()
{
    setPointerOver(m_pWatchedWindow != nullptr && m_pTarget && pointerRestsOnTarget());
}

void TPointerOverWatcher::updateWatchedWindow()
{
    watchWindow((m_Active && m_pTarget) ? m_pTarget->window() : nullptr);
}

void TPointerOverWatcher::watchWindow(QQuickWindow* pWanted)
{
    if (pWanted == m_pWatchedWindow) {
        return;
    }
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->removeEventFilter(this);
    }
    disconnect(m_FrameConnection);
    m_pWatchedWindow = pWanted;
    if (m_pWatchedWindow != nullptr) {
        m_pWatchedWindow->installEventFilter(this);
        m_FrameConnection
            = connect(m_pWatchedWindow, &QQuickWindow::afterAnimating, this, &TPointerOverWatcher::onWindowFrame);
    }
    setPointerOver(m_pWatchedWindow != nullptr && pointerRestsOnTarget());
}

// Something shown over the target under a resting pointer (a dialog that opens) takes the pointer from it, and no
// move comes to say so; the frame that shows it does. Only a pointer over the target is looked at again, where it
// was last seen: elsewhere a move still comes before the pointer reaches the target.
void TPointerOverWatcher::onWindowFrame()
{
    try {
        if (m_PointerOver && m_pWatchedWindow != nullptr && m_pTarget) {
            setPointerOver(isOverTarget(m_PointerPosition));
        }
    } catch (const std::exception& Error) {
        qCWarning(lcQmlComponents) << "The pointer over an item could not be followed:" << Error.what();
    }
}

// A pointer already resting on the target when the watch begins counts at once: no move comes to say so, and the
// window's next frame takes the hover from an item just disabled under it.
bool TPointerOverWatcher::pointerRestsOnTarget()
{
    const QPoint Global = QCursor::pos();
    const QRect WindowArea(m_pWatchedWindow->mapToGlobal(QPoint(0, 0)), m_pWatchedWindow->size());
    if (!WindowArea.contains(Global)) {
        return false;
    }
    m_PointerPosition = m_pWatchedWindow->mapFromGlobal(Global);
    return isOverTarget(m_PointerPosition);
}

void TPointerOverWatcher::setPointerOver(bool PointerOver)
{
    if (m_PointerOver != PointerOver) {
        m_PointerOver = PointerOver;
        Q_EMIT pointerOverChanged();
    }
}

bool TPointerOverWatcher::isOverTarget(const QPointF& ScenePosition) const
{
    return m_pTarget->isVisible() && m_pTarget->contains(m_pTarget->mapFromScene(ScenePosition))
        && !isCoveredAtForWatcher(m_pTarget, ScenePosition);
}

} // namespace zarno::qmlcomponents
