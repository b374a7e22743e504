#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

namespace zarno::gamewindow {

// One mouse area of the tutorial overlay that swallows every mouse event over a blocked rectangle.
class TTutorialOverlayMouseFilterController : public QObject
{
    Q_OBJECT

public:
    // Takes the item over; it is detached and deleted later when the controller goes.
    explicit TTutorialOverlayMouseFilterController(QQuickItem* pItem);
    ~TTutorialOverlayMouseFilterController() override;

    // Unrounded: the filter covers exactly what is blocked.
    void setRect(const QRectF& Rect);
    QQuickItem* item() const { return m_pItem; }

private:
    QPointer<QQuickItem> m_pItem;
};

} // namespace zarno::gamewindow
