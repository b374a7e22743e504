import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// One line of text to enter; the controller (a generic enter-text dialog controller) decides what it means.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null

    caption: controller ? controller.caption : ""
    width: 360
    height: 140
    anchors.centerIn: parent
    focus: true

    RegExpValidator { id: digitsOnly; regExp: /[0-9]*/ }

    function accept() { if (controller) controller.onOkClicked(input.text) }
    function cancel() { if (controller) controller.onCancelClicked() }

    Keys.onReturnPressed: { accept(); event.accepted = true }
    Keys.onEnterPressed: { accept(); event.accepted = true }
    Keys.onEscapePressed: { cancel(); event.accepted = true }

    ZarnoText {
        id: description
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: controller ? controller.description : ""
        wrapMode: Text.Wrap
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: description.bottom; topMargin: ZarnoStyle.marginRelated }
        height: 22
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        TextInput {
            id: input
            objectName: "input"
            anchors { fill: parent; margins: 3 }
            color: ZarnoStyle.textColor
            focus: true
            text: controller ? controller.enteredText : ""
            maximumLength: controller && controller.maximumInputLength > 0 ? controller.maximumInputLength : 32767
            validator: controller && controller.intOnly ? digitsOnly : null
            Keys.onReturnPressed: { dialog.accept(); event.accepted = true }
            Keys.onEnterPressed: { dialog.accept(); event.accepted = true }
            Keys.onEscapePressed: { dialog.cancel(); event.accepted = true }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton { text: qsTrId("ok"); onClicked: dialog.accept() }
        DialogTextButton { text: qsTrId("cancel"); onClicked: dialog.cancel() }
    }
}
