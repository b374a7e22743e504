import QtQuick 2.15

// What a prey or hunting-task slot explains: the text of the part under the pointer, else the slot's own text.
// Every entry is announced through pointerEntered, whether or not the text changed, so that the page shows the text
// of the slot the pointer came onto last. A part's text may be given as a function: the shown text is read from it
// anew whenever what it reads changes, so that a click under a resting pointer shows the new text, as the slot's own
// text does.
QtObject {
    readonly property string text: source !== null ? source() : slotText
    // The control whose text is shown, by object name; empty while another text is shown.
    property string owner: ""
    // The slot's own text.
    property string slotText: ""
    // The text of the part under the pointer as a function, or null for the slot's own text.
    property var source: null
    signal pointerEntered()

    function sourceOf(shown) {
        return typeof shown === "function" ? shown : function() { return shown }
    }
    // A part without a control of its own (a picture, a grid cell) shows its text.
    function show(shown) {
        owner = ""
        source = sourceOf(shown)
        pointerEntered()
    }
    // A control's text shows while the pointer is over it, enabled or not; leaving it brings back the slot's text
    // unless another control has already taken over. A leave announces nothing: the pointer may be on another slot.
    function pointerOn(control, inside, shown) {
        if (inside) {
            owner = control
            source = sourceOf(shown)
            pointerEntered()
        } else if (owner === control) {
            owner = ""
            source = null
        }
    }
    // The slot's own area is entered also where a disabled control lies on it, after that control has taken the
    // pointer: the control's text stays.
    function slotEntered() {
        if (owner === "")
            source = null
        pointerEntered()
    }
}
