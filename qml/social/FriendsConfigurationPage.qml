import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The configuration tab: per friend group what its members may see of the player. What non-friends may see shows
// checked and fixed in the other groups.
Item {
    id: page

    property var controller: null
    property Item initialFocusItem: list

    implicitWidth: 733
    implicitHeight: 420

    function groupCaption(group) {
        switch (group) {
        case SocialDialogController.CloseFriend: return qsTrId("friends_friendgroup_closefriends")
        case SocialDialogController.Friend: return qsTrId("friends_friendgroup_friends")
        case SocialDialogController.Contact: return qsTrId("friends_friendgroup_contacts")
        case SocialDialogController.NoFriend: return qsTrId("friends_friendgroup_nofriends")
        }
        return qsTrId("dummy_unknown")
    }

    ListView {
        id: list
        objectName: "settingsList"
        anchors.fill: parent
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        spacing: ZarnoStyle.marginUnrelated
        model: page.controller ? page.controller.friendSettings : null
        delegate: Rectangle {
            id: row
            readonly property int rowSettingType: model.settingType
            width: list.width
            height: caption.height + boxes.height + 3 * ZarnoStyle.marginRelated
            color: "transparent"
            border.color: ZarnoStyle.dialogBorderColor

            function send() {
                page.controller.setFriendGroupSetting(row.rowSettingType, characterBox.checked, accountBox.checked,
                    inspectBox.checked)
            }

            Rectangle {
                id: caption
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
                height: ZarnoStyle.captionHeight
                color: ZarnoStyle.captionBackgroundColor
                ZarnoText {
                    objectName: "groupCaption"
                    anchors { left: parent.left; leftMargin: ZarnoStyle.marginRelated; verticalCenter: parent.verticalCenter }
                    text: page.groupCaption(row.rowSettingType)
                    color: ZarnoStyle.captionTextColor
                    font.bold: true
                }
            }
            Row {
                id: boxes
                anchors { left: parent.left; top: caption.bottom; margins: ZarnoStyle.marginRelated }
                spacing: ZarnoStyle.marginUnrelated
                ZarnoCheckBox {
                    id: characterBox
                    text: qsTrId("friends_show_character_info")
                    objectName: "showCharacterInfoBox"
                    checked: model.showCharacterInfo
                    enabled: model.enableShowCharacterInfo
                    onClicked: {
                        row.send()
                        // The server's next settings decide.
                        checked = Qt.binding(function() { return model.showCharacterInfo })
                    }
                    contentItem: ZarnoText { text: characterBox.text; leftPadding: characterBox.indicator.width + characterBox.spacing; verticalAlignment: Text.AlignVCenter; opacity: characterBox.enabled ? 1 : 0.5 }
                    helpText: qsTrId("friends_show_character_info_tooltip")
                }
                ZarnoCheckBox {
                    id: accountBox
                    text: qsTrId("friends_show_account_info")
                    objectName: "showAccountInfoBox"
                    checked: model.showAccountInfo
                    enabled: model.enableShowAccountInfo
                    onClicked: {
                        row.send()
                        // The server's next settings decide.
                        checked = Qt.binding(function() { return model.showAccountInfo })
                    }
                    contentItem: ZarnoText { text: accountBox.text; leftPadding: accountBox.indicator.width + accountBox.spacing; verticalAlignment: Text.AlignVCenter; opacity: accountBox.enabled ? 1 : 0.5 }
                    helpText: qsTrId("friends_show_account_info_tooltip")
                }
                ZarnoCheckBox {
                    id: inspectBox
                    text: qsTrId("friends_allow_inspect")
                    objectName: "allowInspectBox"
                    checked: model.allowInspect
                    enabled: model.enableAllowInspect
                    onClicked: {
                        row.send()
                        // The server's next settings decide.
                        checked = Qt.binding(function() { return model.allowInspect })
                    }
                    contentItem: ZarnoText { text: inspectBox.text; leftPadding: inspectBox.indicator.width + inspectBox.spacing; verticalAlignment: Text.AlignVCenter; opacity: inspectBox.enabled ? 1 : 0.5 }
                    helpText: qsTrId("friends_allow_inspect_tooltip")
                }
            }
        }
    }
}
