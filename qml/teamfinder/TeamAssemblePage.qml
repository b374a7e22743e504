import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The leader's page of the team finder: the activity list, the team settings with the start time, the buttons that
// start, update and unlist the team, and the members with their statuses and the team's composition. Names come
// from the server and are shown as plain text.
Item {
    id: page

    // The social dialog sets one of the two.
    property var assembleTeamController: null
    property var controller: assembleTeamController
    readonly property var settings: controller ? controller.teamSettings : null
    readonly property var startTime: settings ? settings.startTimeManager : null
    readonly property var activities: controller ? controller.activityList : null
    readonly property var members: controller ? controller.teamMembers : null
    readonly property bool premium: controller ? controller.hasPremium : false
    readonly property bool started: controller ? controller.assemblyStarted : false

    implicitWidth: 760
    implicitHeight: 470

    // The activity and the member the player picked, each kept by what names it while filters, sorting and new
    // member lists move its row. An activity has no identifier of its own: its type, name and alias name it.
    KeyedChoice {
        id: chosenActivity
        model: activityTable.model
        keyRoles: ["type", "name", "alias"]
        view: activityTable
    }
    KeyedChoice {
        id: chosenMember
        model: memberTable.model
        keyRoles: ["characterId"]
        view: memberTable
    }

    // The typed fields reach the settings just before they are sent.
    function writeSettings() {
        if (!settings)
            return
        settings.minLevel = minLevelField.text
        settings.maxLevel = maxLevelField.text
        settings.teamSize = teamSizeField.text
        settings.freeSlots = freeSlotsField.text
    }

    component ColumnCaption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    Row {
        anchors.fill: parent
        spacing: ZarnoStyle.marginUnrelated

        // The activities to choose from, or the chosen one while the team is listed.
        Column {
            id: activityColumn
            // Narrow enough that the members' names fit beside the settings.
            width: 210
            height: parent.height
            spacing: ZarnoStyle.marginRelated

            ColumnCaption { text: qsTrId("teamfinder_activity") }
            ZarnoTextField {
                objectName: "activityFilter"
                width: parent.width
                enabled: !page.started
                placeholderText: qsTrId("teamfinder_search")
                text: page.activities ? page.activities.nameFilter : ""
                onTextEdited: if (page.activities) page.activities.nameFilter = text
            }
            Grid {
                columns: 2
                enabled: !page.started
                ZarnoCheckBox { text: qsTrId("teamfinder_show_bosses"); target: page.activities; propertyName: "showBosses" }
                ZarnoCheckBox { text: qsTrId("teamfinder_show_hunts"); target: page.activities; propertyName: "showHunts" }
                ZarnoCheckBox { text: qsTrId("teamfinder_show_quests"); target: page.activities; propertyName: "showQuests" }
                ZarnoCheckBox { text: qsTrId("teamfinder_show_other"); target: page.activities; propertyName: "showOther" }
            }
            Rectangle {
                width: parent.width
                height: parent.height - y
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                ListView {
                    id: activityTable
                    objectName: "activityTable"
                    anchors { fill: parent; margins: 1 }
                    visible: !page.started
                    clip: true
                    currentIndex: -1
                    model: page.activities
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ZarnoScrollBar { id: activityBar }
                    delegate: Rectangle {
                        readonly property var entryKey: chosenActivity.keyOf(model)
                        // Beside the bar: its handle lies over neither a long text nor the chosen row's colour.
                        width: activityTable.width - (activityBar.policy === ScrollBar.AlwaysOn ? activityBar.width + 2 : 0)
                        height: 30
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black.
                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            visible: chosenActivity.holds(model)
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        Column {
                            anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                            ZarnoText {
                                width: parent.width
                                text: model.typeName + " " + model.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            ZarnoText {
                                width: parent.width
                                text: model.alias
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                opacity: 0.7
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: chosenActivity.pick(model, index) }
                    }
                }
                ZarnoText {
                    objectName: "startedActivity"
                    anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                    visible: page.started
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: page.controller ? page.controller.activityName : ""
                }
            }
        }

        // The team settings and the buttons.
        Column {
            id: settingsColumn
            width: 220
            spacing: ZarnoStyle.marginRelated

            ColumnCaption { text: qsTrId("teamfinder_level_range") }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoTextField {
                    id: minLevelField
                    objectName: "minLevelField"
                    width: 60
                    allowSpaces: false
                    placeholderText: qsTrId("teamfinder_min")
                    text: page.settings ? page.settings.minLevel : ""
                    validator: IntValidator { bottom: 0 }
                }
                ZarnoTextField {
                    id: maxLevelField
                    objectName: "maxLevelField"
                    width: 60
                    allowSpaces: false
                    placeholderText: qsTrId("teamfinder_max")
                    text: page.settings ? page.settings.maxLevel : ""
                    validator: IntValidator { bottom: 0 }
                }
                ZarnoButton {
                    objectName: "leaderLevelButton"
                    implicitWidth: 80
                    text: qsTrId("teamfinder_own_level")
                    tooltip: qsTrId("teamfinder_own_level_tooltip")
                    onClicked: {
                        if (!page.controller)
                            return
                        var maximum = Math.floor(page.controller.getLeaderlevel() * 6 / 5)
                        maxLevelField.text = maximum
                        minLevelField.text = Math.floor(maximum * 2 / 3)
                    }
                }
            }
            ColumnCaption { text: qsTrId("teamfinder_vocations") }
            Grid {
                columns: 2
                ZarnoCheckBox { text: qsTrId("druid"); target: page.settings; propertyName: "druidNeeded" }
                ZarnoCheckBox { text: qsTrId("knight"); target: page.settings; propertyName: "knightNeeded" }
                ZarnoCheckBox { text: qsTrId("paladin"); target: page.settings; propertyName: "paladinNeeded" }
                ZarnoCheckBox { text: qsTrId("sorcerer"); target: page.settings; propertyName: "sorcererNeeded" }
            }
            Grid {
                columns: 2
                columnSpacing: ZarnoStyle.marginRelated
                rowSpacing: ZarnoStyle.marginRelated
                verticalItemAlignment: Grid.AlignVCenter
                ZarnoText { text: qsTrId("teamfinder_team_size") }
                ZarnoTextField {
                    id: teamSizeField
                    objectName: "teamSizeField"
                    width: 60
                    allowSpaces: false
                    text: page.settings ? page.settings.teamSize : ""
                    validator: IntValidator { bottom: 0 }
                }
                ZarnoText { text: qsTrId("teamfinder_free_slots") }
                ZarnoTextField {
                    id: freeSlotsField
                    objectName: "freeSlotsField"
                    width: 60
                    allowSpaces: false
                    text: page.settings ? page.settings.freeSlots : ""
                    validator: IntValidator { bottom: 0 }
                }
            }
            ZarnoCheckBox {
                objectName: "includePartyCheckBox"
                visible: page.controller ? page.controller.isInParty : false
                text: qsTrId("teamfinder_include_party")
                target: page.settings
                propertyName: "includeParty"
            }
            ColumnCaption { text: qsTrId("teamfinder_start_time") }
            ZarnoCheckBox {
                objectName: "startImmediatelyCheckBox"
                text: qsTrId("teamfinder_start_immediately")
                target: page.startTime
                propertyName: "startImmediately"
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                enabled: page.startTime ? !page.startTime.startImmediately : false
                ZarnoSpinBox {
                    id: hourBox
                    objectName: "hourBox"
                    width: 70
                    from: 0
                    to: 23
                    editable: true
                    value: page.startTime && page.startTime.hour >= 0 ? page.startTime.hour : 20
                }
                ZarnoSpinBox {
                    id: minuteBox
                    objectName: "minuteBox"
                    width: 70
                    from: 0
                    to: 59
                    stepSize: 5
                    editable: true
                    value: page.startTime && page.startTime.minute >= 0 ? page.startTime.minute : 0
                }
                ZarnoButton {
                    objectName: "setTimeButton"
                    implicitWidth: 60
                    // As high as the boxes beside it, so that the three stand on one line.
                    height: hourBox.height
                    text: qsTrId("teamfinder_set_time")
                    onClicked: if (page.startTime) page.startTime.setTime(hourBox.value, minuteBox.value)
                }
            }
            ZarnoText {
                id: localDate
                objectName: "localDate"
                text: page.startTime ? page.startTime.localDateString : ""
            }
            // Without a chosen time both lines read the same "not selected" text: it is said once.
            ZarnoText {
                objectName: "serverTime"
                text: page.startTime ? page.startTime.serverTimeString : ""
                visible: text !== localDate.text
            }
            ZarnoHorizontalSeparator { width: parent.width }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoButton {
                    objectName: "startButton"
                    implicitWidth: 70
                    visible: page.premium && !page.started
                    enabled: chosenActivity.hasChoice
                    text: qsTrId("teamfinder_start")
                    onClicked: {
                        // The picked activity's row now, wherever the filter has moved it.
                        var row = chosenActivity.rowOfChoice()
                        if (row < 0)
                            return
                        page.writeSettings()
                        if (page.controller) page.controller.onStartAssembleTeamClicked(row)
                    }
                }
                ZarnoButton {
                    objectName: "updateButton"
                    implicitWidth: 70
                    visible: page.premium && page.started
                    text: qsTrId("teamfinder_update")
                    onClicked: {
                        page.writeSettings()
                        if (page.controller) page.controller.onUpdateTeamSettingsClicked()
                    }
                }
                ZarnoButton {
                    objectName: "unlistButton"
                    implicitWidth: 70
                    visible: page.started
                    text: qsTrId("teamfinder_unlist")
                    onClicked: if (page.controller) page.controller.onUnlistTeamClicked()
                }
            }
            Column {
                visible: !page.premium
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    objectName: "premiumHint"
                    width: settingsColumn.width
                    wrapMode: Text.Wrap
                    text: qsTrId("teamfinder_premium_required")
                }
                ZarnoButton {
                    objectName: "getPremiumButton"
                    text: qsTrId("teamfinder_get_premium")
                    onClicked: if (page.controller) page.controller.getPremiumClicked()
                }
            }
        }

        // The members and the team's composition.
        Column {
            width: parent.width - activityColumn.width - settingsColumn.width - 2 * ZarnoStyle.marginUnrelated
            height: parent.height
            spacing: ZarnoStyle.marginRelated

            id: membersColumn
            // The level, vocation and status columns are as wide as their titles (the vocation at least as wide as the
            // longest vocation); the name takes what they leave of the table's width.
            readonly property int levelColumnWidth: Math.max(levelTitle.implicitWidth, 28)
            readonly property int vocationColumnWidth: Math.max(vocationTitle.implicitWidth, 56)
            readonly property int statusColumnWidth: Math.max(statusTitle.implicitWidth, 16)
            // The scroll bar, while it shows, keeps its own place: its handle lies over no column.
            readonly property int nameColumnWidth: width - 6 - levelColumnWidth - vocationColumnWidth
                - statusColumnWidth - 3 * ZarnoStyle.marginRelated
                - (memberBar.policy === ScrollBar.AlwaysOn ? memberBar.width : 0)

            ColumnCaption { text: qsTrId("teamfinder_members") }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    width: membersColumn.nameColumnWidth
                    text: qsTrId("teamfinder_name")
                    font.bold: true
                    elide: Text.ElideRight
                }
                ZarnoText {
                    id: levelTitle
                    objectName: "levelTitle"
                    width: membersColumn.levelColumnWidth
                    text: qsTrId("teamfinder_level")
                    font.bold: true
                }
                ZarnoText {
                    id: vocationTitle
                    objectName: "vocationTitle"
                    width: membersColumn.vocationColumnWidth
                    text: qsTrId("teamfinder_vocation")
                    font.bold: true
                }
                ZarnoText {
                    id: statusTitle
                    objectName: "statusTitle"
                    width: membersColumn.statusColumnWidth
                    text: qsTrId("teamfinder_status")
                    font.bold: true
                }
            }
            Rectangle {
                width: parent.width
                height: 230
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                ListView {
                    id: memberTable
                    objectName: "memberTable"
                    anchors { fill: parent; margins: 1 }
                    clip: true
                    currentIndex: -1
                    model: page.members
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ZarnoScrollBar { id: memberBar }
                    delegate: Rectangle {
                        id: memberRow
                        readonly property var entryKey: chosenMember.keyOf(model)
                        property var rowCharacterId: model.characterId
                        property var rowStatus: model.status
                        property bool rowIsLeader: model.isLeader
                        width: memberTable.width
                        height: 18
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black.
                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            visible: chosenMember.holds(model)
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        Row {
                            anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                            spacing: ZarnoStyle.marginRelated
                            ZarnoText {
                                objectName: "memberName"
                                width: membersColumn.nameColumnWidth
                                text: model.isLeader ? model.name + " " + qsTrId("teamfinder_leader_mark") : model.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.bold: model.isLeader
                            }
                            ZarnoText { width: membersColumn.levelColumnWidth; text: model.level }
                            ZarnoText {
                                width: membersColumn.vocationColumnWidth
                                text: model.vocationString
                                elide: Text.ElideRight
                            }
                            ZarnoTeamFinderStatus { width: membersColumn.statusColumnWidth; status: model.status }
                        }
                        MouseArea { anchors.fill: parent; onClicked: chosenMember.pick(model, index) }
                    }
                }
            }
            ZarnoButton {
                objectName: "editMemberButton"
                readonly property Item member: chosenMember.chosenItem
                visible: member !== null && !member.rowIsLeader
                text: qsTrId("teamfinder_edit_member")
                onClicked: {
                    if (page.controller && member)
                        page.controller.onEditMemberStatusClicked(member.rowCharacterId, member.rowStatus)
                }
            }
            ColumnCaption { text: qsTrId("teamfinder_composition") }
            Grid {
                columns: 4
                columnSpacing: ZarnoStyle.marginUnrelated
                ZarnoText { objectName: "countDruid"; text: qsTrId("druid") + ": " + (page.members ? page.members.countDruid : 0) }
                ZarnoText { objectName: "countKnight"; text: qsTrId("knight") + ": " + (page.members ? page.members.countKnight : 0) }
                ZarnoText { objectName: "countPaladin"; text: qsTrId("paladin") + ": " + (page.members ? page.members.countPaladin : 0) }
                ZarnoText { objectName: "countSorcerer"; text: qsTrId("sorcerer") + ": " + (page.members ? page.members.countSorcerer : 0) }
            }
            Grid {
                columns: 2
                columnSpacing: ZarnoStyle.marginUnrelated
                ZarnoText { objectName: "countAccepted"; text: qsTrId("teamfinder_state_accepted") + ": " + (page.members ? page.members.countAccepted : 0) }
                ZarnoText { objectName: "countPending"; text: qsTrId("teamfinder_state_pending") + ": " + (page.members ? page.members.countPending : 0) }
                ZarnoText { objectName: "countInvited"; text: qsTrId("teamfinder_state_invited") + ": " + (page.members ? page.members.countInvited : 0) }
                ZarnoText { objectName: "countRejected"; text: qsTrId("teamfinder_state_rejected") + ": " + (page.members ? page.members.countRejected : 0) }
            }
        }
    }
}
