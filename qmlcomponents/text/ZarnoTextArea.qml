import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A multi-line text area of the theme, editable or read-only, with the one-line field's right-click menu and its
// copy and cut through the client's clipboard handler. Its text is plain: what it shows comes from the server, a
// crash report or the player, never markup.
TextArea {
    id: area

    // The shared right-click menu (cut, copy, paste, delete, select all) once the game window published it.
    property bool contextMenuEnabled: true
    // The most characters the player may bring in, -1 for no limit. What does not fit is taken back where it went in,
    // just before the cursor (a paste keeps what fits), so the text after it is never cut. A longer text set from
    // outside is not cut either once the caller raises the limit to its length.
    property int maximumLength: -1
    property int lengthBeforeChange: 0
    readonly property bool hasSelection: selectedText.length > 0

    // Disabled, the words dim as the other house controls do; the colours alone look ready for typing.
    opacity: enabled ? 1 : 0.5
    color: ZarnoStyle.textColor
    selectByMouse: true
    textFormat: TextEdit.PlainText
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"
    // Sets a text from outside, shown whole whatever the limit.
    function showWhole(newText) {
        lengthBeforeChange = newText.length
        text = newText
    }

    Keys.onPressed: menuArea.handleCopyKeys(event)
    onTextChanged: {
        var overflow = length - Math.max(maximumLength, lengthBeforeChange)
        lengthBeforeChange = length
        if (maximumLength >= 0 && overflow > 0) {
            var end = cursorPosition
            remove(end - Math.min(overflow, end), end)
        }
    }

    ZarnoTextMenuArea { id: menuArea }
}
