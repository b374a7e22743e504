import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The store button at the top of the button bar, with the server's "new" and "sale" marks in its corners.
ZarnoButton {
    id: storeButton

    property QtObject storeButtonController: null
    readonly property bool glowing: storeButtonController ? storeButtonController.highlighted : false
    readonly property string lenshelpCaption: qsTrId("store_button_lenshelp_caption")
    readonly property string lenshelpText: qsTrId("store_button_lenshelp")

    text: qsTrId("store")
    font.bold: true
    icon.source: "/images/icon-zarnostore.png"
    buttonColor: "#2a4a8a"
    tooltip: qsTrId("store_button_tooltip")

    Rectangle {
        objectName: "storeButtonHighlight"
        anchors.fill: parent
        visible: storeButton.glowing
        color: "transparent"
        border.color: "#f0c040"
        border.width: 2
    }
    // The glow runs over the button while it is highlighted: three sweeps of the strip, then a long pause.
    Image {
        id: glow
        objectName: "storeButtonGlow"
        anchors.centerIn: parent
        property int frame: -1
        visible: storeButton.glowing && frame >= 0
        source: visible ? "image://store-button-animation/" + frame : ""
        SequentialAnimation {
            running: storeButton.glowing
            loops: Animation.Infinite
            onStopped: glow.frame = -1
            SequentialAnimation {
                loops: 3
                PropertyAction { target: glow; property: "frame"; value: 0 }
                PauseAnimation { duration: 5000 }
                NumberAnimation { target: glow; property: "frame"; from: 1; to: 3; duration: 150 }
                NumberAnimation { target: glow; property: "frame"; from: 4; to: 9; duration: 120 }
                PropertyAction { target: glow; property: "frame"; value: -1 }
                PauseAnimation { duration: 50 }
            }
            PauseAnimation { duration: 30000 }
        }
    }
    Lenshelp {
        anchors.fill: parent
        caption: storeButton.lenshelpCaption
        content: storeButton.lenshelpText
    }
    Image {
        anchors { left: parent.left; top: parent.top }
        visible: storeButton.storeButtonController ? storeButton.storeButtonController.newFlag : false
        source: visible ? "/images/button-store-new.png" : ""
    }
    Image {
        anchors { right: parent.right; top: parent.top }
        visible: storeButton.storeButtonController ? storeButton.storeButtonController.saleFlag : false
        source: visible ? "/images/button-store-sale.png" : ""
    }
    onClicked: if (storeButtonController) storeButtonController.onOpenStoreButtonClicked()
}
