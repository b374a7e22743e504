import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A push button of the theme; "tooltip" shows while hovered, "tooltipChecked" instead while it is down.
Button {
    id: button

    property string tooltip: ""
    property string tooltipChecked: ""
    property color buttonColor: ZarnoStyle.captionBackgroundColor
    // Labels that come from a server are shown as Text.PlainText.
    property int textFormat: Text.AutoText

    implicitWidth: Math.max(ZarnoStyle.buttonWidthWider, contentItem.implicitWidth + 2 * ZarnoStyle.marginUnrelated)
    contentItem: Text {
        text: button.text
        textFormat: button.textFormat
        color: ZarnoStyle.captionTextColor
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: button.enabled ? 1 : 0.5
    }
    background: Rectangle {
        color: button.enabled ? button.buttonColor : "grey"
        border.color: ZarnoStyle.dialogBorderColor
    }
    ToolTip.visible: hovered && ToolTip.text !== ""
    ToolTip.text: (checkable && checked && tooltipChecked !== "") ? tooltipChecked : tooltip
}
