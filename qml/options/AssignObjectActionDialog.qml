import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Which object an action button or hotkey uses, and how: on oneself, on the target, with a crosshair, plainly or by
// equipping it (with the smart mode for objects that change when worn).
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool hasObject: controller !== null && controller.objectID !== 0
    readonly property int initialUseType: controller ? controller.useObjectType : 0

    width: 275
    caption: !controller ? qsTrId("dummy_unknown")
             : controller.showActionBarTarget ? qsTrId("actionbar_assign_object_dialog_caption").arg(controller.buttonName)
             : qsTrId("actionbar_assign_object_dialog_caption_short")
    onReturnPressedFunction: ok
    onCancelPressedFunction: cancel

    function chosenUseType() {
        return onYourself.checked ? 1 : onTarget.checked ? 2 : withCrosshair.checked ? 3 : equip.checked ? 4 : 0
    }
    function ok() { if (controller && hasObject) controller.onOkClicked(chosenUseType(), smartMode.checked) }
    function apply() { if (controller && hasObject) controller.onApplyClicked(chosenUseType(), smartMode.checked) }
    function cancel() { if (controller) controller.onCloseClicked() }

    ButtonGroup { id: useTypeGroup; exclusive: true }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                ObjectSlot {
                    objectName: "objectFrame"
                    Layout.preferredWidth: 86
                    Layout.preferredHeight: 86
                    border.color: ZarnoStyle.dialogBorderColor
                    clip: true
                    object.objectName: "objectRenderer"
                    object.width: 64
                    object.height: 64
                    object.scaleFactor: 2
                    object.animated: true
                    object.smoothTextureFiltering: dialog.controller !== null && dialog.controller.clientSettingSmoothFiltering
                    object.typeid: dialog.controller ? dialog.controller.objectID : 0
                    object.cumulativeCount: dialog.controller ? dialog.controller.objectCount : 1
                    object.liquidType: dialog.controller ? dialog.controller.liquidType : 0
                    object.hookDirection: dialog.controller ? dialog.controller.hookDirection : 0
                }
                ZarnoButton {
                    objectName: "selectObjectButton"
                    Layout.preferredWidth: 86
                    text: qsTrId("hotkeys_select_object")
                    onClicked: if (dialog.controller) dialog.controller.startTargetSelection()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 0
                ZarnoRadioButton {
                    id: onYourself
                    objectName: "useOnYourself"
                    ButtonGroup.group: useTypeGroup
                    text: qsTrId("hotkeys_use_on_yourself")
                    enabled: dialog.controller !== null && dialog.controller.canBeMultiUsed
                    checked: dialog.initialUseType === 1
                }
                ZarnoRadioButton {
                    id: onTarget
                    objectName: "useOnTarget"
                    ButtonGroup.group: useTypeGroup
                    text: qsTrId("hotkeys_use_on_target")
                    enabled: dialog.controller !== null && dialog.controller.canBeMultiUsed
                    checked: dialog.initialUseType === 2
                }
                ZarnoRadioButton {
                    id: withCrosshair
                    objectName: "useWithCrosshair"
                    ButtonGroup.group: useTypeGroup
                    text: qsTrId("hotkeys_with_crosshair")
                    enabled: dialog.controller !== null && dialog.controller.canBeMultiUsed
                    checked: dialog.initialUseType === 3
                }
                ZarnoRadioButton {
                    id: equip
                    objectName: "equipObject"
                    ButtonGroup.group: useTypeGroup
                    text: qsTrId("hotkeys_equip_object")
                    enabled: dialog.controller !== null && dialog.controller.canBeEquiped
                    checked: dialog.initialUseType === 4
                }
                ZarnoCheckBox {
                    id: smartMode
                    objectName: "equipSmartMode"
                    Layout.leftMargin: 20
                    text: qsTrId("hotkeys_equip_smart_mode")
                    visible: dialog.controller !== null && dialog.controller.canHaveSmartMode
                    enabled: equip.checked
                    checked: dialog.controller !== null && dialog.controller.smartModeEnabled
                    hoverEnabled: true
                    helpText: qsTrId("hotkeys_equip_smart_mode_toolitp")
                }
                ZarnoRadioButton {
                    id: useObject
                    objectName: "useObject"
                    ButtonGroup.group: useTypeGroup
                    text: qsTrId("hotkeys_use_object")
                    enabled: dialog.controller === null || !dialog.controller.canBeMultiUsed
                    checked: dialog.initialUseType < 1 || dialog.initialUseType > 4
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        AssignDialogButtons {
            Layout.fillWidth: true
            canAssign: dialog.hasObject
            onOkClicked: dialog.ok()
            onApplyClicked: dialog.apply()
            onCancelClicked: dialog.cancel()
        }
    }
}
