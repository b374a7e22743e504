import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// A countdown: the caption, the reason, a red bar that fills as the wait runs and the remaining time. The button
// and Escape give up waiting; the keyboard starts on the button.
ZarnoDialog {
    id: dialog

    property var controller: null

    caption: controller ? controller.dialogCaption : ""
    // Captions and reasons may come from the server: never read as markup.
    captionTextFormat: Text.PlainText
    width: 250
    initialFocusItem: abortButton
    onCancelPressedFunction: abort

    function abort() { if (controller) controller.abortWait() }

    // The server's reason has no length limit: past this height it scrolls, so that the countdown and the button
    // stay in the smallest window, a margin left above and below.
    readonly property real reasonMaximumHeight: ZarnoStyle.clientMinHeight - 2 * ZarnoStyle.marginUnrelated
        - (ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginUnrelated)
        - progressBar.height - countdownText.height - separator.height - abortButton.height
        - 4 * ZarnoStyle.marginRelated

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoScrollingText {
            name: "reasonText"
            width: parent.width
            maximumHeight: dialog.reasonMaximumHeight
            text: controller ? controller.dialogText : ""
        }
        Rectangle {
            id: progressBar
            objectName: "progressBar"
            width: parent.width
            height: 12
            color: "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            Rectangle {
                objectName: "progressFill"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
                width: controller ? (parent.width - 2) * Math.max(0, Math.min(1, controller.fillPercentage)) : 0
                color: "#c01818"
            }
        }
        ZarnoText {
            id: countdownText
            objectName: "countdownText"
            width: parent.width
            textFormat: Text.PlainText
            text: controller ? controller.waitTextWithRemainingDuration : ""
        }
        ZarnoHorizontalSeparator { id: separator; width: parent.width }
        ZarnoButton {
            id: abortButton
            objectName: "abortButton"
            anchors.right: parent.right
            text: qsTrId("abort")
            onClicked: dialog.abort()
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.abort() })
        }
    }
}
