import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Records the next key combination for an action; warns when it is reserved (OK is then off) or already taken.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool hardcoded: controller !== null && controller.keySequenceHardcoded
    readonly property bool occupied: controller !== null && controller.keySequenceOccupied

    width: 400
    caption: qsTrId("edit_hotkey_caption").arg(controller ? controller.actionDescription : "")
    captionTextFormat: Text.PlainText
    onCancelPressedFunction: cancel

    function cancel() { if (controller) controller.onCancelButtonClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "chatMode"
            text: qsTrId("edit_hotkey_chatmode").arg(dialog.controller && dialog.controller.chatModeOn ? "Chat On" : "Chat Off")
        }
        Rectangle {
            objectName: "keySequenceFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            color: "#202020"
            border.color: ZarnoStyle.dialogBorderColor
            ZarnoText {
                objectName: "keySequence"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                font.bold: true
                text: dialog.controller ? dialog.controller.keySequence : ""
            }
        }
        ZarnoText {
            objectName: "explanation"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("edit_hotkey_text")
                  + (dialog.controller && dialog.controller.onlySingleKey ? " " + qsTrId("only_single_keys_allowed") : "")
        }
        ZarnoText {
            objectName: "warning"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: ZarnoStyle.negativeTextColor
            visible: dialog.hardcoded || dialog.occupied
            text: dialog.hardcoded ? qsTrId("hotkey_already_in_use_hardcoded") : qsTrId("hotkey_already_in_use")
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: !dialog.hardcoded
                onClicked: if (dialog.controller) dialog.controller.onOkButtonClicked()
            }
            ZarnoButton {
                objectName: "clearButton"
                text: qsTrId("clear")
                onClicked: if (dialog.controller) dialog.controller.onClearButtonClicked()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
