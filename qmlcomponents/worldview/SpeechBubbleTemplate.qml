import QtQuick 2.5
import QtQuick.Layouts 1.3
import com.halvorn.qmlcomponents 1.0

// One text bubble over the map. Its controller sets "controller"; the bubble follows the controller's position
// and reports its measured size back.
RowLayout {
    id: bubble

    property QtObject controller: null
    readonly property string text: controller ? controller.text : ""
    readonly property color color: controller ? controller.textColor : "#ffffff"
    readonly property color styleColor: controller ? controller.styleColor : "#000000"
    readonly property bool isHtmlText: controller ? controller.isHtmlText : false
    readonly property bool showBoundingRect: controller ? controller.showBoundingRect : false
    readonly property point position: controller ? controller.position : Qt.point(0, 0)
    readonly property int maximumWidth: controller ? controller.maximumWidth : 0

    function reportSize() {
        if (controller)
            controller.calculatedSize = Qt.size(label.width, label.height)
    }

    visible: controller ? controller.isVisible : false
    spacing: 0
    onPositionChanged: {
        x = position.x
        y = position.y
    }
    onControllerChanged: reportSize()

    // The text's width unwrapped, its longest line. A wrapped text's own implicit width follows the width it was
    // last wrapped at: a text that arrives while the bubble is hidden (or narrow from an earlier text) would keep
    // the width of its longest word and wrap after every word.
    ZarnoText {
        id: unwrapped
        visible: false
        text: bubble.text
        style: Text.Outline
        wrapMode: Text.NoWrap
        textFormat: label.textFormat
    }

    ZarnoText {
        id: label
        objectName: "bubbleText"
        text: bubble.text
        color: bubble.color
        style: Text.Outline
        styleColor: bubble.styleColor
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        textFormat: bubble.isHtmlText ? Text.RichText : Text.PlainText
        width: Math.min(Math.ceil(unwrapped.implicitWidth), bubble.maximumWidth)
        Layout.preferredWidth: width
        Layout.maximumWidth: bubble.maximumWidth
        onWidthChanged: bubble.reportSize()
        onHeightChanged: bubble.reportSize()

        Rectangle {
            visible: bubble.showBoundingRect
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: bubble.color
        }
    }
}
