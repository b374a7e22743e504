import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The name of a renamed or new skill-wheel preset; a new one starts empty, copies the current preset or is imported
// from a pasted code or planner link. OK waits for a usable name and, when importing, a usable code.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool renaming: controller !== null
                                     && controller.manageMode === SkillWheelPresetManagmentDialogController.Rename
    // The mode chosen among empty, copy and import.
    property int chosenMode: controller && controller.manageMode !== SkillWheelPresetManagmentDialogController.Rename
                             ? controller.manageMode : SkillWheelPresetManagmentDialogController.NewEmptyPreset
    readonly property bool importChosen: chosenMode === SkillWheelPresetManagmentDialogController.ImportPreset
    readonly property bool importErrorShown: importChosen && controller !== null && controller.importStringError !== ""

    width: 625
    caption: renaming ? qsTrId("skill_wheel_manage_presets_caption_rename")
                      : qsTrId("skill_wheel_manage_presets_caption_new")
    initialFocusItem: nameField
    onCancelPressedFunction: cancel
    onReturnPressedFunction: accept

    function accept() {
        if (controller && okButton.enabled)
            controller.onOkClicked(renaming ? SkillWheelPresetManagmentDialogController.Rename : chosenMode)
    }
    function cancel() { if (controller) controller.onCloseClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            ZarnoText { text: qsTrId("skill_wheel_manage_presets_preset_name") + ":" }
            Rectangle {
                objectName: "invalidNameMark"
                width: 14
                height: 14
                radius: 7
                color: "orange"
                visible: dialog.controller !== null && !dialog.controller.nameIsValid
                ZarnoText { anchors.centerIn: parent; color: "black"; text: "!" }
                MouseArea {
                    id: invalidNameHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("skill_wheel_manage_presets_invalid_name_info")
                    }
                }
            }
            ZarnoTextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                focus: true
                text: dialog.renaming && dialog.controller ? dialog.controller.currentPresetName : ""
                maximumLength: dialog.controller ? dialog.controller.maxNameLength : 29
                placeholderText: qsTrId("skill_wheel_manage_presets_preset_name_placeholder")
                onTextChanged: if (dialog.controller) dialog.controller.setNewName(text)
                Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.accept() })
                Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.accept() })
                Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
            }
        }
        ButtonGroup { id: choices }
        ColumnLayout {
            objectName: "modeChoices"
            Layout.fillWidth: true
            visible: !dialog.renaming
            ZarnoRadioButton {
                objectName: "emptyChoice"
                ButtonGroup.group: choices
                text: qsTrId("skill_wheel_manage_presets_empty_preset")
                checked: dialog.chosenMode === SkillWheelPresetManagmentDialogController.NewEmptyPreset
                onClicked: dialog.chosenMode = SkillWheelPresetManagmentDialogController.NewEmptyPreset
            }
            ZarnoRadioButton {
                objectName: "copyChoice"
                ButtonGroup.group: choices
                // The preset's name is the player's own text.
                textFormat: Text.PlainText
                text: qsTrId("skill_wheel_manage_presets_copy_current_preset")
                          .arg(dialog.controller ? dialog.controller.currentPresetName : "")
                checked: dialog.chosenMode === SkillWheelPresetManagmentDialogController.CopyPreset
                onClicked: dialog.chosenMode = SkillWheelPresetManagmentDialogController.CopyPreset
            }
            RowLayout {
                Layout.fillWidth: true
                ZarnoRadioButton {
                    objectName: "importChoice"
                    ButtonGroup.group: choices
                    text: qsTrId("import")
                    checked: dialog.importChosen
                    onClicked: dialog.chosenMode = SkillWheelPresetManagmentDialogController.ImportPreset
                }
                Rectangle {
                    objectName: "importErrorMark"
                    width: 14
                    height: 14
                    radius: 7
                    color: "orange"
                    visible: dialog.importErrorShown
                    ZarnoText { anchors.centerIn: parent; color: "black"; text: "!" }
                    MouseArea {
                        id: importErrorHover
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: dialog.controller && dialog.controller.importStringError !== ""
                                  ? qsTrId(dialog.controller.importStringError)
                                  : ""
                        }
                    }
                }
                ZarnoTextField {
                    id: importField
                    objectName: "importField"
                    Layout.fillWidth: true
                    maximumLength: 256
                    placeholderText: qsTrId("skill_wheel_manage_presets_import_string_placeholder")
                    onActiveFocusChanged: if (activeFocus) dialog.chosenMode = SkillWheelPresetManagmentDialogController.ImportPreset
                    onTextChanged: {
                        dialog.chosenMode = SkillWheelPresetManagmentDialogController.ImportPreset
                        if (dialog.controller)
                            dialog.controller.setImportString(text)
                    }
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: dialog.controller !== null && dialog.controller.nameIsValid && !dialog.importErrorShown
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
