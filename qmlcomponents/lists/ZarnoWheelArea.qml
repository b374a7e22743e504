import QtQuick 2.15

// The wheel of a flickable that is not interactive: Qt Quick 5.15 turns a flickable's wheel off with its dragging,
// and lists whose rows are dragged, clicked or selected keep dragging off. Laid over the list, the area takes the
// wheel only (no button, no hover unless its user asks), so the rows keep their presses, drags and tooltips.
MouseArea {
    id: wheelArea

    // What the wheel moves.
    property Flickable flickable: null
    // Pixels a notch of the wheel (120 in angle units) moves the content.
    property real notchStep: 30
    // False while the wheel means something else to the area's user, which then handles it alone.
    property bool scrollsOnWheel: true

    acceptedButtons: Qt.NoButton

    // Moves the content by the wheel's turn, never past its first or last pixel.
    function scrollByWheel(angleDeltaY) {
        if (!flickable)
            return
        var top = flickable.originY
        var bottom = flickable.originY + Math.max(0, flickable.contentHeight - flickable.height)
        flickable.contentY = Math.max(top, Math.min(bottom, flickable.contentY - angleDeltaY / 120 * notchStep))
    }

    onWheel: if (scrollsOnWheel) scrollByWheel(wheel.angleDelta.y)
}
