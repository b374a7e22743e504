import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Text in the client's font that keeps a selection of its own: what the chat lines are drawn with.
TextEdit {
    color: ZarnoStyle.textColor
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
    selectionColor: "#5A5A5A"
    selectedTextColor: "#FFFFFF"
}
