import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The in-game store: the categories and the search on the left, the page of the selected category (home page,
// offers, or the transaction history) on the right, the coin balance and the store's buttons below.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property string homeName: qsTrId("store_home_catergory_name")
    readonly property string searchResultName: qsTrId("store_search_result_catergory_name")

    function close() { if (controller) controller.requestClose() }
    // Only the search button waits for three characters (it stays disabled until then); Return and Enter search
    // for whatever the field holds.
    function search() {
        if (!controller)
            return
        controller.requestSearch(searchField.text)
        searchField.text = ""
    }
    // Which page a category name shows; an empty name keeps the page.
    function showPageOf(Name) {
        if (Name === homeName) {
            pageLoader.source = "qrc:/qml/StoreMainPage.qml"
            if (dialog.visible)
                searchField.forceActiveFocus()
        } else if (Name !== "") {
            pageLoader.source = "qrc:/qml/StoreOfferPage.qml"
        }
    }

    caption: qsTrId("store_caption")
    width: 780
    initialFocusItem: searchField
    // Return does nothing here.
    onCancelPressedFunction: close
    onSelectedNameChanged: showPageOf(selectedName)
    Component.onCompleted: showPageOf(selectedName)

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            // The navigation column.
            ColumnLayout {
                Layout.preferredWidth: 180
                Layout.maximumWidth: 180
                Layout.preferredHeight: 450
                spacing: ZarnoStyle.marginRelated

                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    Column {
                        objectName: "categoryColumn"
                        width: 180
                        spacing: 2
                        Repeater {
                            model: controller ? controller.categoryList : []
                            delegate: StoreCategoryWithSubcategory {
                                controller: dialog.controller
                                category: modelData
                                fixedIcon: modelData.name === "Home" ? "/images/store/store-icon-home.png" : ""
                            }
                        }
                        StoreCategoryWithSubcategory {
                            objectName: "searchResultCategory"
                            visible: dialog.selectedName === dialog.searchResultName
                            controller: dialog.controller
                            category: controller ? controller.searchResultCategory : null
                            fixedIcon: "/images/store/store-icon-search.png"
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    ZarnoTextField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        implicitWidth: 150
                        placeholderText: qsTrId("type_to_search_placeholder")
                        Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.search() })
                        Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.search() })
                        Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.close() })
                    }
                    ZarnoIconButton {
                        objectName: "searchButton"
                        implicitWidth: 22
                        implicitHeight: 22
                        enabled: searchField.text.length >= 3
                        iconSource: "/images/icon-search.png"
                        onClicked: dialog.search()
                    }
                }
            }
            Loader {
                id: pageLoader
                objectName: "pageLoader"
                Layout.fillWidth: true
                Layout.preferredHeight: 450
                onLoaded: {
                    item.controller = Qt.binding(function() { return dialog.controller })
                    item.parentFocusItem = searchField
                    if (item.initialFocusItem)
                        item.initialFocusItem.forceActiveFocus()
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            ZarnoCurrentBalanceView {
                objectName: "coinBalance"
                balanceType: "ZarnoCoinLong"
            }
            StoreGetCoinsButton {
                objectName: "getCoinsButton"
                onClicked: if (controller) controller.openGetCoinsUrl()
            }
            ZarnoIconButton {
                objectName: "transferCoinsButton"
                implicitWidth: 22
                implicitHeight: 22
                iconSource: "/images/store/store-icon-transfer-coins.png"
                tooltip: qsTrId("store_transfer_coins_tooltip")
                onClicked: if (controller) controller.requestTransferCredits()
            }
            ZarnoIconButton {
                objectName: "tradeCharacterButton"
                implicitWidth: 22
                implicitHeight: 22
                iconSource: "/images/store/store-icon-trade-character.png"
                tooltip: qsTrId("store_trade_character_tooltip")
                onClicked: if (controller) controller.requestTradeCharacter()
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "historyButton"
                text: qsTrId("history")
                enabled: controller ? !controller.transactionHistoryLoading : false
                onClicked: {
                    pageLoader.source = "qrc:/qml/StoreTransactionHistoryPage.qml"
                    if (controller)
                        controller.openTransactionHistory()
                }
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
