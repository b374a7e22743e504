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
    // The glow runs over the button while it is highlighted: three sweeps (frame 0 for 5000 ms, frames 1-3 for
    // 50 ms each, frames 4-9 for 20 ms each, no picture for 50 ms), then no picture for 30,000 ms. The frame is
    // worked out from the time in the cycle, so that every frame shows for its own whole time.
    Image {
        id: glow
        objectName: "storeButtonGlow"
        anchors.centerIn: parent
        readonly property int sweepLength: 5320
        readonly property int cycleLength: 3 * sweepLength + 30000
        // Where the running cycle stands, in milliseconds.
        property real cycleTime: cycleLength
        readonly property int frame: frameAt(cycleTime)
        visible: storeButton.glowing && frame >= 0
        source: visible ? "image://store-button-animation/" + frame : ""

        function frameAt(time) {
            if (time >= 3 * sweepLength)
                return -1
            var inSweep = time % sweepLength
            if (inSweep < 5000)
                return 0
            if (inSweep < 5150)
                return 1 + Math.floor((inSweep - 5000) / 50)
            if (inSweep < 5270)
                return 4 + Math.floor((inSweep - 5150) / 20)
            return -1
        }

        NumberAnimation {
            objectName: "storeButtonGlowAnimation"
            target: glow
            property: "cycleTime"
            from: 0
            to: glow.cycleLength
            duration: glow.cycleLength
            loops: Animation.Infinite
            running: storeButton.glowing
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
