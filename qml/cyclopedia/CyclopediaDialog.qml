import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The cyclopedia: a tab bar over its eight tabs, the shown tab's view under it, and a bottom bar with the gold, the
// bonus points, the buttons of the shown tab, Back and Close.
ZarnoDialog {
    id: dialog

    property var controller: null
    // The shown tab's own keyboard item takes the keyboard back whenever the dialog is on top again, for example when
    // a question over it closes.
    initialFocusItem: contentLoader.item && contentLoader.item.initialFocusItem ? contentLoader.item.initialFocusItem : null
    readonly property int activeTab: controller ? controller.dialogTab : CyclopediaDialogController.NoTabInitialState
    readonly property bool showsGold: activeTab === CyclopediaDialogController.Monsters
                                      || activeTab === CyclopediaDialogController.BonusEffects
                                      || activeTab === CyclopediaDialogController.Map
                                      || activeTab === CyclopediaDialogController.CharacterInfo
                                      || activeTab === CyclopediaDialogController.BossSlots
    readonly property bool showsBonusPoints: activeTab === CyclopediaDialogController.Monsters
                                             || activeTab === CyclopediaDialogController.BonusEffects
                                             || activeTab === CyclopediaDialogController.CharacterInfo
    // The game window's shared balance of carried and banked gold.
    readonly property real sharedGoldBalance: typeof storeAndResourceBalanceHelper !== "undefined"
                                              && storeAndResourceBalanceHelper
                                              ? storeAndResourceBalanceHelper.totalGoldBalance : 0

    readonly property var tabs: [
        { tabId: CyclopediaDialogController.ItemInfo, caption: qsTrId("cyclopedia_items_function"),
          document: "qrc:/qml/ItemInfoDialog.qml" },
        { tabId: CyclopediaDialogController.Monsters, caption: qsTrId("cyclopedia_monsters_function"),
          document: "qrc:/qml/MonstersDialog.qml" },
        { tabId: CyclopediaDialogController.BonusEffects, caption: qsTrId("cyclopedia_bonuseffects_function"),
          document: "qrc:/qml/MonsterBonusEffectsDialog.qml" },
        { tabId: CyclopediaDialogController.Map, caption: qsTrId("cyclopedia_map_function"),
          document: "qrc:/qml/CyclopediaMapDialog.qml" },
        { tabId: CyclopediaDialogController.Houses, caption: qsTrId("cyclopedia_houses_function"),
          document: "qrc:/qml/HousesInfoDialog.qml" },
        { tabId: CyclopediaDialogController.CharacterInfo, caption: qsTrId("cyclopedia_characterinfo_function"),
          document: "qrc:/qml/CharacterInfoDialog.qml" },
        { tabId: CyclopediaDialogController.Bosstiary, caption: qsTrId("cyclopedia_bosstiary_function"),
          document: "qrc:/qml/BosstiaryDialog.qml" },
        { tabId: CyclopediaDialogController.BossSlots, caption: qsTrId("cyclopedia_bossslots_function"),
          document: "qrc:/qml/BossSlotsDialog.qml" }
    ]

    function tabControllerOf(tab) {
        if (!controller)
            return null
        switch (tab) {
        case CyclopediaDialogController.ItemInfo: return controller.itemInfoDialogController
        case CyclopediaDialogController.Monsters: return controller.monstersDialogController
        case CyclopediaDialogController.BonusEffects: return controller.bonusEffectsDialogController
        case CyclopediaDialogController.Map: return controller.mapDialogController
        case CyclopediaDialogController.CharacterInfo: return controller.characterInfoDialogController
        case CyclopediaDialogController.Houses: return controller.housesDialogController
        case CyclopediaDialogController.Bosstiary: return controller.bosstiaryDialogController
        case CyclopediaDialogController.BossSlots: return controller.bossSlotsDialogController
        }
        return null
    }

    function documentOf(tab) {
        for (var index = 0; index < tabs.length; ++index) {
            if (tabs[index].tabId === tab)
                return tabs[index].document
        }
        return ""
    }

    // The old view lets go of its controller before the next one loads; no tab loads nothing.
    function loadActiveTab() {
        if (contentLoader.item)
            contentLoader.item.controller = null
        contentLoader.source = documentOf(activeTab)
    }

    function ignoreReturn() { }
    function close() {
        if (controller)
            controller.requestClose()
    }

    caption: qsTrId("cyclopedia_dialog_caption")
    width: Math.max(780, contentLoader.width + 2 * ZarnoStyle.marginRelated)
    onReturnPressedFunction: ignoreReturn
    onCancelPressedFunction: close

    onActiveTabChanged: loadActiveTab()
    Component.onCompleted: loadActiveTab()

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            id: tabBar
            objectName: "tabBar"
            width: parent.width
            spacing: 1
            Repeater {
                model: dialog.tabs
                delegate: Rectangle {
                    objectName: "tab" + modelData.tabId
                    readonly property bool active: modelData.tabId === dialog.activeTab
                    width: Math.floor((tabBar.width - (dialog.tabs.length - 1) * tabBar.spacing) / dialog.tabs.length)
                    height: 24
                    color: active ? ZarnoStyle.dialogBackgroundColor : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    ZarnoText {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 6)
                        elide: Text.ElideRight
                        font.bold: true
                        text: modelData.caption
                        color: active ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                    }
                    ZarnoTabMouseArea {
                        anchors.fill: parent
                        onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tabId)
                    }
                }
            }
        }

        Loader {
            id: contentLoader
            objectName: "contentLoader"
            width: item ? item.implicitWidth : 0
            height: item ? item.implicitHeight : 0
            anchors.horizontalCenter: parent.horizontalCenter
            // A tab's own keyboard item gets the keyboard as the tab shows: the loader takes it for the tab too.
            onLoaded: {
                item.controller = Qt.binding(function() { return dialog.tabControllerOf(dialog.activeTab) })
                if (item.initialFocusItem)
                    item.initialFocusItem.forceActiveFocus()
            }
        }

        ZarnoHorizontalSeparator { width: parent.width }

        Item {
            width: parent.width
            height: Math.max(leftBar.implicitHeight, rightBar.implicitHeight)

            Row {
                id: leftBar
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZarnoStyle.marginUnrelated

                Row {
                    objectName: "goldBalance"
                    visible: dialog.showsGold
                    spacing: 3
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "/images/icon-goldcoin.png"
                    }
                    ZarnoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: TextHelper.formatNumberWithThousandSeparators(dialog.sharedGoldBalance)
                    }
                }
                Row {
                    objectName: "bonusPoints"
                    visible: dialog.showsBonusPoints
                    spacing: 3
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "/images/cyclopedia/icon-bonus-points.png"
                    }
                    ZarnoText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 90)
                        elide: Text.ElideRight
                        text: dialog.controller ? dialog.controller.monsterBonusPointsString : "0"
                    }
                }
                ZarnoText {
                    objectName: "bankBalance"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.activeTab === CyclopediaDialogController.Houses
                    text: qsTrId("cyclopedia_bank_balance").arg(
                              TextHelper.formatNumberWithThousandSeparators(dialog.controller ? dialog.controller.housesDialogController.bankGoldBalance : 0))
                }
                ZarnoText {
                    objectName: "guildBankBalance"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.activeTab === CyclopediaDialogController.Houses
                    text: qsTrId("cyclopedia_guildbank_balance").arg(
                              TextHelper.formatNumberWithThousandSeparators(dialog.controller ? dialog.controller.housesDialogController.guildBankGoldBalance : 0))
                }
            }

            Row {
                id: rightBar
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZarnoStyle.marginRelated

                ZarnoButton {
                    objectName: "manageLootContainersButton"
                    visible: dialog.activeTab === CyclopediaDialogController.ItemInfo
                    text: qsTrId("managecontainer_caption")
                    onClicked: dialog.controller.requestOpenManageQuickLootDialog()
                }
                ZarnoButton {
                    objectName: "refreshButton"
                    visible: dialog.activeTab === CyclopediaDialogController.Houses
                    text: qsTrId("refresh")
                    onClicked: dialog.controller.housesDialogController.refresh()
                }
                ZarnoButton {
                    objectName: "openTrackerButton"
                    visible: dialog.activeTab === CyclopediaDialogController.Monsters
                    text: qsTrId("monsters_open_tracker")
                    onClicked: dialog.controller.monstersDialogController.requestOpenBestiaryTrackerWidget()
                }
                ZarnoButton {
                    objectName: "backButton"
                    enabled: dialog.controller ? dialog.controller.backPossible : false
                    text: qsTrId("back")
                    onClicked: dialog.controller.requestBack()
                }
                ZarnoButton {
                    objectName: "closeButton"
                    text: qsTrId("close")
                    onClicked: dialog.close()
                }
            }
        }
    }
}
