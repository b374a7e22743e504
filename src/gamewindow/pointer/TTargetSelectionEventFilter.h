#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace zarno::gamewindow {

// Watches the input while a target is picked with the mouse: swallows clicks and Escape, lets moves through, and
// tells the target area under a left-button release where it was hit. Any release or a released Escape ends the
// selection.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT

public:
    TTargetSelectionEventFilter(QQuickItem* pRootItem, QObject* pParent);
    ~TTargetSelectionEventFilter() override;

    // The buttons held when the selection began: their releases belong to the click that started it.
    void setHeldMouseButtons(Qt::MouseButtons Buttons) { m_HeldMouseButtons = Buttons; }
    Qt::MouseButtons heldMouseButtons() const { return m_HeldMouseButtons; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void targetSelectionFinished();

private:
    bool handleMouseRelease(QEvent* pEvent);
    void selectTargetAt(const QPointF& ScenePoint);

    QPointer<QQuickItem> m_pRootItem;
    Qt::MouseButtons m_HeldMouseButtons;
};

} // namespace zarno::gamewindow
