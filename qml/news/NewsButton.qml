import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The news button of the button bar; "newsButtonController" lights it and takes its clicks.
AbstractButton {
    id: newsButton

    property QtObject newsButtonController: null
    readonly property bool glowing: newsButtonController ? newsButtonController.highlighted : false

    // A press leaves the keyboard with the chat, as on the house buttons.
    focusPolicy: Qt.TabFocus
    implicitWidth: 32
    implicitHeight: 32

    Image {
        anchors.fill: parent
        source: newsButton.pressed ? "/images/button-news-down.png" : "/images/button-news-up.png"
    }
    // The glow over the lit button: three sweeps with picture 0 for 1000 ms, then no picture for 2000 ms. A cycle that
    // has begun runs to its end even when the light goes out. The pictures are made for the wider store button; here
    // they cover the button's own square, which shows through them.
    StoreButtonGlow {
        objectName: "newsButtonGlow"
        anchors.fill: parent
        opacity: 0.5
        running: newsButton.glowing
        runsToEnd: true
        firstFrameDuration: 1000
        pauseDuration: 2000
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
