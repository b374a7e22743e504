import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Which spell, with which parameters, an action button or hotkey casts.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool spellSelected: controller !== null && controller.spellName !== ""

    width: 275
    caption: !controller ? qsTrId("dummy_unknown")
             : controller.showActionBarTarget ? qsTrId("actionbar_assign_spell_dialog_caption").arg(controller.buttonName)
             : qsTrId("actionbar_assign_spell_dialog_caption_short")
    initialFocusItem: spellList
    onReturnPressedFunction: ok
    onCancelPressedFunction: cancel

    function ok() { if (controller && spellSelected) controller.onOkClicked(parameterField.text) }
    function apply() { if (controller && spellSelected) controller.onApplyClicked(parameterField.text) }
    function cancel() { if (controller) controller.onCloseClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            spacing: ZarnoStyle.marginRelated
            Image {
                objectName: "spellIcon"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                source: dialog.controller ? dialog.controller.spellIconUrl : ""
                onSourceChanged: parameterField.text = dialog.controller ? dialog.controller.spellParameters : ""
            }
            ColumnLayout {
                Layout.fillWidth: true
                ZarnoText {
                    objectName: "spellName"
                    text: dialog.spellSelected ? dialog.controller.spellName
                                               : qsTrId("actionbar_assign_spell_dialog_no_spell_selected")
                    textFormat: Text.PlainText
                    font.bold: true
                }
                ZarnoText {
                    objectName: "spellFormula"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: dialog.controller ? dialog.controller.spellFormula
                                              + (parameterField.text !== "" ? " " + parameterField.text : "") : ""
                }
            }
        }
        AssignActionEntryList {
            id: spellList
            objectName: "spellList"
            controller: dialog.controller
            selectedRowProperty: "spellListIndex"
            onEntryPicked: if (dialog.controller) dialog.controller.spellSelected(enumId)
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            model: dialog.controller ? dialog.controller.spellListModel : null
            ScrollBar.vertical: ZarnoScrollBar { id: spellBar }
            KeyNavigation.tab: parameterField
            delegate: Item {
                // Beside the bar: its handle lies over neither a long name nor the chosen row's colour.
                width: spellList.width - (spellBar.policy === ScrollBar.AlwaysOn ? spellBar.width + 2 : 0)
                height: 34
                Image {
                    id: rowIcon
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 1 }
                    width: 32; height: 32
                    source: model.iconUrl
                }
                ZarnoText {
                    anchors { left: rowIcon.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.spellSelected(model.enumId)
                }
            }
        }
        ZarnoCheckBox {
            objectName: "showOnlyKnownSpells"
            text: qsTrId("actionbar_assign_spell_dialog_label_showonlyknownspells")
            checked: dialog.controller ? dialog.controller.showOnlyKnownSpells : true
            onToggled: if (dialog.controller) dialog.controller.showOnlyKnownSpells = checked
        }
        RowLayout {
            Layout.fillWidth: true
            enabled: dialog.controller !== null && dialog.controller.spellNeedsParameters
            // The label fades with its field: a bright label beside a greyed field reads as a row to fill in.
            ZarnoText {
                objectName: "parametersLabel"
                text: qsTrId("actionbar_assign_spell_dialog_label_parameters")
                opacity: enabled ? 1 : 0.5
            }
            ZarnoTextField {
                id: parameterField
                objectName: "parameterField"
                Layout.fillWidth: true
                text: dialog.controller ? dialog.controller.spellParameters : ""
                placeholderText: dialog.controller ? dialog.controller.spellParameterHints : ""
                maximumLength: Math.max(0, 255 - (dialog.controller ? dialog.controller.spellFormula.length : 0) - 1)
                KeyNavigation.tab: spellList
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        AssignDialogButtons {
            Layout.fillWidth: true
            canAssign: dialog.spellSelected
            onOkClicked: dialog.ok()
            onApplyClicked: dialog.apply()
            onCancelClicked: dialog.cancel()
        }
    }
}
