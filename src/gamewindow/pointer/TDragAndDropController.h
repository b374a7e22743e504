#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlContext;
class QQuickItem;

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances
namespace zarno::input {
class TGameActionMoveObject;
}

namespace zarno::gamewindow {

class TDragAndDropControllerEventFilter;

// Carries the one drag of a game object at a time: holds the move action being dragged, shows a small picture of
// the object beside the pointer and, through its event filter, delivers the drag to the QML drop areas. The view
// that receives the drop takes the payload, completes it with the destination and publishes it. The game window
// controller creates it and publishes it as "zarnoDragAndDropController"; controllers find it with fromQmlContext.
class TDragAndDropController : public QObject
{
    Q_OBJECT

public:
    // The root item is the game window's: the parent of the controller and the root of the drop-area search.
    TDragAndDropController(
        QQuickItem* pRootItem, std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceSource);
    ~TDragAndDropController() override;

    // The controller published in that context; null when the name is missing or holds another class.
    static TDragAndDropController* fromQmlContext(QQmlContext* pContext);

    // pSource is the item that holds the mouse; the payload replaces any earlier one.
    void startDrag(QObject* pSource, std::shared_ptr<zarno::input::TGameActionMoveObject> pPayload);
    // Ends a running drag as Escape does and forgets its payload, so that a drop still on its way finds nothing:
    // the object lands nowhere when a dialog opened over the place it was going to.
    void cancelDrag();
    // Moves the payload out (it becomes empty) and lets the source item go.
    std::shared_ptr<zarno::input::TGameActionMoveObject> takeDraggedPayload();
    // The modifiers held when the last drop was confirmed.
    Qt::KeyboardModifiers keyboardModifiers() const { return m_KeyboardModifiers; }
    bool isDragging() const { return m_Dragging; }
    TDragAndDropControllerEventFilter* eventFilter() const { return m_pEventFilter; }

private Q_SLOTS:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    void startDragOrThrow(QObject* pSource, std::shared_ptr<zarno::input::TGameActionMoveObject> pPayload);
    void finishDrag();
    void releaseSourceItem();
    void setDragCursor(bool Enabled);
    std::shared_ptr<zarno::appearances::TAppearanceInstance> createPreviewInstance() const;
    void showPreviewInstance();

    std::shared_ptr<zarno::input::TGameActionMoveObject> m_pPayload;
    QPointer<QQuickItem> m_pSourceItem;
    TDragAndDropControllerEventFilter* m_pEventFilter = nullptr;
    QPointer<QQuickItem> m_pRootItem;
    QPointer<QQuickItem> m_pPreviewItem;
    Qt::KeyboardModifiers m_KeyboardModifiers = Qt::NoModifier;
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pAppearanceSource;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pPreviewInstance;
    bool m_Dragging = false;
};

} // namespace zarno::gamewindow
