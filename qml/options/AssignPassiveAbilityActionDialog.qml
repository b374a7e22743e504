import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Which passive ability an action button shows; abilities of other vocations are listed dimmed.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool abilitySelected: controller !== null && controller.passiveAbilityName !== ""

    width: 275
    caption: !controller ? qsTrId("dummy_unknown")
             : controller.showActionBarTarget ? qsTrId("actionbar_assign_passiveability_dialog_caption").arg(controller.buttonName)
             : qsTrId("actionbar_assign_passiveability_dialog_caption_short")
    initialFocusItem: abilityList
    onReturnPressedFunction: ok
    onCancelPressedFunction: cancel

    function ok() { if (controller && abilitySelected) controller.onOkClicked() }
    function apply() { if (controller && abilitySelected) controller.onApplyClicked() }
    function cancel() { if (controller) controller.onCloseClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            spacing: ZarnoStyle.marginRelated
            Image {
                objectName: "passiveAbilityIcon"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                source: dialog.controller ? dialog.controller.passiveAbilityIconUrl : ""
            }
            ZarnoText {
                objectName: "passiveAbilityName"
                text: dialog.abilitySelected ? dialog.controller.passiveAbilityName
                                             : qsTrId("actionbar_assign_passiveability_dialog_no_passiveability_selected")
                textFormat: Text.PlainText
                font.bold: true
            }
        }
        AssignActionEntryList {
            id: abilityList
            objectName: "passiveAbilityList"
            controller: dialog.controller
            selectedRowProperty: "passiveAbilityListIndex"
            onEntryPicked: if (dialog.controller) dialog.controller.passiveAbilitySelected(enumId)
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            model: dialog.controller ? dialog.controller.passiveAbilityListModel : null
            delegate: Item {
                width: ListView.view ? ListView.view.width : 0
                height: 34
                Image {
                    id: rowIcon
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 1 }
                    width: 32; height: 32
                    source: model.iconUrl
                    Rectangle {
                        objectName: "disabledOverlay"
                        anchors.fill: parent
                        visible: !model.usableByCurrentVocation
                        color: "#a0000000"
                    }
                }
                ZarnoText {
                    anchors { left: rowIcon.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.passiveAbilitySelected(model.enumId)
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        AssignDialogButtons {
            Layout.fillWidth: true
            canAssign: dialog.abilitySelected
            onOkClicked: dialog.ok()
            onApplyClicked: dialog.apply()
            onCancelClicked: dialog.cancel()
        }
    }
}
