import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The chat text an action button or hotkey types, and whether it is sent at once.
ZarnoDialog {
    id: dialog

    property var controller: null

    width: 275
    caption: !controller ? qsTrId("dummy_unknown")
             : controller.showActionBarTarget ? qsTrId("actionbar_assign_text_dialog_caption").arg(controller.buttonName)
             : qsTrId("actionbar_assign_text_dialog_caption_short")
    initialFocusItem: textField
    onReturnPressedFunction: ok
    onCancelPressedFunction: cancel

    // An empty text is never sent.
    function ok() { if (controller && textField.text !== "") controller.onOkClicked(textField.text, sendBox.checked) }
    function apply() { if (controller && textField.text !== "") controller.onApplyClicked(textField.text, sendBox.checked) }
    function cancel() { if (controller) controller.onCloseClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText { text: qsTrId("text_caption") }
        ZarnoTextField {
            id: textField
            objectName: "textField"
            Layout.fillWidth: true
            focus: true
            maximumLength: 255
            text: dialog.controller ? dialog.controller.text : ""
        }
        ZarnoCheckBox {
            id: sendBox
            objectName: "sendAutomatically"
            text: qsTrId("hotkeys_send_automatically")
            checked: dialog.controller ? dialog.controller.sendAutomatically : true
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        AssignDialogButtons {
            Layout.fillWidth: true
            canAssign: textField.text !== ""
            onOkClicked: dialog.ok()
            onApplyClicked: dialog.apply()
            onCancelClicked: dialog.cancel()
        }
    }
}
