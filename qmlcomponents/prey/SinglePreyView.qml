import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One prey slot: its caption, then by state the creature with bonus, stars and time left, the grid of a list
// reroll, or the bestiary choice with its search; below them the list reroll, choose prey and bonus reroll buttons
// with the automatic extension, or the unlock buttons of a locked slot. hoverText explains what the pointer is on.
Rectangle {
    id: view

    property var preyInfo: null
    property bool clientSettingSmoothFiltering: false
    property string listRerollPrice: ""
    property string bonusRerollPrice: ""
    property string choosePreyPrice: ""
    property bool listRerollTooExpensive: false
    property bool bonusRerollTooExpensive: false
    property bool choosePreyTooExpensive: false
    property alias hoverText: hoverState.text
    signal pointerEntered()

    // The creature or race picked in a selection, before it is confirmed.
    property int chosenGridIndex: -1
    property int chosenRaceId: 0
    property string chosenName: ""

    readonly property bool locked: preyInfo ? preyInfo.isLocked : false
    readonly property bool active: preyInfo ? preyInfo.isActive : false
    readonly property bool selecting: preyInfo ? preyInfo.isSelecting : false
    readonly property bool gridSelecting: preyInfo ? preyInfo.isGridSelecting : false
    readonly property bool bestiarySelecting: preyInfo ? preyInfo.isBestiarySelecting : false
    readonly property bool freeListReroll: preyInfo ? preyInfo.hasFreeListReroll : false

    width: 220
    height: 330
    color: "transparent"
    border.color: ZarnoStyle.dialogBorderColor

    function firstVariant(text) { return text.split("\u009c")[0] }
    function hover(text) { hoverState.show(text) }
    function pointerOn(owner, inside, text) { hoverState.pointerOn(owner, inside, text) }
    function confirmHoverText(enabled) {
        return !enabled ? qsTrId("prey_hover_confirm_disabled")
                        : preyInfo && preyInfo.isInactive ? qsTrId("prey_hover_confirm_reactivate")
                                                          : qsTrId("prey_hover_confirm_switch_creature")
    }
    function captionText() {
        if (!preyInfo)
            return ""
        if (locked)
            return qsTrId("prey_locked")
        if (selecting)
            return chosenName === "" ? qsTrId("prey_select_your_prey") : qsTrId("prey_selected").arg(chosenName)
        if (active)
            return preyInfo.monsterName
        return qsTrId("prey_inactive")
    }
    function slotHoverText() {
        if (!preyInfo)
            return ""
        if (locked)
            return qsTrId("prey_hover_prey_view_locked")
        if (active)
            return qsTrId("prey_hover_prey_view_active").arg(TextHelper.plainTextAsRichText(preyInfo.monsterName)).arg(preyInfo.timeLeft)
                    .arg(preyInfo.bonusGradeText).arg(preyInfo.bonusTypeText)
        return qsTrId("prey_hover_prey_view_inactive")
    }

    PreySlotHoverText {
        id: hoverState
        slotText: view.slotHoverText()
        onPointerEntered: view.pointerEntered()
    }

    Connections {
        target: view.preyInfo
        function onListRerollDataChanged() { view.chosenGridIndex = -1; view.chosenName = "" }
        function onStateChanged() { view.chosenGridIndex = -1; view.chosenRaceId = 0; view.chosenName = "" }
    }

    // Beneath every control: an area above them would take their hover.
    MouseArea {
        objectName: "slotHoverArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: hoverState.slotEntered()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        ZarnoText {
            objectName: "preyCaption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: view.captionText()
        }

        // The creature, its bonus and the time left.
        Item {
            objectName: "preyCreature"
            visible: !view.selecting
            width: parent.width
            height: 128
            AppearanceInstanceRenderer {
                id: outfit
                anchors { left: parent.left; top: parent.top }
                width: 64
                height: 64
                center: true
                shrinkToFit: true
                smoothTextureFiltering: view.clientSettingSmoothFiltering
                visible: view.active
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: view.preyInfo ? view.preyInfo.monsterOutfitId : 0
                        headColor: view.preyInfo ? view.preyInfo.monsterHeadColor : "black"
                        torsoColor: view.preyInfo ? view.preyInfo.monsterTorsoColor : "black"
                        legsColor: view.preyInfo ? view.preyInfo.monsterLegsColor : "black"
                        detailColor: view.preyInfo ? view.preyInfo.monsterDetailColor : "black"
                        firstAddOn: view.preyInfo ? view.preyInfo.monsterFirstAddOn : false
                        secondAddOn: view.preyInfo ? view.preyInfo.monsterSecondAddOn : false
                    }
                ]
            }
            Image {
                objectName: "noPrey"
                anchors { left: parent.left; top: parent.top }
                width: 64
                height: 64
                visible: !view.active
                source: "/images/prey-noprey.png"
            }
            // Over the creature or the empty picture alike. A locked slot has nothing to switch or reactivate: there
            // the area takes no hover, which leaves it to the slot's own area.
            MouseArea {
                objectName: "creatureHoverArea"
                anchors.fill: outfit
                hoverEnabled: !view.locked
                acceptedButtons: Qt.NoButton
                onEntered: view.hover(function() {
                    return view.active ? qsTrId("prey_hover_creature_switch_creature")
                                       : qsTrId("prey_hover_creature_reactivate")
                })
            }
            Column {
                anchors { left: outfit.right; leftMargin: 6; right: parent.right; top: parent.top }
                spacing: 3
                Row {
                    spacing: 4
                    Image {
                        objectName: "bonusIcon"
                        width: 32
                        height: 32
                        source: view.preyInfo && view.preyInfo.bonusIcon !== "" ? view.preyInfo.bonusIcon : ""
                    }
                    ZarnoText {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: view.preyInfo ? view.preyInfo.bonusValueText : ""
                    }
                }
                // The grade as stars in two rows of five.
                Grid {
                    objectName: "bonusStars"
                    columns: 5
                    spacing: 1
                    Repeater {
                        model: view.preyInfo ? view.preyInfo.maximumBonusGrade : 0
                        delegate: Image {
                            width: 12
                            height: 12
                            source: index < view.preyInfo.bonusGrade ? "/images/icon-star-active.png"
                                                                     : "/images/icon-star-inactive.png"
                        }
                    }
                }
                ZarnoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: view.preyInfo ? view.preyInfo.bonusTypeText : ""
                }
            }
            SlimProgressbar {
                objectName: "timeLeftBar"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 12
                value: view.preyInfo ? Math.min(view.preyInfo.timeLeftProgress, 1) : 0
                // White reads on the green fill and on the dark track alike.
                ZarnoText {
                    anchors.centerIn: parent
                    color: "#ffffff"
                    textFormat: Text.PlainText
                    text: view.preyInfo ? view.preyInfo.timeLeft : ""
                }
            }
        }

        // The creatures of a list reroll.
        Column {
            objectName: "preyGrid"
            visible: view.gridSelecting
            width: parent.width
            spacing: 4
            Grid {
                columns: 3
                spacing: 2
                Repeater {
                    model: view.preyInfo ? view.preyInfo.listRerollData : []
                    delegate: Rectangle {
                        width: 68
                        height: 68
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black.
                        Rectangle {
                            anchors.fill: parent
                            z: -1
                            visible: index === view.chosenGridIndex
                            color: ZarnoStyle.selectionBackgroundColor
                        }
                        border.color: ZarnoStyle.dialogBorderColor
                        AppearanceInstanceRenderer {
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            center: true
                            shrinkToFit: true
                            smoothTextureFiltering: view.clientSettingSmoothFiltering
                            appearanceInstances: [
                                OutfitAppearanceInstance {
                                    typeid: modelData.monsterOutfitId
                                    headColor: modelData.monsterHeadColor
                                    torsoColor: modelData.monsterTorsoColor
                                    legsColor: modelData.monsterLegsColor
                                    detailColor: modelData.monsterDetailColor
                                    firstAddOn: modelData.monsterFirstAddOn
                                    secondAddOn: modelData.monsterSecondAddOn
                                }
                            ]
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: view.hover(TextHelper.plainTextAsRichText(modelData.monsterName))
                            onClicked: { view.chosenGridIndex = index; view.chosenName = modelData.monsterName }
                        }
                    }
                }
            }
            ZarnoButton {
                id: confirmGridButton
                objectName: "confirmGridButton"
                width: parent.width
                text: qsTrId("prey_confirm")
                enabled: view.chosenGridIndex >= 0
                onClicked: if (view.preyInfo) view.preyInfo.confirmGridPreyCreatureClicked(view.chosenGridIndex)
                onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                    function() { return view.confirmHoverText(confirmGridButton.enabled) })
            }
        }

        // The bestiary choice: every race the server offers, narrowed by the search.
        Column {
            objectName: "preyBestiary"
            visible: view.bestiarySelecting
            width: parent.width
            spacing: 4
            ListView {
                id: raceList
                width: parent.width
                height: 110
                clip: true
                model: view.preyInfo ? view.preyInfo.bestiarySelectionModel : null
                delegate: Rectangle {
                    width: raceList.width
                    height: 16
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: model.id === view.chosenRaceId
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    Row {
                        spacing: 3
                        Image {
                            width: 12
                            height: 12
                            visible: model.isHuntingTaskSelected
                            source: "/images/prey-noprey-small.png"
                        }
                        ZarnoText { textFormat: Text.PlainText; text: model.name }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { view.chosenRaceId = model.id; view.chosenName = model.name }
                    }
                }
            }
            ZarnoTextField {
                objectName: "raceSearch"
                width: parent.width
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: if (view.preyInfo) view.preyInfo.setMonsterRacesFilter(text)
            }
            Row {
                spacing: 4
                RaceAppearanceInstanceRenderer {
                    width: 48
                    height: 48
                    smoothTextureFiltering: view.clientSettingSmoothFiltering
                    raceID: view.chosenRaceId
                }
                ZarnoButton {
                    id: confirmBestiaryButton
                    objectName: "confirmBestiaryButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("prey_confirm")
                    enabled: view.chosenRaceId > 0
                    onClicked: if (view.preyInfo) view.preyInfo.confirmBestiaryPreyCreatureClicked(view.chosenRaceId)
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver,
                        function() { return view.confirmHoverText(confirmBestiaryButton.enabled) })
                }
            }
        }

        // The paid actions of a slot that is not locked.
        Column {
            objectName: "preyActions"
            visible: view.preyInfo !== null && !view.locked && !view.selecting
            width: parent.width
            spacing: 3
            Row {
                spacing: 4
                ZarnoButton {
                    objectName: "listRerollButton"
                    width: 100
                    text: view.preyInfo && view.preyInfo.isInactive ? qsTrId("prey_reactivate") : qsTrId("prey_list_reroll")
                    enabled: view.freeListReroll || !view.listRerollTooExpensive
                    onClicked: if (view.preyInfo) view.preyInfo.listRerollClicked()
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver, function() {
                        return view.listRerollTooExpensive && !view.freeListReroll
                            ? qsTrId("prey_hover_list_reroll_reactivate_too_expensive")
                            : view.preyInfo && view.preyInfo.isInactive
                              ? qsTrId("prey_hover_list_reroll_reactivate") + " " + qsTrId("prey_hover_reactivate")
                              : qsTrId("prey_hover_list_reroll_switch_creature") + " " + qsTrId("prey_hover_refresh")
                    })
                }
                Column {
                    Row {
                        spacing: 2
                        Image {
                            objectName: "listRerollPriceCurrency"
                            width: 12; height: 12; source: ZarnoStyle.currencyIcon("GoldCoin")
                        }
                        // The price's longest form that fits beside the coin, within the bar's width below.
                        ZarnoText {
                            objectName: "listRerollPrice"
                            width: 100 - 14 - (view.freeListReroll ? freeListRerollPrice.implicitWidth + 2 : 0)
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.strikeout: view.freeListReroll
                            color: view.listRerollTooExpensive && !view.freeListReroll ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                            text: view.listRerollPrice
                        }
                        ZarnoText { id: freeListRerollPrice; visible: view.freeListReroll; textFormat: Text.PlainText; text: "0" }
                    }
                    SlimProgressbar {
                        objectName: "freeRerollBar"
                        width: 100
                        height: 10
                        value: view.preyInfo ? Math.min(view.preyInfo.timeToFreeListRerollProgress, 1) : 0
                        // The time or the words of a free reroll stay inside the bar: a smaller font where needed,
                        // and the time's short form where even that is too wide.
                        ZarnoText {
                            objectName: "freeRerollTime"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 7
                            elide: Text.ElideRight
                            color: "#ffffff"
                            textFormat: Text.PlainText
                            text: view.preyInfo ? view.preyInfo.timeToFreeListReroll : ""
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: view.hover(function() {
                            return (view.freeListReroll ? qsTrId("prey_hover_time_free_list_reroll_available")
                                    : qsTrId("prey_hover_time_free_list_reroll_wait")
                                      .arg(view.firstVariant(view.preyInfo ? view.preyInfo.timeToFreeListReroll : "")))
                                   + " " + qsTrId("prey_hover_time_free_list_reroll_recharge")
                        })
                        }
                    }
                }
            }
            Row {
                spacing: 4
                ZarnoButton {
                    objectName: "choosePreyButton"
                    width: 100
                    text: qsTrId("prey_choose_prey")
                    enabled: !view.choosePreyTooExpensive
                    onClicked: if (view.preyInfo) view.preyInfo.choosePreyClicked()
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver, function() {
                        return view.choosePreyTooExpensive ? qsTrId("prey_hover_choose_prey_reactivate_too_expensive")
                            : (view.preyInfo && view.preyInfo.isInactive ? qsTrId("prey_hover_choose_prey_reactivate")
                                                                         : qsTrId("prey_hover_choose_prey_switch_creature"))
                              + " " + qsTrId("prey_hover_currency_spend_warning")
                    })
                }
                Image {
                    objectName: "choosePreyPriceCurrency"
                    width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter
                    source: ZarnoStyle.currencyIcon("PreyWildcards")
                }
                ZarnoText {
                    objectName: "choosePreyPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: view.choosePreyTooExpensive ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                    text: view.choosePreyPrice
                }
            }
            Row {
                spacing: 4
                ZarnoButton {
                    objectName: "bonusRerollButton"
                    width: 100
                    text: qsTrId("prey_bonus_reroll")
                    enabled: view.active && !view.bonusRerollTooExpensive
                    onClicked: if (view.preyInfo) view.preyInfo.rerollPreyBonusClicked()
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver, function() {
                        return !view.active ? qsTrId("prey_hover_bonus_reroll_inactive")
                            : view.bonusRerollTooExpensive ? qsTrId("prey_hover_bonus_reroll_get_more_in_store")
                            : qsTrId("prey_hover_bonus_reroll") + " " + qsTrId("prey_hover_bonus_reroll_shorter")
                    })
                }
                Image {
                    objectName: "bonusRerollPriceCurrency"
                    width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter
                    source: ZarnoStyle.currencyIcon("PreyWildcards")
                }
                ZarnoText {
                    objectName: "bonusRerollPrice"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: view.bonusRerollTooExpensive ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                    text: view.bonusRerollPrice
                }
            }
            // Both follow the slot: a click asks, and only the server's answer changes them.
            Repeater {
                model: [
                    { name: "autoRerollCheckBox", text: qsTrId("prey_auto_reroll"), type: PreyRenderInfo.BONUS_REROLL,
                      hover: qsTrId("prey_hover_auto_reroll") },
                    { name: "lockPreyCheckBox", text: qsTrId("prey_lock_prey"), type: PreyRenderInfo.LOCK_PREY,
                      hover: qsTrId("prey_hover_lock_prey") }
                ]
                delegate: ZarnoCheckBox {
                    id: extendBox
                    objectName: modelData.name
                    text: modelData.text
                    enabled: view.active
                    function slotValue() {
                        return view.preyInfo ? view.preyInfo.automaticPreyExtendType === modelData.type : false
                    }
                    checked: slotValue()
                    onToggled: {
                        if (view.preyInfo)
                            view.preyInfo.autoExtendPreydClicked(checked ? modelData.type : PreyRenderInfo.NOT_EXTENDING)
                        checked = Qt.binding(slotValue)
                    }
                    contentItem: Text {
                        text: extendBox.text
                        color: ZarnoStyle.textColor
                        font.pixelSize: ZarnoStyle.fontPixelSize
                        font.family: "Verdana"
                        leftPadding: extendBox.indicator.width + extendBox.spacing
                        verticalAlignment: Text.AlignVCenter
                        opacity: extendBox.enabled ? 1 : 0.5
                    }
                    onPointerOverChanged: view.pointerOn(objectName, pointerOver, modelData.hover)
                }
            }
        }

        // The ways to open a locked slot.
        Column {
            objectName: "preyUnlock"
            visible: view.locked
            width: parent.width
            spacing: 4
            ZarnoButton {
                objectName: "unlockPermanentlyButton"
                width: parent.width
                visible: view.preyInfo !== null && view.preyInfo.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
                text: qsTrId("prey_unlock_permanently")
                onClicked: view.preyInfo.unlockPermanentlyClicked()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver, qsTrId("prey_hover_unlock_permanently"))
            }
            ZarnoButton {
                objectName: "unlockTemporarilyButton"
                width: parent.width
                visible: view.preyInfo !== null && view.preyInfo.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                text: qsTrId("prey_unlock_temporarily")
                onClicked: view.preyInfo.unlockWithPermiumClicked()
                onPointerOverChanged: view.pointerOn(objectName, pointerOver, qsTrId("prey_hover_unlock_temporarily"))
            }
        }
    }
}
