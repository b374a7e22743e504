#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>

class QEvent;
class QMouseEvent;
class QQuickItem;

namespace zarno::gamewindow {

// Stands in for Qt's drag machinery while a drag of a game object runs: installed on the whole application, it
// finds the drop area under the pointer and posts drag-enter, drag-move, drag-leave and drop events to it. It never
// swallows an event.
class TDragAndDropControllerEventFilter : public QObject
{
    Q_OBJECT

public:
    static const char* const MIME_TYPE;

    TDragAndDropControllerEventFilter(QQuickItem* pRootItem, QObject* pParent);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The drop area hovered now; null when none.
    QQuickItem* lastFoundDropArea() const;
    // Ends the drag without a drop: the hovered area hears that the drag left, then the filter reports the end.
    void cancel();

Q_SIGNALS:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

private Q_SLOTS:
    void onLastFoundDropAreaDestroyed();

private:
    void handleEvent(QEvent* pEvent);
    // Follows the pointer; true when a left release ended the drag.
    bool track(const QMouseEvent& Event);
    void leaveLastFoundDropArea();
    void setLastFoundDropArea(QQuickItem* pDropArea);

    QPointer<QQuickItem> m_pRootItem;
    QMimeData m_MimeData;
    QQuickItem* m_pLastFoundDropArea = nullptr;
};

} // namespace zarno::gamewindow
