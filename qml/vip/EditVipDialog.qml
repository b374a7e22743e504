import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// One VIP's icon, description, login notice and groups. The controller (an edit-VIP dialog controller) fills the
// properties below before it shows the dialog; the name, the description and the group names come from the
// server and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    property string vipName: "Default Vip Name"
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: []

    caption: qsTrId("edit_vip_caption")
    width: 285
    initialFocusItem: description
    onReturnPressedFunction: accept
    onCancelPressedFunction: cancel

    function accept() { if (controller) controller.onOkClicked(vipIconID, description.text, notify.checked) }
    function cancel() { if (controller) controller.onCancelClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "vipName"
            Layout.fillWidth: true
            text: dialog.vipName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        ZarnoText { text: qsTrId("edit_vip_select_type") }
        Row {
            objectName: "iconButtons"
            spacing: 1
            Repeater {
                model: ZarnoStyle.numberOfVipIcons
                ZarnoIconButton {
                    objectName: "vipIcon-" + index
                    width: 22
                    height: 22
                    // The icon at its own size inside a ring of the button's face, so that the chosen button's
                    // colour shows around its icon as well as its frame.
                    padding: 5
                    checkable: true
                    checked: index === dialog.vipIconID
                    iconSource: "image://vip-icons/" + index
                    // The chosen icon decides which button is checked, also after a click.
                    onClicked: {
                        dialog.vipIconID = index
                        checked = Qt.binding(function() { return index === dialog.vipIconID })
                    }
                }
            }
        }

        ZarnoText { text: qsTrId("edit_vip_description") }
        Rectangle {
            Layout.fillWidth: true
            height: 60
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            ZarnoTextArea {
                id: description
                objectName: "description"
                anchors { fill: parent; margins: 3 }
                padding: 0
                leftPadding: 0
                text: dialog.vipDescription
                wrapMode: TextEdit.Wrap
                clip: true
                Component.onCompleted: cursorPosition = length
                Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.accept() })
                Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.accept() })
                // The server keeps no more than this; a longer description it sent is shown whole.
                maximumLength: ZarnoStyle.maxDescriptionLength
                Connections {
                    target: dialog
                    function onVipDescriptionChanged() { description.cursorPosition = description.length }
                }
            }
        }

        ZarnoCheckBox {
            id: notify
            objectName: "notifyOnLogin"
            text: qsTrId("edit_vip_notify_on_login")
            checked: dialog.vipNotify
            contentItem: ZarnoText {
                text: notify.text
                leftPadding: notify.indicator.width + notify.spacing
                verticalAlignment: Text.AlignVCenter
            }
        }

        ZarnoText { text: qsTrId("edit_vip_groups_caption") }
        Column {
            objectName: "groups"
            Layout.fillWidth: true
            Repeater {
                model: dialog.vipGroupInfos
                ZarnoCheckBox {
                    id: groupBox
                    objectName: "group-" + index
                    width: parent.width
                    text: modelData ? modelData.groupName : ""
                    // A group's name cut short shows in whole while hovered.
                    helpText: groupBox.contentItem.truncated ? groupBox.text : ""
                    checked: modelData ? modelData.selected : false
                    onToggled: if (modelData) modelData.selected = checked
                }
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                text: qsTrId("ok")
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
