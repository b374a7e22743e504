import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The client's one check box: a 16-pixel box with its tick drawn inside it. Over one boolean property of a page
// object it shows the property and writes the user's choice back while there is a page object; without one it is a
// plain check box whose document handles the clicks.
CheckBox {
    id: box

    property var target: null
    property string propertyName: ""
    property string helpText: ""
    // True while the pointer is over the box, enabled or not, as the house button tells it.
    readonly property bool pointerOver: hovered || helpTooltip.pointerOverWhileDisabled

    function targetValue() { return box.target ? !!box.target[box.propertyName] : false }

    checked: targetValue()
    hoverEnabled: true
    // A press leaves the keyboard where it is (in the game the chat keeps it, and a box that loses the keyboard
    // while pressed drops its click); Tab still reaches the box.
    focusPolicy: Qt.TabFocus
    padding: 2
    spacing: 4
    onToggled: {
        if (!box.target)
            return
        box.target[box.propertyName] = box.checked
        // The user's click replaced the binding; the page object stays the source of truth.
        box.checked = Qt.binding(targetValue)
    }

    indicator: Rectangle {
        objectName: "checkIndicator"
        implicitWidth: 16
        implicitHeight: 16
        x: box.leftPadding
        y: box.topPadding + Math.round((box.availableHeight - height) / 2)
        color: box.down ? "#2a2a2a" : ZarnoStyle.captionBackgroundColor
        border.color: box.visualFocus ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
        opacity: box.enabled ? 1 : 0.5

        // The tick: two strokes that meet low in the box, well inside its border.
        Item {
            objectName: "checkTick"
            anchors.fill: parent
            visible: box.checkState === Qt.Checked
            Rectangle {
                x: 5.5; y: 6.5; width: 2; height: 4.5
                antialiasing: true
                transformOrigin: Item.Bottom
                rotation: -45
                color: ZarnoStyle.captionTextColor
            }
            Rectangle {
                x: 5.5; y: 2.2; width: 2; height: 8.8
                antialiasing: true
                transformOrigin: Item.Bottom
                rotation: 40
                color: ZarnoStyle.captionTextColor
            }
        }
        Rectangle {
            anchors { fill: parent; margins: 4 }
            visible: box.checkState === Qt.PartiallyChecked
            color: ZarnoStyle.captionTextColor
        }
    }

    // Plain text: a label may carry a name from outside (a group's, a character's), cut short where the box is
    // narrower than it (its view tells the whole name through helpText).
    contentItem: Text {
        text: box.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: ZarnoStyle.textColor
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        leftPadding: box.indicator.width + box.spacing
        verticalAlignment: Text.AlignVCenter
        opacity: box.enabled ? 1 : 0.5
    }
    Tooltip {
        id: helpTooltip
        anchors.fill: parent
        showWhileDisabled: true
        text: box.helpText
        maxWidth: ZarnoStyle.restrictedTooltipWidth
    }
}
