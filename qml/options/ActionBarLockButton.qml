import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The lock of a place's action bars: a locked place takes no drags and drops on its buttons. "controller" is the
// place's action-bar manager.
AbstractButton {
    id: lockButton

    property var controller: null
    readonly property bool locked: controller !== null && controller.locked

    hoverEnabled: true
    // A press leaves the keyboard with the chat, as on the house buttons.
    focusPolicy: Qt.TabFocus
    onClicked: if (controller) controller.onLockButtonClicked()

    contentItem: Image {
        objectName: "lockIcon"
        source: lockButton.locked !== lockButton.down ? "/images/icon-locked.png" : "/images/icon-unlocked.png"
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
    }
    Tooltip {
        anchors.fill: parent
        text: lockButton.locked
              ? qsTrId("actionbar_button_locked_tooltip")
              : qsTrId("actionbar_button_unlocked_tooltip")
    }
    ZarnoPressSounds { pressed: lockButton.pressed }
}
