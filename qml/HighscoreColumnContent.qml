import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One cell of the highscores table: the text in the column's elide mode and alignment, the own character's rows in
// the online colour, a line at the right edge. Texts with U+009C are shown as plain text.
Item {
    id: cell

    property string cellText: ""
    property int cellElideMode: Text.ElideRight
    property int cellAlignment: Text.AlignLeft
    property bool isOwnCharacter: false

    Text {
        anchors { fill: parent; leftMargin: 3; rightMargin: 4 }
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: cell.cellAlignment
        elide: cell.cellElideMode
        textFormat: cell.cellText.indexOf("\u009C") >= 0 ? Text.PlainText : Text.StyledText
        font.family: "Verdana"
        font.pixelSize: ZarnoStyle.fontPixelSize
        color: cell.isOwnCharacter ? ZarnoStyle.vipOnlineTextColor : ZarnoStyle.textColor
        text: cell.cellText
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: ZarnoStyle.dialogBorderColor
    }
}
