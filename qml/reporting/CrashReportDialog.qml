import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// After a crash: what the report carries, the log lines before the crash, the player's comment, and the choice
// between a full and a minimal report. Cancelling still sends the minimal one.
ZarnoDialog {
    id: dialog

    property var controller: null

    function sendMinimal() { if (controller) controller.sendReport(commentField.text, false) }

    caption: qsTrId("crashreport_dialog_caption")
    width: 580
    initialFocusItem: commentField
    onCancelPressedFunction: sendMinimal

    Column {
        id: content
        x: ZarnoStyle.marginUnrelated
        width: dialog.width - 2 * ZarnoStyle.marginUnrelated - 2 * ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginRelated

        ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("crashreport_dialog_description") }
        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoText { font.bold: true; text: qsTrId("crashreport_dialog_basic_report_caption") }
            ZarnoHelpIcon { helpText: qsTrId("crashreport_dialog_basic_report_description") }
        }
        ScrollView {
            width: parent.width
            height: 130
            ZarnoTextArea {
                objectName: "submittedInformation"
                readOnly: true
                wrapMode: TextEdit.Wrap
                text: controller ? controller.submittedInformation : ""
            }
        }
        ZarnoText { text: qsTrId("crashreport_dialog_user_comment") }
        ZarnoTextField {
            id: commentField
            objectName: "commentField"
            width: parent.width
            placeholderText: qsTrId("enter_comment")
            maximumLength: 1024
        }
        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoText { font.bold: true; text: qsTrId("crashreport_dialog_full_report_caption") }
            ZarnoHelpIcon { helpText: qsTrId("crashreport_dialog_full_report_description") }
        }
        ScrollView {
            width: parent.width
            height: 70
            ZarnoTextArea {
                objectName: "logMessages"
                readOnly: true
                text: controller ? controller.logMessages : ""
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "sendFullReportButton"
                text: qsTrId("crashreport_dialog_send_full_report")
                onClicked: if (controller) controller.sendReport(commentField.text, true)
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.sendMinimal()
            }
        }
    }
}
