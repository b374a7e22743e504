import QtQuick 2.15

// What the module's text field, text area and text input share, laid over the text item: a right click opens the
// client's text menu (cut, copy, paste, delete, select all) once the game window has published it, and the item's
// Control+C and Control+X go through the client's copy controller, which never takes text out of a password field.
MouseArea {
    // The text item served; it carries "contextMenuEnabled".
    property Item input: parent

    // For the text item's Keys.onPressed: Qt's own clipboard shortcuts are taken over, every other key passes.
    function handleCopyKeys(event) {
        if (!(event.modifiers & Qt.ControlModifier) || (event.key !== Qt.Key_C && event.key !== Qt.Key_X))
            return
        if (typeof zarnoTextCopyController !== "undefined" && zarnoTextCopyController) {
            if (event.key === Qt.Key_C)
                zarnoTextCopyController.copyFromTextInputQmlItemIfPossible(input)
            else
                zarnoTextCopyController.cutFromTextInputQmlItemIfPossible(input)
        }
        event.accepted = true
    }

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onClicked: {
        if (input && input.contextMenuEnabled && typeof zarnoContextMenuController !== "undefined"
                && zarnoContextMenuController) {
            zarnoContextMenuController.showContextMenuForTextInputQmlItem(input)
        }
    }
}
