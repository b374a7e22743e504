import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The news button of the button bar; "newsButtonController" lights it and takes its clicks.
AbstractButton {
    id: newsButton

    property QtObject newsButtonController: null
    readonly property bool glowing: newsButtonController ? newsButtonController.highlighted : false

    implicitWidth: 32
    implicitHeight: 32

    Image {
        anchors.fill: parent
        source: newsButton.pressed ? "/images/button-news-down.png" : "/images/button-news-up.png"
    }
    // The glow over the lit button: three sweeps (frame 0 for 1000 ms, frames 1-3 for 50 ms each, frames 4-9 for
    // 20 ms each, no picture for 50 ms), then no picture for 2000 ms. A cycle that has begun runs to its end even
    // when the light goes out.
    Image {
        id: glow
        objectName: "newsButtonGlow"
        // The frames are made for the wider store button; here they cover the button's own square, which shows
        // through them.
        anchors.fill: parent
        opacity: 0.5
        readonly property int sweepLength: 1320
        readonly property int cycleLength: 3 * sweepLength + 2000
        // Where the running cycle stands, in milliseconds; at its end (and before the first) no picture shows.
        property real cycleTime: cycleLength
        readonly property int frame: frameAt(cycleTime)
        visible: frame >= 0
        source: visible ? "image://store-button-animation/" + frame : ""

        function frameAt(time) {
            if (time >= 3 * sweepLength)
                return -1
            var inSweep = time % sweepLength
            if (inSweep < 1000)
                return 0
            if (inSweep < 1150)
                return 1 + Math.floor((inSweep - 1000) / 50)
            if (inSweep < 1270)
                return 4 + Math.floor((inSweep - 1150) / 20)
            return -1
        }

        NumberAnimation {
            objectName: "newsButtonGlowAnimation"
            target: glow
            property: "cycleTime"
            from: 0
            to: glow.cycleLength
            duration: glow.cycleLength
            loops: Animation.Infinite
            alwaysRunToEnd: true
            running: newsButton.glowing
        }
    }
    Rectangle {
        objectName: "newsButtonHighlight"
        anchors.fill: parent
        visible: newsButton.glowing
        color: "transparent"
        border.color: "#f0c040"
        border.width: 2
    }
    Tooltip {
        anchors.fill: parent
        text: qsTrId("buttonbar_news_open_tooltip")
    }
    ZarnoPressSounds { pressed: newsButton.pressed }
    onClicked: if (newsButtonController) newsButtonController.onOpenNewsButtonClicked()
}
