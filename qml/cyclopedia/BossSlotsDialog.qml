import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "modelrows.js" as ModelRows

// The boss slots tab of the cyclopedia: the boss points with the loot bonus they give, then the first slot, the
// boosted boss and the second slot. A slot is locked, offers the bosses to choose from, or shows its boss with a
// clear button. Boss names come from the static data: plain text.
Item {
    id: page

    property var controller: null

    // The three columns and their gaps keep the cyclopedia within the smallest window, 1,024 px wide; a column
    // still holds three bosses a row beside its scroll bar.
    readonly property int columnWidth: 326
    implicitWidth: 3 * columnWidth + 2 * ZarnoStyle.marginRelated + 2 * ZarnoStyle.marginUnrelated
    implicitHeight: 560

    // For the slot columns: an inline component does not see the document's script imports.
    function rowOfBoss(bossList, raceID) {
        return ModelRows.rowWithValue(bossList, bossList.raceIDRoleEnumValue, raceID)
    }

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor; textFormat: Text.PlainText }

    // The kills against the three requirements. The requirements come from the server: each bar divides by at
    // least 1 and stays within its frame, whatever the figures.
    component BossProgress: Row {
        id: progress
        property int kills: 0
        property int prowess: 0
        property int expertise: 0
        property int mastery: 0
        function fill(from, to) {
            var span = Math.max(to - from, 1)
            return Math.min(Math.max(kills - from, 0), span) / span
        }
        spacing: 2
        Repeater {
            model: [
                { from: 0, to: progress.prowess, stars: 1, star: "/images/cyclopedia/icon-star-bronze.png" },
                { from: progress.prowess, to: progress.expertise, stars: 2, star: "/images/cyclopedia/icon-star-silver.png" },
                { from: progress.expertise, to: progress.mastery, stars: 3, star: "/images/cyclopedia/icon-star-gold.png" }
            ]
            Column {
                id: gradeColumn
                readonly property var grade: modelData
                // Read here, outside the stars: inside an Image "progress" names the picture's own loading progress.
                readonly property bool reached: progress.kills >= grade.to
                spacing: 1
                SlimProgressbar {
                    width: 70
                    height: 5
                    barColor: "#40a040"
                    value: progress.fill(gradeColumn.grade.from, gradeColumn.grade.to)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 1
                    Repeater {
                        model: gradeColumn.grade.stars
                        Image {
                            objectName: "gradeStar"
                            width: 12
                            height: 12
                            source: gradeColumn.reached ? gradeColumn.grade.star : "/images/cyclopedia/icon-star-unlit.png"
                        }
                    }
                }
            }
        }
    }

    component RarityIcon: Image {
        id: rarityIcon
        property string tooltip: ""
        MouseArea {
            anchors.fill: parent
            Tooltip { anchors.fill: parent; text: rarityIcon.tooltip }
        }
    }

    // One boss slot, read from its own slot object and boss list.
    component SlotColumn: Rectangle {
        id: column
        property int slotNumber: 1
        property var slot: null
        property var bossList: null
        property int selectedRaceID: 0
        readonly property bool unlocked: slot !== null && slot.unlocked
        readonly property bool hasBoss: unlocked && slot.raceID !== 0

        // The previously chosen boss is chosen again once the rows change, wherever it went.
        function reselect() {
            if (!bossList || selectedRaceID === 0) {
                bossGrid.currentIndex = -1
                return
            }
            var row = page.rowOfBoss(bossList, selectedRaceID)
            if (row < 0)
                selectedRaceID = 0
            bossGrid.currentIndex = row
        }

        width: page.columnWidth
        height: 440
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor

        Connections {
            target: column.bossList
            function onLayoutChanged() { column.reselect() }
            function onModelReset() { column.reselect() }
            function onRowsInserted() { column.reselect() }
            function onRowsRemoved() { column.reselect() }
        }

        // Locked.
        Column {
            objectName: "lockedSlot"
            visible: !column.unlocked
            anchors { fill: parent; margins: ZarnoStyle.marginUnrelated }
            spacing: ZarnoStyle.marginRelated
            Caption { text: qsTrId("bosstiary_caption_slot_not_active").arg(column.slotNumber) }
            ZarnoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: column.slot && column.slot.unlockBosspoints > 0
                    ? qsTrId("bosstiary_slot_not_active_text").arg(column.slot.unlockBosspoints)
                    : qsTrId("bosstiary_slot_not_active_text_first_slot")
            }
        }

        // Open: the bosses to choose from.
        Item {
            objectName: "selectionSlot"
            visible: column.unlocked && !column.hasBoss
            anchors { fill: parent; margins: ZarnoStyle.marginUnrelated }
            Caption {
                id: selectionCaption
                text: qsTrId("bosstiary_caption_selection_slot").arg(column.slotNumber)
            }
            GridView {
                id: bossGrid
                objectName: "bossChoices"
                anchors { left: parent.left; right: parent.right; top: selectionCaption.bottom; topMargin: 4; bottom: searchField.top; bottomMargin: 4 }
                clip: true
                cellWidth: 90
                cellHeight: 105
                currentIndex: -1
                model: column.bossList
                ScrollBar.vertical: ZarnoScrollBar {}
                delegate: Rectangle {
                    id: bossCell
                    objectName: "bossChoice"
                    // Only the boss the player picked looks chosen: the grid makes its first cell current on its own
                    // as soon as the list fills, before any pick.
                    readonly property bool chosen: column.selectedRaceID !== 0 && model.bossRaceId === column.selectedRaceID
                    width: 88
                    height: 103
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: bossCell.chosen
                        color: ZarnoStyle.dialogBackgroundColor
                    }
                    border.color: chosen ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
                    RarityIcon {
                        anchors { right: parent.right; top: parent.top; margins: 2 }
                        source: model.bossRaritySource
                        tooltip: model.bossRarityTooltip
                    }
                    RaceAppearanceInstanceRenderer {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
                        width: 64
                        height: 64
                        raceID: model.bossRaceId
                    }
                    ZarnoText {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.name
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            bossGrid.currentIndex = index
                            column.selectedRaceID = model.bossRaceId
                        }
                    }
                }
            }
            ZarnoTextField {
                id: searchField
                objectName: "bossSearchField"
                anchors { left: parent.left; right: selectButton.left; rightMargin: 4; bottom: parent.bottom }
                height: 19
                text: column.bossList ? column.bossList.nameFilter : ""
                onTextEdited: if (column.bossList) column.bossList.nameFilter = text
            }
            ZarnoButton {
                id: selectButton
                objectName: "selectButton"
                anchors { right: parent.right; bottom: parent.bottom }
                text: qsTrId("bosstiary_caption_selection_button")
                enabled: column.selectedRaceID !== 0 && bossGrid.currentIndex >= 0
                onClicked: if (page.controller) page.controller.onSelectClicked(column.slotNumber, column.selectedRaceID)
            }
        }

        // Taken: the boss with its bonus and the clear button.
        Column {
            objectName: "configuredSlot"
            visible: column.hasBoss
            anchors { fill: parent; margins: ZarnoStyle.marginUnrelated }
            spacing: ZarnoStyle.marginRelated
            Row {
                spacing: 4
                Caption {
                    objectName: "configuredCaption"
                    width: 300
                    elide: Text.ElideRight
                    text: column.slot ? qsTrId("bosstiary_caption_configured_slot").arg(column.slotNumber).arg(column.slot.name) : ""
                }
                RarityIcon {
                    source: column.slot ? column.slot.bossRaritySource : ""
                    tooltip: column.slot ? column.slot.bossRarityTooltip : ""
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                RaceAppearanceInstanceRenderer {
                    anchors.fill: parent
                    raceID: column.hasBoss ? column.slot.raceID : 0
                }
                Rectangle {
                    objectName: "boostedShade"
                    anchors.fill: parent
                    color: "black"
                    opacity: 0.6
                    visible: column.slot !== null && column.slot.isInBoostedSlot
                }
            }
            BossProgress {
                anchors.horizontalCenter: parent.horizontalCenter
                kills: column.slot ? column.slot.numberOfKills : 0
                prowess: column.slot ? column.slot.killsForProwess : 0
                expertise: column.slot ? column.slot.killsForExpertise : 0
                mastery: column.slot ? column.slot.killsForMastery : 0
            }
            ZarnoText {
                objectName: "slotBonusText"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: column.slot && column.slot.isInBoostedSlot ? qsTrId("bosstiary_configured_slot_boosted")
                    : qsTrId("bosstiary_configured_slot_lootbonus_text").arg(column.slot ? column.slot.currentLootBonus : 0)
            }
            ZarnoButton {
                objectName: "clearButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("bosstiary_configured_slot_clear_button")
                tooltip: qsTrId("bosstiary_configured_slot_clear_button_tooltip").arg(column.slot ? column.slot.priceForReset : "0")
                enabled: page.controller !== null && column.slot !== null && page.controller.playerGold >= column.slot.resetPriceNumber
                onClicked: page.controller.onClearClicked(column.slotNumber)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                ZarnoText {
                    objectName: "resetPrice"
                    text: column.slot ? column.slot.priceForReset : "0"
                    color: page.controller !== null && column.slot !== null && page.controller.playerGold < column.slot.resetPriceNumber
                        ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                }
                Image { source: "/images/icon-goldcoin.png" }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // The boss points with the loot bonus they give.
    Column {
        id: pointsPanel
        objectName: "bosspointsPanel"
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: parent.width - 2 * ZarnoStyle.marginUnrelated
        spacing: 3
        readonly property int current: page.controller ? page.controller.currentBosspoints : 0
        readonly property int maximum: page.controller ? page.controller.maximumBosspoints : 0

        Caption { text: qsTrId("bosstiary_bosspoints_progress_caption") }
        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("bosstiary_bosspoints_text") }
            SlimProgressbar {
                objectName: "bosspointsBar"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                height: 8
                barColor: "#d0a020"
                // Both figures come from the server: a maximum of 0 or less divides by 1.
                value: Math.min(Math.max(pointsPanel.current, 0), Math.max(pointsPanel.maximum, 1)) / Math.max(pointsPanel.maximum, 1)
            }
            ZarnoText {
                objectName: "bosspointsText"
                anchors.verticalCenter: parent.verticalCenter
                text: pointsPanel.current + "/" + pointsPanel.maximum
            }
        }
        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoText {
                objectName: "lootBonusText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("bosstiary_bosspoints_unlock_lootbonus_text")
                    .arg(page.controller ? page.controller.currentLootBonus : 0)
                    .arg(page.controller ? page.controller.nextLootBonus : 0)
            }
            ZarnoHelpIcon { helpText: qsTrId("bosstiary_bosspoints_unlock_lootbonus_tooltip") }
        }
    }

    Row {
        objectName: "slotColumns"
        anchors { top: pointsPanel.bottom; topMargin: ZarnoStyle.marginUnrelated; horizontalCenter: parent.horizontalCenter }
        spacing: ZarnoStyle.marginRelated

        SlotColumn {
            objectName: "firstSlotColumn"
            slotNumber: 1
            slot: page.controller ? page.controller.firstSlot : null
            bossList: page.controller ? page.controller.firstSlotBossList : null
        }

        // The boosted boss, which needs no slot.
        Rectangle {
            id: boostedColumn
            objectName: "boostedColumn"
            readonly property var boosted: page.controller ? page.controller.boostedSlot : null
            width: page.columnWidth
            height: 440
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Column {
                anchors { fill: parent; margins: ZarnoStyle.marginUnrelated }
                spacing: ZarnoStyle.marginRelated
                Row {
                    spacing: 4
                    Caption {
                        objectName: "boostedCaption"
                        width: 300
                        elide: Text.ElideRight
                        text: qsTrId("bosstiary_bosspoints_boosted_boss_text").arg(boostedColumn.boosted ? boostedColumn.boosted.name : "")
                    }
                    RarityIcon {
                        source: boostedColumn.boosted ? boostedColumn.boosted.bossRaritySource : ""
                        tooltip: boostedColumn.boosted ? boostedColumn.boosted.bossRarityTooltip : ""
                    }
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 130
                    Image {
                        objectName: "podium"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        source: "/images/boostedbosspodestal.png"
                    }
                    RaceAppearanceInstanceRenderer {
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                        width: 96
                        height: 96
                        raceID: boostedColumn.boosted ? boostedColumn.boosted.raceID : 0
                    }
                }
                BossProgress {
                    anchors.horizontalCenter: parent.horizontalCenter
                    kills: boostedColumn.boosted ? boostedColumn.boosted.numberOfKills : 0
                    prowess: boostedColumn.boosted ? boostedColumn.boosted.killsForProwess : 0
                    expertise: boostedColumn.boosted ? boostedColumn.boosted.killsForExpertise : 0
                    mastery: boostedColumn.boosted ? boostedColumn.boosted.killsForMastery : 0
                }
                ZarnoText {
                    objectName: "boostedLootBonus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("bosstiary_bosspoints_current_lootbonus_text").arg(boostedColumn.boosted ? boostedColumn.boosted.currentLootBonus : 0)
                }
                ZarnoText {
                    objectName: "boostedKillBonus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("bosstiary_bosspoints_current_killbonus_text").arg(boostedColumn.boosted ? boostedColumn.boosted.killBonus : 0)
                }
            }
        }

        SlotColumn {
            objectName: "secondSlotColumn"
            slotNumber: 2
            slot: page.controller ? page.controller.secondSlot : null
            bossList: page.controller ? page.controller.secondSlotBossList : null
        }
    }
}
