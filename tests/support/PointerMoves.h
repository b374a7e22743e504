#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QTest>
#include <QWindow>

namespace testsupport {

// Moves the mouse to a point of the window as a player's pointer would: the window's hover delivery and everything
// that watches the window's moves see it.
inline void movePointerTo(QWindow& Window, const QPoint& Position)
{
    QCursor::setPos(Window.mapToGlobal(Position));
    QTest::mouseMove(&Window, Position);
    QCoreApplication::processEvents();
}

// Moves the mouse onto the item's centre.
inline void movePointerOnto(QWindow& Window, const QQuickItem& Item)
{
    movePointerTo(Window, Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint());
}

} // namespace testsupport
