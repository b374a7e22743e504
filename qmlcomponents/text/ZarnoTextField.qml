import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A one-line text field of the theme; without "allowSpaces" typed blanks are refused.
TextField {
    id: field

    property bool allowSpaces: true
    // The shared right-click menu (cut, copy, paste, delete, select all) once the game window published it; copy
    // and cut go through the client's clipboard handler.
    property bool contextMenuEnabled: true
    readonly property bool hasSelection: selectedText.length > 0

    implicitWidth: ZarnoStyle.textFieldWidth
    // Disabled, words, background and border dim together, as the other house controls do; the colours alone look
    // ready for typing.
    opacity: enabled ? 1 : 0.5
    color: ZarnoStyle.textColor
    // A placeholder is often the field's only name (the login, the searches): dimmed, yet 4.5:1 on the field.
    placeholderTextColor: ZarnoStyle.dimmedTextColor
    selectByMouse: true
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
    validator: RegularExpressionValidator { regularExpression: field.allowSpaces ? /.*/ : /[^\s]*/ }
    Keys.onPressed: menuArea.handleCopyKeys(event)
    background: Rectangle {
        color: ZarnoStyle.captionBackgroundColor
        border.color: field.activeFocus ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
    }

    ZarnoTextMenuArea { id: menuArea }
}
