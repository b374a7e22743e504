import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A check box over one boolean property of a page object: it shows the property and writes the user's choice back
// while there is a page object.
CheckBox {
    id: box

    property var target: null
    property string propertyName: ""
    property string helpText: ""

    function targetValue() { return box.target ? !!box.target[box.propertyName] : false }

    checked: targetValue()
    onToggled: {
        if (box.target)
            box.target[box.propertyName] = box.checked
        // The user's click replaced the binding; the page object stays the source of truth.
        box.checked = Qt.binding(targetValue)
    }

    contentItem: Text {
        text: box.text
        color: ZarnoStyle.textColor
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        leftPadding: box.indicator.width + box.spacing
        verticalAlignment: Text.AlignVCenter
        opacity: box.enabled ? 1 : 0.5
    }
    ToolTip.visible: hovered && helpText !== ""
    ToolTip.text: helpText
}
