import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The market: items by category or name on the left; on the right the offers of the selected item with the
// creation form, its details and statistics, the own offers or the offer history. The controller (the market
// controller) sets the models and numbers below and answers the calls.
ZarnoDialog {
    id: dialog

    property var controller: null
    property int selectedAppearanceTypeID: 0
    property int tradePacketSize: 1
    property int maximumOfferCreationAmount: 0
    property bool canCreateNewOffer: true
    property string itemDetailsModel: ""
    property string itemStatisticsModel: ""
    property var buyOffersModel: []
    property var sellOffersModel: []
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []

    caption: state === "MYOFFERS" ? qsTrId("market_my_offers")
                                  : state === "OFFERHISTORY" ? qsTrId("market_offer_history") : qsTrId("market")
    width: 750
    state: "OFFERS"
    // Only Escape cancels: a Return typed into the search or price field must not leave the details or the market.
    onCancelPressedFunction: cancel

    states: [
        State { name: "OFFERS"; StateChangeScript { script: if (dialog.controller) dialog.controller.onMarketRefreshOffers() } },
        State { name: "DETAILS" },
        State { name: "MYOFFERS"; StateChangeScript { script: if (dialog.controller) dialog.controller.onMarketOwnOffersOpened() } },
        State { name: "OFFERHISTORY"; StateChangeScript { script: if (dialog.controller) dialog.controller.onMarketHistoryOpened() } }
    ]

    // Escape and the close button go back to the offers first, and close the market from there.
    function cancel() {
        if (state !== "OFFERS")
            state = "OFFERS"
        else if (controller)
            controller.onCloseButtonPressed()
    }
    function setIndexForItemView(index) { categorySelection.selectItemRow(index) }
    // The controller may outlive the view's context (the engine goes first at shutdown): the calls then find
    // neither the dialog nor its fields and do nothing.
    function disconnectFromController() {
        if (typeof dialog === "undefined" || !dialog)
            return
        dropControllerConnections()
        dialog.controller = null
    }
    // Both handlers go with the view: a market opened again would otherwise select rows of a view that is gone.
    function dropControllerConnections() {
        if (!controller)
            return
        controller.disconnectFromControllerRequest.disconnect(dialog.disconnectFromController)
        controller.itemListSelectionRequest.disconnect(dialog.setIndexForItemView)
    }
    function requestMaximum() {
        if (controller && typeof sellButton !== "undefined" && sellButton && typeof priceField !== "undefined")
            controller.onMarketOfferMaximumAmountRequest(sellButton.checked ? "sell" : "buy", Number(priceField.text))
    }
    function floorToPacket(value) { return Math.floor(value / Math.max(1, tradePacketSize)) * Math.max(1, tradePacketSize) }

    onControllerChanged: {
        if (!controller)
            return
        controller.disconnectFromControllerRequest.connect(dialog.disconnectFromController)
        controller.itemListSelectionRequest.connect(dialog.setIndexForItemView)
    }
    Component.onDestruction: dropControllerConnections()
    onSelectedAppearanceTypeIDChanged: requestMaximum()
    onBuyOffersModelChanged: requestMaximum()
    onSellOffersModelChanged: requestMaximum()

    // One table of offers: a heading, the column captions and one row per offer. The columns leave the end time
    // room for a whole date and time.
    component OfferTable: ColumnLayout {
        id: table
        property string heading: ""
        property var offers: []
        property bool history: false
        property bool ownOffers: false
        property bool showItem: false
        property int selectedRow: -1
        readonly property var selectedOffer: selectedRow >= 0 && selectedRow < offers.length ? offers[selectedRow] : null
        spacing: 1
        onOffersChanged: selectedRow = -1

        ZarnoText { text: table.heading; font.bold: true }
        RowLayout {
            Layout.fillWidth: true
            ZarnoText { Layout.preferredWidth: 125; text: table.showItem ? qsTrId("market_item_name_header") : qsTrId("name"); font.bold: true }
            ZarnoText { Layout.preferredWidth: 55; text: qsTrId("market_amount_header"); font.bold: true }
            ZarnoText { Layout.preferredWidth: 75; text: qsTrId("market_piece_price_header"); font.bold: true }
            ZarnoText { Layout.preferredWidth: 85; text: qsTrId("market_total_price_header"); font.bold: true }
            ZarnoText { Layout.fillWidth: true; text: table.showItem ? qsTrId("market_ended_at_header") : qsTrId("market_ends_at_header"); font.bold: true }
            ZarnoText { Layout.preferredWidth: 70; visible: table.history; text: qsTrId("status"); font.bold: true }
        }
        ListView {
            id: rows
            objectName: "offerRows"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            clip: true
            model: table.offers
            ScrollBar.vertical: ZarnoScrollBar {}
            delegate: Rectangle {
                width: rows.width - 12
                height: 16
                readonly property bool selected: index === table.selectedRow
                color: selected ? "#40FFFFFF" : "transparent"
                readonly property color rowColor: modelData.isDubious ? (selected ? "#B01111" : "#C87D7D")
                                                  : selected ? ZarnoStyle.captionTextColor
                                                  : (!table.history && !table.ownOffers && modelData.maximumAcceptAmount === 0) ? "#808080"
                                                  : ZarnoStyle.textColor
                RowLayout {
                    anchors.fill: parent
                    ZarnoText { Layout.preferredWidth: 125; elide: Text.ElideRight; color: parent.parent.rowColor; text: table.showItem ? modelData.itemNameWithTier : modelData.bidder }
                    ZarnoText { Layout.preferredWidth: 55; elide: Text.ElideRight; color: parent.parent.rowColor; text: modelData.amountText }
                    ZarnoText { Layout.preferredWidth: 75; elide: Text.ElideRight; color: parent.parent.rowColor; text: modelData.piecePriceText }
                    ZarnoText { Layout.preferredWidth: 85; elide: Text.ElideRight; color: parent.parent.rowColor; text: modelData.totalPriceText }
                    ZarnoText { Layout.fillWidth: true; elide: Text.ElideRight; color: parent.parent.rowColor; text: modelData.endsAtTime }
                    ZarnoText { Layout.preferredWidth: 70; visible: table.history; color: parent.parent.rowColor; text: modelData.auctionStatus }
                }
                MouseArea { anchors.fill: parent; onClicked: table.selectedRow = index }
            }
        }
    }

    // The accept row above an offer table: the amount to take and what it costs or brings.
    component AcceptRow: RowLayout {
        id: acceptRow
        property var table: null
        readonly property var offer: table ? table.selectedOffer : null
        readonly property int maximum: offer ? dialog.floorToPacket(offer.maximumAcceptAmount) : 0
        ZarnoPlainSlider {
            id: acceptSlider
            objectName: "acceptAmount"
            Layout.fillWidth: true
            from: dialog.tradePacketSize
            to: Math.max(from, acceptRow.maximum)
            stepSize: dialog.tradePacketSize
            enabled: acceptRow.maximum >= dialog.tradePacketSize
        }
        // The total in its long form: the amount before it would be lost to a shorter form of the total alone.
        ZarnoText {
            objectName: "acceptTotal"
            Layout.preferredWidth: 130
            text: acceptRow.offer ? Math.round(acceptSlider.value) + " / "
                                    + acceptRow.offer.formatTotalValue(Math.round(acceptSlider.value)).split("\u009c")[0]
                                  : ""
        }
        ZarnoButton {
            objectName: "acceptButton"
            text: qsTrId("accept")
            enabled: acceptSlider.enabled && acceptRow.offer !== null
            onClicked: {
                if (dialog.controller && acceptRow.offer)
                    dialog.controller.onMarketOfferAccept(acceptRow.offer.terminationTimestamp,
                                                          acceptRow.offer.terminationTimestampUniqueIdentifier,
                                                          Math.round(acceptSlider.value))
                acceptRow.table.selectedRow = -1
            }
        }
    }

    component MarketOffersView: ColumnLayout {
        spacing: ZarnoStyle.marginNarrow
        OfferTable { id: sellTable; objectName: "sellOffers"; Layout.fillWidth: true; heading: qsTrId("market_sell_offers_nocount"); offers: dialog.sellOffersModel }
        AcceptRow { Layout.fillWidth: true; table: sellTable }
        OfferTable { id: buyTable; objectName: "buyOffers"; Layout.fillWidth: true; heading: qsTrId("market_buy_offers_nocount"); offers: dialog.buyOffersModel }
        AcceptRow { Layout.fillWidth: true; table: buyTable }

        // The creation form.
        RowLayout {
            Layout.fillWidth: true
            ZarnoRadioButton { id: sellButton; objectName: "sellButton"; checked: true; onToggled: dialog.requestMaximum() }
            ZarnoText {
                text: qsTrId("market_sell_button")
                MouseArea { anchors.fill: parent; onClicked: { sellButton.checked = true; dialog.requestMaximum() } }
            }
            ZarnoRadioButton { id: buyButton; objectName: "buyButton"; onToggled: dialog.requestMaximum() }
            ZarnoText {
                text: qsTrId("buy")
                MouseArea { anchors.fill: parent; onClicked: { buyButton.checked = true; dialog.requestMaximum() } }
            }
            ZarnoTextField {
                id: priceField
                objectName: "piecePrice"
                Layout.preferredWidth: 110
                maximumLength: 12
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
                onTextChanged: dialog.requestMaximum()
            }
            ZarnoPlainSlider {
                id: amountSlider
                objectName: "offerAmount"
                Layout.fillWidth: true
                // Whole packets only: a maximum below one packet offers nothing, as the accept rows do.
                readonly property int maximum: dialog.floorToPacket(dialog.maximumOfferCreationAmount)
                from: maximum > 0 ? dialog.tradePacketSize : 0
                to: Math.max(from, maximum)
                stepSize: dialog.tradePacketSize
            }
            ZarnoText { text: Math.round(amountSlider.value) }
        }
        readonly property string offerType: sellButton.checked ? "sell" : "buy"
        readonly property int amount: Math.round(amountSlider.value)
        readonly property real price: Number(priceField.text)
        // What the offer brings or costs: a sale's gross profit, fee and total profit, a purchase's price, fee and
        // total price.
        GridLayout {
            id: summary
            objectName: "offerSummary"
            Layout.fillWidth: true
            columns: 2
            columnSpacing: ZarnoStyle.marginRelated
            rowSpacing: 1
            readonly property bool selling: parent.offerType === "sell"
            ZarnoText { objectName: "grossLabel"; text: summary.selling ? qsTrId("market_offer_gross_profit") : qsTrId("market_offer_price") }
            ZarnoText {
                objectName: "grossLine"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: dialog.controller ? dialog.controller.getPriceOrProfitMultistring(summary.parent.amount, summary.parent.price) : ""
            }
            ZarnoText { objectName: "feeLabel"; text: qsTrId("market_offer_fee") }
            ZarnoText {
                objectName: "feeLine"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: dialog.controller ? dialog.controller.getMarketFeeMultistring(summary.parent.amount, summary.parent.price) : ""
            }
            ZarnoText { objectName: "totalLabel"; text: summary.selling ? qsTrId("market_offer_total_profit") : qsTrId("market_offer_total_price") }
            ZarnoText {
                objectName: "totalLine"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: dialog.controller ? dialog.controller.getTotalPriceOrProfitMultistring(summary.parent.offerType, summary.parent.amount, summary.parent.price) : ""
            }
        }
        RowLayout {
            ZarnoCheckBox { id: anonymousBox; objectName: "anonymousOffer" }
            ZarnoText {
                text: qsTrId("market_anonymous_offer")
                MouseArea {
                    anchors.fill: parent
                    onClicked: anonymousBox.toggle()
                    // Toggles once for a double click, which takes the place of the second click.
                    onDoubleClicked: {}
                }
            }
            ZarnoButton {
                objectName: "createOfferButton"
                text: qsTrId("market_create_offer_button")
                enabled: amountSlider.value > 0 && Number(priceField.text) > 0 && dialog.canCreateNewOffer
                onClicked: {
                    if (dialog.controller)
                        dialog.controller.onMarketOfferCreate(sellButton.checked ? "sell" : "buy", Math.round(amountSlider.value),
                                                              Number(priceField.text), anonymousBox.checked)
                    priceField.text = ""
                    anonymousBox.checked = false
                    sellButton.checked = true
                }
            }
            StoreButton {}
        }
    }

    component StoreButton: ZarnoButton {
        objectName: "storeButton"
        visible: dialog.controller ? dialog.controller.showStoreDeeplink : false
        text: qsTrId("market_open_store").arg(dialog.controller ? dialog.controller.selectedCategoryName : "")
        onClicked: if (dialog.controller) dialog.controller.onStoreDeeplinkClicked()
    }

    component MarketDetailsView: ColumnLayout {
        ZarnoText { text: qsTrId("market_details"); font.bold: true }
        ZarnoText { objectName: "itemDetails"; Layout.fillWidth: true; wrapMode: Text.WordWrap; text: dialog.itemDetailsModel; textFormat: Text.PlainText }
        ZarnoText { text: qsTrId("market_statistics"); font.bold: true }
        ZarnoText { objectName: "itemStatistics"; Layout.fillWidth: true; text: dialog.itemStatisticsModel; textFormat: Text.PlainText }
        StoreButton {}
    }

    component MarketHistoryView: ColumnLayout {
        OfferTable { objectName: "historySell"; Layout.fillWidth: true; history: true; showItem: true; heading: qsTrId("market_sell_offers").arg(dialog.historicSellOffersModel.length); offers: dialog.historicSellOffersModel }
        OfferTable { objectName: "historyBuy"; Layout.fillWidth: true; history: true; showItem: true; heading: qsTrId("market_buy_offers").arg(dialog.historicBuyOffersModel.length); offers: dialog.historicBuyOffersModel }
    }

    component MarketOwnOffers: ColumnLayout {
        OfferTable { id: ownSell; objectName: "ownSell"; Layout.fillWidth: true; ownOffers: true; showItem: true; heading: qsTrId("market_sell_offers").arg(dialog.ownSellOffersModel.length); offers: dialog.ownSellOffersModel }
        ZarnoButton {
            text: qsTrId("market_cancel_offer_button")
            enabled: ownSell.selectedOffer !== null
            onClicked: if (dialog.controller && ownSell.selectedOffer) dialog.controller.onMarketOfferCancel(ownSell.selectedOffer.terminationTimestamp, ownSell.selectedOffer.terminationTimestampUniqueIdentifier)
        }
        OfferTable { id: ownBuy; objectName: "ownBuy"; Layout.fillWidth: true; ownOffers: true; showItem: true; heading: qsTrId("market_buy_offers").arg(dialog.ownBuyOffersModel.length); offers: dialog.ownBuyOffersModel }
        ZarnoButton {
            text: qsTrId("market_cancel_offer_button")
            enabled: ownBuy.selectedOffer !== null
            onClicked: if (dialog.controller && ownBuy.selectedOffer) dialog.controller.onMarketOfferCancel(ownBuy.selectedOffer.terminationTimestamp, ownBuy.selectedOffer.terminationTimestampUniqueIdentifier)
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            MarketCategorySelection {
                id: categorySelection
                objectName: "categorySelection"
                Layout.preferredWidth: 230
                Layout.preferredHeight: 430
                widgetLayout: false
                escapeReachesOwner: true
                showNpcBox: false
                categories: dialog.controller ? dialog.controller.categories : []
                itemModel: dialog.controller ? dialog.controller.appearanceTypeListModel : null
                showLockerOnly: dialog.controller ? dialog.controller.showLockerOnly : false
                enableTierAndClassificationSelection: dialog.controller ? dialog.controller.enableTierAndClassificationSelection : false
                enableTierSelection: dialog.controller ? dialog.controller.enableTierSelection : false
                availableClassifications: dialog.controller ? dialog.controller.availableClassifications : []
                indexOfSelectedClassification: dialog.controller ? dialog.controller.indexOfSelectedClassification : -1
                availableTiers: dialog.controller ? dialog.controller.availableTiers : []
                indexOfSelectedTier: dialog.controller ? dialog.controller.indexOfSelectedTier : -1
                onCategorySelected: if (dialog.controller) dialog.controller.onMarketCategorySelected(categoryId, filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
                onFilterSelected: if (dialog.controller) dialog.controller.onMarketFilterSelected(nameFilter, filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
                onItemSelected: if (dialog.controller) dialog.controller.onMarketCategoryItemSelected(appearanceId, upgradeTier)
                onClassificationFilterWasSelected: if (dialog.controller) dialog.controller.onClassificationFilterWasSelected(selectedIndex, nameFilter, filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
                onTierFilterWasSelected: if (dialog.controller) dialog.controller.onTierFilterWasSelected(selectedIndex, nameFilter, filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                RowLayout {
                    visible: dialog.state === "OFFERS" || dialog.state === "DETAILS"
                    ZarnoButton { objectName: "offersButton"; text: qsTrId("market_offers_button"); onClicked: dialog.state = "OFFERS" }
                    ZarnoButton { objectName: "detailsButton"; text: qsTrId("details"); onClicked: dialog.state = "DETAILS" }
                    ZarnoButton { objectName: "myOffersButton"; text: qsTrId("market_my_offers"); onClicked: dialog.state = "MYOFFERS" }
                }
                RowLayout {
                    visible: dialog.state === "MYOFFERS" || dialog.state === "OFFERHISTORY"
                    ZarnoButton { objectName: "currentOffersButton"; text: qsTrId("market_current_offers_button"); onClicked: dialog.state = "MYOFFERS" }
                    ZarnoButton { objectName: "offerHistoryButton"; text: qsTrId("market_offer_history"); onClicked: dialog.state = "OFFERHISTORY" }
                }
                MarketOffersView { objectName: "offersView"; Layout.fillWidth: true; visible: dialog.state === "OFFERS" }
                MarketDetailsView { objectName: "detailsView"; Layout.fillWidth: true; visible: dialog.state === "DETAILS" }
                MarketOwnOffers { objectName: "ownOffersView"; Layout.fillWidth: true; visible: dialog.state === "MYOFFERS" }
                MarketHistoryView { objectName: "historyView"; Layout.fillWidth: true; visible: dialog.state === "OFFERHISTORY" }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            ZarnoCurrentBalanceView { objectName: "GoldCoin"; balanceType: "GoldCoin" }
            ZarnoCurrentBalanceView { objectName: "ZarnoCoinTransferable"; balanceType: "ZarnoCoinTransferable" }
            ZarnoButton { objectName: "getCoinsButton"; text: "+"; implicitWidth: 22; onClicked: if (dialog.controller) dialog.controller.onGetCoinsButtonClicked() }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "closeButton"
                text: dialog.state === "OFFERS" ? qsTrId("close") : qsTrId("market")
                onClicked: dialog.cancel()
            }
        }
    }
}
