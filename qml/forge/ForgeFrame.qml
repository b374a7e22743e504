import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A framed area of a forge page: its bold title on top, what it holds below.
Rectangle {
    property string title: ""
    default property alias content: frameContent.data
    color: "transparent"
    border.color: ZarnoStyle.dialogBorderColor
    ZarnoText {
        id: frameTitle
        x: ZarnoStyle.marginRelated
        y: 2
        width: parent.width - 2 * ZarnoStyle.marginRelated
        text: parent.title
        font.bold: true
        elide: Text.ElideRight
    }
    Item {
        id: frameContent
        x: ZarnoStyle.marginRelated
        y: frameTitle.y + frameTitle.height + 3
        width: parent.width - 2 * ZarnoStyle.marginRelated
        height: parent.height - y - ZarnoStyle.marginRelated
    }
}
