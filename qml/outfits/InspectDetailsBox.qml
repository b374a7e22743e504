import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The details table of an inspected object or character in its framed box: rich text whose server parts the
// controller escaped, read-only so that it can be selected and copied, and flicked when it is longer than the box.
Rectangle {
    property alias text: details.text

    color: ZarnoStyle.captionBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor

    Flickable {
        id: detailsFlick
        anchors { fill: parent; margins: 3 }
        clip: true
        contentHeight: details.paintedHeight
        ZarnoTextArea {
            id: details
            objectName: "details"
            width: detailsFlick.width
            padding: 0
            leftPadding: 0
            readOnly: true
            // The server marks up the details.
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
        }
    }
}
