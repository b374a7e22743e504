import QtQuick 2.15

// What a prey or hunting-task slot explains: the text of the part under the pointer, else the slot's own text.
// Every entry is announced through pointerEntered, whether or not the text changed, so that the page shows the text
// of the slot the pointer came onto last.
QtObject {
    property string text: ""
    // The control whose text is shown, by object name; empty while another text is shown.
    property string owner: ""
    // The slot's own text.
    property string slotText: ""
    signal pointerEntered()

    // A part without a control of its own (a picture, a grid cell) shows its text.
    function show(shownText) {
        owner = ""
        text = shownText
        pointerEntered()
    }
    // A control's text shows while the pointer is over it, enabled or not; leaving it brings back the slot's text
    // unless another control has already taken over. A leave announces nothing: the pointer may be on another slot.
    function pointerOn(control, inside, shownText) {
        if (inside) {
            owner = control
            text = shownText
            pointerEntered()
        } else if (owner === control) {
            owner = ""
            text = slotText
        }
    }
    // The slot's own area is entered also where a disabled control lies on it, after that control has taken the
    // pointer: the control's text stays.
    function slotEntered() {
        if (owner === "")
            text = slotText
        pointerEntered()
    }
}
