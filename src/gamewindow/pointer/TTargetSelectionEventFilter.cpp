#include "gamewindow/pointer/TTargetSelectionEventFilter.h"

#include "gamewindow/GamewindowLogging.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <cmath>
#include <exception>

namespace zarno::gamewindow {

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
{
}

TTargetSelectionEventFilter::~TTargetSelectionEventFilter() = default;

bool TTargetSelectionEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Qt calls this inside event delivery: nothing thrown may leave it.
    try {
        // A mouse event that the window lets through reaches the filter again for each item it is sent to; only the
        // window's copy counts.
        const bool AtWindow = qobject_cast<QWindow*>(pWatched) != nullptr;
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* pKey = static_cast<QKeyEvent*>(pEvent);
            if (pKey->key() != Qt::Key_Escape) {
                return false;
            }
            if (pEvent->type() == QEvent::KeyRelease && !pKey->isAutoRepeat()) {
                Q_EMIT targetSelectionFinished();
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            return AtWindow && handleMouseRelease(pEvent);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return AtWindow;
        default:
            return false;
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The target selection failed on an input event:" << Error.what();
        return false;
    }
}

bool TTargetSelectionEventFilter::handleMouseRelease(QEvent* pEvent)
{
    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    const Qt::MouseButton Button = pMouse->button();
    if (m_HeldMouseButtons.testFlag(Button)) {
        // The release of the press that started the selection (an action button triggers on the press): it goes
        // through to whoever had the press and ends nothing, so the next click names the target.
        m_HeldMouseButtons &= ~Qt::MouseButtons(Button);
        return false;
    }
    if (Button == Qt::LeftButton) {
        selectTargetAt(pMouse->windowPos());
    }
    Q_EMIT targetSelectionFinished();
    return true;
}

void TTargetSelectionEventFilter::selectTargetAt(const QPointF& ScenePoint)
{
    if (m_pRootItem == nullptr) {
        return;
    }
    QQuickItem* pTarget = zarno::qmlcomponents::findTopmostItemOfClass(
        ScenePoint, m_pRootItem->childItems(), "zarno::qmlcomponents::TTargetSelectionQuickItem");
    if (pTarget == nullptr) {
        return;
    }
    const QPointF Local = pTarget->mapFromScene(ScenePoint);
    QMetaObject::invokeMethod(pTarget, "targetSelected", Q_ARG(int, static_cast<int>(std::floor(Local.x()))),
        Q_ARG(int, static_cast<int>(std::floor(Local.y()))));
}

} // namespace zarno::gamewindow
