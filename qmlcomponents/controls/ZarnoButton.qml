import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A push button of the theme; "tooltip" shows while hovered, "tooltipChecked" instead while it is down. A disabled
// button shows its tooltip too: that is where it tells why it cannot be pressed.
Button {
    id: button

    property string tooltip: ""
    property string tooltipChecked: ""
    // True while the pointer is over the button, enabled or not ("hovered" stays false while it is disabled: a
    // disabled item gets no hover events, so the tooltip's own watch of the pointer answers then).
    readonly property bool pointerOver: hovered || buttonTooltip.pointerOverWhileDisabled
    property color buttonColor: ZarnoStyle.captionBackgroundColor
    // Plain text unless the view says otherwise: labels may come from a server.
    property int textFormat: Text.PlainText
    // Not cut short unless the view says so: a view whose label may outgrow the button (a server's answer) asks.
    property int elide: Text.ElideNone

    // Tooltips need the hover whatever the platform's style hints say about hover effects.
    hoverEnabled: true
    // A press leaves the keyboard where it is: in the game the chat keeps it, and a button that loses the keyboard
    // while pressed drops its click. Tab still reaches the button, whose keys then act as ever.
    focusPolicy: Qt.TabFocus
    implicitWidth: Math.max(ZarnoStyle.buttonWidthWider, contentItem.implicitWidth + 2 * ZarnoStyle.marginUnrelated)
    contentItem: Text {
        text: button.text
        textFormat: button.textFormat
        elide: button.elide
        color: ZarnoStyle.captionTextColor
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: button.enabled ? 1 : 0.5
    }
    // Checked and pressed each have their own look, framed in the caption's light colour, so that a mode that is on
    // or a button being pressed stands out from its neighbours.
    background: Rectangle {
        color: !button.enabled ? (button.checked ? ZarnoStyle.buttonCheckedDisabledColor : "grey")
             : button.down ? ZarnoStyle.buttonPressedColor
             : button.checked ? ZarnoStyle.buttonCheckedColor : button.buttonColor
        border.color: button.checked || button.down ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
    }
    Tooltip {
        id: buttonTooltip
        objectName: "buttonTooltip"
        anchors.fill: parent
        showWhileDisabled: true
        text: (button.checkable && button.checked && button.tooltipChecked !== "") ? button.tooltipChecked
                                                                                   : button.tooltip
    }

    ZarnoPressSounds { pressed: button.pressed }
}
