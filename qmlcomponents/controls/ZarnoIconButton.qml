import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A small square button that shows a picture instead of a text; "tooltip" shows while hovered. A checkable one wears
// the checked look of the house push button while checked, also while disabled. With "sourceUp" and "sourceDown"
// the two pictures are the whole button, without frame. The picture is drawn at its own size, centred, wherever the
// button holds it, and shrunk only into a button too small for it: a scaled icon blurs its few-pixel marks.
Button {
    id: button

    property url iconSource: ""
    property string tooltip: tooltipText
    property url sourceUp: ""
    property url sourceDown: ""
    property string tooltipText: ""
    readonly property bool pictureButton: sourceUp.toString() !== ""
    property color buttonColor: ZarnoStyle.captionBackgroundColor

    // A press leaves the keyboard where it is, as on the house push button.
    focusPolicy: Qt.TabFocus
    implicitWidth: ZarnoStyle.widgetHeaderLineHeight
    implicitHeight: ZarnoStyle.widgetHeaderLineHeight
    padding: pictureButton ? 0 : 1
    // The same on every side: the Controls button adds two pixels to its sides, which would squeeze the picture.
    horizontalPadding: padding
    contentItem: Image {
        source: button.pictureButton ? (button.down && button.sourceDown.toString() !== "" ? button.sourceDown
                                                                                         : button.sourceUp)
                                     : button.iconSource
        fillMode: implicitWidth <= width && implicitHeight <= height ? Image.Pad : Image.PreserveAspectFit
        smooth: true
        // A checked button keeps its picture whole while disabled: the picture is what says what is on (the
        // premium mark's tick), as the house push button keeps its blue.
        opacity: button.enabled || button.checked ? 1 : 0.5
    }
    // Checked and pressed look as on the house push button: the selection's blue in the caption's light frame, so
    // that the chosen one of a row of pictures stands out from its neighbours.
    background: Rectangle {
        visible: !button.pictureButton
        color: !button.enabled ? (button.checked ? ZarnoStyle.buttonCheckedDisabledColor : "grey")
             : button.down ? ZarnoStyle.buttonPressedColor
             : button.checked ? ZarnoStyle.buttonCheckedColor : button.buttonColor
        border.color: button.down || button.checked ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
    }
    Tooltip {
        anchors.fill: parent
        showWhileDisabled: true
        text: button.tooltip
    }

    ZarnoPressSounds { pressed: button.pressed }
}
