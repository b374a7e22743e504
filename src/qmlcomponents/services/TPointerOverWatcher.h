#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QEvent;
class QQuickWindow;

namespace zarno::qmlcomponents {

// Tells whether the mouse pointer rests over an item whose own hover events do not arrive: a disabled item (and
// everything inside it) gets none, yet a disabled button still has a tooltip to show. While active it watches the
// mouse moves of the item's window without taking part in their delivery, so it neither takes the hover from
// anything nor misses the pointer leaving onto an item that takes it. The item counts as under the pointer only
// where nothing painted above it takes hover or mouse presses there (an open dialog's shield, a menu, a popup), and
// each frame of the window tells whether such a thing has come over it under the resting pointer.
class TPointerOverWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool pointerOver READ pointerOver NOTIFY pointerOverChanged)

public:
    explicit TPointerOverWatcher(QObject* pParent = nullptr);
    ~TPointerOverWatcher() override;

    QQuickItem* target() const { return m_pTarget; }
    void setTarget(QQuickItem* pTarget);
    bool active() const { return m_Active; }
    void setActive(bool Active);
    bool pointerOver() const { return m_PointerOver; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void targetChanged();
    void activeChanged();
    void pointerOverChanged();

private:
    void onTargetWindowChanged(QQuickWindow* pWindow);
    void onTargetVisibleChanged();
    void onWindowFrame();
    // Watches the target's window while active, else nothing; forgets the pointer when it stops watching, and starts
    // from where it rests when it begins.
    void updateWatchedWindow();
    void watchWindow(QQuickWindow* pWanted);
    void setPointerOver(bool PointerOver);
    bool isOverTarget(const QPointF& ScenePosition) const;
    bool pointerRestsOnTarget();

    QPointer<QQuickItem> m_pTarget;
    // A plain pointer: the watcher lets go of the window when the target leaves the window's scene, which happens
    // before the window goes; a guarded pointer taken while the window is being destroyed would upset its
    // reference count.
    QQuickWindow* m_pWatchedWindow = nullptr;
    QMetaObject::Connection m_WindowConnection;
    QMetaObject::Connection m_VisibleConnection;
    QMetaObject::Connection m_FrameConnection;
    bool m_Active = false;
    bool m_PointerOver = false;
    // Where the pointer was last seen in the watched window's scene.
    QPointF m_PointerPosition;
};

} // namespace zarno::qmlcomponents
