import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One offer in a list: its picture, the flag and name in the colour of its first highlighted quantity, and each
// quantity's price with its coin; dimmed when it cannot be bought. Names come from the server: plain text.
Rectangle {
    id: display

    property var offer: null
    property var dynamicallyLoadedImageManager: null
    property bool smoothTextureFiltering: false
    property bool highlighted: false
    readonly property var quantities: offer ? offer.quantities : []
    readonly property var flagQuantity: {
        for (var Index = 0; Index < quantities.length; ++Index) {
            if (quantities[Index].highlightState !== TOffer.STATE_NONE)
                return quantities[Index]
        }
        return quantities.length > 0 ? quantities[0] : null
    }
    readonly property bool severalQuantities: quantities.length > 1
    readonly property bool flagPointerOver: highlightFlag.pointerOver

    width: 246
    height: 74
    // The chosen or hovered offer stands out by a light frame as well: the darker grey alone hardly showed, and the
    // name's sale and highlight colours need the grey behind them.
    color: highlighted ? ZarnoStyle.captionBackgroundColor : "transparent"
    border.color: highlighted ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
    border.width: highlighted ? 2 : 1
    opacity: offer && !offer.canBeBought ? 0.5 : 1

    Rectangle {
        id: pictureFrame
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        height: 70
        color: offer && !offer.canBeBought ? "#202020" : "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        StoreOfferVisualisation {
            anchors.centerIn: parent
            width: 64
            height: 64
            visualisation: display.offer ? display.offer.visualisation : null
            dynamicallyLoadedImageManager: display.dynamicallyLoadedImageManager
            smoothTextureFiltering: display.smoothTextureFiltering
        }
        StoreHighlightImage {
            id: highlightFlag
            objectName: "offerFlag"
            anchors { left: parent.left; top: parent.top }
            highlightState: display.flagQuantity ? display.flagQuantity.highlightState : TOffer.STATE_NONE
            tooltip: display.flagQuantity && display.flagQuantity.isOnSale ? display.flagQuantity.saleStringShort : ""
        }
    }
    Column {
        anchors { left: pictureFrame.right; right: parent.right; leftMargin: 4; rightMargin: 2 }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZarnoText {
            objectName: "offerName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.bold: true
            text: display.offer ? display.offer.name : qsTrId("dummy_unknown")
            color: !display.flagQuantity || display.flagQuantity.highlightState === TOffer.STATE_NONE
                   ? ZarnoStyle.textColor
                   : display.flagQuantity.highlightState === TOffer.STATE_NEW ? ZarnoStyle.green1 : ZarnoStyle.negativeTextColor
        }
        Repeater {
            model: display.quantities
            delegate: Row {
                spacing: 3
                ZarnoText {
                    text: (display.severalQuantities || modelData.quantity > 1 ? modelData.quantity + "x " : "")
                          + (modelData.price === 0 ? qsTrId("store_offer_price_free") : modelData.priceString)
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.price !== 0 && source.toString() !== ""
                    source: ZarnoStyle.storeCurrencyIcon(modelData.currencyType)
                }
            }
        }
    }
}
