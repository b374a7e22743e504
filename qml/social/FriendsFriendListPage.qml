import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The friend list tab: the group filter over a table of the friends with their outfits. Names, titles, worlds and
// vocations come from the server and are shown as plain text.
Item {
    id: page

    property var controller: null
    property Item initialFocusItem: table

    implicitWidth: 733
    implicitHeight: 420
    readonly property var columnWidths: [table.width - 50 - 100 - 100 - 140 - 4 * 3, 50, 100, 100, 140]

    // The friend the player picked, kept by account through new lists, regrouping and the group filter.
    KeyedChoice {
        id: chosenFriend
        model: table.model
        keyRoles: ["accountID"]
        view: table
    }

    function groupCaption(group) {
        switch (group) {
        case SocialDialogController.CloseFriend: return qsTrId("friends_friendgroup_closefriends")
        case SocialDialogController.Friend: return qsTrId("friends_friendgroup_friends")
        case SocialDialogController.Contact: return qsTrId("friends_friendgroup_contacts")
        }
        return ""
    }

    function setPointingHand(on) {
        if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
            zarnoMouseCursorController.setPointingHand(on)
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
                ButtonGroup { id: filterGroup }
                Repeater {
                    model: [
                        { text: qsTrId("friends_friendlist_show_all_label"), filter: FriendsFriendListController.ShowAll },
                        { text: qsTrId("friends_friendlist_show_close_friends_label"),
                          filter: FriendsFriendListController.ShowCloseFriends },
                        { text: qsTrId("friends_friendlist_show_friends_label"),
                          filter: FriendsFriendListController.ShowFriends },
                        { text: qsTrId("friends_friendlist_show_contacts_label"),
                          filter: FriendsFriendListController.ShowContacts }
                    ]
                    delegate: ZarnoRadioButton {
                        id: choice
                        objectName: "filter" + modelData.filter
                        ButtonGroup.group: filterGroup
                        checked: page.controller ? page.controller.showFilter === modelData.filter : false
                        onClicked: if (page.controller) page.controller.showFilter = modelData.filter
                        // The style places the indicator at the left only for a control with a text.
                        text: modelData.text
                    }
                }
            }
        }

        Row {
            x: 3
            spacing: 3
            HeaderText { width: page.columnWidths[0]; text: qsTrId("friends_friendlist_mainchar_name") }
            HeaderText { width: page.columnWidths[1]; text: qsTrId("level"); horizontalAlignment: Text.AlignRight }
            HeaderText { width: page.columnWidths[2]; text: qsTrId("vocation") }
            HeaderText { width: page.columnWidths[3]; text: qsTrId("friends_account_search_tableview_column_world") }
            HeaderText { width: page.columnWidths[4]; text: qsTrId("friends_friendlist_friendgroup") }
        }

        Rectangle {
            width: parent.width
            height: parent.height - 36 - ZarnoStyle.fontPixelSize - 4 * ZarnoStyle.marginRelated
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor

            ListView {
                id: table
                objectName: "friendTable"
                anchors { fill: parent; margins: 1 }
                clip: true
                focus: true
                currentIndex: -1
                model: page.controller ? page.controller.friendList : null
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZarnoScrollBar {}
                Component.onCompleted: forceActiveFocus()
                Keys.onUpPressed: chosenFriend.step(-1)
                Keys.onDownPressed: chosenFriend.step(1)
                delegate: Rectangle {
                    id: row
                    readonly property var entryKey: chosenFriend.keyOf(model)
                    readonly property bool selected: chosenFriend.holds(model)
                    readonly property var rowAccountID: model.accountID
                    width: table.width
                    height: 66
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: selected
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: chosenFriend.pick(model, index)
                    }
                    Row {
                        x: 2
                        height: parent.height
                        spacing: 3
                        Item {
                            width: page.columnWidths[0]
                            height: parent.height
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ZarnoStyle.marginRelated
                                AppearanceInstanceRenderer {
                                    width: 64
                                    height: 64
                                    center: true
                                    shrinkToFit: true
                                    appearanceInstances: [
                                        OutfitAppearanceInstance {
                                            typeid: model.outfitID
                                            headColor: model.outfitHeadColor
                                            torsoColor: model.outfitTorsoColor
                                            legsColor: model.outfitLegsColor
                                            detailColor: model.outfitDetailColor
                                            firstAddOn: model.outfitFirstAddOn
                                            secondAddOn: model.outfitSecondAddOn
                                        }
                                    ]
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onEntered: page.setPointingHand(true)
                                        onExited: page.setPointingHand(false)
                                        onClicked: { page.setPointingHand(false); page.controller.showAccountDetails(row.rowAccountID) }
                                        // Opens once for a double click, which takes the place of the second click.
                                        onDoubleClicked: {}
                                    }
                                }
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: page.columnWidths[0] - 64 - 18 - 3 * ZarnoStyle.marginRelated
                                    ZarnoText {
                                        width: parent.width
                                        text: model.maincharName
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: row.selected ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                                        MouseArea {
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onEntered: page.setPointingHand(true)
                                            onExited: page.setPointingHand(false)
                                            onClicked: { page.setPointingHand(false); page.controller.showAccountDetails(row.rowAccountID) }
                                            // Opens once for a double click, which takes the place of the second click.
                                            onDoubleClicked: {}
                                        }
                                    }
                                    ZarnoText {
                                        objectName: "friendTitle"
                                        width: parent.width
                                        visible: text !== ""
                                        text: model.title
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        // The house's caption style.
                                        font.bold: true
                                        color: ZarnoStyle.captionTextColor
                                        MouseArea {
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onEntered: page.setPointingHand(true)
                                            onExited: page.setPointingHand(false)
                                            onClicked: { page.setPointingHand(false); page.controller.showAccountDetails(row.rowAccountID) }
                                            // Opens once for a double click, which takes the place of the second click.
                                            onDoubleClicked: {}
                                        }
                                    }
                                }
                                ZarnoIconButton {
                                    anchors.verticalCenter: parent.verticalCenter
                                    iconSource: "/images/icon-displayresults.png"
                                    onClicked: page.controller.showAccountDetails(row.rowAccountID)
                                }
                            }
                        }
                        CellText { width: page.columnWidths[1]; text: model.level; horizontalAlignment: Text.AlignRight }
                        CellText { width: page.columnWidths[2]; text: model.vocation }
                        CellText { width: page.columnWidths[3]; text: model.world }
                        Item {
                            width: page.columnWidths[4]
                            height: parent.height
                            ZarnoText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.groupCaption(model.friendGroup)
                            }
                            ZarnoIconButton {
                                objectName: "editGroupButton"
                                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                                width: 18
                                height: 18
                                visible: row.selected
                                iconSource: "/images/icon-edit.png"
                                onClicked: page.controller.showContextMenuForAccountID(row.rowAccountID)
                            }
                        }
                    }
                }
            }
        }
    }
}
