import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The invites tab: received invites, sent invites or the blacklist, chosen in the bar above the table. Names and
// titles come from the server and are shown as plain text.
Item {
    id: page

    property var controller: null
    property Item initialFocusItem: invitesTable

    implicitWidth: 733
    implicitHeight: 420
    readonly property int shown: controller ? controller.shownListType : FriendsInvitesController.ReceivedInvites
    readonly property bool showsInvites: shown !== FriendsInvitesController.Blacklist

    function countOf(model) { return model ? model.count : 0 }

    // The invite and the blacklisted account the player picked, each kept by account; a switch between the received
    // and the sent invites is a new list.
    KeyedChoice {
        id: chosenInvite
        model: invitesTable.model
        keyRoles: ["accountID"]
        view: invitesTable
    }
    KeyedChoice {
        id: chosenBlacklisted
        model: blacklistTable.model
        keyRoles: ["accountID"]
        view: blacklistTable
    }

    component HeaderText: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor; elide: Text.ElideRight }
    component CellText: ZarnoText { textFormat: Text.PlainText; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }

    Column {
        anchors.fill: parent
        spacing: ZarnoStyle.marginRelated

        Rectangle {
            width: parent.width
            height: 36
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Row {
                anchors.centerIn: parent
                spacing: ZarnoStyle.marginUnrelated
                ButtonGroup { id: listGroup }
                Repeater {
                    model: [
                        { text: qsTrId("friends_received_invites_header"), list: FriendsInvitesController.ReceivedInvites,
                          counted: page.controller ? page.controller.receivedInvites : null },
                        { text: qsTrId("friends_sent_invites_header"), list: FriendsInvitesController.SentInvites,
                          counted: page.controller ? page.controller.sentInvites : null },
                        { text: qsTrId("friends_blacklist_header"), list: FriendsInvitesController.Blacklist,
                          counted: page.controller ? page.controller.blacklist : null }
                    ]
                    delegate: ZarnoRadioButton {
                        id: choice
                        objectName: "list" + modelData.list
                        ButtonGroup.group: listGroup
                        checked: page.shown === modelData.list
                        onClicked: if (page.controller) page.controller.shownListType = modelData.list
                        // The style places the indicator at the left only for a control with a text.
                        text: modelData.text.arg(modelData.counted ? modelData.counted.count : 0)
                        contentItem: ZarnoText {
                            objectName: "listCaption"
                            text: modelData.text.arg(modelData.counted ? modelData.counted.count : 0)
                            leftPadding: choice.indicator.width + 4
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - 36 - ZarnoStyle.marginRelated

            // Received or sent invites.
            Column {
                anchors.fill: parent
                visible: page.showsInvites
                spacing: ZarnoStyle.marginRelated
                Row {
                    x: 3
                    spacing: 3
                    HeaderText { width: 290; text: qsTrId("friends_invites_mainchar_name") }
                    HeaderText { width: 260; text: qsTrId("friends_invites_inviter_name") }
                    HeaderText { text: qsTrId("date_column_header") }
                }
                Rectangle {
                    width: parent.width
                    height: parent.height - ZarnoStyle.fontPixelSize - 2 * ZarnoStyle.marginRelated
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    ListView {
                        id: invitesTable
                        objectName: "invitesTable"
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        currentIndex: -1
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ZarnoScrollBar {}
                        model: page.controller ? (page.shown === FriendsInvitesController.SentInvites
                                                  ? page.controller.sentInvites : page.controller.receivedInvites)
                                               : null
                        Keys.onUpPressed: chosenInvite.step(-1)
                        Keys.onDownPressed: chosenInvite.step(1)
                        delegate: Rectangle {
                            id: inviteRow
                            readonly property var entryKey: chosenInvite.keyOf(model)
                            readonly property bool selected: chosenInvite.holds(model)
                            readonly property var rowAccountID: model.accountID
                            width: invitesTable.width
                            height: 24
                            color: "transparent"
                            // The highlight comes and goes rather than the colour turning transparent: a row left after being
                            // chosen was drawn black.
                            Rectangle {
                                anchors.fill: parent
                                z: -1
                                visible: selected
                                color: ZarnoStyle.selectionBackgroundColor
                            }
                            MouseArea { anchors.fill: parent; onClicked: chosenInvite.pick(model, index) }
                            Row {
                                x: 2
                                height: parent.height
                                spacing: 3
                                Item {
                                    width: 290
                                    height: parent.height
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: 4
                                        ZarnoText {
                                            objectName: "inviteTitle"
                                            visible: text !== ""
                                            text: model.title
                                            textFormat: Text.PlainText
                                            // The house's caption style.
                                            font.bold: true
                                            color: ZarnoStyle.captionTextColor
                                        }
                                        ZarnoText {
                                            width: Math.min(implicitWidth, 200)
                                            text: model.maincharName
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            color: inviteRow.selected ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                                        }
                                    }
                                    ZarnoIconButton {
                                        objectName: "editInviteButton"
                                        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                                        width: 18
                                        height: 18
                                        visible: inviteRow.selected
                                        iconSource: "/images/icon-edit.png"
                                        onClicked: {
                                            if (page.shown === FriendsInvitesController.SentInvites)
                                                page.controller.showContextMenuForSentInvite(inviteRow.rowAccountID)
                                            else
                                                page.controller.showContextMenuForReceivedInvite(inviteRow.rowAccountID)
                                        }
                                    }
                                }
                                CellText { width: 260; text: model.inviterName }
                                CellText { text: model.inviteDate }
                            }
                        }
                    }
                }
            }

            // The blacklist.
            Column {
                anchors.fill: parent
                visible: !page.showsInvites
                spacing: ZarnoStyle.marginRelated
                Row {
                    x: 3
                    spacing: 3
                    HeaderText { width: 480; text: qsTrId("friends_invites_mainchar_name") }
                    HeaderText { text: qsTrId("friends_blacklist_date") }
                }
                Rectangle {
                    width: parent.width
                    height: parent.height - ZarnoStyle.fontPixelSize - 2 * ZarnoStyle.marginRelated
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    ListView {
                        id: blacklistTable
                        objectName: "blacklistTable"
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        currentIndex: -1
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ZarnoScrollBar {}
                        model: page.controller ? page.controller.blacklist : null
                        delegate: Rectangle {
                            id: blacklistRow
                            readonly property var entryKey: chosenBlacklisted.keyOf(model)
                            readonly property bool selected: chosenBlacklisted.holds(model)
                            readonly property var rowAccountID: model.accountID
                            width: blacklistTable.width
                            height: 24
                            color: "transparent"
                            // The highlight comes and goes rather than the colour turning transparent: a row left after being
                            // chosen was drawn black.
                            Rectangle {
                                anchors.fill: parent
                                z: -1
                                visible: selected
                                color: ZarnoStyle.selectionBackgroundColor
                            }
                            MouseArea { anchors.fill: parent; onClicked: chosenBlacklisted.pick(model, index) }
                            Row {
                                x: 2
                                height: parent.height
                                spacing: 3
                                Item {
                                    width: 480
                                    height: parent.height
                                    CellText {
                                        width: 440
                                        text: model.maincharName
                                        color: blacklistRow.selected ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                                    }
                                    ZarnoIconButton {
                                        objectName: "editBlacklistButton"
                                        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                                        width: 18
                                        height: 18
                                        visible: blacklistRow.selected
                                        iconSource: "/images/icon-edit.png"
                                        onClicked: page.controller.showContextMenuForBlacklistedAccount(blacklistRow.rowAccountID)
                                    }
                                }
                                CellText { text: model.blacklistDate }
                            }
                        }
                    }
                }
            }
        }
    }
}
