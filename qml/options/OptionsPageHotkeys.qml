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
    component PresetButton: ZarnoButton {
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
            tooltip: qsTrId("hotkeyoptions_add_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestAddPreset()
        }
        PresetButton {
            text: qsTrId("copy")
            tooltip: qsTrId("hotkeyoptions_copy_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestCloneCurrentPreset()
        }
        PresetButton {
            text: qsTrId("rename")
            tooltip: qsTrId("hotkeyoptions_rename_preset_tooltip")
            onClicked: if (page.optionsSet) page.optionsSet.requestRenameCurrentPreset()
        }
        PresetButton {
            text: qsTrId("hotkeyoptions_remove_preset")
            enabled: !!page.optionsSet && page.optionsSet.hotkeySetNamesModel.length > 1
            tooltip: qsTrId("hotkeyoptions_remove_preset_tooltip")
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
        // The help belongs to the pair: either button shows it.
        ZarnoRadioButton {
            objectName: "chatModeOn"
            text: qsTrId("hotkeyoptions_chat_mode_on")
            helpText: qsTrId("hotkeyoptions_chat_mode_help")
            checked: !page.optionsSet || page.optionsSet.chatModeOn
            onToggled: if (page.optionsSet && checked) page.optionsSet.chatModeOn = true
        }
        ZarnoRadioButton {
            objectName: "chatModeOff"
            text: qsTrId("hotkeyoptions_chat_mode_off")
            helpText: qsTrId("hotkeyoptions_chat_mode_help")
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
        ZarnoTextField {
            id: searchField
            objectName: "nameFilter"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            text: page.optionsSet ? page.optionsSet.nameFilter : ""
            onTextEdited: searchPause.restart()
        }
        ZarnoButton {
            text: "x"
            // As tall as the field, so that its mark stands on the line of the field's words and label, and as
            // narrow as a mark.
            height: searchField.height
            implicitWidth: 28
            tooltip: qsTrId("clear_search_tooltip")
            onClicked: { searchField.text = ""; searchPause.restart() }
        }
        Timer {
            id: searchPause
            interval: 300
            onTriggered: if (page.optionsSet) page.optionsSet.nameFilter = searchField.text
        }
    }

    // The three hotkey categories share this document: a switch to another one shows its table from the top.
    property bool modeJustChanged: false
    Connections {
        target: page.optionsSet
        function onHotkeyModeChanged() {
            page.modeJustChanged = true
            page.scrollToTop()
        }
    }

    ListView {
        id: hotkeyTable
        objectName: "hotkeyTable"
        width: parent.width
        // The table takes the height the page leaves below the controls above it and above "New Action", so that
        // the only way to add a custom hotkey shows without scrolling; in a low page area it keeps a few rows and
        // the page scrolls instead.
        height: Math.max(5 * rowHeight, page.pageAreaHeight - y
                                        - (newAction.visible ? newAction.height + parent.spacing : 0))
        clip: true
        currentIndex: -1
        model: page.optionsSet ? page.optionsSet.hotkeyModel : []
        ScrollBar.vertical: ZarnoScrollBar { id: tableScrollBar }
        // A new list of rows makes its first row current, which would open that row's key boxes: no row is current
        // until the player picks one.
        onModelChanged: {
            currentIndex = -1
            if (!page.modeJustChanged)
                return
            page.modeJustChanged = false
            positionViewAtBeginning()
        }

        // Every row is one line of this height; the key columns keep their width, the action takes the rest.
        readonly property int rowHeight: 22
        readonly property int keyColumnWidth: 120
        readonly property int rowWidth: width - (tableScrollBar.policy === ScrollBar.AlwaysOn ? tableScrollBar.width : 0)
        readonly property int actionColumnWidth: rowWidth - 2 * keyColumnWidth

        header: Row {
            height: hotkeyTable.rowHeight
            ZarnoText {
                width: hotkeyTable.actionColumnWidth; anchors.verticalCenter: parent.verticalCenter
                leftPadding: 3; font.bold: true; elide: Text.ElideRight; text: qsTrId("action_column_header")
            }
            ZarnoText {
                width: hotkeyTable.keyColumnWidth; anchors.verticalCenter: parent.verticalCenter
                leftPadding: 3; font.bold: true; elide: Text.ElideRight; text: qsTrId("hotkeys_table_columnheader_firstkey")
            }
            ZarnoText {
                width: hotkeyTable.keyColumnWidth; anchors.verticalCenter: parent.verticalCenter
                leftPadding: 3; font.bold: true; elide: Text.ElideRight; text: qsTrId("hotkeys_table_columnheader_secondkey")
            }
        }
        delegate: Rectangle {
            id: hotkeyRow
            objectName: "hotkeyRow"
            readonly property var row: modelData
            readonly property int rowIndex: index
            readonly property bool current: ListView.isCurrentItem
            // A description that is not a chat text shows its part before ": " as a category.
            readonly property int categoryEnd: row.isChatText ? -1 : row.descriptionText.indexOf(": ")
            width: hotkeyTable.rowWidth
            height: hotkeyTable.rowHeight
            color: "transparent"
            // The highlight comes and goes rather than the colour turning transparent: a row left after being
            // chosen was drawn black.
            Rectangle {
                objectName: "rowHighlight"
                anchors.fill: parent
                z: -1
                visible: current
                color: ZarnoStyle.selectionBackgroundColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: hotkeyTable.currentIndex = hotkeyRow.rowIndex
                onDoubleClicked: if (page.customMode) page.optionsSet.requestEditActionForHotkey(hotkeyRow.rowIndex)
            }
            Row {
                height: parent.height
                // The action: a row that uses an object shows the object before its description.
                Item {
                    width: hotkeyTable.actionColumnWidth
                    height: parent.height
                    SingleObjecAppearanceInstanceRenderer {
                        id: objectIcon
                        objectName: "hotkeyObjectIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: hotkeyRow.row.isUseObject
                        width: visible ? 20 : 0
                        height: 20
                        typeid: hotkeyRow.row.isUseObject ? hotkeyRow.row.objectID : 0
                        cumulativeCount: hotkeyRow.row.objectCount
                        liquidType: hotkeyRow.row.liquidType
                        hookDirection: hotkeyRow.row.hookDirection
                    }
                    ZarnoText {
                        objectName: "hotkeyAction"
                        anchors { left: objectIcon.right; right: editButton.visible ? editButton.left : parent.right
                                  verticalCenter: parent.verticalCenter }
                        leftPadding: 3
                        elide: Text.ElideRight
                        text: hotkeyRow.categoryEnd >= 0
                              ? "<b>" + hotkeyRow.row.descriptionText.substring(0, hotkeyRow.categoryEnd) + "</b>"
                                + hotkeyRow.row.descriptionText.substring(hotkeyRow.categoryEnd)
                              : hotkeyRow.row.descriptionText
                        textFormat: hotkeyRow.categoryEnd >= 0 ? Text.StyledText : Text.PlainText
                        color: hotkeyRow.row.descriptionColor.valid ? hotkeyRow.row.descriptionColor : ZarnoStyle.textColor
                    }
                    // A custom hotkey's action is edited from its row.
                    ZarnoButton {
                        id: editButton
                        objectName: "hotkeyEditAction"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: hotkeyRow.current && page.customMode
                        width: 28
                        height: hotkeyTable.rowHeight
                        padding: 0
                        text: "..."
                        onClicked: page.optionsSet.requestEditActionForHotkey(hotkeyRow.rowIndex)
                    }
                }
                // The two keys: their texts, and in the current row buttons that record a new key.
                Repeater {
                    model: 2
                    Item {
                        readonly property string keyText: index === 0 ? hotkeyRow.row.firstHotkeyText
                                                                      : hotkeyRow.row.secondHotkeyText
                        width: hotkeyTable.keyColumnWidth
                        height: hotkeyTable.rowHeight
                        ZarnoText {
                            objectName: "hotkeyKey"
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                            leftPadding: 3
                            visible: !hotkeyRow.current
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: parent.keyText
                        }
                        ZarnoButton {
                            objectName: "hotkeyKeyButton"
                            anchors { fill: parent; margins: 1 }
                            visible: hotkeyRow.current
                            padding: 0
                            text: parent.keyText
                            textFormat: Text.PlainText
                            onClicked: page.optionsSet.requestEnterNewHotkeyForAction(hotkeyRow.rowIndex, index)
                        }
                    }
                }
            }
        }
    }

    ZarnoButton {
        id: newAction
        objectName: "newAction"
        visible: page.customMode
        text: qsTrId("hotkeyoptions_new_action")
        tooltip: qsTrId("hotkeyoptions_new_action_tooltip")
        onClicked: page.optionsSet.requestAddNewCustomHotkey()
    }
}
