import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Text in the client's font and colour; a known styleType gives it that style's colour instead
// (a user that wants the style's weight reads textStyle.bold). Plain text unless a view says otherwise: most texts
// carry names from servers and other players, which show as written, never as markup.
Text {
    property string styleType: ""
    readonly property var textStyle: styleType !== "" && ZarnoStyle.textStyles[styleType] !== undefined
                                     ? ZarnoStyle.textStyles[styleType] : null

    textFormat: Text.PlainText
    color: textStyle ? textStyle.color : ZarnoStyle.textColor
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
    // Styled text draws its links in this colour; rich text takes the same one from the application palette.
    linkColor: TextHelper.linkColor
}
