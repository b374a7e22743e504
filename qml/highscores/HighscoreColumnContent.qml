import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One cell of the highscores table: the text in the column's elide mode and alignment, the own character's rows in
// the online colour, a line at the right edge. Texts with U+009C are shown as plain text. The cells hold names and
// titles the server sent, and styled text formats none of them: their markup characters are escaped so that they
// show as typed.
Item {
    id: cell

    property string cellText: ""
    property int cellElideMode: Text.ElideRight
    property int cellAlignment: Text.AlignLeft
    property bool isOwnCharacter: false
    readonly property bool styled: cellText.indexOf("\u009C") < 0

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    Text {
        anchors { fill: parent; leftMargin: 3; rightMargin: 4 }
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: cell.cellAlignment
        elide: cell.cellElideMode
        objectName: "cellText"
        textFormat: cell.styled ? Text.StyledText : Text.PlainText
        font.family: "Verdana"
        font.pixelSize: ZarnoStyle.fontPixelSize
        color: cell.isOwnCharacter ? ZarnoStyle.vipOnlineTextColor : ZarnoStyle.textColor
        text: cell.styled ? cell.escaped(cell.cellText) : cell.cellText
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: ZarnoStyle.dialogBorderColor
    }
}
