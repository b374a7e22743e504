import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// A countdown: the reason, a bar that fills as the wait runs and the remaining seconds. Cancel gives up waiting.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null

    caption: controller ? controller.dialogCaption : ""
    width: 360
    height: 150
    anchors.centerIn: parent
    focus: true

    Keys.onEscapePressed: { if (controller) controller.abortWait(); event.accepted = true }

    ZarnoText {
        id: reason
        objectName: "reasonText"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        // The server's own wait text comes through here: never read as markup.
        textFormat: Text.PlainText
        text: controller ? controller.dialogText : ""
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: reason.bottom; topMargin: ZarnoStyle.marginRelated }
        height: 12
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
            width: controller ? (parent.width - 2) * Math.min(100, controller.fillPercentage) / 100 : 0
            color: ZarnoStyle.captionTextColor
        }
    }
    ZarnoText {
        objectName: "countdownText"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; topMargin: ZarnoStyle.marginRelated }
        textFormat: Text.PlainText
        text: controller ? controller.waitTextWithRemainingDuration : ""
    }
    DialogTextButton {
        objectName: "cancelButton"
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("cancel")
        onClicked: if (controller) controller.abortWait()
    }
}
