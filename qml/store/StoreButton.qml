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
    // While highlighted: three sweeps with picture 0 for 5000 ms, then no picture for 30,000 ms.
    StoreButtonGlow {
        objectName: "storeButtonGlow"
        anchors.centerIn: parent
        running: storeButton.glowing
        firstFrameDuration: 5000
        pauseDuration: 30000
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
