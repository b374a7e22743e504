/*
 * Turns the raw mouse and key events of a running drag into the drag events a QML drop area
 * understands. eventFilter hands each event to handleEvent, which cancels the drag, ignores the
 * event or lets track look up the area under the pointer. m_pLastFoundDropArea links one call to
 * the next: it decides between an enter and a move and tells who must hear a leave. The end is
 * reported by dragAndDropEventFilterFinished, after dragAndDropConfirmed when a left release
 * landed on an area.
 */
#include "gamewindow/pointer/TDragAndDropControllerEventFilter.h"

#include "gamewindow/GamewindowLogging.h"
#include "qmlcomponents/QuickItemSearch.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

#include <exception>

namespace zarno::gamewindow {

const char* const TDragAndDropControllerEventFilter::MIME_TYPE = "application/x-move-zarno-object";

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pRootItem(pRootItem)
{
    // The format name does the matching: track passes the same name as the key when it searches
    // for a drop area. The posted events hold only a pointer to this member, so it must outlive
    // their delivery.
    m_MimeData.setData(QString::fromLatin1(MIME_TYPE), QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter() = default;

QQuickItem* TDragAndDropControllerEventFilter::lastFoundDropArea() const
{
    return m_pLastFoundDropArea;
}

bool TDragAndDropControllerEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    Q_UNUSED(pWatched)
    try {
        handleEvent(pEvent);
    } catch (const std::exception& Error) {
        // A drag that cannot follow the pointer ends, so that the cursor and the preview come back.
        qCCritical(lcGamewindow) << "The drag could not follow the pointer:" << Error.what();
        cancel();
    }
    return false;
}

void TDragAndDropControllerEventFilter::handleEvent(QEvent* pEvent)
{
    // Sent before the event is looked at, so listeners hear it for key presses and other events
    // too, not just for moves.
    Q_EMIT dragAndDropMouseCursorPositionChanged();
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
            cancel();
        }
        return;
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationStateChange:
        cancel();
        return;
    case QEvent::MouseButtonRelease: {
        const auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);
        if (pMouseEvent->button() != Qt::LeftButton) {
            cancel();
        } else if (track(*pMouseEvent)) {
            Q_EMIT dragAndDropEventFilterFinished();
        }
        return;
    }
    case QEvent::MouseMove:
        track(*static_cast<QMouseEvent*>(pEvent));
        return;
    default:
        return;
    }
}

bool TDragAndDropControllerEventFilter::track(const QMouseEvent& Event)
{
    const QPointF WindowPosition = Event.windowPos();
    QQuickItem* pDropArea = m_pRootItem.isNull()
        ? nullptr
        : zarno::qmlcomponents::findTopmostItemOfClassAcceptingKeys(WindowPosition, m_pRootItem->childItems(),
            "QQuickDropArea", QStringList { QString::fromLatin1(MIME_TYPE) });
    // The leave is queued before the new area's enter. Going from area A to B posts leave to A and
    // enter to B; the next move over B posts a plain move.
    if (m_pLastFoundDropArea != nullptr && m_pLastFoundDropArea != pDropArea) {
        leaveLastFoundDropArea();
    }
    const bool Released = Event.type() == QEvent::MouseButtonRelease;
    if (pDropArea != nullptr) {
        const QPointF Local = pDropArea->mapFromScene(WindowPosition);
        // The casts cut toward zero: 12.7 becomes 12.
        const QPoint Position(static_cast<int>(Local.x()), static_cast<int>(Local.y()));
        if (pDropArea == m_pLastFoundDropArea) {
            QCoreApplication::postEvent(pDropArea,
                new QDragMoveEvent(Position, Qt::MoveAction, &m_MimeData, Qt::LeftButton, Event.modifiers()));
        } else {
            QCoreApplication::postEvent(pDropArea,
                new QDragEnterEvent(Position, Qt::MoveAction, &m_MimeData, Qt::LeftButton, Event.modifiers()));
        }
        setLastFoundDropArea(pDropArea);
        if (Released) {
            // Emitted at once while the drop waits in the event queue, so a directly connected
            // listener has the modifiers before the area handles the drop.
            Q_EMIT dragAndDropConfirmed(Event.modifiers());
            QCoreApplication::postEvent(
                pDropArea, new QDropEvent(Position, Qt::MoveAction, &m_MimeData, Qt::LeftButton, Event.modifiers()));
            // Forgotten without a leave, since the area has just been sent its drop.
            setLastFoundDropArea(nullptr);
        }
    }
    // True also for a release over no area: the drag then finishes unconfirmed.
    return Released;
}

void TDragAndDropControllerEventFilter::cancel()
{
    leaveLastFoundDropArea();
    Q_EMIT dragAndDropEventFilterFinished();
}

void TDragAndDropControllerEventFilter::leaveLastFoundDropArea()
{
    if (m_pLastFoundDropArea != nullptr) {
        QCoreApplication::postEvent(m_pLastFoundDropArea, new QDragLeaveEvent());
        setLastFoundDropArea(nullptr);
    }
}

void TDragAndDropControllerEventFilter::setLastFoundDropArea(QQuickItem* pDropArea)
{
    if (m_pLastFoundDropArea == pDropArea) {
        return;
    }
    // At most one area stays connected. A former area left connected would clear the pointer to
    // the current one when it is destroyed.
    if (m_pLastFoundDropArea != nullptr) {
        disconnect(m_pLastFoundDropArea, &QObject::destroyed, this,
            &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
    m_pLastFoundDropArea = pDropArea;
    if (m_pLastFoundDropArea != nullptr) {
        connect(m_pLastFoundDropArea, &QObject::destroyed, this,
            &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    m_pLastFoundDropArea = nullptr;
}

} // namespace zarno::gamewindow
