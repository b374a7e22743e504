import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// A framed box with a caption bar; children go below the caption.
Rectangle {
    id: frame

    property string caption: ""
    default property alias content: contentArea.data

    color: ZarnoStyle.dialogBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor
    border.width: 1

    Rectangle {
        id: captionBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
        height: ZarnoStyle.captionHeight
        color: ZarnoStyle.captionBackgroundColor

        // A plain-text title (a hint's comes from a web service), as every house text is; one cut short shows in
        // whole while hovered.
        ZarnoText {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * ZarnoStyle.marginRelated)
            elide: Text.ElideRight
            text: frame.caption
            color: ZarnoStyle.captionTextColor
            font.bold: true
            Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
        }
    }

    Item {
        id: contentArea
        anchors {
            left: parent.left; right: parent.right; top: captionBar.bottom; bottom: parent.bottom
            margins: ZarnoStyle.marginRelated
        }
    }
}
