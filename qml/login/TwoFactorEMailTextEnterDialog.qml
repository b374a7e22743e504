import QtQuick 2.5
import QtQuick.Controls 2.13
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The login code sent by e-mail; the optional button asks the service for a new code.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property string description: ""
    property string buttonDescription: ""
    property int maxInputLength: 0
    property string enteredText: ""
    property bool intOnly: false
    property bool buttonVisible: false
    property string additionalInfo: ""
    property bool additionalInfoTextVisible: false

    width: 360
    height: 170
    anchors.centerIn: parent
    focus: true
    // The dialog stack gives the keyboard to this field when it shows the dialog.
    property Item initialFocusItem: input

    function accept() { if (controller) controller.onOkClicked(input.text) }
    function cancel() { if (controller) controller.onCancelClicked() }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { accept() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { accept() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { cancel() })

    ZarnoText {
        id: descriptionText
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: dialog.description
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: field
        anchors { left: parent.left; right: parent.right; top: descriptionText.bottom; topMargin: ZarnoStyle.marginRelated }
        height: 22
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoTextInput {
            id: input
            objectName: "input"
            anchors { fill: parent; margins: 3 }
            focus: true
            text: dialog.enteredText
            maximumLength: dialog.intOnly ? 9 : (dialog.maxInputLength > 0 ? dialog.maxInputLength : 32767)
            validator: dialog.intOnly ? digits : null
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
        RegExpValidator { id: digits; regExp: /[0-9]{0,9}/ }
    }
    ZarnoText {
        objectName: "additionalInfo"
        anchors { left: parent.left; right: parent.right; top: field.bottom; topMargin: ZarnoStyle.marginRelated }
        visible: dialog.additionalInfoTextVisible
        // What the service said about the last code request: never markup.
        textFormat: Text.PlainText
        text: dialog.additionalInfo
        wrapMode: Text.Wrap
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton {
            objectName: "requestNewCodeButton"
            visible: dialog.buttonVisible
            text: dialog.buttonDescription
            onClicked: if (controller) controller.onButtonClicked()
            Tooltip {
                anchors.fill: parent
                text: qsTrId("request_two_factor_email_code_request_new_code_button_tooltip")
            }
        }
        DialogTextButton { text: qsTrId("ok"); onClicked: dialog.accept() }
        DialogTextButton { text: qsTrId("cancel"); onClicked: dialog.cancel() }
    }
}
