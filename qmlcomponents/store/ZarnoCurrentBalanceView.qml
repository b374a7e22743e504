import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One of the player's balances from "storeAndResourceBalanceHelper", picked by balanceType: "GoldCoin" (the
// default), "BankGoldCoin", "GuildBankGoldCoin", "ZarnoCoin", "ZarnoCoinTransferable", "ZarnoCoinLong",
// "PreyHuntingTaskTokens", "PreyWildcards", "Slivers", "ExaltedCore" or "Dust"; any other type shows nothing.
Item {
    id: view

    property string balanceType: "GoldCoin"
    readonly property var helper: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                        : null
    readonly property var storeBalance: helper && helper.storeBalance !== undefined ? helper.storeBalance : null
    readonly property bool isCoinType: balanceType === "ZarnoCoin" || balanceType === "ZarnoCoinTransferable"
    readonly property bool isLong: balanceType === "ZarnoCoinLong"
    // The helper's property that counts a plain balance, from the house table of currencies; null for the coins
    // and for a type the table does not know.
    readonly property var plainEntry: ZarnoStyle.currencies[balanceType] !== undefined
                                      && ZarnoStyle.currencies[balanceType].balance !== ""
                                      ? ZarnoStyle.currencies[balanceType].balance : null
    readonly property bool shown: isLong || isCoinType
                                  || (plainEntry !== null
                                      && (balanceType !== "GuildBankGoldCoin" || (helper && helper.hasGuildBankGoldBalance)))

    // A coin amount of the balance object: the updating text while it updates (also before the first balance, which
    // is not valid yet), else its ready string, or "-" without a valid balance.
    function coinText(StringName, UpdatingText) {
        if (!storeBalance)
            return "-"
        if (storeBalance.isUpdating)
            return UpdatingText
        if (!storeBalance.isValid)
            return "-"
        return storeBalance[StringName]
    }
    function plainText() {
        if (!helper || plainEntry === null)
            return ""
        // The label is as wide as its words and picks no shorter form: the long one, which the maximum follows.
        var Amount = TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(helper[plainEntry])
                         .split("\u009c")[0]
        return balanceType === "Dust" ? Amount + "/" + helper.exaltedDustMaximum : Amount
    }

    visible: shown
    implicitWidth: shown ? (isLong ? longRow.implicitWidth + 8 : shortRow.implicitWidth) : 0
    implicitHeight: shown ? (isLong ? longRow.implicitHeight + 4 : shortRow.implicitHeight) : 0

    Row {
        id: shortRow
        objectName: "shortBalance"
        visible: !view.isLong
        anchors.right: parent.right
        spacing: 3
        ZarnoText {
            objectName: "amount"
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: view.isCoinType
                  ? view.coinText(view.balanceType === "ZarnoCoin" ? "totalBalanceString" : "confirmedBalanceString",
                                  qsTrId("market_coins_updating"))
                  : view.plainText()
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: view.shown && !view.isLong ? ZarnoStyle.currencyIcon(view.balanceType) : ""
        }
    }
    MouseArea {
        id: shortHover
        anchors.fill: shortRow
        visible: !view.isLong
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        Tooltip {
            objectName: "amountTooltip"
            anchors.fill: parent
            text: view.balanceType === "GoldCoin" && view.helper
                          ? qsTrId("gold_balance_tooltip").arg(view.helper.inventoryGoldBalanceString)
                                                          .arg(view.helper.bankGoldBalanceString)
                          : view.isCoinType && view.storeBalance
                            ? qsTrId("zarno_coins_amount_tooltip")
                                  .arg(view.coinText("totalBalanceString", qsTrId("market_coins_updating")))
                                  .arg(view.coinText("confirmedBalanceString", qsTrId("market_coins_updating")))
                            : ""
        }
    }

    // The whole coin balance with its transferable part in one framed line.
    Rectangle {
        visible: view.isLong
        anchors.fill: parent
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        Row {
            id: longRow
            objectName: "longBalance"
            anchors.centerIn: parent
            spacing: 3
            ZarnoText {
                objectName: "longTotal"
                text: view.coinText("totalBalanceString", qsTrId("store_balance_updating"))
            }
            Image {
                source: ZarnoStyle.currencyIcon("ZarnoCoin")
                anchors.verticalCenter: parent.verticalCenter
                MouseArea {
                    id: coinHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip { anchors.fill: parent; text: qsTrId("currency_view_zarnocoins_tooltip") }
                }
            }
            ZarnoText { text: qsTrId("store_including") }
            ZarnoText {
                objectName: "longConfirmed"
                text: view.coinText("confirmedBalanceString", qsTrId("store_balance_updating"))
            }
            Image {
                source: ZarnoStyle.currencyIcon("ZarnoCoinTransferable")
                anchors.verticalCenter: parent.verticalCenter
                MouseArea {
                    id: transferableHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: view.storeBalance && view.storeBalance.reservedZarnoCoins > 0
                                      ? qsTrId("currency_view_zarnocoins_transferable_tooltip_reserved_coins")
                                            .arg(view.storeBalance.reservedZarnoCoinsString)
                                      : qsTrId("currency_view_zarnocoins_transferable_tooltip")
                    }
                }
            }
            ZarnoText { text: ")" }
        }
    }
}
