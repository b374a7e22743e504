import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The bestiary tab of the cyclopedia: the classification overview, the races of a classification or of a search, and
// one race in detail. Names of races, objects and effects come from the server or the static data and are shown as
// plain text.
Item {
    id: page

    property var controller: null
    readonly property int dialogState: controller ? controller.dialogState : MonsterDialogController.MonsterClassification
    readonly property var race: controller ? controller.singleMonster : null
    readonly property bool smoothFiltering: controller ? controller.clientSettingSmoothFiltering : false
    readonly property int cellWidth: 140
    readonly property int cellHeight: 120

    implicitWidth: 780
    implicitHeight: 560

    // Tooltips whose text may hold a name from outside: shown as typed, never as markup.
    component PlainTextTooltip: Tooltip {
        property string plainText: ""
        anchors.fill: parent
        text: TextHelper.plainTextAsRichText(plainText)
        useRichText: true
    }
    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }
    component PagingRow: Row {
        id: paging
        property int currentPage: 0
        property int totalPages: 0
        signal pageRequested(int newPage)
        spacing: ZarnoStyle.marginRelated
        ZarnoButton {
            objectName: "previousPage"
            text: "<"
            implicitWidth: 30
            enabled: paging.currentPage > 1
            onClicked: paging.pageRequested(paging.currentPage - 1)
        }
        ZarnoText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("count_slash_total").arg(paging.currentPage).arg(paging.totalPages)
        }
        ZarnoButton {
            objectName: "nextPage"
            text: ">"
            implicitWidth: 30
            enabled: paging.currentPage < paging.totalPages
            onClicked: paging.pageRequested(paging.currentPage + 1)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // Back button and search field; the cyclopedia's bottom bar holds the tracker button.
    Row {
        id: toolBar
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginRelated

        ZarnoButton {
            objectName: "backButton"
            text: "<"
            implicitWidth: 30
            visible: page.dialogState !== MonsterDialogController.MonsterClassification
            onClicked: {
                if (!page.controller)
                    return
                if (page.dialogState === MonsterDialogController.SingleMonster)
                    page.controller.requestSwitchBackToRaceSummary()
                else
                    page.controller.requestSwitchBackToClassificationSummary()
            }
        }
        ZarnoTextField {
            id: searchField
            objectName: "searchField"
            width: 200
            maximumLength: 29
            placeholderText: qsTrId("type_to_search_placeholder")
            // Return goes on as the field's own Return always did; only an unmodified one searches.
            Keys.onReturnPressed: {
                if (DialogKeys.unmodified(event)) searchButton.search()
                event.accepted = false
            }
            Keys.onEnterPressed: {
                if (DialogKeys.unmodified(event)) searchButton.search()
                event.accepted = false
            }
        }
        ZarnoButton {
            id: searchButton
            objectName: "searchButton"
            text: qsTrId("search")
            enabled: searchField.text !== ""
            function search() {
                if (searchField.text === "" || !page.controller)
                    return
                page.controller.requestMonsterSearch(searchField.text)
                searchField.text = ""
            }
            onClicked: search()
        }
    }

    // The classification overview: three rows of five cells.
    Grid {
        objectName: "classificationGrid"
        anchors.top: toolBar.bottom
        anchors.topMargin: ZarnoStyle.marginUnrelated
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: ZarnoStyle.marginRelated
        visible: page.dialogState === MonsterDialogController.MonsterClassification

        Repeater {
            model: page.controller ? page.controller.monsterClassificationSummary : []
            delegate: Rectangle {
                width: page.cellWidth
                height: page.cellHeight
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor

                Caption {
                    id: classificationName
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    text: modelData.name
                    textFormat: Text.PlainText
                }
                // Between the name and the two lines of counts below it.
                Image {
                    anchors { horizontalCenter: parent.horizontalCenter; top: classificationName.bottom; topMargin: 2 }
                    width: 64
                    height: 64
                    source: modelData.imageSource
                }
                ZarnoText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    text: qsTrId("monsters_classification_count").arg(modelData.totalMonsters).arg(modelData.knownMonsters)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (page.controller) page.controller.requestClassificationSelection(modelData.name)
                    // Opens once for a double click, which takes the place of the second click.
                    onDoubleClicked: {}
                }
            }
        }
    }

    // The races of a classification or a search.
    Grid {
        objectName: "raceGrid"
        anchors.top: toolBar.bottom
        anchors.topMargin: ZarnoStyle.marginUnrelated
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: ZarnoStyle.marginRelated
        visible: page.dialogState === MonsterDialogController.MonsterRaces

        Repeater {
            model: page.controller ? page.controller.monsterRaceSummary : []
            delegate: Rectangle {
                width: page.cellWidth
                height: page.cellHeight
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                enabled: !modelData.isUnknown

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.name
                    textFormat: Text.PlainText
                }
                RaceAppearanceInstanceRenderer {
                    objectName: "raceFigure"
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    raceID: modelData.raceID
                    smoothTextureFiltering: page.smoothFiltering
                    moving: modelData.graphicEffectsSupported
                    animated: modelData.graphicEffectsSupported
                    opacity: modelData.isUnknown ? 0.3 : 1
                }
                ZarnoText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    text: modelData.unlockState
                }
                Image {
                    objectName: "fullyUnlockedMark"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 18
                    visible: modelData.isFullyUnlocked
                    source: "/images/icon-unlocked.png"
                    MouseArea {
                        id: unlockedHover
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: qsTrId("monsters_unlocked_tooltip")
                        }
                    }
                }
                Image {
                    objectName: "veryRareMark"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 18
                    visible: modelData.isVeryRare
                    source: "/images/cyclopedia/icon-monster-veryrare.png"
                    MouseArea {
                        id: rareHover
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.monsterRarityString
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: if (page.controller) page.controller.onMonsterRaceClicked(modelData.raceID)
                    // Opens once for a double click, which takes the place of the second click.
                    onDoubleClicked: {}
                }
            }
        }
    }

    PagingRow {
        objectName: "paging"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ZarnoStyle.marginRelated
        anchors.horizontalCenter: parent.horizontalCenter
        visible: page.dialogState !== MonsterDialogController.SingleMonster
        currentPage: !page.controller ? 0
            : (page.dialogState === MonsterDialogController.MonsterClassification
                ? page.controller.monsterClassificationCurrentPage : page.controller.monsterRacesCurrentPage)
        totalPages: !page.controller ? 0
            : (page.dialogState === MonsterDialogController.MonsterClassification
                ? page.controller.monsterClassificationTotalPages : page.controller.monsterRacesTotalPages)
        onPageRequested: {
            if (!page.controller)
                return
            if (page.dialogState === MonsterDialogController.MonsterClassification)
                page.controller.requestClassificationPageSwitch(newPage)
            else
                page.controller.requestMonsterPageSwitch(newPage)
        }
    }

    // One race in detail.
    Flickable {
        objectName: "singleMonsterPage"
        anchors.top: toolBar.bottom
        anchors.topMargin: ZarnoStyle.marginRelated
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ZarnoStyle.marginUnrelated
        clip: true
        contentHeight: raceColumn.height
        visible: page.dialogState === MonsterDialogController.SingleMonster && page.race !== null
        ScrollBar.vertical: ZarnoScrollBar {}

        Column {
            id: raceColumn
            width: parent.width
            spacing: ZarnoStyle.marginUnrelated

            Row {
                spacing: ZarnoStyle.marginUnrelated

                Rectangle {
                    width: 96
                    height: 96
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    RaceAppearanceInstanceRenderer {
                        objectName: "singleRaceFigure"
                        anchors.fill: parent
                        anchors.margins: 4
                        raceID: page.race ? page.race.raceID : 0
                        smoothTextureFiltering: page.smoothFiltering
                        moving: page.race ? page.race.graphicEffectsSupported : false
                        animated: page.race ? page.race.graphicEffectsSupported : false
                    }
                }
                Column {
                    spacing: ZarnoStyle.marginRelated
                    Caption {
                        objectName: "raceName"
                        text: page.race ? page.race.name : ""
                        textFormat: Text.PlainText
                    }
                    ZarnoText {
                        text: qsTrId("monsters_total_kills") + " " + (page.race ? page.race.totalKills : 0)
                    }
                    // The kill bar with its three thresholds.
                    Item {
                        width: 300
                        height: 10
                        readonly property real goal: page.race && page.race.details3Kills > 0 ? page.race.details3Kills : 1
                        SlimProgressbar {
                            anchors.fill: parent
                            value: page.race ? (page.race.isFullyUnlocked ? 1 : Math.min(1, page.race.totalKills / parent.goal)) : 0
                        }
                        Repeater {
                            model: page.race ? [page.race.details1Kills, page.race.details2Kills] : []
                            delegate: Rectangle {
                                x: parent.width * Math.min(1, modelData / parent.goal)
                                width: 1
                                height: parent.height
                                color: ZarnoStyle.captionTextColor
                            }
                        }
                    }
                    Row {
                        spacing: 2
                        Repeater {
                            model: 5
                            delegate: Image {
                                source: page.race && page.race.monsterDifficulty > index
                                    ? "/images/cyclopedia/icon-monster-star-lit.png" : "/images/cyclopedia/icon-monster-star-unlit.png"
                            }
                        }
                        MouseArea {
                            id: difficultyHover
                            width: 60
                            height: 12
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: page.race ? page.race.monsterDifficultyString : ""
                            }
                        }
                    }
                    Row {
                        spacing: 2
                        Repeater {
                            model: 4
                            delegate: Image {
                                source: page.race && page.race.monsterRarity >= index
                                    ? "/images/cyclopedia/icon-monster-rarity-lit.png" : "/images/cyclopedia/icon-monster-rarity-unlit.png"
                            }
                        }
                        MouseArea {
                            id: rarityHover
                            width: 50
                            height: 12
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: page.race ? page.race.monsterRarityString : ""
                            }
                        }
                    }
                }
                Column {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText {
                        objectName: "attackLabels"
                        readonly property var labels: {
                            if (!page.race || !page.race.hasDetails1)
                                return [qsTrId("monsters_unknown_data")]
                            var texts = []
                            if (page.race.isMeleeAttacker) texts.push(qsTrId("monsters_melee_fighter"))
                            if (page.race.isRangedAttacker) texts.push(qsTrId("monsters_ranged_fighter"))
                            if (page.race.doesNotAttack) texts.push(qsTrId("monsters_does_not_attack"))
                            if (page.race.isSpellcaster) texts.push(qsTrId("monsters_spellcaster"))
                            return texts
                        }
                        text: labels.join(", ")
                        MouseArea {
                            id: rangeHover
                            anchors.fill: parent
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: (page.race !== null && !page.race.hasDetails1)
                                      ? qsTrId("monsters_unknown_range")
                                      : ""
                            }
                        }
                    }
                    Grid {
                        columns: 2
                        columnSpacing: ZarnoStyle.marginUnrelated
                        rowSpacing: 2
                        ZarnoText { text: qsTrId("monsters_bonus_points_on_unlock") }
                        ZarnoText { text: page.race ? page.race.bonusPointsOnUnlockString : "" }
                        ZarnoText { text: qsTrId("monsters_hitpoints") }
                        ZarnoText { text: page.race ? page.race.hitpointsString : "" }
                        ZarnoText { text: qsTrId("monsters_experience") }
                        ZarnoText { text: page.race ? page.race.experienceString : "" }
                        ZarnoText { text: qsTrId("monsters_speed") }
                        ZarnoText { text: page.race ? page.race.speedString : "" }
                        ZarnoText { text: qsTrId("monsters_armor") }
                        ZarnoText { text: page.race ? page.race.armorString : "" }
                        ZarnoText { text: qsTrId("charinfo_mitigation_percent") }
                        ZarnoText { text: page.race ? page.race.mitigationString : "" }
                    }
                }
            }

            // Eight damage types in four columns.
            Grid {
                objectName: "sensitivities"
                columns: 4
                columnSpacing: ZarnoStyle.marginUnrelated
                rowSpacing: ZarnoStyle.marginRelated
                Repeater {
                    model: page.race ? page.race.monsterSensitivities : []
                    delegate: Row {
                        spacing: ZarnoStyle.marginRelated
                        ZarnoText { width: 70; text: modelData.elementName }
                        Rectangle {
                            width: 90
                            height: 10
                            color: ZarnoStyle.captionBackgroundColor
                            border.color: ZarnoStyle.dialogBorderColor
                            Rectangle {
                                width: parent.width * modelData.fillPercentage
                                height: parent.height
                                color: "#a04040"
                            }
                            MouseArea {
                                id: gaugeHover
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: modelData.readableSensitivity
                                }
                            }
                        }
                    }
                }
            }

            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoText { text: qsTrId("monsters_locations"); font.bold: true }
                ZarnoText {
                    objectName: "locations"
                    width: 600
                    wrapMode: Text.Wrap
                    text: page.race ? page.race.monsterLocations : ""
                    textFormat: Text.PlainText
                }
            }

            // Tracking and the bonus effect.
            Row {
                spacing: ZarnoStyle.marginUnrelated
                ZarnoCheckBox {
                    id: trackBox
                    objectName: "trackCheckBox"
                    text: qsTrId("monsters_track_monster")
                    checked: page.controller ? page.controller.isMonsterTracked : false
                    enabled: checked || (page.controller ? page.controller.canTrackMoreMonsters : false)
                    onClicked: {
                        if (page.controller)
                            page.controller.requestToggleBestiaryTracking()
                        checked = Qt.binding(function() { return page.controller ? page.controller.isMonsterTracked : false })
                    }
                    helpText: trackBox.checked
                          ? qsTrId("monsters_untrack_monster_tooltip")
                          : qsTrId("monsters_track_monster_tooltip")
                }
                ZarnoText {
                    objectName: "maximumTrackedNote"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !trackBox.enabled
                    text: qsTrId("monsters_maximum_tracked_monster")
                }
            }

            Column {
                spacing: ZarnoStyle.marginRelated
                Row {
                    spacing: ZarnoStyle.marginRelated
                    Caption { text: qsTrId("monsters_bonus_effect_area_caption") }
                    ZarnoHelpIcon { helpText: qsTrId("monsters_bonus_effect_area_tooltip") }
                }
                Row {
                    spacing: ZarnoStyle.marginUnrelated
                    Image {
                        objectName: "bonusEffectIcon"
                        width: 32
                        height: 32
                        source: page.race ? page.race.bonusEffectIcon : ""
                        MouseArea {
                            anchors.fill: parent
                            PlainTextTooltip {
                                plainText: page.race !== null && page.race.bonusEffectAssigned
                                           ? qsTrId("monsters_bonus_effect_icon_tooltip").arg(page.race.bonusEffectName)
                                                 .arg(page.race.bonusEffectDescription)
                                           : ""
                            }
                        }
                    }
                    ZarnoPlainComboBox {
                        id: effectChoice
                        objectName: "bonusEffectChoice"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 200
                        model: page.race ? page.race.availableBonusEffects : []
                        enabled: page.race ? page.race.bonusEffectSelectionEnabled : false
                        // The effects' names come from the server: shown as plain text, in the house's light words
                        // on the dark box and list.
                        delegate: ItemDelegate {
                            id: effectEntry
                            width: effectChoice.width
                            highlighted: effectChoice.highlightedIndex === index
                            contentItem: ZarnoText {
                                text: modelData
                                textFormat: Text.PlainText
                                color: effectEntry.highlighted ? effectChoice.palette.highlightedText
                                                               : effectChoice.palette.text
                            }
                        }
                        contentItem: ZarnoText {
                            leftPadding: 6
                            verticalAlignment: Text.AlignVCenter
                            text: effectChoice.displayText
                            textFormat: Text.PlainText
                        }
                        onCurrentIndexChanged: if (page.controller) page.controller.requestBonusEffectSwitch(currentIndex)
                        // A new race starts at the first entry.
                        Connections {
                            target: page
                            function onRaceChanged() { effectChoice.currentIndex = 0 }
                        }
                    }
                    ZarnoButton {
                        objectName: "assignButton"
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property bool assigned: page.race ? page.race.bonusEffectAssigned : false
                        text: assigned ? qsTrId("monsters_unassign_effect") : qsTrId("monsters_assign_effect")
                        tooltip: assigned ? qsTrId("monsters_unassign_effect_tooltip") : qsTrId("monsters_assign_effect_tooltip")
                        enabled: page.race !== null && (assigned ? page.race.canAffordCurrentlySelectedEffectUnassignment
                            : page.race.bonusEffectSelectionEnabled && page.race.canAssignAnotherEffect)
                        onClicked: {
                            if (!page.controller)
                                return
                            if (assigned)
                                page.controller.requestUnassignBonusEffect()
                            else
                                page.controller.requestAssignBonusEffect()
                        }
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZarnoText {
                            objectName: "unassignCost"
                            text: page.race ? page.race.unassignCostString : ""
                            MouseArea {
                                id: costHover
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("monsters_unassign_cost_tooltip")
                                }
                            }
                        }
                        Image { source: "/images/icon-goldcoin.png" }
                        Image {
                            objectName: "tooLowBalanceMark"
                            visible: page.race !== null && page.race.bonusEffectAssigned
                                && !page.race.canAffordCurrentlySelectedEffectUnassignment
                            source: "/images/cyclopedia/icon-too-low-balance.png"
                        }
                    }
                }
            }

            // The loot, one section per rarity.
            Repeater {
                model: page.race ? page.race.monsterLoot : []
                delegate: Column {
                    spacing: 2
                    readonly property var section: modelData
                    Caption {
                        text: section.rarityString
                        MouseArea {
                            anchors.fill: parent
                            Tooltip { anchors.fill: parent; text: section.rarityTooltip }
                        }
                    }
                    Grid {
                        columns: section.lootColumns
                        rows: section.lootRows
                        spacing: 1
                        Repeater {
                            model: section.lootItems
                            delegate: Item {
                                width: 34
                                height: 34
                                readonly property var loot: modelData
                                ContainerSlot {
                                    anchors.fill: parent
                                    visible: !loot.isEmpty && !loot.isSecretOrUnknown
                                    objectAppearanceInstanceTypeId: loot.appearanceTypeID
                                    objectAppearanceInstanceLiquidType: loot.liquidType
                                    objectAppearanceInstanceHookDirection: loot.hookDirection
                                    slotText: loot.dropCountString
                                    lootvalueImageSourceUnderItem: loot.lootvalueImageSourceUnderItem
                                    lootvalueImageSourceOverItem: loot.lootvalueImageSourceOverItem
                                    onClicked: {
                                        if (!page.controller)
                                            return
                                        if (mouseButton === Qt.RightButton)
                                            page.controller.requestContextMenuForItem(loot.appearanceTypeID)
                                        else if (mouseButton === Qt.LeftButton)
                                            page.controller.requestSwitchToItemInfo(loot.appearanceTypeID)
                                    }
                                    slotTooltip: loot.isSpecialEventOnly
                                                 ? qsTrId("monsters_item_special_event").arg(loot.name) : loot.name
                                    Image {
                                        anchors.fill: parent
                                        visible: loot.isSpecialEventOnly
                                        source: "/images/cyclopedia/monster-loot-dither.png"
                                    }
                                }
                                Image {
                                    objectName: "secretLoot"
                                    anchors.fill: parent
                                    visible: !loot.isEmpty && loot.isSecretOrUnknown
                                    source: "/images/cyclopedia/monster-loot-secret.png"
                                    MouseArea {
                                        anchors.fill: parent
                                        Tooltip {
                                            anchors.fill: parent
                                            text: loot.isSpecialEventOnly ? qsTrId("monsters_item_secret_event_tooltip")
                                                                          : qsTrId("monsters_item_secret_tooltip")
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
