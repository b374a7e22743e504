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

        ZarnoText {
            anchors.centerIn: parent
            text: frame.caption
            color: ZarnoStyle.captionTextColor
            font.bold: true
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
