.pragma library

// Where a press puts the keyboard. On the game screen the chat keeps the keyboard: a control that took it on a press
// would lose it again on the next pass of the event loop, and some controls drop their press when they lose it. So
// the house's controls take the keyboard by Tab only; a value control that lies in a dialog (on a mouse shield),
// whose keys then move it on, takes it on a press as well.

// Gives Control the keyboard when it lies in a dialog; elsewhere the keyboard stays where it is.
function takeInDialog(control) {
    for (var item = control.parent; item; item = item.parent) {
        if (item.holdsDialog === true) {
            control.forceActiveFocus(Qt.MouseFocusReason)
            return
        }
    }
}
