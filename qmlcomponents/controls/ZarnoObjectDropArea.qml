import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The area of an object view around its slots: it tells when the pointer enters and leaves it and takes the object
// drops no slot took. An area that takes no objects still sees the drag pass, so that its view can show the refusal,
// and only refuses the drop itself.
Item {
    id: objectDropArea

    readonly property bool containsDrag: dropArea.containsDrag
    readonly property bool containsMouse: hoverArea.containsMouse
    property bool acceptsDrop: true

    signal entered()
    signal exited()
    signal dropped()

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: objectDropArea.entered()
        onExited: objectDropArea.exited()
    }
    DropArea {
        id: dropArea
        anchors.fill: parent
        keys: [ZarnoStyle.dragKeyMoveZarnoObject]
        // A drag holds the mouse, so no hover reaches the area meanwhile: the drag itself tells where the pointer is.
        onContainsDragChanged: containsDrag ? objectDropArea.entered() : objectDropArea.exited()
        onDropped: {
            if (!objectDropArea.acceptsDrop) {
                drop.accepted = false
                return
            }
            drop.accept()
            objectDropArea.dropped()
        }
    }
}
