import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A small question mark that shows its help text while hovered.
Rectangle {
    id: icon

    property string helpText: ""

    width: 14
    height: 14
    radius: 7
    color: ZarnoStyle.captionBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor

    ZarnoText { anchors.centerIn: parent; text: "?" }
    MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true }
    ToolTip.visible: hover.containsMouse && helpText !== ""
    ToolTip.text: helpText
}
