import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The offers of a category or of a search: filter and sort on top, the list on the left, the selected offer with
// its buy buttons, prices and description on the right. Offer names come from the server: plain text; the
// descriptions arrive escaped and are rich text.
Item {
    id: page

    property var controller: null
    property Item parentFocusItem: null
    property Item initialFocusItem: offerList
    readonly property var offers: controller ? controller.availableOffers : []
    readonly property int selectedIndex: controller ? controller.selectedOfferIndex : -1
    readonly property var offer: selectedIndex >= 0 && selectedIndex < offers.length ? offers[selectedIndex] : null
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property var storeBalance: balances && balances.storeBalance !== undefined ? balances.storeBalance : null
    readonly property bool severalQuantities: offer ? offer.quantities.length > 1 : false

    // Whether the balance pays for the quantity: coins for coin prices, transferable coins for theirs; a quantity in
    // any other currency is never affordable here.
    function affordable(Quantity) {
        if (!storeBalance)
            return false
        if (Quantity.currencyType === TOffer.ZARNO_COINS)
            return storeBalance.totalBalance >= Quantity.price
        if (Quantity.currencyType === TOffer.TRUSTED_ZARNO_COINS)
            return storeBalance.confirmedBalance >= Quantity.price
        return false
    }
    function disabledTooltip(Quantity) {
        var Reasons = ""
        if (!Quantity.canBeBought) {
            // The reasons come with their line breaks as "<br/>"; they turn back into line breaks here, since the
            // whole tooltip is escaped as plain text below.
            for (var Index = 0; Index < Quantity.disabledReasons.length; ++Index)
                Reasons += qsTrId("store_offer_disabled_reason").arg(
                            Quantity.disabledReasons[Index].split("<br/>").join("\n"))
        } else if (Quantity.currencyType === TOffer.TRUSTED_ZARNO_COINS) {
            Reasons = qsTrId("store_offer_disabled_reason_not_enough_transferable_coins")
        } else {
            Reasons = qsTrId("store_offer_disabled_reason_not_enough_coins")
        }
        return qsTrId("store_offer_quantity_disabled").arg(Reasons)
    }
    // The player's own choice in the list: the list is on it already when the controller answers.
    function choose(Index) {
        if (!controller || Index < 0 || Index >= offers.length)
            return
        offerList.currentIndex = Index
        controller.selectedOfferIndex = Index
    }
    function coinIcon(Quantity) {
        if (Quantity.price === 0)
            return ""
        return ZarnoStyle.storeCurrencyIcon(Quantity.currencyType)
    }
    function description() {
        if (!offer)
            return ""
        var Configure = offer.needsUserConfiguration
        if (!offer.canBeBought)
            return qsTrId(Configure ? "store_offer_disabled_with_configure_description"
                                    : "store_offer_disabled_description").arg(offer.description)
        if (offer.oneOrMoreQuantitiesDisabled)
            return qsTrId(Configure ? "store_offer_parts_disabled_with_configure_description"
                                    : "store_offer_parts_disabled_description").arg(offer.description)
        return offer.description
    }

    implicitWidth: 580
    implicitHeight: 450

    RowLayout {
        id: choices
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: ZarnoStyle.marginRelated
        ZarnoComboBox {
            id: filterBox
            objectName: "filterBox"
            target: page.controller
            propertyName: "selectedFilterTagIndex"
            model: page.controller ? page.controller.filterTagsModel : []
            enabled: page.controller ? page.controller.filterTagsModel.length > 1 : false
            combo.width: 257
        }
        Item { Layout.fillWidth: true }
        ZarnoComboBox {
            objectName: "sortBox"
            target: page.controller
            propertyName: "selectedSortOrderIndex"
            model: page.controller ? page.controller.sortOrderModel : []
            combo.width: 160
        }
    }

    ListView {
        id: offerList
        objectName: "offerList"
        anchors { left: parent.left; top: choices.bottom; bottom: parent.bottom; topMargin: ZarnoStyle.marginRelated }
        width: 260
        clip: true
        focus: true
        spacing: 2
        ScrollBar.vertical: ZarnoScrollBar {}
        model: page.offers
        highlightFollowsCurrentItem: false
        Keys.onUpPressed: if (page.selectedIndex > 0) page.choose(page.selectedIndex - 1)
        Keys.onDownPressed: page.choose(page.selectedIndex + 1)
        delegate: StoreOfferDisplay {
            offer: modelData
            dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
            smoothTextureFiltering: page.controller ? page.controller.smoothTextureFiltering : false
            highlighted: index === page.selectedIndex
            MouseArea {
                anchors.fill: parent
                onClicked: page.choose(index)
            }
        }
    }
    // The controller's choice scrolls the list: to the top, or only into view when the list was already on it (the
    // player chose the offer in the list). The list's current index therefore follows the controller here, not
    // through a binding, which would have moved it before this handler could compare. An offer chosen before the
    // page was made is brought to the top as the page opens.
    Component.onCompleted: {
        offerList.currentIndex = selectedIndex
        if (selectedIndex >= 0)
            offerList.positionViewAtIndex(selectedIndex, ListView.Beginning)
    }
    Connections {
        target: page.controller
        function onSelectedOfferIndexChanged() {
            var Index = page.selectedIndex
            var AlreadyOnIt = offerList.currentIndex === Index
            offerList.currentIndex = Index
            if (Index < 0)
                return
            offerList.positionViewAtIndex(Index, AlreadyOnIt ? ListView.Contain : ListView.Beginning)
        }
    }

    ScrollView {
        id: details
        objectName: "offerDetails"
        anchors { left: offerList.right; right: parent.right; top: choices.bottom; bottom: parent.bottom }
        anchors { leftMargin: ZarnoStyle.marginRelated; topMargin: ZarnoStyle.marginRelated }
        clip: true
        contentWidth: availableWidth

        Column {
            width: details.availableWidth
            spacing: ZarnoStyle.marginRelated

            ZarnoText {
                objectName: "offerName"
                width: parent.width
                font.bold: true
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: page.offer ? page.offer.name : qsTrId("dummy_unknown")
            }
            Row {
                spacing: ZarnoStyle.marginUnrelated
                Column {
                    spacing: 2
                    Rectangle {
                        width: 130
                        height: 130
                        color: "transparent"
                        border.color: ZarnoStyle.dialogBorderColor
                        StoreOfferVisualisation {
                            anchors.centerIn: parent
                            width: 128
                            height: 128
                            sourceImageSize: 64
                            visualisation: page.offer ? page.offer.visualisation : null
                            dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                            smoothTextureFiltering: page.controller ? page.controller.smoothTextureFiltering : false
                        }
                    }
                    Row {
                        readonly property var picture: page.offer ? page.offer.visualisation : null
                        visible: picture !== null
                                 && picture.visualisationType === TOfferVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                        spacing: 2
                        ZarnoButton {
                            objectName: "maleButton"
                            implicitWidth: 64
                            text: qsTrId("male")
                            onClicked: parent.picture.genderToShow = TOfferVisualisation.MALE
                        }
                        ZarnoButton {
                            objectName: "femaleButton"
                            implicitWidth: 64
                            text: qsTrId("female")
                            onClicked: parent.picture.genderToShow = TOfferVisualisation.FEMALE
                        }
                    }
                }
                Column {
                    spacing: ZarnoStyle.marginRelated
                    Repeater {
                        objectName: "quantityButtons"
                        model: page.offer ? page.offer.quantities : []
                        delegate: Item {
                            id: quantityItem
                            readonly property bool canAfford: page.affordable(modelData)
                            // The hover area covers the whole quantity, which a positioner would not allow.
                            implicitWidth: quantityColumn.implicitWidth
                            implicitHeight: quantityColumn.implicitHeight
                            Column {
                                id: quantityColumn
                                spacing: 2
                                ZarnoButton {
                                    objectName: "buyButton"
                                    enabled: modelData.canBeBought && quantityItem.canAfford
                                    text: page.offer && page.offer.needsUserConfiguration ? qsTrId("configure")
                                        : page.severalQuantities || modelData.quantity > 1
                                          ? qsTrId("store_buy_quantity").arg(modelData.quantity) : qsTrId("buy")
                                    onClicked: if (page.controller) page.controller.buyOffer(modelData.offerID)
                                }
                                Row {
                                    id: priceRow
                                    spacing: 3
                                    ZarnoText {
                                        id: basePrice
                                        objectName: "basePrice"
                                        visible: modelData.isOnSale
                                        font.strikeout: true
                                        text: modelData.basePriceString
                                    }
                                    ZarnoText {
                                        objectName: "price"
                                        text: modelData.price === 0 ? qsTrId("store_offer_price_free") : modelData.priceString
                                        color: quantityItem.canAfford ? ZarnoStyle.textColor : ZarnoStyle.negativeTextColor
                                    }
                                    Image {
                                        anchors.verticalCenter: parent.verticalCenter
                                        source: page.coinIcon(modelData)
                                        visible: source.toString() !== ""
                                    }
                                }
                            }
                            // Over the whole quantity; the reasons come from the server: plain text.
                            MouseArea {
                                id: disabledHover
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                Tooltip {
                                    id: reasonTip
                                    objectName: "disabledTooltip"
                                    anchors.fill: parent
                                    text: !modelData.canBeBought || !quantityItem.canAfford
                                          ? TextHelper.plainTextAsRichText(page.disabledTooltip(modelData)) : ""
                                    useRichText: true
                                }
                            }
                            // The struck price tells the discount and how long the sale lasts. Above the hover area
                            // of the whole quantity, which would otherwise take the pointer.
                            MouseArea {
                                id: saleHover
                                objectName: "saleHover"
                                x: priceRow.x + basePrice.x
                                y: quantityColumn.y + priceRow.y + basePrice.y
                                width: basePrice.width
                                height: basePrice.height
                                visible: modelData.isOnSale
                                acceptedButtons: Qt.NoButton
                                Tooltip {
                                    id: saleTip
                                    objectName: "saleTooltip"
                                    anchors.fill: parent
                                    text: modelData.saleStringShort
                                }
                            }
                        }
                    }
                    ZarnoButton {
                        objectName: "tryOutfitButton"
                        visible: page.offer ? page.offer.canTryOn : false
                        text: qsTrId("store_try_outfit")
                        onClicked: if (page.controller) page.controller.tryOutfitForCurrentOffer()
                    }
                }
            }
            ZarnoText {
                objectName: "offerDescription"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: page.description()
            }
            Column {
                visible: page.offer ? page.offer.products.length > 0 : false
                spacing: 2
                ZarnoText { font.bold: true; text: qsTrId("store_offer_bundle_contents") }
                Repeater {
                    model: page.offer ? page.offer.products : []
                    delegate: Row {
                        spacing: ZarnoStyle.marginRelated
                        StoreOfferVisualisation {
                            width: 64
                            height: 64
                            visualisation: modelData.visualisation
                            dynamicallyLoadedImageManager: page.controller ? page.controller.dynamicallyLoadedImageManager : null
                            smoothTextureFiltering: page.controller ? page.controller.smoothTextureFiltering : false
                        }
                        ZarnoText {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.name
                        }
                    }
                }
            }
        }
    }
}
