import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The seeker's page of the team finder: the filters on the left, the team list on the right with the button that
// asks to join or leave the selected team. Leader names come from the server and are shown as plain text.
Item {
    id: page

    // The social dialog sets one of the two.
    property var joinTeamController: null
    property var controller: joinTeamController
    readonly property var teams: controller ? controller.teamsList : null
    readonly property var startFilter: teams ? teams.startTimeManager : null
    readonly property bool premium: controller ? controller.hasPremium : false
    // The jitter choices in minutes with their texts.
    readonly property var jitterMinutes: [0, 15, 30, 60, 120, 180, 360, 720]

    implicitWidth: 760
    implicitHeight: 420

    // The team the player picked, kept by its identifier while the filters and new team lists move its row.
    KeyedChoice {
        id: chosenTeam
        model: teamTable.model
        keyRoles: ["teamId"]
        view: teamTable
    }

    component ColumnCaption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }
    // A table cell that elides what its column cannot hold and shows it whole while hovered.
    component ElidedCell: ZarnoText {
        id: elidedCell
        textFormat: Text.PlainText
        elide: Text.ElideRight
        // A plain text: shown as typed, never as markup.
        Tooltip {
            anchors.fill: parent
            text: elidedCell.truncated ? TextHelper.plainTextAsRichText(elidedCell.text) : ""
            useRichText: true
        }
    }
    // Compact boxes: the whole filter column has to fit the social dialog's 420-pixel page area.
    component FilterCheckBox: ZarnoCheckBox {
        padding: 1
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    Row {
        anchors.fill: parent
        spacing: ZarnoStyle.marginUnrelated

        Column {
            id: filterColumn
            width: 220
            spacing: ZarnoStyle.marginRelated

            ColumnCaption { text: qsTrId("teamfinder_filter") }
            ZarnoTextField {
                objectName: "nameFilter"
                width: parent.width
                placeholderText: qsTrId("teamfinder_search")
                text: page.teams ? page.teams.nameFilter : ""
                onTextEdited: if (page.teams) page.teams.nameFilter = text
            }
            Grid {
                columns: 2
                columnSpacing: ZarnoStyle.marginUnrelated
                FilterCheckBox { text: qsTrId("teamfinder_show_bosses"); target: page.teams; propertyName: "showBosses" }
                FilterCheckBox { text: qsTrId("teamfinder_show_hunts"); target: page.teams; propertyName: "showHunts" }
                FilterCheckBox { text: qsTrId("teamfinder_show_quests"); target: page.teams; propertyName: "showQuests" }
                FilterCheckBox { text: qsTrId("teamfinder_show_other"); target: page.teams; propertyName: "showOther" }
            }
            // The three numbers side by side, each under its label.
            Grid {
                columns: 3
                columnSpacing: ZarnoStyle.marginRelated
                flow: Grid.TopToBottom
                rows: 2
                ZarnoText { text: qsTrId("teamfinder_level") }
                ZarnoTextField {
                    objectName: "levelFilter"
                    width: 60
                    allowSpaces: false
                    text: page.teams ? page.teams.filterLevel : ""
                    validator: IntValidator { bottom: 0 }
                    onTextEdited: if (page.teams) page.teams.filterLevel = text
                }
                ZarnoText { text: qsTrId("teamfinder_min_team_size") }
                ZarnoTextField {
                    objectName: "minTeamSizeFilter"
                    width: 60
                    allowSpaces: false
                    text: page.teams ? page.teams.minTeamSize : ""
                    validator: IntValidator { bottom: 0 }
                    onTextEdited: if (page.teams) page.teams.minTeamSize = text
                }
                ZarnoText { text: qsTrId("teamfinder_max_team_size") }
                ZarnoTextField {
                    objectName: "maxTeamSizeFilter"
                    width: 60
                    allowSpaces: false
                    text: page.teams ? page.teams.maxTeamSize : ""
                    validator: IntValidator { bottom: 0 }
                    onTextEdited: if (page.teams) page.teams.maxTeamSize = text
                }
            }
            ColumnCaption { text: qsTrId("teamfinder_vocations") }
            Grid {
                columns: 2
                columnSpacing: ZarnoStyle.marginUnrelated
                FilterCheckBox { text: qsTrId("druid"); target: page.teams; propertyName: "druidWanted" }
                FilterCheckBox { text: qsTrId("knight"); target: page.teams; propertyName: "knightWanted" }
                FilterCheckBox { text: qsTrId("paladin"); target: page.teams; propertyName: "paladinWanted" }
                FilterCheckBox { text: qsTrId("sorcerer"); target: page.teams; propertyName: "sorcererWanted" }
            }
            ColumnCaption { text: qsTrId("teamfinder_start_time") }
            FilterCheckBox {
                objectName: "startImmediatelyFilter"
                text: qsTrId("teamfinder_start_immediately")
                target: page.startFilter
                propertyName: "startImmediately"
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                enabled: page.startFilter ? !page.startFilter.startImmediately : false
                ZarnoSpinBox {
                    id: hourBox
                    width: 70
                    from: 0
                    to: 23
                    editable: true
                    value: page.startFilter && page.startFilter.hour >= 0 ? page.startFilter.hour : 20
                }
                ZarnoSpinBox {
                    id: minuteBox
                    width: 70
                    from: 0
                    to: 59
                    stepSize: 5
                    editable: true
                    value: page.startFilter && page.startFilter.minute >= 0 ? page.startFilter.minute : 0
                }
                ZarnoButton {
                    objectName: "setTimeButton"
                    implicitWidth: 60
                    // As high as the boxes beside it, so that the three stand on one line.
                    height: hourBox.height
                    text: qsTrId("teamfinder_set_time")
                    onClicked: if (page.startFilter) page.startFilter.setTime(hourBox.value, minuteBox.value)
                }
            }
            ZarnoText {
                id: localDate
                objectName: "localDate"
                text: page.startFilter ? page.startFilter.localDateString : ""
            }
            // Without a chosen time both lines read the same "not selected" text: it is said once.
            ZarnoText {
                objectName: "serverTime"
                text: page.startFilter ? page.startFilter.serverTimeString : ""
                visible: text !== localDate.text
            }
            ZarnoComboBox {
                objectName: "jitterChoice"
                text: qsTrId("teamfinder_jitter")
                writesTarget: false
                combo.width: 100
                model: [qsTrId("0min"), qsTrId("15min"), qsTrId("30min"), qsTrId("1h"), qsTrId("2h"), qsTrId("3h"),
                    qsTrId("6h"), qsTrId("12h")]
                target: page
                propertyName: "jitterIndex"
                onActivated: if (page.teams) page.teams.jitterTime = page.jitterMinutes[index]
            }
        }

        Column {
            id: teamsColumn
            width: parent.width - filterColumn.width - ZarnoStyle.marginUnrelated
            height: parent.height
            spacing: ZarnoStyle.marginRelated

            // Each column is as wide as the widest of its title and its rows' words (the rows report theirs as they
            // are made). Activity, vocations and leader take what the others leave: the leader the room to spare, or,
            // when the three do not fit, each a part as large as its need.
            property real activityWords: 0
            property real levelWords: 0
            property real sizeWords: 0
            property real vocationWords: 0
            property real startWords: 0
            property real leaderWords: 0
            readonly property int levelColumnWidth: Math.ceil(Math.max(levelTitle.implicitWidth, levelWords))
            readonly property int sizeColumnWidth: Math.ceil(Math.max(sizeTitle.implicitWidth, sizeWords))
            readonly property int startColumnWidth: Math.ceil(Math.max(startTitle.implicitWidth, startWords))
            readonly property int statusColumnWidth: Math.ceil(Math.max(statusTitle.implicitWidth, 16))
            readonly property real activityNeed: Math.max(activityTitle.implicitWidth, activityWords)
            readonly property real vocationNeed: Math.max(vocationTitle.implicitWidth, vocationWords)
            readonly property real leaderNeed: Math.max(leaderTitle.implicitWidth, leaderWords)
            // The row's width less the table's border, the row's margin, the gaps between its seven columns and the
            // scroll bar while it shows: its handle lies over no column.
            readonly property int sharedWidth: width - 6 - 6 * ZarnoStyle.marginRelated - levelColumnWidth
                - sizeColumnWidth - startColumnWidth - statusColumnWidth
                - (teamBar.policy === ScrollBar.AlwaysOn ? teamBar.width : 0)
            readonly property real shareScale: Math.min(1, sharedWidth / Math.max(1, activityNeed + vocationNeed + leaderNeed))
            readonly property int activityColumnWidth: Math.ceil(activityNeed * shareScale)
            readonly property int vocationColumnWidth: Math.ceil(vocationNeed * shareScale)
            readonly property int leaderColumnWidth: sharedWidth - activityColumnWidth - vocationColumnWidth

            function fit(column, words) {
                if (words > teamsColumn[column])
                    teamsColumn[column] = words
            }

            ColumnCaption { text: qsTrId("teamfinder_teams") }
            Row {
                spacing: ZarnoStyle.marginRelated
                leftPadding: 4
                ZarnoText {
                    id: activityTitle
                    width: teamsColumn.activityColumnWidth
                    text: qsTrId("teamfinder_activity")
                    font.bold: true
                }
                ZarnoText {
                    id: levelTitle
                    width: teamsColumn.levelColumnWidth
                    text: qsTrId("teamfinder_level")
                    font.bold: true
                }
                ZarnoText {
                    id: sizeTitle
                    width: teamsColumn.sizeColumnWidth
                    text: qsTrId("teamfinder_team_size")
                    font.bold: true
                }
                ZarnoText {
                    id: vocationTitle
                    width: teamsColumn.vocationColumnWidth
                    text: qsTrId("teamfinder_vocations")
                    font.bold: true
                }
                ZarnoText {
                    id: startTitle
                    width: teamsColumn.startColumnWidth
                    text: qsTrId("teamfinder_start_time")
                    font.bold: true
                }
                ZarnoText {
                    id: leaderTitle
                    width: teamsColumn.leaderColumnWidth
                    text: qsTrId("teamfinder_leader")
                    font.bold: true
                }
                ZarnoText {
                    id: statusTitle
                    text: qsTrId("teamfinder_status")
                    font.bold: true
                }
            }
            Rectangle {
                width: parent.width
                height: 330
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                ListView {
                    id: teamTable
                    objectName: "teamTable"
                    anchors { fill: parent; margins: 1 }
                    clip: true
                    currentIndex: -1
                    model: page.teams
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ZarnoScrollBar { id: teamBar }
                    delegate: Rectangle {
                        readonly property var entryKey: chosenTeam.keyOf(model)
                        // Without the names of the static data the rows carry nothing.
                        property var rowTeamId: model.teamId
                        property var rowStatus: model.status
                        property bool rowIsLeader: model.isLeader === true
                        width: teamTable.width
                        height: 30
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black.
                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            visible: chosenTeam.holds(model)
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        Row {
                            anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                            spacing: ZarnoStyle.marginRelated
                            // Each cell stands on the row's middle: a Row puts its cells at its top, and the activity's
                            // two lines make the row taller than the one-line cells.
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.activityColumnWidth
                                ElidedCell {
                                    width: parent.width
                                    text: (model.typeName || "") + " " + (model.name || "")
                                    onImplicitWidthChanged: teamsColumn.fit("activityWords", implicitWidth)
                                }
                                ElidedCell {
                                    width: parent.width
                                    text: model.alias || ""
                                    visible: text !== ""
                                    opacity: 0.7
                                    onImplicitWidthChanged: teamsColumn.fit("activityWords", implicitWidth)
                                }
                            }
                            ZarnoText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.levelColumnWidth
                                text: model.levelRange || ""
                                onImplicitWidthChanged: teamsColumn.fit("levelWords", implicitWidth)
                            }
                            ZarnoText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.sizeColumnWidth
                                text: model.teamSizeString || ""
                                onImplicitWidthChanged: teamsColumn.fit("sizeWords", implicitWidth)
                            }
                            ElidedCell {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.vocationColumnWidth
                                text: model.vocationString || ""
                                onImplicitWidthChanged: teamsColumn.fit("vocationWords", implicitWidth)
                            }
                            ZarnoText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.startColumnWidth
                                text: model.startTimeString || ""
                                onImplicitWidthChanged: teamsColumn.fit("startWords", implicitWidth)
                                Tooltip {
                                    anchors.fill: parent
                                    text: model.startTimeDetailString || ""
                                }
                            }
                            ElidedCell {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.leaderColumnWidth
                                text: model.isLeader === true ? model.leaderName + " " + qsTrId("teamfinder_leader_mark")
                                    : (model.leaderName || "")
                                onImplicitWidthChanged: teamsColumn.fit("leaderWords", implicitWidth)
                            }
                            ZarnoTeamFinderStatus {
                                anchors.verticalCenter: parent.verticalCenter
                                width: teamsColumn.statusColumnWidth
                                status: model.status || 0
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            onClicked: chosenTeam.pick(model, index)
                        }
                    }
                }
                ZarnoText {
                    objectName: "noTeamsText"
                    anchors.centerIn: parent
                    visible: page.teams ? page.teams.numberOfTeams === 0 : true
                    text: page.premium ? qsTrId("teamfinder_no_teams") : qsTrId("teamfinder_no_teams_no_premium")
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoButton {
                    objectName: "joinLeaveButton"
                    readonly property Item team: chosenTeam.chosenItem
                    visible: team !== null && !team.rowIsLeader && team.rowStatus !== ZarnoEnums.TeamFinderStatusRejected
                    text: team !== null && team.rowStatus === ZarnoEnums.TeamFinderStatusNotInTeam
                        ? qsTrId("temfinder_join") : qsTrId("temfinder_leave")
                    onClicked: {
                        if (page.controller && team)
                            page.controller.onJoinLeaveTeamClicked(team.rowTeamId, team.rowStatus)
                    }
                }
                ZarnoText {
                    objectName: "premiumHint"
                    visible: !page.premium
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("teamfinder_premium_required")
                }
                ZarnoButton {
                    objectName: "getPremiumButton"
                    visible: !page.premium
                    text: qsTrId("teamfinder_get_premium")
                    onClicked: if (page.controller) page.controller.getPremiumClicked()
                }
            }
        }
    }

    // The shown jitter choice; the proxy keeps the minutes.
    property int jitterIndex: teams ? Math.max(0, jitterMinutes.indexOf(teams.jitterTime)) : 0
}
