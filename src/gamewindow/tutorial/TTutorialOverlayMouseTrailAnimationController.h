#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace zarno::gamewindow {

class TTutorialOverlayItemController;

// The animated mouse pointer that shows a drag and drop (type 1) or a two-click use (type 2) from one marker to
// another; any other type shows nothing.
class TTutorialOverlayMouseTrailAnimationController : public QObject
{
    Q_OBJECT

public:
    // Takes the item over; it is detached and deleted later when the controller goes.
    explicit TTutorialOverlayMouseTrailAnimationController(QQuickItem* pItem);
    ~TTutorialOverlayMouseTrailAnimationController() override;

    void setTargets(int AnimationType, const std::shared_ptr<TTutorialOverlayItemController>& pSource,
        const std::shared_ptr<TTutorialOverlayItemController>& pDestination);
    QQuickItem* item() const { return m_pItem; }
    // Where the player's figure stands, in the overlay's coordinates, and the scale at which the map draws its
    // fields (at most 1): the pointer shrinks with the fields and keeps its label on the side away from the figure.
    void setPlayer(const QPointF& Point, qreal FieldScale);

    // "draganddrop", "multiuse" or "none".
    static QString animationTypeName(int AnimationType);

private:
    void updateItem();

    QPointer<QQuickItem> m_pItem;
    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    int m_AnimationType = 0;
};

} // namespace zarno::gamewindow
