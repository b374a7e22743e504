import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The text of a writable or readable object, a list edited one entry per line, the guild message or a read-only text
// of the client. OK sends the text; the second button (Cancel, or OK while the text is read-only) only closes.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var uiData: controller ? controller.modelData : null
    readonly property bool editable: uiData ? uiData.textIsEditable : false

    caption: uiData ? uiData.dialogCaption : ""
    captionTextFormat: Text.PlainText
    width: 313
    initialFocusItem: editArea
    onReturnPressedFunction: submitWhileEditable
    onCancelPressedFunction: cancel

    function submit() {
        if (controller)
            controller.submitNewText(editArea.text)
    }
    // Return acts as OK only while OK is offered.
    function submitWhileEditable() {
        if (okButton.visible)
            submit()
    }
    function cancel() {
        if (controller)
            controller.abortEditing()
    }

    Column {
        id: content
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            objectName: "descriptionRow"
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            visible: description.text !== ""

            ObjectSlot {
                width: 34
                height: 34
                visible: dialog.uiData ? dialog.uiData.hasDisplaySprite : false
                border.color: ZarnoStyle.dialogBorderColor
                object.objectName: "attachedObject"
                object.typeid: dialog.uiData ? dialog.uiData.objectID : 0
                object.cumulativeCount: dialog.uiData ? dialog.uiData.objectCount : 1
                object.liquidType: dialog.uiData ? dialog.uiData.liquidType : 0
                object.hookDirection: dialog.uiData ? dialog.uiData.hookDirection : 0
            }
            ZarnoText {
                id: description
                objectName: "editDescription"
                width: parent.width - (dialog.uiData && dialog.uiData.hasDisplaySprite ? 34 + parent.spacing : 0)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: dialog.uiData ? dialog.uiData.editDescription : ""
            }
        }
        ZarnoText {
            objectName: "phishingWarning"
            width: parent.width
            visible: dialog.uiData ? dialog.uiData.showPhishingWarning : false
            wrapMode: Text.Wrap
            color: "#F55E5E"
            text: qsTrId("edit_phishing_warning")
        }
        ZarnoText {
            objectName: "recentlyTradedWarning"
            width: parent.width
            visible: dialog.uiData ? dialog.uiData.showRecentlyTradedWarning : false
            wrapMode: Text.Wrap
            color: "#F55E5E"
            text: qsTrId("edit_recently_traded_warning")
        }
        ScrollView {
            width: parent.width
            height: 200
            clip: true

            ZarnoTextArea {
                id: editArea
                objectName: "editArea"
                property bool cursorPlaced: false

                // The first time the area has the keyboard and its text: an editable text goes on at its end, a
                // read-only one is read from its start. The dialog takes the keyboard as it is made, before its
                // controller and the text arrive, so the text's arrival places the cursor too.
                function placeCursorOnce() {
                    var data = dialog.uiData
                    if (cursorPlaced || !activeFocus || !data)
                        return
                    cursorPlaced = true
                    cursorPosition = data.textIsEditable ? length : 0
                }

                text: dialog.uiData ? dialog.uiData.editText : ""
                readOnly: !dialog.editable
                wrapMode: TextEdit.Wrap
                color: ZarnoStyle.captionTextColor
                background: Rectangle { color: "#202020"; border.color: ZarnoStyle.dialogBorderColor }

                // The limit holds for what the player types or pastes. A text to read is shown whole, and so is a
                // text to edit that the server sent longer than the limit: the player may shorten it, not lengthen it.
                maximumLength: dialog.editable ? dialog.uiData.maximumEditTextLength : -1
                onTextChanged: placeCursorOnce()
                onActiveFocusChanged: placeCursorOnce()
            }
        }
        ZarnoHorizontalSeparator { width: parent.width }
        Item {
            width: parent.width
            height: cancelButton.height

            DialogTextButton {
                objectName: "reportButton"
                anchors.left: parent.left
                visible: dialog.uiData ? dialog.uiData.showReportButton : false
                text: qsTrId("context_report_text")
                onClicked: if (dialog.controller) dialog.controller.reportText()
            }
            Row {
                anchors.right: parent.right
                spacing: ZarnoStyle.marginRelated
                DialogTextButton {
                    id: okButton
                    objectName: "okButton"
                    visible: dialog.editable
                    text: qsTrId("ok")
                    onClicked: dialog.submit()
                }
                DialogTextButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    text: dialog.editable ? qsTrId("cancel") : qsTrId("ok")
                    onClicked: dialog.cancel()
                }
            }
        }
    }
}
