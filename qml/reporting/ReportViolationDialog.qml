import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The report wizard: choose the violated rule, add details, verify and send. The controller's subject, kind and
// rules are read once, when the view is made; names, statements and texts are shown as plain text.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property int step: 1
    property int selectedRow: -1
    readonly property string dialogType: controller ? controller.dialogType : "name"
    readonly property bool showsStatement: dialogType === "statement" || dialogType === "text"
    readonly property bool showsTranslation: dialogType !== "bot"
    readonly property string reasonName: controller ? controller.selectedReportReasonName : ""
    readonly property string reasonDescription: controller ? controller.selectedReportReasonDescription : ""
    readonly property string trimmedComment: comment.text.trim()
    readonly property string trimmedTranslation: translation.text.trim()

    function typeText() {
        if (dialogType === "bot") return qsTrId("report_violation_type_bot")
        if (dialogType === "statement") return qsTrId("report_violation_type_statement")
        if (dialogType === "text") return qsTrId("report_violation_type_text")
        return qsTrId("name")
    }
    function canGoOn() {
        if (step === 1) return selectedRow >= 0
        if (step === 2) return comment.text.trim() !== ""
        return true
    }
    function next() {
        if (!canGoOn()) return
        if (step < 3) { step++; return }
        if (controller) controller.submitReport(trimmedComment, showsTranslation ? trimmedTranslation : "")
    }
    function cancel() { if (controller) controller.cancelReport() }

    caption: qsTrId("report_violation_caption").arg(typeText())
    width: 440
    height: 400
    anchors.centerIn: parent
    focus: true
    Keys.onEscapePressed: DialogKeys.answer(event, function() { cancel() })

    ZarnoText {
        id: subject
        objectName: "reportedName"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: qsTrId("name") + ": " + (dialog.controller ? dialog.controller.reportedCharacterName : "")
    }

    // --- Step 1: the rule ---
    Item {
        objectName: "reasonStep"
        visible: dialog.step === 1
        anchors { left: parent.left; right: parent.right; top: subject.bottom; bottom: buttons.top
                  topMargin: ZarnoStyle.marginRelated; bottomMargin: ZarnoStyle.marginRelated }
        Rectangle {
            id: reasonTable
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: reasonText.top; bottomMargin: ZarnoStyle.marginRelated }
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            ListView {
                id: reasonList
                objectName: "reasonList"
                anchors { fill: parent; margins: 1 }
                clip: true
                model: dialog.controller ? dialog.controller.ruleViolationReasons : []
                ScrollBar.vertical: ZarnoScrollBar { id: reasonBar }
                delegate: Rectangle {
                    // Beside the bar: its handle lies over neither a long text nor the chosen row's colour.
                    width: reasonList.width - (reasonBar.policy === ScrollBar.AlwaysOn ? reasonBar.width + 2 : 0)
                    height: 16
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: index === dialog.selectedRow
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    ZarnoText {
                        anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                        text: modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            dialog.selectedRow = index
                            if (dialog.controller) dialog.controller.selectReportReason(index)
                        }
                    }
                }
            }
        }
        ZarnoText {
            id: reasonText
            objectName: "reasonDescription"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 60
            wrapMode: Text.Wrap
            text: dialog.reasonDescription
        }
    }

    // --- Step 2: the details ---
    Column {
        objectName: "detailsStep"
        visible: dialog.step === 2
        spacing: ZarnoStyle.marginRelated
        anchors { left: parent.left; right: parent.right; top: subject.bottom; topMargin: ZarnoStyle.marginRelated }
        ZarnoText {
            objectName: "reportedStatement"
            visible: dialog.showsStatement
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: dialog.controller ? dialog.controller.reportedStatement : ""
        }
        ZarnoText { visible: dialog.showsTranslation; text: qsTrId("report_violation_translation") }
        ZarnoTextField {
            id: translation
            objectName: "translationField"
            visible: dialog.showsTranslation
            width: parent.width
            maximumLength: 300
        }
        ZarnoText { text: qsTrId("report_violation_comment") }
        ZarnoTextField {
            id: comment
            objectName: "commentField"
            width: parent.width
            maximumLength: 300
            focus: dialog.step === 2
        }
    }

    // --- Step 3: verify ---
    Column {
        objectName: "verifyStep"
        visible: dialog.step === 3
        spacing: ZarnoStyle.marginRelated
        anchors { left: parent.left; right: parent.right; top: subject.bottom; topMargin: ZarnoStyle.marginRelated }
        ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("report_violation_reason") + ": " + dialog.reasonName }
        ZarnoText {
            visible: dialog.showsStatement
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: dialog.controller ? dialog.controller.reportedStatement : ""
        }
        ZarnoText {
            visible: dialog.showsTranslation
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTrId("report_violation_translation") + ": " + dialog.trimmedTranslation
        }
        ZarnoText {
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTrId("report_violation_comment") + ": " + dialog.trimmedComment
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton {
            objectName: "previousButton"
            visible: dialog.step > 1
            text: qsTrId("previous")
            onClicked: dialog.step--
        }
        DialogTextButton {
            objectName: "nextButton"
            text: dialog.step < 3 ? qsTrId("next") : qsTrId("send")
            enabled: dialog.step === 1 ? dialog.selectedRow >= 0 : (dialog.step === 2 ? dialog.trimmedComment !== "" : true)
            onClicked: dialog.next()
        }
        DialogTextButton { objectName: "cancelButton"; text: qsTrId("cancel"); onClicked: dialog.cancel() }
    }
}
