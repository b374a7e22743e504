import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One hunting-task slot, laid out by its state: the races to choose from with the amount to hunt, the hunted race
// with its progress and reward, or the locked and exhausted slot. hoverText explains what the pointer is on.
PreyHuntingTaskSlotLayout {
    id: view

    property var slot: null
    property int goldRerollPrice: -1
    property int raceSelectionPrice: -1
    property int cancelHuntingTaskPrice: -1
    property int rerollRewardPrice: -1
    property alias hoverText: hoverState.text
    signal pointerEntered()

    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property int wildcards: balances ? balances.preyWildcards : 0
    readonly property int slotState: slot ? slot.slotState : PreyDialogController.Exhausted
    readonly property var races: slot ? slot.races : null
    readonly property bool freeReroll: slot ? slot.freeListRerollAvailable : false

    // Roles of the race rows.
    readonly property int idRole: 257
    readonly property int nameRole: 258
    readonly property int smallMaximumRole: 263
    readonly property int bigMaximumRole: 264

    function hover(text) { hoverState.show(text) }
    function pointerOn(owner, inside, text) { hoverState.pointerOn(owner, inside, text) }
    function firstVariant(text) { return text.split("\u009c")[0] }
    function raceValue(row, role) {
        if (!races || row < 0 || row >= races.rowCount())
            return undefined
        return races.data(races.index(row, 0), role)
    }
    function canAffordGold(price) {
        if (!balances)
            return false
        // Read so that every binding asking here follows the balance; the comparison itself is made in 64 bits.
        const balanceNow = balances.totalGoldBalance
        return balances.canAffordWithTotalGoldBalance(price)
    }
    function maximumReward() {
        var value = raceValue(0, slot && slot.bigHuntAmountSelected ? bigMaximumRole : smallMaximumRole)
        return value === undefined ? 0 : value
    }
    function chooseRace(row) {
        if (!races || row < 0)
            return
        var chosen = {}
        var roles = { id: 257, name: 258, smallHuntAmount: 259, bigHuntAmount: 260, smallHuntAmountMinimumReward: 261,
                      bigHuntAmountMinimumReward: 262, smallHuntAmountMaximumReward: 263,
                      bigHuntAmountMaximumReward: 264, bigHuntAmountUnlocked: 265 }
        for (var key in roles)
            chosen[key] = races.data(races.index(row, 0), roles[key])
        helper.chosenRace = chosen
        if (!chosen.bigHuntAmountUnlocked)
            helper.bigAmountChosen = false
    }

    HuntingTaskHelper {
        id: helper
        slot: view.slot
        huntedRaceId: view.slot && view.slot.races ? (view.raceValue(0, view.idRole) || 0) : 0
        huntedRaceName: view.slot && view.slot.races ? (view.raceValue(0, view.nameRole) || "") : ""
    }

    PreySlotHoverText {
        id: hoverState
        slotText: helper.slotHoverText(view.maximumReward())
        onPointerEntered: view.pointerEntered()
    }

    Connections {
        target: view.slot
        function onSlotStateChanged() { helper.chosenRace = null; helper.bigAmountChosen = false }
        // The slot clears its race filter on every change of its data: the search field shows the same.
        function onSlotChanged() { search.text = "" }
    }

    caption: slot ? helper.caption() : ""

    // Beneath every control: an area above them would take their hover.
    MouseArea {
        objectName: "slotHoverArea"
        anchors.fill: parent
        z: -1
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: hoverState.slotEntered()
    }

    // The reward of a locked, exhausted, running or finished slot.
    component RewardPanel: Column {
        spacing: 3
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 1
            Repeater {
                model: 5
                delegate: Image {
                    width: 10
                    height: 10
                    source: view.slot && index < view.slot.rewardRating ? "/images/icon-star-active.png"
                                                                        : "/images/icon-star-inactive.png"
                }
            }
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 12
            height: 12
            source: "/images/preyhuntingtask-tokens.png"
        }
        // A longer figure gets a smaller font rather than running over the frame.
        ZarnoText {
            objectName: "rewardTokens"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 7
            textFormat: Text.PlainText
            text: view.slot ? view.slot.rewardTokens : 0
        }
    }

    component AmountChoice: Row {
        spacing: 4
        ZarnoRadioButton {
            objectName: "smallAmount"
            checked: !helper.bigAmountChosen
            text: helper.chosenRace ? String(helper.chosenRace.smallHuntAmount) : "-"
            onClicked: helper.bigAmountChosen = false
        }
        ZarnoRadioButton {
            objectName: "bigAmount"
            checked: helper.bigAmountChosen
            enabled: helper.chosenRace !== null && helper.chosenRace.bigHuntAmountUnlocked === true
            text: helper.chosenRace ? String(helper.chosenRace.bigHuntAmount) : "-"
            onClicked: helper.bigAmountChosen = true
            // Disabled, it gets no hover and the slot's text beneath it shows.
            hoverEnabled: true
            onHoveredChanged: view.pointerOn(objectName, hovered, function() {
                return qsTrId("preyhuntingtask_hover_amount_hint") + " " + helper.slotHoverText(view.maximumReward())
            })
        }
    }

    // A price under its button: the amount in the longest form that fits, with the currency's picture, red while the
    // balance cannot pay it. A free price is struck through and followed by 0.
    component PriceView: Row {
        id: priceView
        property bool gold: true
        property int price: 0
        property bool tooLow: false
        property bool free: false
        property string amountName: ""
        width: 62
        spacing: 2
        Image {
            objectName: priceView.amountName + "Currency"
            width: 12
            height: 12
            source: ZarnoStyle.currencyIcon(priceView.gold ? "GoldCoin" : "PreyWildcards")
        }
        ZarnoText {
            objectName: priceView.amountName
            width: priceView.width - 14 - (priceView.free ? freeAmount.implicitWidth + 2 : 0)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.strikeout: priceView.free
            color: priceView.tooLow && !priceView.free ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
            text: TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                      Math.max(priceView.price, 0))
        }
        ZarnoText { id: freeAmount; visible: priceView.free; textFormat: Text.PlainText; text: "0" }
    }

    component ConfirmButton: ZarnoButton {
        objectName: "confirmSelection"
        width: 62
        text: qsTrId("prey_confirm")
        enabled: helper.chosenRace !== null
        onClicked: if (view.slot && helper.chosenRace) view.slot.startPreyHuntTask(helper.chosenRace.id, helper.bigAmountChosen)
        onPointerOverChanged: view.pointerOn(objectName, pointerOver, qsTrId("preyhuntingtask_hover_confirm_selection"))
    }

    component SelectionButtons: Row {
        property bool active: true
        spacing: 4
        Column {
            ZarnoButton {
                objectName: "listReroll"
                width: 62
                text: qsTrId("prey_list_reroll")
                enabled: parent.parent.active && (view.freeReroll || view.canAffordGold(view.goldRerollPrice))
                onClicked: if (view.slot) view.slot.rerollRaces()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                    qsTrId("preyhuntingtask_hover_list_reroll"))
            }
            PriceView {
                amountName: "listRerollPrice"
                price: view.goldRerollPrice
                tooLow: !view.canAffordGold(view.goldRerollPrice)
                free: view.freeReroll
            }
            SlimProgressbar {
                objectName: "freeRerollBar"
                width: 62
                height: 12
                value: view.slot ? Math.min(view.slot.timeToFreeListRerollProgress, 1) : 0
                // The time's long form where it fits, else its short one. White reads on the fill and the track alike.
                ZarnoText {
                    objectName: "freeRerollTime"
                    anchors.fill: parent
                    anchors.leftMargin: 1
                    anchors.rightMargin: 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    font.pixelSize: 9
                    color: "#ffffff"
                    textFormat: Text.PlainText
                    text: view.slot ? view.slot.timeToFreeListReroll : ""
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: view.hover(function() {
                        return (view.freeReroll ? qsTrId("prey_hover_time_free_list_reroll_available")
                                : qsTrId("prey_hover_time_free_list_reroll_wait")
                                  .arg(view.firstVariant(view.slot ? view.slot.timeToFreeListReroll : "")))
                               + " " + qsTrId("prey_hover_time_free_list_reroll_recharge")
                    })
                }
            }
        }
        Column {
            ZarnoButton {
                objectName: "selectAll"
                width: 62
                text: qsTrId("preyhuntingtask_select_all")
                enabled: parent.parent.active && view.slotState === PreyDialogController.SelectionGrid
                         && view.wildcards >= view.raceSelectionPrice
                onClicked: if (view.slot) view.slot.selectAllRaces()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver, qsTrId("preyhuntingtask_hover_select_all"))
            }
            PriceView {
                amountName: "selectAllPrice"
                gold: false
                price: view.raceSelectionPrice
                tooLow: view.wildcards < view.raceSelectionPrice
            }
        }
    }

    upper: [
        // The races to choose from: pictures in a grid, or every name with a search.
        GridView {
            objectName: "raceGrid"
            visible: view.slotState === PreyDialogController.SelectionGrid
            anchors.fill: parent
            cellWidth: 66
            cellHeight: 66
            clip: true
            model: visible ? view.races : null
            delegate: Rectangle {
                width: 66
                height: 66
                color: "transparent"
                // The highlight comes and goes rather than the colour turning transparent: a row left after being
                // chosen was drawn black.
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    visible: helper.chosenRace && helper.chosenRace.id === model.id
                    color: ZarnoStyle.selectionBackgroundColor
                }
                border.color: ZarnoStyle.dialogBorderColor
                RaceAppearanceInstanceRenderer { anchors.centerIn: parent; width: 64; height: 64; raceID: model.id }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: view.hover(TextHelper.plainTextAsRichText(model.name))
                    onClicked: view.chooseRace(index)
                }
            }
        },
        Column {
            objectName: "raceTable"
            visible: view.slotState === PreyDialogController.SelectionAll
            anchors.fill: parent
            spacing: 3
            ListView {
                width: parent.width
                height: parent.height - search.height - 3
                clip: true
                model: parent.visible ? view.races : null
                delegate: Rectangle {
                    objectName: "raceTableRow"
                    width: ListView.view.width
                    height: 16
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: helper.chosenRace && helper.chosenRace.id === model.id
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    Row {
                        spacing: 3
                        Image { width: 12; height: 12; visible: model.isPreySelected; source: "/images/preyhuntingtask-prey-selected.png" }
                        ZarnoText { textFormat: Text.PlainText; text: model.name }
                    }
                    MouseArea { anchors.fill: parent; onClicked: view.chooseRace(index) }
                }
            }
            ZarnoTextField {
                id: search
                objectName: "raceSearch"
                width: parent.width
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (view.slot) view.slot.setRacesFilter(text)
            }
        },
        Image {
            objectName: "lockedPicture"
            visible: view.slotState === PreyDialogController.Locked
            anchors.centerIn: parent
            width: 64
            height: 64
            source: "/images/preyhuntingtask-locked.png"
        },
        RaceAppearanceInstanceRenderer {
            objectName: "huntedRace"
            visible: helper.hunting
            anchors.centerIn: parent
            width: 64
            height: 64
            raceID: helper.hunting ? helper.huntedRaceId : 0
        },
        Image {
            objectName: "exhaustedPicture"
            visible: view.slotState === PreyDialogController.Exhausted
            anchors.centerIn: parent
            width: 64
            height: 64
            source: "/images/preyhuntingtask-exhausted.png"
            MouseArea { anchors.fill: parent; hoverEnabled: true; onEntered: view.hover(qsTrId("preyhuntingtask_hover_exhausted")) }
        }
    ]

    upperRight: [
        RewardPanel {
            objectName: "rewardPanel"
            visible: !helper.selecting
            anchors { top: parent.top; left: parent.left; right: parent.right }
        }
    ]

    middle: [
        AmountChoice { visible: helper.selecting },
        SlimProgressbar {
            objectName: "huntProgress"
            visible: helper.hunting
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 14
            barColor: view.slotState === PreyDialogController.Finished ? "#c0a030" : "green"
            value: view.slot && view.slot.amountToHunt > 0 ? Math.min(view.slot.amountHunted / view.slot.amountToHunt, 1) : 0
            ZarnoText {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: view.slot ? view.slot.amountHunted + " / " + view.slot.amountToHunt : ""
            }
        }
    ]

    lower: [
        Row {
            visible: view.slotState === PreyDialogController.SelectionGrid
            spacing: 4
            SelectionButtons { }
            ConfirmButton { }
        },
        Row {
            visible: view.slotState === PreyDialogController.SelectionAll
            spacing: 4
            RaceAppearanceInstanceRenderer { width: 48; height: 48; raceID: helper.chosenRace ? helper.chosenRace.id : 0 }
            ConfirmButton { anchors.verticalCenter: parent.verticalCenter }
        },
        Column {
            visible: view.slotState === PreyDialogController.Locked
            spacing: 4
            ZarnoButton {
                objectName: "unlockPermanently"
                visible: view.slot !== null && view.slot.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
                text: qsTrId("prey_unlock_permanently")
                onClicked: view.slot.unlockSlotPermanently()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                    qsTrId("preyhuntingtask_hover_unlock_slot_permanently"))
            }
            ZarnoButton {
                objectName: "unlockTemporarily"
                visible: view.slot !== null && view.slot.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                text: qsTrId("prey_unlock_temporarily")
                onClicked: view.slot.unlockSlotWithPremium()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                    qsTrId("preyhuntingtask_hover_unlock_slot_temporarily"))
            }
        },
        Row {
            visible: helper.hunting
            spacing: 4
            Column {
                ZarnoButton {
                    objectName: "cancelTask"
                    width: 64
                    text: qsTrId("preyhuntingtask_cancel")
                    enabled: view.slotState !== PreyDialogController.Finished
                             && view.canAffordGold(view.cancelHuntingTaskPrice)
                    onClicked: view.slot.cancelHuntingTask()
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                        qsTrId("preyhuntingtask_hover_cancel_task"))
                }
                PriceView {
                    amountName: "cancelTaskPrice"
                    width: 64
                    price: view.cancelHuntingTaskPrice
                    tooLow: !view.canAffordGold(view.cancelHuntingTaskPrice)
                }
            }
            Column {
                ZarnoButton {
                    objectName: "rerollReward"
                    width: 64
                    text: qsTrId("preyhuntingtask_reward_reroll")
                    enabled: view.wildcards >= view.rerollRewardPrice && view.slot !== null && view.slot.rewardRating < 5
                    onClicked: view.slot.rerollReward()
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                        qsTrId("preyhuntingtask_hover_reward_reroll"))
                }
                PriceView {
                    amountName: "rerollRewardPrice"
                    width: 64
                    gold: false
                    price: view.rerollRewardPrice
                    tooLow: view.wildcards < view.rerollRewardPrice
                }
            }
            ZarnoButton {
                objectName: "claimReward"
                width: 64
                text: qsTrId("preyhuntingtask_finish")
                enabled: view.slotState === PreyDialogController.Finished
                onClicked: view.slot.claimReward()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                    qsTrId("preyhuntingtask_hover_finish_task"))
            }
        },
        Row {
            visible: view.slotState === PreyDialogController.Exhausted
            spacing: 4
            SelectionButtons { active: false }
            ConfirmButton { enabled: false }
        }
    ]
}
