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
    Rectangle {
        anchors.fill: parent
        visible: newsButton.glowing
        color: "transparent"
        border.color: "#f0c040"
        border.width: 2
    }
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("buttonbar_news_open_tooltip")
    onClicked: if (newsButtonController) newsButtonController.onOpenNewsButtonClicked()
}
