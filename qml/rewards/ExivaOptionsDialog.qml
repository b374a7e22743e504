import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Who may locate the character with exiva: everyone, or the chosen groups with two whitelists of one name per line.
// The controller (the exiva options dialog controller) holds the switches; apply hands it both texts.
ZarnoDialog {
    id: dialog

    property var controller: null
    // Kept low so that one update of the server stays within its message size.
    readonly property int maxWhitelistLength: 2200

    caption: qsTrId("exivaoptions_caption")
    width: 450
    initialFocusItem: allowEveryone
    onReturnPressedFunction: accept
    onCancelPressedFunction: closeDialog

    function apply() {
        if (controller)
            controller.applyButtonClicked(characterWhitelist.text, guildWhitelist.text)
    }
    function accept() { apply(); closeDialog() }
    function closeDialog() { if (controller) controller.closeButtonClicked() }

    // A check box bound both ways to one switch of the controller.
    component SwitchBox: ZarnoCheckBox {
        id: box
        property var controller: null
        property string switchName: ""
        checked: controller ? controller[switchName] : false
        onToggled: {
            if (box.controller)
                box.controller[box.switchName] = checked
            checked = Qt.binding(function() { return box.controller ? box.controller[box.switchName] : false })
        }
        contentItem: ZarnoText {
            text: box.text
            leftPadding: box.indicator.width + box.spacing
            verticalAlignment: Text.AlignVCenter
            opacity: box.enabled ? 1 : 0.5
        }
    }

    // One whitelist: its heading and a plain text area of one name per line, refilled whenever the list changes.
    component WhitelistArea: ColumnLayout {
        id: area
        property string heading: ""
        property string listText: ""
        property bool active: false
        property int maximumLength: 0
        property alias text: edit.text
        property alias textEdit: edit
        spacing: ZarnoStyle.marginNarrow

        onListTextChanged: { edit.text = listText; edit.cursorPosition = edit.length }

        // The heading belongs to the area: greyed, and disabled with it, while its check box is off.
        ZarnoText {
            objectName: "whitelistHeading"
            enabled: area.active
            opacity: enabled ? 1 : 0.5
            text: area.heading + " " + qsTrId("edit_text_one_per_line")
        }
        // Switched off, the frame, the scroll bar and the words dim together: a bright frame around greyed words
        // looked ready for typing.
        Rectangle {
            objectName: "frame"
            Layout.fillWidth: true
            height: 100
            enabled: area.active
            opacity: enabled ? 1 : 0.5
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Flickable {
                id: flick
                anchors { fill: parent; margins: 3 }
                clip: true
                contentWidth: width
                contentHeight: edit.contentHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZarnoScrollBar {}
                ZarnoTextArea {
                    id: edit
                    objectName: "names"
                    width: flick.width
                    padding: 0
                    leftPadding: 0
                    // The frame carries the dimming of the whole area.
                    opacity: 1
                    wrapMode: TextEdit.NoWrap
                    Component.onCompleted: { text = area.listText; cursorPosition = length }
                    maximumLength: area.maximumLength
                }
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoRadioButton {
            id: allowEveryone
            objectName: "allowEveryone"
            autoExclusive: false
            text: qsTrId("exivaoptions_allow_everyone")
            checked: dialog.controller ? dialog.controller.allowEveryone : false
            // The controller's switch decides both buttons: a click writes it and the button follows it again.
            onClicked: {
                if (dialog.controller)
                    dialog.controller.allowEveryone = true
                checked = Qt.binding(function() { return dialog.controller ? dialog.controller.allowEveryone : false })
            }
        }
        ZarnoRadioButton {
            id: allowSelected
            objectName: "allowSelectedGroups"
            autoExclusive: false
            text: qsTrId("exivaoptions_allow_selected_groups")
            checked: dialog.controller ? !dialog.controller.allowEveryone : true
            onClicked: {
                if (dialog.controller)
                    dialog.controller.allowEveryone = false
                checked = Qt.binding(function() { return dialog.controller ? !dialog.controller.allowEveryone : true })
            }
        }

        ColumnLayout {
            objectName: "selectedGroups"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            spacing: ZarnoStyle.marginNarrow
            enabled: dialog.controller ? !dialog.controller.allowEveryone : true

            SwitchBox { objectName: "allowGuild"; controller: dialog.controller; switchName: "allowGuild"; text: qsTrId("exivaoptions_allow_guild") }
            SwitchBox { objectName: "allowParty"; controller: dialog.controller; switchName: "allowParty"; text: qsTrId("exivaoptions_allow_party") }
            SwitchBox { objectName: "allowVIPs"; controller: dialog.controller; switchName: "allowVIPs"; text: qsTrId("exivaoptions_allow_VIPs") }
            SwitchBox {
                objectName: "allowCharacterWhitelist"
                controller: dialog.controller
                switchName: "allowCharacterWhitelist"
                text: qsTrId("exivaoptions_allow_characterr_whitelist")
            }
            WhitelistArea {
                id: characterWhitelist
                objectName: "characterWhitelist"
                Layout.fillWidth: true
                heading: qsTrId("exivaoptions_character_whitelist_caption")
                maximumLength: dialog.maxWhitelistLength
                listText: dialog.controller ? dialog.controller.characterWhitelist : ""
                active: dialog.controller ? dialog.controller.allowCharacterWhitelist : false
            }
            SwitchBox {
                objectName: "allowGuildWhitelist"
                controller: dialog.controller
                switchName: "allowGuildWhitelist"
                text: qsTrId("exivaoptions_allow_guild_whitelist")
            }
            WhitelistArea {
                id: guildWhitelist
                objectName: "guildWhitelist"
                Layout.fillWidth: true
                heading: qsTrId("exivaoptions_guild_whitelist_caption")
                maximumLength: dialog.maxWhitelistLength
                listText: dialog.controller ? dialog.controller.guildWhitelist : ""
                active: dialog.controller ? dialog.controller.allowGuildWhitelist : false
            }
            ZarnoText {
                Layout.fillWidth: true
                text: qsTrId("exivaoptions_allow_guild_war_info")
                wrapMode: Text.Wrap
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
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: dialog.apply()
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.closeDialog()
            }
        }
    }
}
