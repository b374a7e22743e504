import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The details of one coin transaction of the store's history: a single sale or purchase, or a market offer with its
// partial sales. Waits with a loading picture until the server's details arrive. Names and descriptions come from
// the server and are plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool loaded: controller ? controller.transactionLoaded : false
    readonly property bool multi: controller
                                  ? controller.transactionType === MarketCoinTransactionDetailsDialogController.MultiTransaction
                                  : false

    function close() { if (controller) controller.requestClose() }
    function centreAgain() {
        x = Qt.binding(function() { return parent ? Math.round((parent.width - width) / 2) : 0 })
        y = Qt.binding(function() { return parent ? Math.round((parent.height - height) / 2) : 0 })
    }
    // The long form of the amount: its label is as wide as its words and picks no shorter one.
    function amountText(Value) {
        return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(Value).split("\u009c")[0]
    }

    caption: qsTrId("transaction_details_dialog_caption")
    width: 600
    // Return does nothing here.
    onCancelPressedFunction: close

    // A label, an amount and the icon of its currency.
    component AmountCell: Row {
        property alias text: amountLabel.text
        property string icon: ""
        spacing: 4
        ZarnoText { id: amountLabel; textFormat: Text.PlainText }
        Image { source: parent.icon; visible: parent.icon !== ""; anchors.verticalCenter: parent.verticalCenter }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Loader {
            id: content
            objectName: "content"
            Layout.fillWidth: true
            sourceComponent: !dialog.loaded ? waiting : dialog.multi ? multiTransaction : singleTransaction
            // New content changes the dialog's height: it is centred again, also after the player moved it away
            // (dragging ends the centring bindings).
            onLoaded: dialog.centreAgain()
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        ZarnoButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: dialog.close()
        }
    }

    Component {
        id: waiting
        Column {
            objectName: "waitingLayout"
            spacing: ZarnoStyle.marginRelated
            ZarnoHorizontalSeparator { width: parent.width }
            ZarnoText {
                anchors.horizontalCenter: parent.horizontalCenter
                font.bold: true
                text: qsTrId("data_loading_wait")
            }
            ZarnoHorizontalSeparator { width: parent.width }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "/images/dynamic/dynamic-image-loading.png"
            }
        }
    }

    Component {
        id: singleTransaction
        GridLayout {
            objectName: "singleLayout"
            columns: 2
            columnSpacing: ZarnoStyle.marginUnrelated
            rowSpacing: ZarnoStyle.marginRelated

            ZarnoText { text: qsTrId("transaction_details_date") }
            ZarnoText { text: controller ? controller.singleTransactionDate : "" }
            ZarnoText { text: qsTrId("transaction_details_description") }
            ZarnoText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: controller ? controller.singleTransactionDescription : ""
            }
            ZarnoText { text: qsTrId("transaction_details_character") }
            ZarnoText { textFormat: Text.PlainText; text: controller ? controller.singleTransactionCharacterName : "" }
            ZarnoText {
                objectName: "coinsLabel"
                text: controller && controller.singleTransactionGoldBalanceChange < 0
                      ? qsTrId("transaction_details_coins_purchased") : qsTrId("transaction_details_coins_sold")
            }
            AmountCell {
                text: dialog.amountText(controller ? controller.singleTransactionCoinBalanceChange : 0)
                icon: ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
            }
            ZarnoText { text: qsTrId("transaction_details_piece_price") }
            AmountCell {
                text: dialog.amountText(controller ? controller.singleTransactionPiecePrice : 0)
                icon: ZarnoStyle.currencyIcon("GoldCoin")
            }
            ZarnoText {
                objectName: "goldLabel"
                text: controller && controller.singleTransactionGoldBalanceChange > 0
                      ? qsTrId("transaction_details_gold_balance_positive")
                      : qsTrId("transaction_details_gold_balance_negative")
            }
            AmountCell {
                text: dialog.amountText(controller ? controller.singleTransactionGoldBalanceChange : 0)
                icon: ZarnoStyle.currencyIcon("GoldCoin")
            }
        }
    }

    Component {
        id: multiTransaction
        Column {
            objectName: "multiLayout"
            spacing: ZarnoStyle.marginRelated

            GridLayout {
                columns: 2
                columnSpacing: ZarnoStyle.marginUnrelated
                rowSpacing: ZarnoStyle.marginRelated

                ZarnoText { text: qsTrId("transaction_details_character") }
                ZarnoText { textFormat: Text.PlainText; text: controller ? controller.multiTransactionCharacterName : "" }
                ZarnoText { text: qsTrId("transaction_details_total_offer") }
                AmountCell {
                    text: dialog.amountText(controller ? controller.multiTransactionTotalCoins : 0)
                    icon: ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
                }
                ZarnoText { text: qsTrId("transaction_details_piece_price") }
                AmountCell {
                    text: dialog.amountText(controller ? controller.multiTransactionPiecePrice : 0)
                    icon: ZarnoStyle.currencyIcon("GoldCoin")
                }
                ZarnoText { text: qsTrId("transaction_details_received_gold") }
                AmountCell {
                    text: dialog.amountText(controller ? controller.multiTransactionReceivedGold : 0)
                    icon: ZarnoStyle.currencyIcon("GoldCoin")
                }
                ZarnoText { text: qsTrId("transaction_details_sold_coins") }
                AmountCell {
                    text: dialog.amountText(controller ? controller.multiTransactionSoldCoins : 0)
                    icon: ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
                }
                ZarnoText { text: qsTrId("transaction_details_coins_remaining_market") }
                AmountCell {
                    text: dialog.amountText(controller ? controller.multiTransactionCoinsReainingInMarket : 0)
                    icon: ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
                }
            }
            ZarnoText { font.bold: true; text: qsTrId("transaction_details_history_headline") }
            Row {
                ZarnoText { width: 150; font.bold: true; text: qsTrId("date_column_header") }
                ZarnoText { width: 560 - 150 - 90; font.bold: true; text: qsTrId("transaction_details_description_column") }
                ZarnoText {
                    width: 90
                    horizontalAlignment: Text.AlignRight
                    font.bold: true
                    text: qsTrId("transaction_details_balance_column")
                }
            }
            ListView {
                id: children
                objectName: "childTransactions"
                width: 560
                height: 150
                clip: true
                ScrollBar.vertical: ZarnoScrollBar {}
                model: controller ? controller.multiTransactionChildTransactionList : []
                delegate: Row {
                    objectName: "childTransaction"
                    readonly property bool gold: modelData.currency === QmlChildTransaction.Gold
                    height: 15
                    ZarnoText { width: 150; text: modelData.dateString }
                    ZarnoText {
                        width: 560 - 150 - 90
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.description
                    }
                    Row {
                        width: 90
                        layoutDirection: Qt.RightToLeft
                        spacing: 4
                        Image {
                            objectName: "currencyIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            source: parent.parent.gold ? ZarnoStyle.currencyIcon("GoldCoin") : ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
                        }
                        ZarnoText { text: dialog.amountText(modelData.balanceChange) }
                    }
                }
            }
        }
    }
}
