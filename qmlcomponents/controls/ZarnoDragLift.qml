import QtQuick 2.15

// A dragged item leaves its clipped list: while the drag is active it moves onto the drag parent, keeping its place
// on the screen, so that it follows the pointer over the whole window; when the drag ends it comes back to its home
// item and place.
QtObject {
    // The dragged item, the item it belongs to and its place there, and where it is drawn while dragged.
    property Item item: null
    property Item home: null
    property point homePosition: Qt.point(0, 0)
    property Item dragParent: null
    // The drag's own "active".
    property bool active: false

    onActiveChanged: active ? lift() : putBack()

    function lift() {
        if (!item || !dragParent)
            return
        var at = item.mapToItem(dragParent, 0, 0)
        item.parent = dragParent
        item.x = at.x
        item.y = at.y
    }
    // For a home item that the drag itself moves: the lifted item keeps its place over it.
    function follow() {
        if (!active || !item || !home || !dragParent || item.parent !== dragParent)
            return
        var at = home.mapToItem(dragParent, homePosition.x, homePosition.y)
        item.x = at.x
        item.y = at.y
    }
    function putBack() {
        if (!item)
            return
        item.parent = home
        item.x = homePosition.x
        item.y = homePosition.y
    }
}
