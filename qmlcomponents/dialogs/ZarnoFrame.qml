import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A bordered group of controls with an optional help text.
Rectangle {
    id: frame

    property string helpText: ""
    default property alias content: column.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth + 2 * ZarnoStyle.marginRelated
    implicitHeight: column.implicitHeight + 2 * ZarnoStyle.marginRelated
    color: "transparent"
    border.color: ZarnoStyle.dialogBorderColor
    border.width: 1

    // Below the content: the controls in the frame keep their own hover and tooltips, the frame's help shows over
    // the rest of it.
    Tooltip {
        objectName: "frameHelpTooltip"
        anchors.fill: parent
        text: frame.helpText
        maxWidth: ZarnoStyle.restrictedTooltipWidth
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ZarnoStyle.marginRelated }
        spacing: ZarnoStyle.marginRelated
    }

}
