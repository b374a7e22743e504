import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A compact spin box of the theme: narrow "-" and "+" buttons at the ends, the value between them in the house font,
// so that a few digits fit a box some 70 pixels wide.
SpinBox {
    id: box

    readonly property int buttonWidth: 16

    implicitWidth: 70
    implicitHeight: 22
    padding: 0
    leftPadding: buttonWidth + 2
    rightPadding: buttonWidth + 2
    font.pixelSize: ZarnoStyle.fontPixelSize
    font.family: "Verdana"

    // The module's text input: the typed number offers the client's text menu and copies through the client.
    contentItem: ZarnoTextInput {
        text: box.displayText
        font: box.font
        color: ZarnoStyle.textColor
        selectionColor: ZarnoStyle.calenderSelectedDayBackgroundColor
        selectedTextColor: ZarnoStyle.calendarSelectedDayTextColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !box.editable
        validator: box.validator
        inputMethodHints: Qt.ImhDigitsOnly
        opacity: box.enabled ? 1 : 0.5
    }

    component StepButton: Rectangle {
        property bool pressed: false
        property string sign: ""
        implicitWidth: box.buttonWidth
        height: box.height
        color: pressed ? ZarnoStyle.dialogBorderColor : ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoText {
            anchors.centerIn: parent
            text: parent.sign
            color: ZarnoStyle.captionTextColor
            // The box disables a step at its end of the range: that sign fades as well, not only a disabled box's.
            opacity: parent.enabled ? 1 : 0.5
        }
    }
    // The minus sign rather than the hyphen: it stands on the plus's bar, as wide and as bright, where the thin
    // hyphen fell between two pixel rows and read half as bright as a live sign should.
    down.indicator: StepButton { x: 0; sign: "\u2212"; pressed: box.down.pressed }
    up.indicator: StepButton { x: box.width - width; sign: "+"; pressed: box.up.pressed }
    // Each step sounds as a button does.
    ZarnoPressSounds { pressed: box.down.pressed }
    ZarnoPressSounds { pressed: box.up.pressed }

    background: Rectangle {
        color: ZarnoStyle.captionBackgroundColor
        border.color: box.activeFocus ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
    }
}
