import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The area of an object view around its slots: it tells when the pointer enters and leaves it and takes the object
// drops no slot took.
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
        enabled: objectDropArea.acceptsDrop
        keys: [ZarnoStyle.dragKeyMoveZarnoObject]
        onDropped: {
            drop.accept()
            objectDropArea.dropped()
        }
    }
}
