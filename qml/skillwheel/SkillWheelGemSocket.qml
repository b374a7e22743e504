import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One vessel socket of the wheel: backdrop (active while the vessel is open), the socketed gem, the bezel and the
// selection marker. A click on a socket that holds a gem reports the gem.
Item {
    id: socketItem

    property var socket: null
    property bool selected: false
    readonly property bool active: socket !== null && socket.socketBezelSource.toString() !== ""
    readonly property int gemId: socket !== null ? socket.gemId : -1
    signal gemClicked(int gemId)

    width: 34
    height: 34

    Rectangle {
        objectName: "socketBackdrop"
        anchors.fill: parent
        radius: width / 2
        color: socketItem.active ? "#3a3224" : "#1c1c1c"
        border.color: socketItem.active ? "#8c7a4c" : ZarnoStyle.dialogBorderColor
    }
    Image {
        objectName: "socketGem"
        anchors.centerIn: parent
        width: 32
        height: 32
        source: socketItem.socket !== null ? socketItem.socket.gemImageSource : ""
        visible: source.toString() !== ""
    }
    Image {
        objectName: "socketBezel"
        anchors.centerIn: parent
        width: 32
        height: 32
        source: socketItem.socket !== null ? socketItem.socket.socketBezelSource : ""
        visible: socketItem.active
    }
    Rectangle {
        objectName: "socketSelectionMarker"
        anchors.fill: parent
        color: "transparent"
        border.color: ZarnoStyle.textColor
        border.width: 2
        radius: width / 2
        visible: socketItem.selected
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (socketItem.gemId >= 0)
                socketItem.gemClicked(socketItem.gemId)
        }
    }
}
