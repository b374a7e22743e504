import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A small square button that shows a picture instead of a text; "tooltip" shows while hovered. A checkable one looks
// pressed while checked.
Button {
    id: button

    property url iconSource: ""
    property string tooltip: ""
    property color buttonColor: ZarnoStyle.captionBackgroundColor

    implicitWidth: ZarnoStyle.widgetHeaderLineHeight
    implicitHeight: ZarnoStyle.widgetHeaderLineHeight
    padding: 1
    contentItem: Image {
        source: button.iconSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: button.enabled ? 1 : 0.5
    }
    background: Rectangle {
        color: button.enabled ? button.buttonColor : "grey"
        border.color: button.down || button.checked ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
        // Pressed or checked: the picture sinks by a pixel.
        Rectangle {
            anchors.fill: parent
            visible: button.down || button.checked
            color: "#40000000"
        }
    }
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.delay: ZarnoStyle.guiHelpTooltipDelayInMs
    ToolTip.text: tooltip
}
