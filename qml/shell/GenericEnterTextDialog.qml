import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// One line of text to enter; the controller (a generic enter-text dialog controller) decides what it means.
// Caption and description may carry names from the server, so both show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property int minimumWidth: 360

    caption: controller ? controller.caption : qsTrId("dummy_unknown")
    captionTextFormat: Text.PlainText
    width: controller && controller.dialogWidth > 0
           ? controller.dialogWidth
           : Math.max(minimumWidth, Math.ceil(captionContentWidth + 2 * ZarnoStyle.dialogBorderMargin))
    initialFocusItem: input
    onCancelPressedFunction: cancel
    onReturnPressedFunction: accept
    // Centred again whenever the caption or the controller changes the width.
    onWidthChanged: if (parent) x = Math.round((parent.width - width) / 2)

    function accept() { if (controller) controller.onOkClicked(input.text) }
    function cancel() { if (controller) controller.onCancelClicked() }

    RegularExpressionValidator { id: digitsOnly; regularExpression: /[0-9]{0,9}/ }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "description"
            Layout.fillWidth: true
            text: controller ? controller.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            visible: text !== ""
        }
        ZarnoTextField {
            id: input
            objectName: "input"
            Layout.fillWidth: true
            focus: true
            text: controller ? controller.enteredText : ""
            // 0 leaves the field its own limit.
            maximumLength: controller && controller.maxInputLength > 0 ? controller.maxInputLength : 32767
            readOnly: controller ? controller.readOnly : false
            validator: controller && controller.intOnly ? digitsOnly : null
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                text: controller ? controller.confirmLable : qsTrId("ok")
                highlighted: true
                onClicked: dialog.accept()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
