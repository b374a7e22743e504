.pragma library

// The answer keys of dialogs and their fields: Return, Enter and Escape. Each is a single key, so one held with a
// modifier answers nothing and goes on to the next receiver (Alt+Return is the full-screen key). The keypad's flag is
// no modifier: the keypad's Enter answers as Return does.

// True for a key that carries no modifier but the keypad's.
function unmodified(event) {
    return (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
}

// Runs the answer for an unmodified key and takes the key; a modified key is left to the next receiver.
function answer(event, action) {
    if (!unmodified(event)) {
        event.accepted = false
        return
    }
    action()
    event.accepted = true
}
