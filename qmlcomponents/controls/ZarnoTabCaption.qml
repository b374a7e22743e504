import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The outlined, centred caption of a tab. Always plain text: tab names come from the server and from other players.
Text {
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    textFormat: Text.PlainText
    style: Text.Outline
    styleColor: "black"
    font.family: "Verdana"
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.bold: true
}
