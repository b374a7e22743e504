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
    // The most characters the player may bring in, -1 for no limit. A key that does not fit is refused, a paste
    // keeps what fits, just before the cursor, so the text after it is never cut, and an undo steps over the whole
    // of it. A text set from outside is shown whole, also past the limit: the player may shorten it, not lengthen it,
    // and what replaces all of it is held to the limit.
    property int maximumLength: -1
    readonly property bool hasSelection: selectedText.length > 0

    // Disabled, the words dim as the other house controls do; the colours alone look ready for typing.
    opacity: enabled ? 1 : 0.5
    color: ZarnoStyle.textColor
    selectByMouse: true
    textFormat: TextEdit.PlainText
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"

    Keys.onPressed: {
        menuArea.handleCopyKeys(event)
        if (!event.accepted && lengthLimit.refusesKey(event.key, event.modifiers, event.text))
            event.accepted = true
    }

    TextLengthLimit {
        id: lengthLimit
        target: area
        maximumLength: area.maximumLength
    }
    ZarnoTextMenuArea { id: menuArea }
}
