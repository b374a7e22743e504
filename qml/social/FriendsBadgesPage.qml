import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The badges tab: a filter over every badge of the account and, per unlocked badge, whether other players see it.
// Badge names and descriptions come from the server and are shown as plain text.
Item {
    id: page

    property var controller: null
    property Item initialFocusItem: table

    implicitWidth: 733
    implicitHeight: 420

    component HeaderText: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor; elide: Text.ElideRight }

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
                        { text: qsTrId("friends_badge_filter_all"), filter: FriendsBadgesController.ShowAll },
                        { text: qsTrId("friends_badge_filter_locked"), filter: FriendsBadgesController.ShowLocked },
                        { text: qsTrId("friends_badge_filter_unlocked"), filter: FriendsBadgesController.ShowUnlocked },
                        { text: qsTrId("friends_badge_filter_public"), filter: FriendsBadgesController.ShowPublic },
                        { text: qsTrId("friends_badge_filter_hidden"), filter: FriendsBadgesController.ShowHidden }
                    ]
                    delegate: ZarnoRadioButton {
                        id: choice
                        objectName: "filter" + modelData.filter
                        ButtonGroup.group: filterGroup
                        checked: page.controller ? page.controller.badgeFilter === modelData.filter : false
                        onClicked: {
                            table.positionViewAtBeginning()
                            if (page.controller)
                                page.controller.badgeFilter = modelData.filter
                        }
                        // The style places the indicator at the left only for a control with a text.
                        text: modelData.text
                    }
                }
            }
        }

        Row {
            x: 3
            spacing: 3
            HeaderText { width: 270; text: qsTrId("friends_badge_name_header") }
            HeaderText { width: 280; text: qsTrId("friends_badge_description_header") }
            HeaderText { width: 150; text: qsTrId("friends_badge_visible_header") }
        }

        Rectangle {
            width: parent.width
            height: parent.height - 36 - ZarnoStyle.fontPixelSize - 4 * ZarnoStyle.marginRelated
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            ListView {
                id: table
                objectName: "badgeTable"
                anchors { fill: parent; margins: 1 }
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZarnoScrollBar {}
                model: page.controller ? page.controller.badges : null
                delegate: Item {
                    id: row
                    readonly property var rowBadgeID: model.badgeID
                    width: table.width
                    height: 67
                    Row {
                        x: 2
                        height: parent.height
                        spacing: 3
                        Row {
                            width: 270
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ZarnoStyle.marginRelated
                            Image {
                                width: 64
                                height: 64
                                smooth: false
                                source: model.isBadgeUnlocked ? model.badgeIcon : "/images/social/friend-badge-locked.png"
                            }
                            ZarnoText {
                                width: 270 - 64 - ZarnoStyle.marginRelated
                                anchors.verticalCenter: parent.verticalCenter
                                text: model.badgeName
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                        }
                        ZarnoText {
                            width: 280
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.badgeDescription
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 4
                            elide: Text.ElideRight
                        }
                        Item {
                            width: 150
                            height: parent.height
                            ZarnoCheckBox {
                                id: visibleBox
                                objectName: "visibleBox"
                                anchors.centerIn: parent
                                visible: model.isBadgeUnlocked
                                checked: model.isBadgeVisible
                                onClicked: {
                                    page.controller.updateBadgeVisibility(row.rowBadgeID, checked)
                                    // The server's next badge list decides.
                                    checked = Qt.binding(function() { return model.isBadgeVisible })
                                }
                                text: qsTrId("friends_badge_show_for_others")
                                contentItem: ZarnoText {
                                    text: qsTrId("friends_badge_show_for_others")
                                    leftPadding: visibleBox.indicator.width + 4
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                            ZarnoText {
                                anchors.centerIn: parent
                                visible: !model.isBadgeUnlocked
                                text: qsTrId("friends_badge_not_unlocked")
                            }
                        }
                    }
                }
            }
        }
    }
}
