import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Asks before one quantity of an offer is bought; the box stops further questions. Offer names come from the
// server: plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    property var dynamicallyLoadedImageManager: null
    readonly property var offer: controller ? controller.offerToPurchase : null
    readonly property var quantity: {
        if (!offer || !controller)
            return null
        var Quantities = offer.quantities
        for (var Index = 0; Index < Quantities.length; ++Index) {
            if (Quantities[Index].offerID === controller.offerID)
                return Quantities[Index]
        }
        return null
    }
    readonly property string offerName: !offer || !quantity ? qsTrId("dummy_unknown")
        : offer.quantities.length > 1 || quantity.quantity > 1
          ? qsTrId("store_offer_name_with_quantity").arg(quantity.quantity).arg(offer.name) : offer.name

    function buy() { if (controller) controller.purchaseRequested(!doNotAskAgain.checked) }
    function cancel() { if (controller) controller.closeRequested() }

    caption: qsTrId("store_purchase_confirmation_caption")
    width: 380
    onCancelPressedFunction: cancel
    onReturnPressedFunction: buy

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "question"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("store_purchase_confirmation").arg(dialog.offerName)
        }
        RowLayout {
            Layout.preferredHeight: 80
            spacing: ZarnoStyle.marginUnrelated
            Item {
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                StoreOfferVisualisation {
                    anchors.fill: parent
                    visualisation: dialog.offer ? dialog.offer.visualisation : null
                    dynamicallyLoadedImageManager: dialog.dynamicallyLoadedImageManager
                    smoothTextureFiltering: controller ? controller.smoothTextureFiltering : false
                }
                StoreHighlightImage {
                    anchors { left: parent.left; top: parent.top }
                    highlightState: dialog.quantity ? dialog.quantity.highlightState : TOffer.STATE_NONE
                    tooltip: dialog.quantity && dialog.quantity.isOnSale ? dialog.quantity.saleStringShort : ""
                }
            }
            Column {
                Layout.fillWidth: true
                spacing: 2
                StoreHighlightState {
                    highlightState: dialog.quantity ? dialog.quantity.highlightState : TOffer.STATE_NONE
                }
                ZarnoText {
                    objectName: "offerName"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.bold: true
                    text: dialog.offerName
                }
                Row {
                    spacing: 3
                    ZarnoText { text: qsTrId("store_offer_price") }
                    ZarnoText {
                        visible: dialog.quantity ? dialog.quantity.isOnSale : false
                        font.strikeout: true
                        text: dialog.quantity ? dialog.quantity.basePriceString : ""
                    }
                    ZarnoText { objectName: "price"; text: dialog.quantity ? dialog.quantity.priceString : "" }
                    Image {
                        id: coin
                        anchors.verticalCenter: parent.verticalCenter
                        visible: source.toString() !== ""
                        source: !dialog.quantity || dialog.quantity.price === 0 ? ""
                              : ZarnoStyle.storeCurrencyIcon(dialog.quantity.currencyType)
                        MouseArea {
                            id: coinHover
                            anchors.fill: parent
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: dialog.quantity && dialog.quantity.currencyType === TOffer.TRUSTED_ZARNO_COINS
                                      ? qsTrId("currency_view_zarnocoins_transferable_tooltip")
                                      : qsTrId("currency_view_zarnocoins_tooltip")
                            }
                        }
                    }
                    ZarnoText {
                        visible: dialog.quantity ? dialog.quantity.isOnSale : false
                        color: ZarnoStyle.negativeTextColor
                        text: dialog.quantity ? "(" + dialog.quantity.saleStringShort + ")" : ""
                    }
                }
            }
        }
        ZarnoCheckBox {
            id: doNotAskAgain
            objectName: "doNotAskAgain"
            visible: controller ? controller.showAskAgainCheckbox : false
            text: qsTrId("confirmation_do_not_show_again")
            // In the dialog's text colour: the plain style's dark text would vanish on the dark dialog.
            contentItem: ZarnoText {
                text: doNotAskAgain.text
                leftPadding: doNotAskAgain.indicator.width + doNotAskAgain.spacing
                verticalAlignment: Text.AlignVCenter
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "buyButton"
                text: qsTrId("buy")
                highlighted: true
                onClicked: dialog.buy()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
