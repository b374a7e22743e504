#pragma once

#include <QObject>

class QQuickItem;

namespace zarno::gamewindow {

// Application-wide filter that reports mouse clicks outside one item, so that a widget can give up the keyboard
// focus when the user clicks elsewhere. It never consumes an event.
class TClickedOutsideEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TClickedOutsideEventFilter(QObject* pParent);
    ~TClickedOutsideEventFilter() override;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // Set directly by the owner; null watches nothing.
    QQuickItem* m_pWatchedItem = nullptr;

Q_SIGNALS:
    void clickedOutside();
};

} // namespace zarno::gamewindow
