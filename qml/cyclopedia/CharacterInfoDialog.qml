import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The character information tab of the cyclopedia: a menu of the categories, the character's picture with name,
// level and vocation, and the chosen category's page. Names, titles, death and kill texts come from the server:
// plain text everywhere.
Item {
    id: page

    property var controller: null
    readonly property int category: controller ? controller.dialogCategory : 2
    readonly property var baseInfo: controller ? controller.characterBaseInfo : null
    readonly property bool smoothFiltering: controller ? controller.clientSettingSmoothFiltering : false

    implicitWidth: 780
    implicitHeight: 560

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }

    // One skill row as the skills widget draws it; the experience boost row offers the store.
    component StatsRow: Item {
        property var row: null
        width: parent ? parent.width : 0
        // A combat bonus worth nothing has no row.
        height: !row || !row.entryVisible ? 0 : row.separatorType === 1 ? 8
              : row.separatorType === 4 ? (row.showButton ? 18 : 0)
              : (row.progressBarVisible ? 20 : 14)
        visible: height > 0
        ZarnoButton {
            objectName: "xpBoostButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: row && row.separatorType === 4 && row.showButton
            height: 16
            text: qsTrId("skills_xp_boost_button")
            onClicked: if (page.controller) page.controller.openStoreWithXpBoostCategory()
        }
        ZarnoText {
            anchors { left: parent.left; top: parent.top }
            visible: row && (row.separatorType === 0 || row.separatorType === 3)
            font.bold: row ? row.separatorType === 3 : false
            text: row ? row.caption : ""
        }
        ZarnoText {
            anchors { right: parent.right; top: parent.top }
            visible: row && row.separatorType === 0
            text: row ? row.valueString : ""
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 1 }
            height: 4
            visible: row && row.separatorType === 0 && row.progressBarVisible
            color: "#202020"
            Rectangle {
                height: parent.height
                width: row ? parent.width * Math.min(Math.max(row.progressBarValue, 0), 1) : 0
                color: row ? row.progressBarColor : "transparent"
            }
        }
        Tooltip { anchors.fill: parent; text: parent.row ? parent.row.tooltip : "" }
    }

    // The achievements of one kind unlocked so far: "x / y" over a bar filled as far.
    component AchievementProgress: Column {
        property alias text: progressText.text
        property int unlocked: 0
        property int total: 0
        spacing: 2
        ZarnoText { id: progressText }
        SlimProgressbar {
            objectName: "progressBar"
            width: 160
            height: 6
            barColor: ZarnoStyle.green1
            value: parent.total > 0 ? parent.unlocked / parent.total : 0
        }
    }

    // Paging of the deaths and kills.
    component Pager: Row {
        spacing: ZarnoStyle.marginRelated
        ZarnoButton {
            objectName: "previousPage"
            text: qsTrId("charinfo_previous_page")
            enabled: page.controller ? page.controller.currentPage > 1 : false
            onClicked: page.controller.previousPaginatedPage()
        }
        ZarnoText {
            objectName: "pageNumber"
            anchors.verticalCenter: parent.verticalCenter
            text: page.controller ? qsTrId("charinfo_page_of").arg(page.controller.currentPage).arg(page.controller.numberOfPages) : ""
        }
        ZarnoButton {
            objectName: "nextPage"
            text: qsTrId("charinfo_next_page")
            enabled: page.controller ? page.controller.currentPage < page.controller.numberOfPages : false
            onClicked: page.controller.nextPaginatedPage()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // The character and the menu.
    Column {
        id: sideColumn
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: 170
        spacing: ZarnoStyle.marginRelated

        Rectangle {
            objectName: "characterPicture"
            width: parent.width
            height: 150
            color: ZarnoStyle.captionBackgroundColor
            border.color: page.category === 10 ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
            AppearanceInstanceRenderer {
                anchors { fill: parent; bottomMargin: 44 }
                center: true
                scaleFactor: 2
                smoothTextureFiltering: page.smoothFiltering
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: page.baseInfo ? page.baseInfo.outfitID : 0
                        headColor: page.baseInfo ? page.baseInfo.headColor : "white"
                        torsoColor: page.baseInfo ? page.baseInfo.torsoColor : "white"
                        legsColor: page.baseInfo ? page.baseInfo.legsColor : "white"
                        detailColor: page.baseInfo ? page.baseInfo.detailColor : "white"
                        firstAddOn: page.baseInfo ? page.baseInfo.firstAddon : false
                        secondAddOn: page.baseInfo ? page.baseInfo.secondAddon : false
                    }
                ]
            }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                ZarnoText {
                    objectName: "characterName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: page.baseInfo ? page.baseInfo.name : ""
                }
                ZarnoText {
                    objectName: "characterLevel"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: page.baseInfo ? qsTrId("charinfo_level_vocation").arg(page.baseInfo.level).arg(page.baseInfo.vocation) : ""
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.controller) page.controller.setDialogCategory(10)
                // Opens once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }

        Repeater {
            objectName: "categoryMenu"
            // (category, text id, indented)
            model: [
                [0, "charinfo_category_statistics", false], [2, "charinfo_category_general_stats", true],
                [3, "charinfo_category_combat_stats", true], [1, "charinfo_category_battle", false],
                [4, "charinfo_category_deaths", true], [5, "charinfo_category_kills", true],
                [6, "charinfo_category_achievements", false], [7, "charinfo_category_items", false],
                [8, "charinfo_category_outfits", false], [9, "charinfo_category_store_purchases", false],
                [11, "charinfo_category_titles", false]
            ]
            delegate: ZarnoButton {
                objectName: "category" + modelData[0]
                x: modelData[2] ? 12 : 0
                width: sideColumn.width - x
                height: 20
                text: qsTrId(modelData[1])
                // The two headings only open their first page and are never on themselves. Of the pages one is
                // on, and a click on it keeps it on.
                checkable: modelData[0] > 1
                autoExclusive: true
                checked: page.category === modelData[0]
                onClicked: if (page.controller) page.controller.setDialogCategory(modelData[0])
            }
        }
    }

    Item {
        id: content
        anchors { left: sideColumn.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: ZarnoStyle.marginUnrelated }

        ZarnoText {
            objectName: "loadingIndicator"
            anchors.centerIn: parent
            z: 1
            visible: page.controller ? page.controller.dataIsLoading : true
            text: qsTrId("charinfo_loading")
        }

        // General statistics with the account.
        Row {
            objectName: "generalStatsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginUnrelated
            visible: page.category === 2
            Column {
                width: (parent.width - parent.spacing) / 2
                Repeater {
                    model: page.controller ? page.controller.characterStatsFirstBlock : []
                    delegate: StatsRow { row: modelData }
                }
            }
            Column {
                width: (parent.width - parent.spacing) / 2
                spacing: ZarnoStyle.marginRelated
                Column {
                    width: parent.width
                    Repeater {
                        model: page.controller ? page.controller.characterStatsSecondBlock : []
                        delegate: StatsRow { row: modelData }
                    }
                }
                Column {
                    objectName: "accountInformation"
                    width: parent.width
                    readonly property var account: page.controller ? page.controller.accountInfos : null
                    visible: account !== null && account.canShowAccountInfos
                    Caption { text: qsTrId("charinfo_account_caption") }
                    ZarnoText {
                        text: parent.account ? (parent.account.isOnline ? qsTrId("charinfo_account_online") : qsTrId("charinfo_account_offline")) : ""
                    }
                    ZarnoText {
                        text: parent.account ? (parent.account.isPremium ? qsTrId("charinfo_account_premium") : qsTrId("charinfo_account_free")) : ""
                    }
                    ZarnoText {
                        textFormat: Text.PlainText
                        text: parent.account ? qsTrId("charinfo_account_loyalty_title").arg(parent.account.loyaltyTitleText) : ""
                    }
                    Flow {
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: parent.parent.account ? parent.parent.account.accountBadges : null
                            delegate: Image {
                                width: 32
                                height: 32
                                source: badgeIcon
                                MouseArea {
                                    anchors.fill: parent
                                    Tooltip {
                                        anchors.fill: parent
                                        text: TextHelper.plainTextAsRichText(badgeName)
                                        useRichText: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // Combat statistics.
        Row {
            objectName: "combatStatsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginUnrelated
            visible: page.category === 3
            readonly property var combat: page.controller ? page.controller.combatStats : null
            Column {
                width: (parent.width - parent.spacing) / 2
                spacing: 2
                Caption { text: qsTrId("charinfo_combat_attack_caption") }
                Row {
                    spacing: 4
                    Image { source: parent.parent.parent.combat ? parent.parent.parent.combat.attackTypeImageSource : "" }
                    ZarnoText {
                        objectName: "attackValue"
                        text: parent.parent.parent.combat
                            ? qsTrId("charinfo_combat_attack_value").arg(parent.parent.parent.combat.attackValueString).arg(parent.parent.parent.combat.attackTypeName) : ""
                    }
                }
                ZarnoText {
                    visible: parent.parent.combat ? parent.parent.combat.hasSpecialAttackConversion : false
                    text: parent.parent.combat ? qsTrId("charinfo_combat_conversion").arg(parent.parent.combat.specialAttackConversionString).arg(parent.parent.combat.specialAttackTypeName) : ""
                }
                Caption { text: qsTrId("charinfo_combat_defence_caption") }
                ZarnoText { text: parent.parent.combat ? qsTrId("charinfo_combat_defence").arg(parent.parent.combat.defenseValueString) : "" }
                ZarnoText { text: parent.parent.combat ? qsTrId("charinfo_combat_armour").arg(parent.parent.combat.armorValueString) : "" }
                ZarnoText { text: parent.parent.combat ? qsTrId("charinfo_mitigation_percent") + " " + parent.parent.combat.mitigationPercentString : "" }
                Caption { text: qsTrId("charinfo_combat_reductions_caption") }
                Repeater {
                    model: parent.parent.combat ? parent.parent.combat.damageReductions : []
                    delegate: Item {
                        width: reductionRow.implicitWidth
                        height: reductionRow.implicitHeight
                        Row {
                            id: reductionRow
                            spacing: 4
                            Image { width: 16; height: 16; source: modelData.iconSource }
                            ZarnoText { text: modelData.damageTypeName + " " + modelData.reductionPercentString }
                        }
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltipText
                        }
                    }
                }
                ZarnoButton {
                    objectName: "blessingsButton"
                    text: parent.parent.combat ? qsTrId("charinfo_combat_blessings").arg(parent.parent.combat.currentBlessings).arg(parent.parent.combat.maxBlessings) : ""
                    buttonColor: parent.parent.combat ? parent.parent.combat.blessingButtonColor : ZarnoStyle.captionBackgroundColor
                    onClicked: if (page.controller) page.controller.openBlessingsDialog()
                }
                Caption { text: qsTrId("charinfo_combat_concoctions_caption") }
                Repeater {
                    model: page.controller ? page.controller.characterConcoctionsBlock : []
                    delegate: Row {
                        spacing: 4
                        SingleObjecAppearanceInstanceRenderer {
                            width: 32
                            height: 32
                            smoothTextureFiltering: page.smoothFiltering
                            typeid: modelData.appearanceTypeID
                        }
                        ZarnoText {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.name + " " + qsTrId("charinfo_seconds_remaining").arg(modelData.secondsRemaining)
                        }
                    }
                }
            }
            Column {
                width: (parent.width - parent.spacing) / 2
                Repeater {
                    model: page.controller ? page.controller.characterStatsSecondBlock : []
                    delegate: StatsRow { row: modelData }
                }
            }
        }

        // Recent deaths and kills.
        Column {
            objectName: "deathsAndKillsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 4 || page.category === 5
            ListView {
                width: parent.width
                height: parent.height - 30
                clip: true
                model: page.controller ? (page.category === 4 ? page.controller.characterDeaths : page.controller.characterKills) : []
                delegate: Row {
                    spacing: ZarnoStyle.marginUnrelated
                    ZarnoText { width: 140; text: modelData.timestamp }
                    ZarnoText {
                        width: page.category === 5 ? 300 : 440
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.description
                    }
                    ZarnoText { visible: page.category === 5; text: page.category === 5 ? modelData.unjustified : "" }
                }
                ScrollBar.vertical: ZarnoScrollBar {}
            }
            Pager {}
        }

        // Achievements.
        Column {
            id: achievementsPage
            objectName: "achievementsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 6
            readonly property var achievements: page.controller ? page.controller.achievementsController : null
            Row {
                spacing: ZarnoStyle.marginUnrelated
                ZarnoText { text: parent.parent.achievements ? qsTrId("charinfo_achievement_points").arg(parent.parent.achievements.achievementPointsSum) : "" }
                AchievementProgress {
                    objectName: "regularAchievements"
                    text: qsTrId("charinfo_achievements_regular").arg(unlocked).arg(total)
                    unlocked: achievementsPage.achievements ? achievementsPage.achievements.unlockedRegularAchievements : 0
                    total: achievementsPage.achievements ? achievementsPage.achievements.totalRegularAchievements : 0
                }
                AchievementProgress {
                    objectName: "secretAchievements"
                    text: qsTrId("charinfo_achievements_secret").arg(unlocked).arg(total)
                    unlocked: achievementsPage.achievements ? achievementsPage.achievements.unlockedSecretAchievements : 0
                    total: achievementsPage.achievements ? achievementsPage.achievements.totalSecretAchievements : 0
                }
            }
            Row {
                spacing: ZarnoStyle.marginUnrelated
                Repeater {
                    model: parent.parent.achievements ? [parent.parent.achievements.unlockedGrade1Achievements,
                        parent.parent.achievements.unlockedGrade2Achievements, parent.parent.achievements.unlockedGrade3Achievements,
                        parent.parent.achievements.unlockedGrade4Achievements] : []
                    delegate: ZarnoText { text: qsTrId("charinfo_achievements_grade").arg(index + 1).arg(modelData) }
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoComboBox {
                    objectName: "achievementSorting"
                    combo.width: 200
                    text: qsTrId("charinfo_achievements_sort")
                    target: parent.parent.achievements
                    propertyName: "sortingCriterion"
                    model: [qsTrId("charinfo_achievements_sort_name"), qsTrId("charinfo_achievements_sort_date"), qsTrId("charinfo_achievements_sort_grade")]
                }
                ZarnoComboBox {
                    objectName: "achievementFilter"
                    combo.width: 200
                    text: qsTrId("charinfo_achievements_filter")
                    target: parent.parent.achievements
                    propertyName: "filterCriterion"
                    model: [qsTrId("charinfo_achievements_filter_all"), qsTrId("charinfo_achievements_filter_locked"), qsTrId("charinfo_achievements_filter_discovered")]
                }
            }
            ListView {
                width: parent.width
                height: parent.height - 90
                clip: true
                model: parent.achievements ? parent.achievements.achievementList : []
                delegate: Row {
                    spacing: ZarnoStyle.marginUnrelated
                    ZarnoText { width: 180; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.name; font.bold: modelData.secret }
                    ZarnoText { width: 60; text: "\u2605".repeat(modelData.grade) }
                    ZarnoText { width: 80; text: modelData.unlockDateString }
                    ZarnoText { width: 260; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.description }
                }
                ScrollBar.vertical: ZarnoScrollBar {}
            }
        }

        // Items by storage place.
        Column {
            objectName: "itemsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 7
            readonly property var items: page.controller ? page.controller.itemSummary : null
            Row {
                spacing: ZarnoStyle.marginRelated
                Repeater {
                    model: [["showInventory", "charinfo_items_inventory"], ["showStash", "charinfo_items_stash"],
                        ["showDepot", "charinfo_items_depot"], ["showInbox", "charinfo_items_inbox"],
                        ["showStoreInbox", "charinfo_items_store_inbox"]]
                    delegate: ZarnoCheckBox {
                        text: qsTrId(modelData[1])
                        target: parent.parent.items
                        propertyName: modelData[0]
                    }
                }
            }
            ZarnoTextField {
                objectName: "itemSearch"
                width: 240
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (parent.items) parent.items.updateNameFilter(text)
            }
            ListView {
                id: itemList
                width: parent.width
                height: parent.height - 70
                clip: true
                model: parent.items
                delegate: Row {
                    spacing: ZarnoStyle.marginUnrelated
                    readonly property var filter: itemList.parent.items
                    Item {
                        width: 32
                        height: 32
                        Image { anchors.fill: parent; source: lootValueSourceUnder }
                        SingleObjecAppearanceInstanceRenderer {
                            anchors.fill: parent
                            smoothTextureFiltering: page.smoothFiltering
                            typeid: appearanceTypeID
                        }
                        Image { anchors.fill: parent; source: lootValueSourceOver }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (page.controller) page.controller.openItemInformation(appearanceTypeID)
                            // Opens once for a double click, which takes the place of the second click.
                            onDoubleClicked: {}
                        }
                    }
                    ZarnoText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 260
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: upgradeTier > 0 ? qsTrId("charinfo_items_name_tier").arg(name).arg(upgradeTier) : name
                    }
                    // The amounts of the places switched on, not the total.
                    ZarnoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: filter ? (filter.showInventory ? inventoryAmount : 0) + (filter.showStash ? stashAmount : 0)
                            + (filter.showDepot ? depotAmount : 0) + (filter.showInbox ? inboxAmount : 0)
                            + (filter.showStoreInbox ? storeInboxAmount : 0) : ""
                    }
                }
                ScrollBar.vertical: ZarnoScrollBar {}
            }
        }

        // Outfits, mounts and summon skins.
        Column {
            objectName: "outfitsPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 8
            readonly property var outfits: page.controller ? page.controller.outfitMountModel : null
            Row {
                spacing: ZarnoStyle.marginRelated
                Repeater {
                    model: ["charinfo_outfits_type_outfits", "charinfo_outfits_type_mounts", "charinfo_outfits_type_summon_skins"]
                    delegate: ZarnoButton {
                        objectName: "outfitsType" + index
                        // Level with the source box, below its label.
                        anchors.bottom: parent.bottom
                        text: qsTrId(modelData)
                        checkable: true
                        autoExclusive: true
                        checked: parent.parent.outfits ? parent.parent.outfits.typeFilter === index : false
                        onClicked: if (parent.parent.outfits) parent.parent.outfits.typeFilter = index
                    }
                }
                ZarnoComboBox {
                    objectName: "sourceFilter"
                    combo.width: 200
                    text: qsTrId("charinfo_outfits_source")
                    target: parent.parent.outfits
                    propertyName: "sourceFilter"
                    model: [qsTrId("charinfo_outfits_source_all"), qsTrId("charinfo_outfits_source_standard"),
                        qsTrId("charinfo_outfits_source_quest"), qsTrId("charinfo_outfits_source_store")]
                }
            }
            GridView {
                id: outfitGrid
                width: parent.width
                height: parent.height - 40
                clip: true
                cellWidth: 100
                cellHeight: 110
                model: parent.outfits
                delegate: Rectangle {
                    readonly property var proxy: outfitGrid.parent.outfits
                    width: 96
                    height: 106
                    color: ZarnoStyle.captionBackgroundColor
                    AppearanceInstanceRenderer {
                        anchors { fill: parent; bottomMargin: 20 }
                        center: true
                        smoothTextureFiltering: page.smoothFiltering
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: outfitID
                                headColor: proxy ? proxy.headColor : "white"
                                torsoColor: proxy ? proxy.torsoColor : "white"
                                legsColor: proxy ? proxy.legsColor : "white"
                                detailColor: proxy ? proxy.detailColor : "white"
                                firstAddOn: hasFirstAddon
                                secondAddOn: hasSecondAddon
                            }
                        ]
                    }
                    ZarnoText {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: name
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.controller) page.controller.openOutfitDialog(outfitID, isOutfit, isMount, isSummonSkin)
                        // Opens once for a double click, which takes the place of the second click.
                        onDoubleClicked: {}
                    }
                }
                ScrollBar.vertical: ZarnoScrollBar {}
            }
        }

        // Store purchases.
        Row {
            objectName: "storePurchasesPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginUnrelated
            visible: page.category === 9
            readonly property var store: page.controller ? page.controller.storePurchases : null
            Column {
                width: 260
                spacing: 2
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_xp_boost").arg(parent.parent.store.remainingStoreXpBoost) : "" }
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_daily_xp_boost").arg(parent.parent.store.remainingDailyRewardXpBoost) : "" }
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_prey_slots").arg(parent.parent.store.preySlots) : "" }
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_prey_wildcards").arg(parent.parent.store.preyWildcards) : "" }
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_collection_tokens").arg(parent.parent.store.collectionTokens) : "" }
                ZarnoText {
                    text: parent.parent.store ? (parent.parent.store.hasCharmExpansion ? qsTrId("charinfo_store_charm_expansion_yes") : qsTrId("charinfo_store_charm_expansion_no")) : ""
                }
                ZarnoText { text: parent.parent.store ? qsTrId("charinfo_store_hirelings").arg(parent.parent.store.hirelings) : "" }
                ZarnoText { text: parent.parent.store ? parent.parent.store.hirelingJobs.join(", ") : "" }
                Caption { text: qsTrId("charinfo_store_blessings_caption") }
                Repeater {
                    model: parent.parent.store ? parent.parent.store.storeBlessings : null
                    delegate: ZarnoText { textFormat: Text.PlainText; text: name + " " + count }
                }
            }
            Column {
                width: 300
                spacing: 2
                Caption { text: qsTrId("charinfo_store_hireling_outfits_caption") }
                Repeater {
                    model: parent.parent.store ? parent.parent.store.hirelingOutfits : null
                    delegate: ZarnoText { textFormat: Text.PlainText; text: name + " " + count }
                }
                Caption { text: qsTrId("charinfo_store_house_items_caption") }
                Repeater {
                    model: parent.parent.store ? parent.parent.store.houseItems : null
                    delegate: Row {
                        spacing: 4
                        SingleObjecAppearanceInstanceRenderer {
                            width: 32
                            height: 32
                            smoothTextureFiltering: page.smoothFiltering
                            typeid: appearanceTypeID
                        }
                        ZarnoText { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: name + " " + count }
                    }
                }
            }
        }

        // The inspected equipment.
        Column {
            objectName: "inspectionPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 10
            Flow {
                width: parent.width
                spacing: 4
                Repeater {
                    model: page.controller ? page.controller.inspectPlayerList : []
                    delegate: ObjectSlot {
                        id: inspectionBox
                        objectName: "inspectionBox" + index
                        // The eleventh entry is the character itself, drawn as its outfit; the others are objects.
                        readonly property bool isCharacter: index === 10
                        width: 36
                        height: 36
                        color: ZarnoStyle.captionBackgroundColor
                        border.color: ZarnoStyle.dialogBorderColor
                        object.visible: modelData.objectName !== "" && !inspectionBox.isCharacter
                        object.smoothTextureFiltering: page.smoothFiltering
                        object.typeid: inspectionBox.isCharacter ? 0 : modelData.appearanceID
                        object.cumulativeCount: modelData.objectCount
                        Image {
                            anchors.centerIn: parent
                            visible: modelData.objectName === ""
                            source: modelData.backgroundImageUrl
                        }
                        Loader {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            active: inspectionBox.isCharacter && modelData.appearanceID !== 0
                            sourceComponent: AppearanceInstanceRenderer {
                                objectName: "characterOutfit"
                                center: true
                                shrinkToFit: true
                                smoothTextureFiltering: page.smoothFiltering
                                appearanceInstances: [
                                    OutfitAppearanceInstance {
                                        typeid: modelData.appearanceID
                                        headColor: modelData.headColor
                                        torsoColor: modelData.torsoColor
                                        legsColor: modelData.legsColor
                                        detailColor: modelData.detailColor
                                        firstAddOn: modelData.firstAddOn
                                        secondAddOn: modelData.secondAddOn
                                    }
                                ]
                            }
                        }
                        ZarnoText {
                            anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                            text: modelData.textOnSprite
                        }
                        MouseArea {
                            id: slotTip
                            anchors.fill: parent
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: (modelData.objectName !== "") ? modelData.objectInformation : ""
                                // The details table, its server words escaped.
                                useRichText: true
                            }
                        }
                    }
                }
            }
            ZarnoButton {
                objectName: "skillWheelButton"
                text: qsTrId("charinfo_open_skill_wheel")
                onClicked: if (page.controller) page.controller.openSkillWheelDialog()
            }
        }

        // Titles.
        Column {
            objectName: "titlesPage"
            anchors.fill: parent
            spacing: ZarnoStyle.marginRelated
            visible: page.category === 11
            readonly property var titles: page.controller ? page.controller.titlesInfo : null
            property int selectedTitleId: -1
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    objectName: "currentTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: parent.parent.titles && !parent.parent.titles.isCurrentTitleActive ? "#a0a0a0" : ZarnoStyle.textColor
                    text: parent.parent.titles ? qsTrId("charinfo_character_title_current").arg(parent.parent.titles.currentTitle) : ""
                }
                ZarnoButton {
                    objectName: "clearTitle"
                    text: qsTrId("charinfo_character_title_clear")
                    enabled: parent.parent.titles ? parent.parent.titles.hasCurrentTitle : false
                    onClicked: if (page.controller) page.controller.resetCharacterTitle()
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoComboBox {
                    objectName: "titleFilter"
                    combo.width: 220
                    text: qsTrId("charinfo_character_title_filter")
                    target: parent.parent.titles ? parent.parent.titles.titlesModel : null
                    propertyName: "titleFilter"
                    model: [qsTrId("charinfo_character_title_filter_all"), qsTrId("charinfo_character_title_filter_permanent"),
                        qsTrId("charinfo_character_title_filter_temporary"), qsTrId("charinfo_character_title_filter_unlocked"),
                        qsTrId("charinfo_character_title_filter_locked")]
                }
                ZarnoTextField {
                    objectName: "titleSearch"
                    // Level with the filter box, below its label.
                    anchors.bottom: parent.bottom
                    width: 200
                    placeholderText: qsTrId("type_to_search_placeholder")
                    onTextChanged: {
                        const titles = parent.parent.titles
                        if (titles)
                            titles.titlesModel.nameFilter = text
                    }
                }
            }
            ListView {
                id: titleList
                width: parent.width
                height: parent.height - 70
                clip: true
                model: parent.titles ? parent.titles.titlesModel : null
                delegate: Rectangle {
                    readonly property bool selected: titleList.parent.selectedTitleId === titleId
                    width: titleList.width
                    height: 22
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: selected
                        color: ZarnoStyle.captionBackgroundColor
                    }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ZarnoStyle.marginUnrelated
                        ZarnoText { width: 180; elide: Text.ElideRight; textFormat: Text.PlainText; text: name; color: isUnlocked ? ZarnoStyle.textColor : "#a0a0a0" }
                        ZarnoText { width: 80; text: isPermanent ? qsTrId("charinfo_character_title_permanent") : qsTrId("charinfo_character_title_temporary") }
                        ZarnoText { width: 300; elide: Text.ElideRight; textFormat: Text.PlainText; text: description }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: titleList.parent.selectedTitleId = titleId
                    }
                    ZarnoButton {
                        objectName: "editTitle"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        height: 18
                        visible: parent.selected && canBeChosen
                        text: qsTrId("charinfo_character_title_edit")
                        onClicked: if (page.controller) page.controller.showContextMenuForCharacterTitleID(titleId)
                    }
                }
                ScrollBar.vertical: ZarnoScrollBar {}
            }
        }
    }
}
