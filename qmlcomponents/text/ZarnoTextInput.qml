import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A bare one-line text of the theme for views that draw their own frame (a table cell, a boxed row): the text
// field's right-click menu and its copy and cut through the client's clipboard handler, without the field's
// background and padding.
TextInput {
    id: input

    // The shared right-click menu (cut, copy, paste, delete, select all) once the game window published it.
    property bool contextMenuEnabled: true
    readonly property bool hasSelection: selectedText.length > 0

    // Disabled, the words dim as the other house controls do; the colours alone look ready for typing.
    opacity: enabled ? 1 : 0.5
    color: ZarnoStyle.textColor
    selectByMouse: true
    // The selection of the text field and the text area, which take it from the controls' palette.
    selectionColor: "#5a6e8c"
    selectedTextColor: "#ffffff"
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
    Keys.onPressed: menuArea.handleCopyKeys(event)

    ZarnoTextMenuArea { id: menuArea }
}
