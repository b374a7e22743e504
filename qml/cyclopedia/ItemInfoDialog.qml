import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The items tab of the cyclopedia: the object types by category or name on the left; for the selected type its
// inspection, the NPCs that buy and sell it, its market and loot value, the player's own value, drop tracking and
// the quick-loot list on the right. Object and NPC names come from the server and the static data: plain text.
Item {
    id: page

    property var controller: null
    readonly property bool hasSelection: controller ? controller.hasItemSelected : false
    readonly property bool premium: controller ? controller.isPremium : false

    implicitWidth: 780
    implicitHeight: 560

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onDisconnectFromControllerRequest() { selection.selectedItemId = 0 }
        function onCategoryListSelectionRequest(index) { selection.selectCategoryAndFilter(index) }
        function onItemListSelectionRequest(index) { selection.selectItemRow(index) }
        function onFilterOptionsUpdateRequest(level, vocation, oneHand, twoHand) {
            selection.setFilterSwitches(level, vocation, oneHand, twoHand)
        }
        function onSetNameFilterRequest(text) { selection.setSearchText(text) }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    MarketCategorySelection {
        id: selection
        objectName: "categorySelection"
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: 300
        height: parent.height - 2 * ZarnoStyle.marginUnrelated
        widgetLayout: false
        escapeReachesOwner: true
        showObjectCounts: false
        showNpcBox: false
        // The owned-only switch has no meaning here and is not passed on: the player is not offered it.
        showLockerBox: false
        enableTierSelection: false
        categories: page.controller ? page.controller.categories : []
        itemModel: page.controller ? page.controller.appearanceTypeListModel : null
        enableTierAndClassificationSelection: page.controller ? page.controller.enableTierAndClassificationSelection : false
        availableClassifications: page.controller ? page.controller.availableClassifications : []
        indexOfSelectedClassification: page.controller ? page.controller.indexOfSelectedClassification : -1

        onCategorySelected: if (page.controller) page.controller.requestCategorySelect(categoryId, filterByLevel,
                                filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons)
        onFilterSelected: if (page.controller) page.controller.requestNameSelect(nameFilter, filterByLevel,
                              filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons)
        onItemSelected: if (page.controller) page.controller.requestItemSelect(appearanceId)
        onClassificationFilterWasSelected: if (page.controller)
            page.controller.onClassificationFilterWasSelected(selectedIndex, nameFilter, filterByLevel,
                filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
    }

    ColumnLayout {
        id: details
        objectName: "details"
        anchors { left: selection.right; right: parent.right; top: parent.top; bottom: parent.bottom
                  margins: ZarnoStyle.marginUnrelated }
        spacing: 4

        Caption { text: qsTrId("iteminfo_pricing_caption") }
        RowLayout {
            spacing: 8
            ZarnoRadioButton {
                objectName: "pricingNpc"
                text: qsTrId("iteminfo_pricing_npc")
                enabled: page.hasSelection
                checked: page.controller ? page.controller.primaryLootValueSource === 0 : true
                onClicked: if (page.controller) page.controller.requestPrimaryLootValueSelect(0)
            }
            ZarnoRadioButton {
                objectName: "pricingMarket"
                text: qsTrId("iteminfo_pricing_market")
                enabled: page.hasSelection
                checked: page.controller ? page.controller.primaryLootValueSource === 1 : false
                onClicked: if (page.controller) page.controller.requestPrimaryLootValueSelect(1)
            }
        }

        Caption { text: page.hasSelection ? qsTrId("iteminfo_inspect_caption") : qsTrId("iteminfo_no_item_selected") }
        ZarnoScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            visible: page.hasSelection
            ZarnoText {
                objectName: "inspection"
                width: details.width
                wrapMode: Text.Wrap
                // Built from escaped server texts.
                textFormat: Text.RichText
                text: page.controller && page.controller.inspectData ? page.controller.inspectData.objectInformation : ""
            }
        }

        Caption { text: qsTrId("iteminfo_npc_buy_header"); visible: page.hasSelection }
        Repeater {
            model: page.hasSelection && page.controller ? page.controller.npcBuyData : []
            ZarnoText { objectName: "npcBuyEntry"; text: modelData; textFormat: Text.PlainText; elide: Text.ElideRight
                        Layout.fillWidth: true }
        }
        Caption { text: qsTrId("iteminfo_npc_sell_header"); visible: page.hasSelection }
        Repeater {
            model: page.hasSelection && page.controller ? page.controller.npcSellData : []
            ZarnoText { objectName: "npcSellEntry"; text: modelData; textFormat: Text.PlainText; elide: Text.ElideRight
                        Layout.fillWidth: true }
        }

        RowLayout {
            visible: page.hasSelection
            ZarnoText { text: qsTrId("iteminfo_market_average") }
            ZarnoText { objectName: "marketValue"; text: page.controller ? page.controller.marketValueString : "0" }
        }

        RowLayout {
            visible: page.hasSelection
            ZarnoText { text: qsTrId("iteminfo_custom_loot_value") }
            ZarnoTextField {
                id: customValue
                objectName: "customValue"
                Layout.preferredWidth: 100
                enabled: page.premium
                allowSpaces: false
                maximumLength: 9
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                placeholderText: qsTrId("insert_own_lootvalue_placeholder")
                text: page.controller && page.controller.userDefinedValueString !== "0"
                      ? page.controller.userDefinedValueString : ""
                onTextEdited: if (page.controller) page.controller.requestCustomSaleValue(text)
                onEditingFinished: if (page.controller) page.controller.requestCustomSaleValue(text)
            }
            ZarnoButton {
                objectName: "premiumStoreButton"
                visible: !page.premium
                text: qsTrId("iteminfo_custom_value_needs_premium")
                onClicked: if (page.controller) page.controller.requestOpenStoreWithPremiumTime()
            }
        }

        RowLayout {
            visible: page.hasSelection
            ZarnoText { text: qsTrId("iteminfo_loot_value") }
            Item {
                implicitWidth: lootValue.implicitWidth + 8
                implicitHeight: lootValue.implicitHeight + 4
                Image {
                    anchors.fill: parent
                    source: page.controller ? page.controller.lootValueBackgroundUrlSource : ""
                    visible: source != ""
                }
                ZarnoText { id: lootValue; objectName: "lootValue"; anchors.centerIn: parent
                            text: page.controller ? page.controller.lootValueString : "0" }
            }
        }

        ZarnoCheckBox {
            id: trackBox
            objectName: "trackDrops"
            visible: page.hasSelection
            text: qsTrId("iteminfo_notify_on_drop")
            checked: page.controller ? page.controller.isTracked : false
            enabled: page.controller ? (page.controller.canTrackAdditionalItems || checked) : false
            onToggled: if (page.controller) page.controller.requestItemTracking(checked)
        }
        ZarnoText {
            visible: page.hasSelection && !trackBox.enabled
            text: qsTrId("iteminfo_maximum_number_of_tracked_items")
        }
        ZarnoCheckBox {
            id: lootListBox
            objectName: "quickLootList"
            visible: page.hasSelection
            text: page.controller && page.controller.blackWhiteListType === 1 ? qsTrId("iteminfo_whitelist_item")
                                                                             : qsTrId("iteminfo_blacklist_item")
            checked: page.controller ? page.controller.isLootBlackWhitelisted : false
            enabled: page.controller ? (page.controller.canBlackWhitelistAdditionalItems || checked) : false
            onToggled: if (page.controller) page.controller.requestItemBlackWhitelisting(checked)
        }
        ZarnoText {
            visible: page.hasSelection && !lootListBox.enabled
            text: qsTrId("iteminfo_maximum_number_of_blacklisted_items")
        }
        Item { Layout.fillHeight: true }
    }
}
