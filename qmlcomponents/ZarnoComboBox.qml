import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A labelled combo box over an index property of a page object.
Row {
    id: control

    property var target: null
    property string propertyName: ""
    property string text: ""
    property string helpText: ""
    property string labelToolTip: ""
    // Shown behind a question mark after the box; no mark while empty.
    property string helpMarkText: ""
    property alias model: combo.model
    property alias combo: combo
    property int fallbackIndex: 0
    // Off for an index that the document computes and sets through its own call.
    property bool writesTarget: true
    signal activated(int index)

    function shownIndex() { return control.target ? control.target[control.propertyName] : control.fallbackIndex }

    spacing: ZarnoStyle.marginRelated

    // Disabled, the label and the chosen value dim as a disabled check box's words do (the style dims only the
    // arrows, and Qt 5's palette has no disabled colours).
    ZarnoText {
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        visible: text !== ""
        opacity: control.enabled ? 1 : 0.5
        MouseArea { id: labelHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
        ToolTip.visible: labelHover.containsMouse && control.labelToolTip !== ""
        ToolTip.text: control.labelToolTip
    }
    ComboBox {
        id: combo
        width: 220
        currentIndex: shownIndex()
        contentItem.opacity: enabled ? 1 : 0.5
        onActivated: {
            if (control.writesTarget && control.target && control.propertyName !== "")
                control.target[control.propertyName] = index
            control.activated(index)
            combo.currentIndex = Qt.binding(shownIndex)
        }
        ToolTip.visible: hovered && control.helpText !== ""
        ToolTip.text: control.helpText
    }
    ZarnoHelpIcon {
        anchors.verticalCenter: parent.verticalCenter
        helpText: control.helpMarkText
        visible: helpText !== ""
    }
}
