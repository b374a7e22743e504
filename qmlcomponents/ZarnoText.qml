import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Text in the client's font and colour.
Text {
    color: ZarnoStyle.textColor
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
}
