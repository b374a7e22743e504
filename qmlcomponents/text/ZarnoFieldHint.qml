import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A hint under a form field: the library's text tooltip, shown while "shown" holds (the field has the focus and
// its content is wrong) instead of on hover, placed under the field's left edge. Put it inside the field.
Item {
    id: hint

    property bool shown: false
    property string text: ""
    // 0: as wide as the window allows.
    property int maxWidth: 0
    property bool useRichText: false

    function follow() {
        if (hint.shown && hint.text !== "")
            area.showTooltip()
        else
            area.hideTooltip()
    }

    anchors.fill: parent
    onShownChanged: follow()
    onTextChanged: follow()
    Component.onCompleted: follow()

    // Inside the hint, so that the tooltip it makes is made in this document and sees the hint's properties.
    ManualTooltipArea {
        id: area
        anchors.fill: parent
        showAbovePosition: false
        positionCallback: function() {
            var Corner = area.mapToGlobal(0, area.height)
            return Qt.point(Corner.x, Corner.y)
        }
        delegate: Component {
            TooltipTemplate {
                text: hint.text
                tooltipMaxWidth: hint.maxWidth
                useRichText: hint.useRichText
            }
        }
    }
}
