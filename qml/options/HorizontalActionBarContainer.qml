import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The bottom place of the action bars: their rows in id order and the lock button beside them. "controller" is the
// place's action-bar manager.
Item {
    id: container

    property var controller: null
    readonly property bool locked: controller !== null && controller.locked

    // The bars belong to the game screen: the start screen shows none of them.
    property bool inGame: true

    visible: inGame && controller !== null && controller.actionBarCount > 0
    // Rows of one slot each; counted here rather than read from the layout, whose size follows the bars' widths.
    implicitHeight: visible ? controller.actionBarCount * (ZarnoStyle.actionBarSlotSize + grid.rowSpacing) - grid.rowSpacing : 0
    height: implicitHeight

    GridLayout {
        id: grid
        objectName: "actionBarContainer"
        anchors { left: parent.left; right: lockButton.left; top: parent.top; rightMargin: ZarnoStyle.marginNarrow }
        columns: 1
        rowSpacing: ZarnoStyle.marginNarrow
    }

    ActionBarLockButton {
        id: lockButton
        objectName: "lockButton"
        anchors { right: parent.right; top: parent.top }
        width: ZarnoStyle.actionBarLockButtonWidth
        height: container.height
        controller: container.controller
    }

    Lenshelp {
        objectName: "actionBarLenshelp"
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
