import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The trade with a non-player character: the currency on top, buy or sell, the goods list with its name filter,
// the amount of the picked good with its price and the balance, and the button that trades.
ZarnoSidebarWidget {
    id: npcTrade

    readonly property var controller: widgetController
    readonly property var goods: controller ? controller.traderInventoryModel : null
    readonly property bool filterShown: controller !== null && controller.showNameFilter
    // The buy side is open, as it is before a controller is set.
    readonly property bool npcBuying: controller === null || controller.npcIsBuying
    readonly property int currentMaximum: goodsList.currentItem ? goodsList.currentItem.maximumTradeAmount : 0
    readonly property string currentName: goodsList.currentItem ? goodsList.currentItem.goodName : ""
    readonly property string amountText: controller ? String(controller.amountPreselected) : "0"
    property bool reselecting: false
    property real savedContentY: -1

    caption: qsTrId("npc_trade_caption")
    iconSource: "/images/skin/classic/icon-trade.png"
    minContentHeight: 150 + (filterShown ? 22 : 0)
    initialContentHeight: 211
    highlightFocus: controller ? controller.hasFocus : false

    extraHeaderButtons: [
        ZarnoButton {
            objectName: "configureButton"
            width: 16; height: 16
            text: "..."
            tooltip: qsTrId("npc_trade_configure_tooltip")
            onClicked: if (npcTrade.controller) npcTrade.controller.contextMenuForObject(0, 0)
        }
    ]

    // The button of one side of the trade, checked while that side is open. A click checks it on its own: it is
    // bound again to the side the click opened.
    component SideButton: ZarnoButton {
        property bool sideOpen: false

        Layout.preferredWidth: contentItem.implicitWidth + 8
        Layout.preferredHeight: 22
        checkable: true
        checked: sideOpen
        onClicked: checked = Qt.binding(function() { return sideOpen })
    }

    // Opens the trader's buying or selling side with its goods from the top and no name filter.
    function openSide(buying) {
        nameFilter.text = ""
        goodsList.positionViewAtBeginning()
        if (!controller)
            return
        if (buying)
            controller.switchToBuyItems()
        else
            controller.switchToSellItems()
    }

    // The row of a type and liquid, or -1; read through the proxy's role numbers.
    function rowOf(typeId, liquidType) {
        if (!goods)
            return -1
        for (var row = 0; row < goods.rowCount(); ++row) {
            var index = goods.index(row, 0)
            if (goods.data(index, goods.appearanceIDEnumValue) === typeId
                    && goods.data(index, goods.liquidTypeEnumValue) === liquidType)
                return row
        }
        return -1
    }

    function reselect() {
        if (!controller)
            return
        reselecting = true
        goodsList.currentIndex = rowOf(controller.selectedTypeId, controller.selectedLiquidType)
        if (savedContentY >= 0) {
            goodsList.contentY = savedContentY
            savedContentY = -1
        }
        reselecting = false
    }

    Timer {
        id: reselectTimer
        interval: 0
        onTriggered: npcTrade.reselect()
    }

    Connections {
        target: npcTrade.controller
        function onSelectedTypeIdChanged() { reselectTimer.restart() }
        function onSelectedLiquidTypeChanged() { reselectTimer.restart() }
        // The position goes back after this update's own reselection, which also runs while nothing is selected:
        // a later click's reselection would otherwise jump to it.
        function onRequestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate() {
            npcTrade.savedContentY = goodsList.contentY
            reselectTimer.restart()
        }
        function onRequestPositionViewAtBeginning() { goodsList.positionViewAtBeginning() }
        function onAmountPreselectedChanged() { amountSlider.showAmount(npcTrade.controller.amountPreselected) }
    }

    keyboardField: nameFilter

    lenshelpCaption: qsTrId("npc_trade_lenshelp_caption")
    lenshelpContent: qsTrId("npc_trade_lenshelp")

    Item {
        anchors { fill: parent; margins: 3 }

        // The widget is a sidebar wide: the currency's label and name stand one above the other, and the buttons
        // are as wide as their words.
        RowLayout {
            id: currencyRow
            objectName: "currencyRow"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 34
            spacing: 4
            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                ZarnoText { width: parent.width; elide: Text.ElideRight; text: qsTrId("npc_trade_currency") }
                ZarnoText {
                    objectName: "currencyName"
                    width: parent.width
                    elide: Text.ElideRight
                    text: npcTrade.controller ? npcTrade.controller.currencyName : ""
                }
            }
            ObjectSlot {
                object.objectName: "currencyObject"
                object.visible: npcTrade.controller !== null && npcTrade.controller.currencyTypeId !== 0
                object.typeid: npcTrade.controller ? npcTrade.controller.currencyTypeId : 0
                object.cumulativeCount: 250
            }
            SideButton {
                objectName: "buyButton"
                text: qsTrId("buy")
                sideOpen: npcTrade.npcBuying
                tooltip: qsTrId("npc_trade_buy_tooltip")
                tooltipChecked: qsTrId("npc_trade_buy_checked_tooltip")
                onClicked: npcTrade.openSide(true)
            }
            SideButton {
                objectName: "sellButton"
                text: qsTrId("npc_trade_sell")
                sideOpen: !npcTrade.npcBuying
                tooltip: qsTrId("npc_trade_sell_tooltip")
                tooltipChecked: qsTrId("npc_trade_sell_checked_tooltip")
                onClicked: npcTrade.openSide(false)
            }
        }

        ListView {
            id: goodsList
            objectName: "goodsList"
            anchors { left: parent.left; right: parent.right; top: currencyRow.bottom; bottom: nameFilter.visible ? nameFilter.top : amountSlider.top; topMargin: 3; bottomMargin: 3 }
            clip: true
            model: npcTrade.goods
            currentIndex: -1
            highlightFollowsCurrentItem: npcTrade.npcBuying
            highlight: Rectangle { color: ZarnoStyle.selectionBackgroundColor }
            ScrollBar.vertical: ScrollBar { policy: goodsList.contentHeight > goodsList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

            delegate: Item {
                id: goodRow
                objectName: "goodRow"
                readonly property int maximumTradeAmount: model.maximumTradeAmount
                readonly property string goodName: model.name
                readonly property string goodPrice: model.priceAndWeight
                width: goodsList.width - 8
                height: 35

                ObjectSlot {
                    id: goodSlot
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    object.typeid: model.appearanceID
                    object.cumulativeCount: 1
                    object.liquidType: model.liquidType
                    object.hookDirection: model.hookDirection
                }
                Column {
                    anchors { left: goodSlot.right; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    ZarnoText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.name
                        color: model.canBeTraded ? ZarnoStyle.textColor : ZarnoStyle.grey3
                        Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
                    }
                    ZarnoText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.priceAndWeight
                        color: model.canBeTraded ? ZarnoStyle.textColor : ZarnoStyle.grey3
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (!npcTrade.controller)
                            return
                        if (mouse.button === Qt.RightButton)
                            npcTrade.controller.contextMenuForObject(model.appearanceID, model.liquidType)
                        else
                            npcTrade.controller.traderObjectSelected(model.appearanceID, model.liquidType)
                    }
                }
            }
        }

        ZarnoTextField {
            id: nameFilter
            objectName: "nameFilter"
            anchors { left: parent.left; right: parent.right; bottom: amountSlider.top; bottomMargin: 3 }
            height: 19
            visible: npcTrade.filterShown
            onVisibleChanged: text = ""
            onTextChanged: if (npcTrade.controller) npcTrade.controller.requestFilterByName(text)
            onActiveFocusChanged: npcTrade.holdKeyboardWhile(activeFocus)
            Keys.onEscapePressed: DialogKeys.answer(event, function() {
                if (npcTrade.controller) npcTrade.controller.releaseFocus()
            })
        }

        // The slider has a line of its own: beside the label and the field it kept a few pixels of travel for
        // amounts up to thousands. Its handle is as high as the line. Linear up to 50 over half the width, the larger
        // amounts in coarser steps.
        ZarnoNonLinearSlider {
            id: amountSlider
            objectName: "amountSlider"
            anchors { left: parent.left; right: parent.right; bottom: amountRow.top; bottomMargin: 3 }
            height: 20
            handle.implicitWidth: 20
            handle.implicitHeight: 20
            minimumAmount: Math.min(1, npcTrade.currentMaximum)
            maximumAmount: npcTrade.currentMaximum
            linearMaximum: 50
            linearShare: 0.5
            exponentialMidpoint: 0.1
            stepSizes: [[2000, 1000], [500, 100], [200, 25], [100, 10], [50, 5]]
            enabled: npcTrade.currentMaximum > 0
            onAmountMoved: {
                if (movedAmount > 0 && !npcTrade.reselecting && npcTrade.controller)
                    npcTrade.controller.setAmountPreselected(movedAmount)
            }
        }

        // The amount's field with its label under the slider.
        RowLayout {
            id: amountRow
            objectName: "amountRow"
            anchors { left: parent.left; right: parent.right; bottom: balanceRow.top; bottomMargin: 3 }
            height: 16
            spacing: 4
            ZarnoText { text: qsTrId("npc_trade_amount") }
            // Five digits fit: the field keeps only a narrow margin around them, and is no higher than the words.
            ZarnoTextField {
                id: amountField
                objectName: "amountField"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 16
                leftPadding: 3
                rightPadding: 3
                topPadding: 0
                bottomPadding: 0
                horizontalAlignment: TextInput.AlignRight
                verticalAlignment: TextInput.AlignVCenter
                validator: IntValidator { bottom: 0; top: 10000 }
                text: npcTrade.amountText
                function showKeptAmount() { text = Qt.binding(function() { return npcTrade.amountText }) }
                // The amount the controller kept shows again: one it held to the maximum changes nothing there, so
                // the typed one would stay.
                onEditingFinished: {
                    if (npcTrade.controller)
                        npcTrade.controller.setAmountPreselected(parseInt(text) || 0)
                    showKeptAmount()
                }
                // An emptied field is no amount and finishes no edit: confirmed or left, it shows the amount that a
                // trade takes again.
                Keys.onReturnPressed: {
                    if (text === "" && DialogKeys.unmodified(event)) showKeptAmount()
                    event.accepted = false
                }
                Keys.onEnterPressed: {
                    if (text === "" && DialogKeys.unmodified(event)) showKeptAmount()
                    event.accepted = false
                }
                onActiveFocusChanged: if (!activeFocus && text === "") showKeptAmount()
            }
            Item { Layout.fillWidth: true }
        }

        // The price above the balance, beside the selected good and the button that trades: the two lines share the
        // height of the good's slot, so that the slider's own line takes no room from the goods list.
        GridLayout {
            id: balanceRow
            anchors { left: parent.left; right: selectedSlot.left; rightMargin: 4; bottom: parent.bottom }
            height: 34
            columns: 2
            columnSpacing: 4
            rowSpacing: 0
            ZarnoText { text: qsTrId("npc_trade_price") }
            ZarnoText {
                objectName: "priceText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: npcTrade.controller ? npcTrade.controller.buyOrSellPrice : ""
            }
            ZarnoText {
                text: npcTrade.controller !== null && npcTrade.controller.currencyIsGold ? qsTrId("npc_trade_currency_gold")
                                                                                         : qsTrId("npc_trade_currency_stock")
            }
            ZarnoText {
                objectName: "balanceText"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: npcTrade.controller ? npcTrade.controller.totalBalance : ""
                MouseArea {
                    anchors.fill: parent
                    Tooltip {
                        anchors.fill: parent
                        text: npcTrade.controller !== null && npcTrade.controller.currencyIsGold
                              ? qsTrId("gold_balance_tooltip").arg(npcTrade.controller.inventoryBalance)
                                                              .arg(npcTrade.controller.bankBalance)
                              : ""
                    }
                }
            }
        }

        ObjectSlot {
            id: selectedSlot
            objectName: "selectedSlot"
            anchors { right: okButton.left; rightMargin: 4; bottom: parent.bottom }
            object.visible: npcTrade.controller !== null && npcTrade.controller.selectedTypeId !== 0
            object.typeid: npcTrade.controller ? npcTrade.controller.selectedTypeId : 0
            object.cumulativeCount: 1
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (!npcTrade.controller)
                        return
                    if (mouse.button === Qt.RightButton)
                        npcTrade.controller.contextMenuForObject(npcTrade.controller.selectedTypeId, npcTrade.controller.selectedLiquidType)
                    else
                        npcTrade.controller.lookSelectedGoods()
                }
            }
        }

        ZarnoButton {
            id: okButton
            objectName: "okButton"
            readonly property int amount: npcTrade.controller ? npcTrade.controller.amountPreselected : 0
            readonly property bool buying: npcTrade.npcBuying
            anchors { right: parent.right; verticalCenter: selectedSlot.verticalCenter }
            width: Math.max(40, contentItem.implicitWidth + 12)
            height: 22
            text: qsTrId("ok")
            tooltip: amount === 0 ? (buying ? qsTrId("npc_trade_select_goods_to_buy_tooltip") : qsTrId("npc_trade_select_goods_to_sell_tooltip"))
                                  : (buying ? qsTrId("npc_trade_ok_buy_tooltip") : qsTrId("npc_trade_ok_sell_tooltip"))
                                    .arg(amount).arg(npcTrade.currentName)
                                    .arg(npcTrade.controller ? npcTrade.controller.buyOrSellPrice.split("\u009c")[0] : "")
            onClicked: {
                if (amount > 0 && goodsList.currentIndex >= 0 && npcTrade.controller)
                    npcTrade.controller.buyOrSellSelectedGoods(amount)
            }
        }
    }
}
