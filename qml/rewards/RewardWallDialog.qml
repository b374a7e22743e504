import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The daily reward wall: the streak with its resting-area bonuses, the rewards of the streak with their times, the
// premium note, a hover panel that explains what the pointer rests on, the history and the balances.
ZarnoDialog {
    id: dialog

    property var controller: null
    property bool showingHistory: false
    // What the hover panel shows; the bonus text is bound live through hoveredBonusIndex.
    property string hoverText: ""
    property int hoveredBonusIndex: -1
    // 0 already collected, 1 expired, 2 running, 3 frozen, 4 never collected.
    readonly property int streakState: controller ? controller.dailyRewardStreakState : 1
    readonly property int streakLength: controller ? controller.rewardStreakLength : 0
    readonly property int jokersNeeded: controller ? controller.jokersNeededForCollecting : 0
    readonly property int jokerAmount: controller ? controller.dailyRewardJokerAmount : 0
    readonly property int maxJokers: controller ? controller.maxDailyRewardJokerAmount : 3
    readonly property int nextPosition: controller ? controller.nextDailyRewardPosition : 0
    readonly property bool locked: controller ? controller.isDailyRewardLocked : true
    readonly property bool atShrine: controller ? controller.isUsingRewardShrine : false
    readonly property string shownHoverText: {
        if (!controller)
            return qsTrId("dummy_unknown")
        if (hoveredBonusIndex < 0)
            return hoverText
        // Read so that the text follows a rebuilt bonus list or a premium change.
        var Bonuses = controller.restingAreaBonuses
        var Premium = controller.isPremium
        return controller.restingBonusHoverText(hoveredBonusIndex)
    }

    width: 506 + 2 * ZarnoStyle.dialogBorderMargin
    caption: qsTrId("rewardwall_caption")
    onCancelPressedFunction: close
    onReturnPressedFunction: ignoreReturn

    function close() { if (controller) controller.closeButtonClicked() }
    function ignoreReturn() { }
    function showHover(Text) { hoveredBonusIndex = -1; hoverText = Text }
    function clearHover() { hoveredBonusIndex = -1; hoverText = "" }
    function streakIcon(Length) {
        if (Length >= 100)
            return "/images/dailyreward/icon-streak-gold.png"
        if (Length >= 50)
            return "/images/dailyreward/icon-streak-silver.png"
        if (Length >= 25)
            return "/images/dailyreward/icon-streak-bronze.png"
        return "/images/dailyreward/icon-streak-default.png"
    }
    function streakText() {
        switch (streakState) {
        case 0:
            return qsTrId("rewardwall_reward_streak_already_collected") + "<br>"
        case 1:
            return qsTrId("rewardwall_reward_streak_expired").arg(qsTrId("currency_view_daily_reward_joker_tooltip"))
        case 2:
            return (jokersNeeded > 0 ? qsTrId("rewardwall_reward_streak_running_was_protected")
                                     : qsTrId("rewardwall_reward_streak_running")) + "<br>"
                    + (jokersNeeded < jokerAmount ? qsTrId("rewardwall_reward_streak_protected").arg(ZarnoStyle.green1)
                                                  : qsTrId("rewardwall_reward_streak_not_protected").arg(ZarnoStyle.red2))
        case 3:
            return qsTrId("rewardwall_reward_streak_already_frozen")
        default:
            return qsTrId("rewardwall_reward_streak_never_collected")
        }
    }

    // A frame with its caption on top.
    component Section: Rectangle {
        property string title: ""
        default property alias content: sectionContent.data
        Layout.fillWidth: true
        implicitHeight: sectionTitle.height + sectionContent.height + 3 * ZarnoStyle.marginRelated
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoText {
            id: sectionTitle
            x: ZarnoStyle.marginRelated
            y: ZarnoStyle.marginRelated
            text: parent.title
            font.bold: true
        }
        Item {
            id: sectionContent
            x: ZarnoStyle.marginRelated
            y: sectionTitle.y + sectionTitle.height + ZarnoStyle.marginRelated
            width: parent.width - 2 * ZarnoStyle.marginRelated
            height: childrenRect.height
        }
    }

    // An amount of a currency with its icon; a struck-out price and its discount when both are given.
    // An item around the row, so that a hover area can fill it.
    component CurrencyView: Item {
        id: currencyView
        property string iconId: ""
        property string amountText: ""
        property int price: -1
        property int discountPrice: -1
        property bool tooLowBalance: false
        implicitWidth: currencyRow.implicitWidth
        implicitHeight: currencyRow.implicitHeight
        Row {
            id: currencyRow
            spacing: 3
            Image {
                width: 12
                height: 12
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/dailyreward/icon-" + currencyView.iconId.toLowerCase() + ".png"
            }
            ZarnoText {
                visible: currencyView.discountPrice >= 0
                text: currencyView.price
                font.strikeout: true
            }
            ZarnoText {
                text: currencyView.discountPrice >= 0 ? currencyView.discountPrice
                                                      : (currencyView.price >= 0 ? currencyView.price
                                                                                 : currencyView.amountText)
                color: currencyView.tooLowBalance ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
            }
        }
    }

    // A bar that fills from the left; a check mark or a red lock may lie over it.
    component RewardProgressBar: Rectangle {
        property real fill: 0
        property bool running: false
        property string label: ""
        property bool checkMark: false
        property bool redLock: false
        implicitWidth: ZarnoStyle.rewardWallItemSize
        implicitHeight: 14
        color: "#202020"
        border.color: ZarnoStyle.black3
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
            width: Math.round((parent.width - 2) * Math.max(0, Math.min(1, parent.fill)))
            color: parent.running ? "#d9822b" : ZarnoStyle.grey3
        }
        ZarnoText {
            anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Length variants longest first: right elision shows the first one that fits.
            elide: Text.ElideRight
            font.pixelSize: ZarnoStyle.fontPixelSize - 1
            text: parent.label
            color: ZarnoStyle.captionTextColor
        }
        Image {
            anchors.centerIn: parent
            visible: parent.checkMark
            source: visible ? "/images/dailyreward/icon-checkmark.png" : ""
        }
        Image {
            anchors.centerIn: parent
            visible: parent.redLock
            source: visible ? "/images/dailyreward/icon-lock.png" : ""
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Section {
            objectName: "streakFrame"
            visible: !dialog.showingHistory
            title: qsTrId("rewardwall_resting_area_bonuses_header")

            ColumnLayout {
                width: parent.width
                spacing: ZarnoStyle.marginRelated

                RowLayout {
                    spacing: ZarnoStyle.marginUnrelated
                    Column {
                        spacing: 2
                        Image {
                            objectName: "streakIcon"
                            width: ZarnoStyle.rewardWallItemSize
                            height: ZarnoStyle.rewardWallItemSize
                            source: dialog.streakIcon(dialog.streakLength)
                            ZarnoText {
                                objectName: "streakLength"
                                anchors.centerIn: parent
                                text: controller ? controller.rewardStreakLength : "-"
                                font.bold: true
                                style: Text.Outline
                                color: ZarnoStyle.captionTextColor
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: dialog.showHover(controller ? controller.rewardStreakLengthHoverText() : "")
                                onExited: dialog.clearHover()
                            }
                        }
                        RewardProgressBar {
                            objectName: "streakProgress"
                            fill: controller ? controller.rewardStreakTimeLeftProgress : 1
                            running: dialog.streakState === 2
                            label: controller ? controller.rewardStreakTimeLeft : ""
                            checkMark: dialog.streakState === 0 || dialog.streakState === 4
                            redLock: dialog.streakState === 3
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: dialog.showHover(controller ? controller.rewardStreakStateHoverText() : "")
                                onExited: dialog.clearHover()
                            }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 4
                        Repeater {
                            model: controller ? controller.restingAreaBonuses : []
                            delegate: Item {
                                objectName: "bonusTile"
                                width: 32
                                // Room for the picture and both banners: a bonus of a long streak may need premium
                                // too, and a free player is to see both reasons, one under the other.
                                height: 32 + 2 * (1 + 10)
                                Column {
                                    spacing: 1
                                    Image {
                                        width: 32
                                        height: 32
                                        source: "image://resting-area-bonuses-levels/" + index
                                        Rectangle {
                                            anchors.fill: parent
                                            visible: modelData.isLockedByPremium
                                                     || modelData.isLockedByRewardStreakLength
                                            color: "#a0000000"
                                        }
                                    }
                                    Image {
                                        objectName: "premiumBanner"
                                        visible: modelData.isLockedByPremium
                                        source: visible ? "/images/dailyreward/banner-premium.png" : ""
                                    }
                                    Image {
                                        objectName: "daysBanner"
                                        visible: modelData.isLockedByRewardStreakLength
                                        source: visible ? "/images/dailyreward/banner-days.png" : ""
                                        ZarnoText {
                                            anchors.centerIn: parent
                                            font.pixelSize: ZarnoStyle.fontPixelSize - 2
                                            text: modelData.neededRewardStreakLength
                                            color: ZarnoStyle.captionTextColor
                                        }
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onEntered: { dialog.hoverText = ""; dialog.hoveredBonusIndex = index }
                                    onExited: dialog.clearHover()
                                }
                            }
                        }
                    }
                }

                RowLayout {
                    spacing: ZarnoStyle.marginUnrelated
                    CurrencyView {
                        objectName: "jokersNeeded"
                        iconId: "DailyRewardJoker"
                        amountText: dialog.jokersNeeded <= dialog.maxJokers ? dialog.jokersNeeded
                                                                            : ">%1".arg(dialog.maxJokers)
                        tooLowBalance: dialog.jokerAmount < dialog.jokersNeeded
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: dialog.showHover(controller ? controller.jokersNeededCurrencyViewhHoverText() : "")
                            onExited: dialog.clearHover()
                        }
                    }
                    ZarnoText {
                        objectName: "streakText"
                        Layout.fillWidth: true
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        text: dialog.streakText()
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: dialog.showHover(controller ? controller.rewardStreakStateHoverText() : "")
                            onExited: dialog.clearHover()
                        }
                    }
                }
            }
        }

        Section {
            objectName: "rewardsFrame"
            visible: !dialog.showingHistory
            title: qsTrId("rewardwall_daily_rewards_header")

            ColumnLayout {
                width: parent.width
                spacing: 2
                Row {
                    spacing: 0
                    Repeater {
                        id: rewardTiles
                        model: controller ? controller.dailyRewards : []
                        delegate: Row {
                            id: tileRow
                            readonly property bool current: index === dialog.nextPosition
                            readonly property bool collected: index < dialog.nextPosition
                            readonly property bool ready: current && !dialog.locked
                            Image {
                                objectName: "rewardArrow"
                                visible: index > 0
                                width: 12
                                height: ZarnoStyle.rewardWallItemSize
                                fillMode: Image.Pad
                                source: visible ? (tileRow.collected ? "/images/dailyreward/arrow-active.png"
                                                                     : "/images/dailyreward/arrow-inactive.png") : ""
                            }
                            Column {
                                spacing: 2
                                Rectangle {
                                    objectName: "rewardTile"
                                    width: ZarnoStyle.rewardWallItemSize
                                    height: ZarnoStyle.rewardWallItemSize
                                    color: "#202020"
                                    border.color: tileRow.ready ? ZarnoStyle.green1 : ZarnoStyle.black3
                                    Image {
                                        anchors.centerIn: parent
                                        source: modelData.containsXPBoost ? "/images/dailyreward/icon-reward-xpboost.png"
                                                : (modelData.isFixedItemsReward
                                                   ? "/images/dailyreward/icon-reward-fixeditems.png"
                                                   : "/images/dailyreward/icon-reward-pickitems.png")
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        visible: !tileRow.current
                                        color: "#90000000"
                                    }
                                    MouseArea {
                                        id: tileArea
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: tileRow.ready ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        onClicked: if (tileRow.ready && controller) controller.collectRewardButtonClicked()
                                        // Opens once for a double click, which takes the second click's place.
                                        onDoubleClicked: {}
                                        // The ready tile is a button and sounds like one; the others stay silent.
                                        ZarnoPressSounds { pressed: tileArea.pressed && tileRow.ready }
                                        onEntered: dialog.showHover(controller ? controller.dailyRewardHoverText(index) : "")
                                        onExited: dialog.clearHover()
                                    }
                                }
                                Item {
                                    objectName: "rewardState"
                                    width: ZarnoStyle.rewardWallItemSize
                                    height: 16
                                    Image {
                                        anchors.centerIn: parent
                                        visible: tileRow.collected
                                        source: visible ? "/images/dailyreward/icon-checkmark.png" : ""
                                    }
                                    CurrencyView {
                                        anchors.centerIn: parent
                                        visible: tileRow.ready
                                        iconId: "InstantRewardAccess"
                                        price: 1
                                        discountPrice: dialog.atShrine ? 0 : -1
                                        tooLowBalance: controller !== null && controller.instantRewardAccessAmount < 1
                                                       && !dialog.atShrine
                                    }
                                    RewardProgressBar {
                                        anchors.centerIn: parent
                                        visible: !tileRow.collected && !tileRow.ready
                                        running: tileRow.current
                                        fill: tileRow.current && controller ? controller.dailyRewardTimeToUnlockProgress : 1
                                        label: tileRow.current && controller ? controller.dailyRewardTimeToUnlock : ""
                                        redLock: !tileRow.current
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onEntered: dialog.showHover(controller ? controller.dailyRewardStateHoverText(index) : "")
                                        onExited: dialog.clearHover()
                                    }
                                }
                            }
                        }
                    }
                }
                Image {
                    objectName: "loopArrow"
                    Layout.alignment: Qt.AlignHCenter
                    source: dialog.streakLength !== 0 && dialog.nextPosition === 0
                            ? "/images/dailyreward/loop-arrow-active.png" : "/images/dailyreward/loop-arrow-inactive.png"
                }
            }
        }

        Rectangle {
            objectName: "premiumFrame"
            visible: !dialog.showingHistory
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            color: "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            RowLayout {
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                ZarnoText {
                    objectName: "premiumText"
                    Layout.fillWidth: true
                    text: controller && controller.isPremium ? qsTrId("rewardwall_premium_rewards_active")
                                                             : qsTrId("rewardwall_get_better_rewards_with_premium")
                }
                ZarnoIconButton {
                    objectName: "premiumButton"
                    implicitWidth: 20
                    implicitHeight: 20
                    iconSource: controller && controller.isPremium ? "/images/premium/icon-premium.png"
                                                                   : "/images/premium/icon-nopremium.png"
                    onClicked: if (controller) controller.getPremiumClicked()
                }
            }
        }

        Rectangle {
            objectName: "hoverPanel"
            visible: !dialog.showingHistory
            Layout.fillWidth: true
            Layout.preferredHeight: 105
            color: "#202020"
            border.color: ZarnoStyle.dialogBorderColor
            ZarnoText {
                objectName: "hoverText"
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                text: dialog.shownHoverText
            }
        }

        Section {
            objectName: "historyFrame"
            visible: dialog.showingHistory
            title: qsTrId("history")

            ColumnLayout {
                width: parent.width
                spacing: 1
                Row {
                    ZarnoText { width: 150; text: qsTrId("date_column_header"); font.bold: true }
                    ZarnoText {
                        width: 50
                        horizontalAlignment: Text.AlignRight
                        text: qsTrId("rewardwall_history_reward_streak_header")
                        font.bold: true
                    }
                    ZarnoText {
                        leftPadding: ZarnoStyle.marginRelated
                        text: qsTrId("rewardwall_history_event_header")
                        font.bold: true
                    }
                }
                ListView {
                    objectName: "historyList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 300
                    clip: true
                    model: controller ? controller.history : []
                    ScrollBar.vertical: ZarnoScrollBar {}
                    delegate: Row {
                        readonly property color rowColor: modelData.changedBySupport ? ZarnoStyle.green1
                                                                                     : ZarnoStyle.textColor
                        ZarnoText { width: 150; text: modelData.timestamp; color: parent.rowColor }
                        ZarnoText {
                            width: 50
                            horizontalAlignment: Text.AlignRight
                            text: modelData.newRewardStreakLength
                            color: parent.rowColor
                            MouseArea {
                                id: streakCell
                                anchors.fill: parent
                                hoverEnabled: modelData.changedBySupport
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("rewardwall_history_changed_by_support_tooltip")
                                }
                            }
                        }
                        ZarnoText {
                            width: 296
                            leftPadding: ZarnoStyle.marginRelated
                            text: modelData.description
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: parent.rowColor
                        }
                    }
                }
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated
            CurrencyView {
                objectName: "jokerBalance"
                iconId: "DailyRewardJoker"
                amountText: dialog.jokerAmount
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: dialog.showHover(controller ? controller.jokersNeededCurrencyViewhHoverText() : "")
                    onExited: dialog.clearHover()
                }
            }
            CurrencyView {
                objectName: "instantAccessBalance"
                iconId: "InstantRewardAccess"
                amountText: controller ? controller.instantRewardAccessAmount : 0
            }
            ZarnoButton {
                objectName: "getInstantAccessButton"
                implicitWidth: 20
                text: "+"
                buttonColor: "#1d4f8c"
                tooltip: qsTrId("rewardwall_get_more_instant_reward_access_tooltip")
                onClicked: if (controller) controller.getMoreInstantRewardAccessClicked()
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "historyButton"
                text: dialog.showingHistory ? qsTrId("back") : qsTrId("history")
                onClicked: {
                    if (!dialog.showingHistory && controller)
                        controller.historyButtonClicked()
                    dialog.showingHistory = !dialog.showingHistory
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
