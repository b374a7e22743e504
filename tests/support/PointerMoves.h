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

// What the event loop does while a mouse button is held: what the last event posted is delivered, zero-time timers
// fire, and what those post is delivered in turn (a focus change settling through a zero-time timer takes two
// passes). A test that sends its own press and release runs this between them, as the clicks below do.
void passesWhileHeld();

// A player's click at a point of the window (its centre when Position is null), as a hand clicks: the press, then the
// event loop delivers what the press posted and runs its zero-time timers, as it does during the tens of
// milliseconds a button is held, then the release and again the loop. A control that gives up its press on the next
// pass of the loop (it lost the keyboard, say) loses the click here too; with press and release in one batch it
// would not. The arguments are QTest::mouseClick's.
void heldClick(QWindow* pWindow, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
    QPoint Position = QPoint());

// A held click on the item's centre.
inline void heldClickOn(QWindow& Window, const QQuickItem& Item, Qt::MouseButton Button = Qt::LeftButton,
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    heldClick(&Window, Button, Modifiers, Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint());
}

// A player's double click, each of its clicks held as heldClick holds it: the second press comes within the
// double-click interval, so the window sees press, release, press, double click, release.
void heldDoubleClick(QWindow* pWindow, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
    QPoint Position = QPoint());

// A held double click on the item's centre.
inline void heldDoubleClickOn(QWindow& Window, const QQuickItem& Item, Qt::MouseButton Button = Qt::LeftButton)
{
    heldDoubleClick(
        &Window, Button, Qt::NoModifier, Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint());
}

// A drag as a hand drags: the press at From, the loop's passes, then Steps moves along the way to To with the
// button held, each followed by the loop's passes, then the release at To and the loop.
void heldDrag(QWindow& Window, const QPoint& From, const QPoint& To, int Steps = 4,
    Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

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
