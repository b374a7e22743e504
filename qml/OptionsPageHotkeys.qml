import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The hotkeys page for the three hotkey categories: presets, chat mode, search and the table of hotkeys of the
// current preset and chat mode.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.hotkeyOptions : null

    readonly property bool customMode: !!optionsSet && optionsSet.hotkeyMode === HotkeysQMLOptionsPage.CustomHotkeys

    // The preset row fits the page: a narrower preset box, buttons as wide as their words.
    component PresetButton: Button {
        implicitWidth: Math.max(56, implicitContentWidth + leftPadding + rightPadding)
    }
    Row {
        spacing: ZarnoStyle.marginRelated
        ZarnoComboBox {
            objectName: "hotkeySetNamesIndex"
            combo.width: 150
            model: page.optionsSet ? page.optionsSet.hotkeySetNamesModel : []
            target: page.optionsSet
            propertyName: "hotkeySetNamesIndex"
        }
        PresetButton {
            text: qsTrId("hotkeyoptions_add_preset")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_add_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestAddPreset()
        }
        PresetButton {
            text: qsTrId("copy")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_copy_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestCloneCurrentPreset()
        }
        PresetButton {
            text: qsTrId("rename")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_rename_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestRenameCurrentPreset()
        }
        PresetButton {
            text: qsTrId("hotkeyoptions_remove_preset")
            enabled: !!page.optionsSet && page.optionsSet.hotkeySetNamesModel.length > 1
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("hotkeyoptions_remove_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestRemoveCurrentPreset()
        }
    }

    ZarnoCheckBox {
        objectName: "autoSwitchHotkeyPreset"
        target: page.optionsSet
        propertyName: "autoSwitchHotkeyPreset"
        text: qsTrId("hotkeysoptions_autoswitch_preset")
        helpText: qsTrId("hotkeysoptions_autoswitch_preset_tooltip")
    }

    Row {
        spacing: ZarnoStyle.marginRelated
        ToolTip.text: qsTrId("hotkeyoptions_chat_mode_help")
        ZarnoRadioButton {
            objectName: "chatModeOn"
            text: qsTrId("hotkeyoptions_chat_mode_on")
            checked: !page.optionsSet || page.optionsSet.chatModeOn
            onToggled: if (page.optionsSet && checked) page.optionsSet.chatModeOn = true
        }
        ZarnoRadioButton {
            objectName: "chatModeOff"
            text: qsTrId("hotkeyoptions_chat_mode_off")
            checked: !!page.optionsSet && !page.optionsSet.chatModeOn
            onToggled: if (page.optionsSet && checked) page.optionsSet.chatModeOn = false
        }
    }

    Row {
        spacing: ZarnoStyle.marginRelated
        ZarnoText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("hotkeyoptions_search_hotkey_label")
        }
        TextField {
            id: searchField
            objectName: "nameFilter"
            width: 200
            text: page.optionsSet ? page.optionsSet.nameFilter : ""
            onTextEdited: searchPause.restart()
        }
        Button {
            text: "x"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("clear_search_tooltip")
            onClicked: { searchField.text = ""; searchPause.restart() }
        }
        Timer {
            id: searchPause
            interval: 300
            onTriggered: if (page.optionsSet) page.optionsSet.nameFilter = searchField.text
        }
    }

    ListView {
        id: hotkeyTable
        objectName: "hotkeyTable"
        width: parent.width
        height: 300
        clip: true
        model: page.optionsSet ? page.optionsSet.hotkeyModel : []
        header: Row {
            ZarnoText { width: hotkeyTable.width - 240; text: qsTrId("action_column_header") }
            ZarnoText { width: 120; text: qsTrId("hotkeys_table_columnheader_firstkey") }
            ZarnoText { width: 120; text: qsTrId("hotkeys_table_columnheader_secondkey") }
        }
        delegate: Row {
            readonly property var row: modelData
            readonly property bool current: ListView.isCurrentItem
            // A description that is not a chat text shows its part before ": " as a category.
            readonly property int categoryEnd: row.isChatText ? -1 : row.descriptionText.indexOf(": ")
            // A row that uses an object shows the object before its description.
            SingleObjecAppearanceInstanceRenderer {
                objectName: "hotkeyObjectIcon"
                visible: row.isUseObject
                width: visible ? 20 : 0
                height: 20
                typeid: row.isUseObject ? row.objectID : 0
                cumulativeCount: row.objectCount
                liquidType: row.liquidType
                hookDirection: row.hookDirection
            }
            ZarnoText {
                width: hotkeyTable.width - 240 - (row.isUseObject ? 20 : 0)
                text: categoryEnd >= 0 ? "<b>" + row.descriptionText.substring(0, categoryEnd) + "</b>"
                                         + row.descriptionText.substring(categoryEnd)
                                       : row.descriptionText
                textFormat: categoryEnd >= 0 ? Text.StyledText : Text.PlainText
                color: row.descriptionColor.valid ? row.descriptionColor : ZarnoStyle.textColor
                MouseArea {
                    anchors.fill: parent
                    onClicked: hotkeyTable.currentIndex = index
                    onDoubleClicked: if (page.customMode) page.optionsSet.requestEditActionForHotkey(index)
                }
            }
            Repeater {
                model: 2
                Button {
                    width: 120
                    flat: !current
                    text: index === 0 ? row.firstHotkeyText : row.secondHotkeyText
                    onClicked: page.optionsSet.requestEnterNewHotkeyForAction(hotkeyTable.currentIndex, index)
                }
            }
        }
    }

    Button {
        objectName: "newAction"
        visible: page.customMode
        text: qsTrId("hotkeyoptions_new_action")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("hotkeyoptions_new_action_tooltip")
        onClicked: page.optionsSet.requestAddNewCustomHotkey()
    }
}
