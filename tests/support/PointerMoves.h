#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QWheelEvent>
#include <QWindow>

namespace testsupport {

// Moves the mouse to a point of the window as a player's pointer would: the window's hover delivery and everything
// that watches the window's moves see it. A real display reports the pointer's move back on its own time, after the
// call has returned: a move into the window waits for that report, so that it cannot arrive during a later move and
// take the pointer back to where it was.
void movePointerTo(QWindow& Window, const QPoint& Position);

// Puts the pointer on a corner of the screen that no shown window of the program covers, so that no window has it:
// a window shown afterwards in the middle of the screen does not open under it either.
void movePointerOffEveryWindow();

// Moves the mouse onto the item's centre.
inline void movePointerOnto(QWindow& Window, const QQuickItem& Item)
{
    movePointerTo(Window, Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint());
}

// Turns the wheel at a point of the window, as a mouse's wheel does: Notches of 120 angle units each, positive away
// from the player (the content moves down, towards its start).
inline void turnWheelAt(QWindow& Window, const QPoint& Position, int Notches = 1)
{
    QWheelEvent Wheel(Position, Window.mapToGlobal(Position), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Window, &Wheel);
}

// Turns the wheel over the item's centre.
inline void turnWheelOver(QWindow& Window, const QQuickItem& Item, int Notches = 1)
{
    turnWheelAt(Window, Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint(), Notches);
}

} // namespace testsupport
