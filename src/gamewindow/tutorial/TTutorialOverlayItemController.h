#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>

namespace zarno::gamewindow {

// One marker's hint as the overlay shows it: an HTML text in a bubble at an anchor, and a blinking border.
struct TTutorialOverlayHint
{
    int markerId = 0;
    QString htmlText;
    QString textAnchor;
    bool showBorder = false;
};

// The overlay item that follows one live tutorial marker. Dropping the controller removes the item.
class TTutorialOverlayItemController : public QObject
{
    Q_OBJECT

public:
    // Takes the item over; it is detached and deleted later when the controller goes.
    explicit TTutorialOverlayItemController(QQuickItem* pItem);
    ~TTutorialOverlayItemController() override;

    // Position and size are rounded down to whole units.
    void setGeometry(const QRectF& Rect);
    QRectF itemRect() const;
    void applyHint(const TTutorialOverlayHint& Hint);
    // Where the bubble has to stay, in the overlay's coordinates.
    void setRoom(const QRectF& Room);
    QQuickItem* item() const { return m_pItem; }

private:
    QPointer<QQuickItem> m_pItem;
};

} // namespace zarno::gamewindow
