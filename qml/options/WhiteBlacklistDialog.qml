import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The chat's black list (left) and white list (right) with their switches. Edits stay in the controller's copies
// until OK; Cancel and Escape drop them. The controller sets "blacklistSource" and "whitelistSource", the row
// objects of each list, again after every change.
ZarnoDialog {
    id: dialog

    property var controller: null
    property var blacklistSource: []
    property var whitelistSource: []

    caption: qsTrId("white_black_list_caption")
    width: 570
    initialFocusItem: blacklistPane.table
    onReturnPressedFunction: accept
    onCancelPressedFunction: cancel

    function accept() { if (controller) controller.onOkClicked() }
    function cancel() { if (controller) controller.onCancelClicked() }

    // One list: its switch, its caption, the table of names with add, delete and the permanent mark, and the
    // switches that belong to it.
    component NameListPane: Column {
        id: pane

        property var controller: null
        // The answer keys' rule, handed in: a component declared inside a document does not see its script imports.
        property var dialogKeys: null
        property string activeSwitch: ""
        property string activeText: ""
        property string captionText: ""
        property string permanentText: ""
        property string settingsText: ""
        property var rows: []
        property int selectedRow: -1
        property alias table: nameList
        property alias settings: settingsColumn.data
        readonly property var selectedEntry: selectedRow >= 0 && selectedRow < rows.length ? rows[selectedRow] : null
        signal addRequested()
        signal removeRequested(int RowIndex)

        spacing: ZarnoStyle.marginRelated
        // A row that is gone cannot stay selected.
        onRowsChanged: if (selectedRow >= rows.length) selectedRow = rows.length - 1

        ZarnoCheckBox {
            objectName: "activeSwitch"
            text: pane.activeText
            target: pane.controller
            propertyName: pane.activeSwitch
        }
        ZarnoText { text: pane.captionText; font.bold: true }
        Rectangle {
            width: pane.width
            height: 10 * 16 + 2
            color: ZarnoStyle.captionBackgroundColor
            border.color: nameList.activeFocus ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
            ListView {
                id: nameList
                objectName: "nameList"
                anchors { fill: parent; margins: 1 }
                clip: true
                model: pane.rows
                boundsBehavior: Flickable.StopAtBounds
                // The list hands the keyboard to its current row: that is the selected one, so that a new row's name
                // keeps the keys typed into it.
                currentIndex: pane.selectedRow
                Keys.onDeletePressed: { pane.removeRequested(pane.selectedRow); event.accepted = true }
                Keys.onUpPressed: if (pane.selectedRow > 0) pane.selectedRow = pane.selectedRow - 1
                Keys.onDownPressed: if (pane.selectedRow < count - 1) pane.selectedRow = pane.selectedRow + 1
                // A scope of its own: the row the list hands the keyboard to passes it on to its name field.
                delegate: FocusScope {
                    width: nameList.width
                    height: 16
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: index === pane.selectedRow
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    ZarnoText {
                        objectName: "nameText"
                        anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: !modelData.editmodeEnabled
                        text: modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        // Permanent names are kept over restarts and drawn in their own colour.
                        color: modelData.permanently ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                        Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
                    }
                    ZarnoTextInput {
                        objectName: "nameInput"
                        anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: modelData.editmodeEnabled
                        focus: visible
                        text: modelData.name
                        maximumLength: 30
                        onTextEdited: modelData.name = text
                        onVisibleChanged: if (visible) forceActiveFocus()
                        Component.onCompleted: if (visible) forceActiveFocus()
                        // Whenever the keyboard arrives, also after the list moved it to the new row: the typed name
                        // replaces the placeholder rather than joining it.
                        onActiveFocusChanged: if (activeFocus) selectAll()
                        // Return ends the name and is left to go on to the dialog, where it confirms: one key, as
                        // everywhere else in the dialog. One held with a modifier ends nothing and goes on as well.
                        Keys.onReturnPressed: {
                            if (pane.dialogKeys.unmodified(event)) {
                                modelData.editmodeEnabled = false
                                nameList.forceActiveFocus()
                            }
                            event.accepted = false
                        }
                        Keys.onEnterPressed: {
                            if (pane.dialogKeys.unmodified(event)) {
                                modelData.editmodeEnabled = false
                                nameList.forceActiveFocus()
                            }
                            event.accepted = false
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !modelData.editmodeEnabled
                        onClicked: { pane.selectedRow = index; nameList.forceActiveFocus() }
                    }
                }
            }
        }
        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "addButton"
                implicitWidth: 56
                text: qsTrId("add")
                onClicked: pane.addRequested()
            }
            ZarnoButton {
                objectName: "deleteButton"
                implicitWidth: 56
                text: qsTrId("delete")
                enabled: pane.selectedEntry !== null
                onClicked: pane.removeRequested(pane.selectedRow)
            }
            ZarnoCheckBox {
                objectName: "permanentCheckBox"
                text: pane.permanentText
                enabled: pane.selectedEntry !== null
                target: pane.selectedEntry
                propertyName: "permanently"
            }
        }
        ZarnoText { text: pane.settingsText; font.bold: true }
        Column { id: settingsColumn }
    }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            spacing: ZarnoStyle.marginUnrelated
            NameListPane {
                id: blacklistPane
                objectName: "blacklistPane"
                controller: dialog.controller
                dialogKeys: DialogKeys
                width: (dialog.width - 2 * ZarnoStyle.marginRelated - ZarnoStyle.marginUnrelated) / 2 - 2
                activeSwitch: "blacklistActive"
                activeText: qsTrId("activate_blacklist_list")
                captionText: qsTrId("blacklist_cpation")
                permanentText: qsTrId("ignore_permanently")
                settingsText: qsTrId("gloabl_blacklisting_settings")
                rows: dialog.blacklistSource
                onAddRequested: {
                    if (!dialog.controller) return
                    dialog.controller.addNewBlacklistEntry()
                    selectedRow = rows.length - 1
                }
                onRemoveRequested: if (dialog.controller) dialog.controller.removeEntryAtIndexFromBlacklist(RowIndex)
                settings: [
                    ZarnoCheckBox {
                        objectName: "ignoreYellingSwitch"
                        text: qsTrId("ignore_yelling")
                        target: dialog.controller
                        propertyName: "ignoreYelling"
                    },
                    ZarnoCheckBox {
                        objectName: "ignorePrivateMessagesSwitch"
                        text: qsTrId("ignore_private_messages")
                        target: dialog.controller
                        propertyName: "ignorePrivateMessages"
                    }
                ]
            }
            NameListPane {
                id: whitelistPane
                objectName: "whitelistPane"
                controller: dialog.controller
                dialogKeys: DialogKeys
                width: blacklistPane.width
                activeSwitch: "whitelistActive"
                activeText: qsTrId("activate_whitelist_list")
                captionText: qsTrId("whitelist_cpation")
                permanentText: qsTrId("allow_permanently")
                settingsText: qsTrId("gloabl_whitelisting_settings")
                rows: dialog.whitelistSource
                onAddRequested: {
                    if (!dialog.controller) return
                    dialog.controller.addNewWhitelistEntry()
                    selectedRow = rows.length - 1
                }
                onRemoveRequested: if (dialog.controller) dialog.controller.removeEntryAtIndexFromWhitelist(RowIndex)
                settings: [
                    ZarnoCheckBox {
                        objectName: "allowVipsSwitch"
                        text: qsTrId("allow_vip_messages")
                        target: dialog.controller
                        propertyName: "allowVips"
                    }
                ]
            }
        }
        ZarnoHorizontalSeparator { width: parent.width }
        Row {
            anchors.right: parent.right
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
