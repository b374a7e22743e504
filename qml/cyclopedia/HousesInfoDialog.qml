import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "modelrows.js" as ModelRows

// The houses tab of the cyclopedia: the town, state and sort boxes and the house type above the houses list on the
// left; on the right the chosen house in a small world view with its floors, zoom and the time of day, its details
// by state and the house actions, each opening a panel whose confirm button asks the controller. House names,
// descriptions and character names come from the static data and the server: plain text.
Item {
    id: page

    property var controller: null
    readonly property var house: houseList.currentItem ? houseList.currentItem.house : null
    readonly property int houseState: house ? house.state : -1
    // The action whose panel is open, ZarnoEnums.HouseActionNone while none is.
    property int pendingAction: ZarnoEnums.HouseActionNone
    readonly property bool rentedState: houseState === ZarnoEnums.HouseStateRented
                                        || houseState === ZarnoEnums.HouseStateTransferPending
                                        || houseState === ZarnoEnums.HouseStateMoveOutPending

    implicitWidth: 980
    // With the cyclopedia's caption, tabs and bottom bar the dialog stays within the smallest window, 700 px high.
    implicitHeight: 590

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }
    component DetailRow: RowLayout {
        property string label: ""
        property string value: ""
        spacing: ZarnoStyle.marginRelated
        ZarnoText { text: parent.label; Layout.preferredWidth: 110 }
        ZarnoText { text: parent.value; textFormat: Text.PlainText; elide: Text.ElideRight; Layout.fillWidth: true }
    }
    // The icons of a house: own, outgoing and incoming transfer, shop, renovation.
    component HouseIcons: Row {
        property var values: null
        spacing: 2
        Repeater {
            model: [
                { shown: values && values.isOwnHouse, source: "/images/icon-house-own.png",
                  tip: qsTrId("houses_your_house_tooltip"), name: "ownHouseIcon" },
                { shown: values && values.state === ZarnoEnums.HouseStateTransferPending && values.isOwnHouse,
                  source: "/images/icon-house-transfer-outgoing.png", tip: qsTrId("houses_outgoing_transfer_tooltip"),
                  name: "outgoingTransferIcon" },
                { shown: values && values.state === ZarnoEnums.HouseStateTransferPending && values.isHouseOfferedToMe,
                  source: "/images/icon-house-transfer-incoming.png", tip: qsTrId("houses_incoming_transfer_tooltip"),
                  name: "incomingTransferIcon" },
                { shown: values && values.isShop, source: "/images/icon-house-shop.png",
                  tip: qsTrId("houses_house_is_shop_tooltip"), name: "shopIcon" },
                { shown: values && !values.isRentable, source: "/images/icon-house-renovation.png",
                  tip: qsTrId("houses_scheduled_for_renovation_toolitp"), name: "renovationIcon" }
            ]
            Image {
                objectName: modelData.name
                visible: !!modelData.shown
                source: modelData.source
                width: 14
                height: 14
                MouseArea {
                    id: iconHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: modelData.tip
                    }
                }
            }
        }
    }
    // An action button: enabled only without a reason, which it shows as its tooltip.
    component ActionButton: Item {
        id: actionButton
        property int action: ZarnoEnums.HouseActionNone
        property string label: ""
        property string reason: ""
        signal clicked()
        implicitWidth: actionPush.implicitWidth
        implicitHeight: actionPush.implicitHeight
        ZarnoButton {
            id: actionPush
            anchors.fill: parent
            text: actionButton.label
            enabled: actionButton.reason === ""
            onClicked: actionButton.clicked()
        }
        MouseArea {
            id: reasonHover
            anchors.fill: parent
            enabled: actionButton.reason !== ""
            hoverEnabled: true
            Tooltip {
                anchors.fill: parent
                text: actionButton.reason
            }
        }
    }

    // The open action's form: what it needs from the player, and a confirm button that stays disabled until the
    // form is complete. The controller asks the yes/no question.
    component ActionPanel: ColumnLayout {
        id: panel
        readonly property int action: page.pendingAction
        readonly property var values: page.house
        readonly property bool isBid: action === ZarnoEnums.HouseActionBid
        readonly property bool isTransfer: action === ZarnoEnums.HouseActionTransfer
        readonly property bool needsDate: action === ZarnoEnums.HouseActionMoveOut || isTransfer
        readonly property real limit: limitField.text === "" ? -1 : Number(limitField.text)
        readonly property real highestBid: values && values.highestBid !== undefined ? values.highestBid : 0
        readonly property real ownLimit: values && values.ownLimitSet ? values.ownBidLimit : 0
        readonly property bool bidAffordable: {
            if (!page.controller)
                return false
            var own = page.controller.bankGoldBalance + ownLimit
            if (limit <= own)
                return true
            // A guildhall's bid may also be covered by the guild's bank account.
            return values && values.isGuildHall && limit <= page.controller.guildBankGoldBalance + ownLimit
        }
        readonly property bool bidValid: limitField.text !== "" && limit <= 10000000000 && bidAffordable
        readonly property bool dateValid: {
            if (!page.controller)
                return false
            var day = datePicker.selectedDate
            var first = page.controller.lastServerSave
            var last = page.controller.in30DaysServerSave
            return day > first && day <= last
        }
        readonly property bool transferValid: dateValid && newOwnerField.text !== "" && priceField.text !== ""
                                              && (!(values && values.isGuildHall) || guildHallInfo.checked)
        readonly property bool formComplete: isBid ? bidValid : isTransfer ? transferValid
                                             : action === ZarnoEnums.HouseActionMoveOut ? dateValid : true

        function initialLimit() {
            if (ownLimit > highestBid)
                return ownLimit
            return values && values.hasBids ? highestBid + 1 : highestBid
        }
        onActionChanged: {
            limitField.text = isBid ? String(initialLimit()) : ""
            newOwnerField.text = ""
            priceField.text = ""
            guildHallInfo.checked = false
        }
        spacing: ZarnoStyle.marginRelated

        Caption {
            text: panel.action === ZarnoEnums.HouseActionBid ? qsTrId("houses_action_name_bid")
                  : panel.action === ZarnoEnums.HouseActionMoveOut ? qsTrId("houses_action_name_move_out")
                  : panel.action === ZarnoEnums.HouseActionTransfer ? qsTrId("houses_action_name_transfer")
                  : panel.action === ZarnoEnums.HouseActionCancelMoveOut ? qsTrId("houses_action_name_cancel_move_out")
                  : panel.action === ZarnoEnums.HouseActionCancelTransfer ? qsTrId("houses_action_name_cancel_transfer")
                  : panel.action === ZarnoEnums.HouseActionAcceptTransfer ? qsTrId("houses_action_name_accept_transfer")
                  : qsTrId("houses_action_name_reject_transfer")
        }
        RowLayout {
            visible: panel.isBid
            ZarnoText { text: qsTrId("houses_action_dialog_label_limit") }
            ZarnoTextField {
                id: limitField
                objectName: "bidLimit"
                Layout.preferredWidth: 120
                allowSpaces: false
                maximumLength: 11
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
            }
            ZarnoText {
                objectName: "bidBelowCurrent"
                visible: panel.limit > 0 && panel.limit <= panel.highestBid
                text: qsTrId("houses_action_dialog_bid_less_than_current_hover_text")
                color: ZarnoStyle.negativeTextColor
            }
        }
        RowLayout {
            visible: panel.needsDate
            ZarnoText { text: qsTrId("houses_action_dialog_label_date"); Layout.alignment: Qt.AlignTop }
            ZarnoCalendarDatePicker {
                id: datePicker
                objectName: "actionDate"
                Layout.preferredWidth: 220
                Layout.preferredHeight: 160
                minimumDate: page.controller ? page.controller.lastServerSave : new Date()
                maximumDate: page.controller ? page.controller.in30DaysServerSave : new Date()
            }
        }
        RowLayout {
            visible: panel.isTransfer
            ZarnoText { text: qsTrId("houses_action_dialog_label_new_owner") }
            ZarnoTextField { id: newOwnerField; objectName: "newOwner"; Layout.preferredWidth: 160; maximumLength: 29 }
        }
        RowLayout {
            visible: panel.isTransfer
            ZarnoText { text: qsTrId("houses_action_dialog_label_price") }
            ZarnoTextField {
                id: priceField
                objectName: "transferPrice"
                Layout.preferredWidth: 120
                allowSpaces: false
                maximumLength: 11
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,11}/ }
            }
        }
        ZarnoCheckBox {
            id: guildHallInfo
            objectName: "guildHallInformation"
            visible: panel.isTransfer && panel.values && panel.values.isGuildHall
            text: qsTrId("houses_action_dialog_guildhall_info")
        }
        RowLayout {
            Item {
                implicitWidth: confirmButton.implicitWidth
                implicitHeight: confirmButton.implicitHeight
                ZarnoButton {
                    id: confirmButton
                    objectName: "confirmHouseAction"
                    anchors.fill: parent
                    text: qsTrId("houses_action_dialog_confirm")
                    enabled: panel.formComplete
                    onClicked: {
                        var c = page.controller
                        if (!c)
                            return
                        switch (panel.action) {
                        case ZarnoEnums.HouseActionBid: c.onActionBidClicked(Number(limitField.text)); break
                        case ZarnoEnums.HouseActionMoveOut: c.onActionMoveOutClicked(datePicker.selectedDate); break
                        case ZarnoEnums.HouseActionTransfer:
                            c.onActionTransferClicked(datePicker.selectedDate, newOwnerField.text, Number(priceField.text))
                            break
                        case ZarnoEnums.HouseActionCancelMoveOut: c.onActionCancelMoveOutClicked(); break
                        case ZarnoEnums.HouseActionCancelTransfer: c.onActionCancelTransferClicked(); break
                        case ZarnoEnums.HouseActionAcceptTransfer: c.onActionAcceptTransferClicked(); break
                        case ZarnoEnums.HouseActionRejectTransfer: c.onActionRejectTransferClicked(); break
                        }
                    }
                }
                MouseArea {
                    id: incompleteHover
                    anchors.fill: parent
                    enabled: !panel.formComplete
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("houses_action_dialog_form_not_completed_tooltip")
                    }
                }
            }
            ZarnoButton {
                objectName: "cancelHouseAction"
                text: qsTrId("houses_action_dialog_cancel")
                onClicked: page.closeAction()
            }
        }
    }

    function openAction(action) { pendingAction = action }
    function closeAction() { pendingAction = ZarnoEnums.HouseActionNone }
    // The row of a house, asked of the model: a house chosen from outside (the map, a context) may lie far below the
    // rows in sight.
    function rowOfHouse(id) {
        var model = houseList.model
        if (!model || id === 0)
            return -1
        return ModelRows.rowWithValue(model, model.houseIdEnumValue, id)
    }
    function selectCurrentHouseRow() {
        if (!controller)
            return
        var row = rowOfHouse(controller.currentHouseId)
        houseList.currentIndex = row
        if (row >= 0)
            houseList.positionViewAtIndex(row, ListView.Contain)
    }

    onControllerChanged: {
        if (!controller)
            return
        controller.setHouseWorldMapQuickItem(houseMap)
        controller.setHouseCameraViewport(houseCamera)
        // A view made again (the tab shown anew) starts at the house already chosen, not at the map's origin,
        // which the next zoom would hand on to the house view.
        controller.centerHouse()
    }
    onHouseChanged: closeAction()

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onHouseActionConfirmed() { page.closeAction() }
        function onCurrentHouseIdChanged() { page.selectCurrentHouseRow() }
        function onTownFilterChanged() { townBox.currentIndex = page.controller.townFilterCurrentIndex }
        function onStateFilterChanged() { stateBox.currentIndex = page.controller.stateFilterCurrentIndex }
        function onSortOrderChanged() { sortBox.currentIndex = page.controller.sortOrderCurrentIndex }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // --- Filters and the list ---
    ColumnLayout {
        id: listSide
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: 380
        height: parent.height - 2 * ZarnoStyle.marginUnrelated
        spacing: ZarnoStyle.marginRelated

        ZarnoPlainComboBox {
            id: townBox
            objectName: "townFilter"
            Layout.fillWidth: true
            model: page.controller ? page.controller.townFilterModel : []
            currentIndex: page.controller ? page.controller.townFilterCurrentIndex : 0
            onCurrentTextChanged: if (page.controller && !page.controller.disableQmlSelect && currentText !== "")
                                      page.controller.setTownFilter(currentText)
        }
        RowLayout {
            ZarnoPlainComboBox {
                id: stateBox
                objectName: "stateFilter"
                Layout.fillWidth: true
                textRole: "text"
                model: page.controller ? page.controller.statesFitlerModel : []
                currentIndex: page.controller ? page.controller.stateFilterCurrentIndex : 0
                onCurrentTextChanged: if (page.controller && !page.controller.disableQmlSelect && currentIndex >= 0)
                                          page.controller.setStateFilter(model[currentIndex].state)
            }
            ZarnoPlainComboBox {
                id: sortBox
                objectName: "sortOrder"
                Layout.fillWidth: true
                textRole: "text"
                model: page.controller ? page.controller.sortOrderModel : []
                currentIndex: page.controller ? page.controller.sortOrderCurrentIndex : 0
                onCurrentTextChanged: if (page.controller && !page.controller.disableQmlSelect && currentIndex >= 0)
                                          page.controller.setSortOrder(model[currentIndex].sortOrder)
            }
        }
        RowLayout {
            ZarnoRadioButton {
                id: housesAndFlatsButton
                objectName: "houseTypeHousesAndFlats"
                text: qsTrId("houses_filter_houses_flats")
                checked: page.controller ? page.controller.houseType === ZarnoEnums.HouseTypeHouseOrFlat : true
                onClicked: if (page.controller) page.controller.setHouseTypeFilter(ZarnoEnums.HouseTypeHouseOrFlat)
            }
            ZarnoRadioButton {
                id: guildhallsButton
                objectName: "houseTypeGuildhalls"
                text: qsTrId("houses_filter_guildhalls")
                checked: page.controller ? page.controller.houseType === ZarnoEnums.HouseTypeGuildHall : false
                onClicked: if (page.controller) page.controller.setHouseTypeFilter(ZarnoEnums.HouseTypeGuildHall)
            }
        }

        ListView {
            id: houseList
            objectName: "houseList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            model: page.controller ? page.controller.housesModel : null
            ScrollBar.vertical: ZarnoScrollBar {}
            onCurrentIndexChanged: if (currentItem && page.controller) page.controller.selectHouse(currentItem.house.houseId)
            onCountChanged: if (count > 0 && currentIndex < 0) firstRowTimer.restart()

            // An empty selection over a filled list takes the first row, once the list has settled.
            Timer {
                id: firstRowTimer
                interval: 1
                onTriggered: if (houseList.count > 0 && houseList.currentIndex < 0 && page.controller
                                 && !page.controller.disableQmlSelect) houseList.currentIndex = 0
            }

            delegate: Rectangle {
                id: row
                objectName: "houseRow"
                readonly property var house: model
                width: houseList.width - 12
                height: rowColumn.implicitHeight + 6
                color: ListView.isCurrentItem ? ZarnoStyle.selectionBackgroundColor : ZarnoStyle.black3
                border.color: ZarnoStyle.dialogBorderColor

                MouseArea { anchors.fill: parent; onClicked: houseList.currentIndex = index }

                ColumnLayout {
                    id: rowColumn
                    x: 4
                    y: 3
                    width: parent.width - 8
                    spacing: 1
                    RowLayout {
                        ZarnoText { objectName: "houseName"; text: model.name; textFormat: Text.PlainText; font.bold: true
                                    elide: Text.ElideRight; Layout.fillWidth: true }
                        HouseIcons { values: model }
                    }
                    // The numbers inside a line take their long form: the elided line would otherwise fall back
                    // to a short form of the number alone.
                    ZarnoText {
                        objectName: "houseRowSummary"
                        text: model.size + " " + qsTrId("houses_details_label_sqm") + "  |  "
                              + qsTrId("houses_details_label_beds") + " " + model.maxBeds + "  |  "
                              + qsTrId("houses_details_label_rent") + " " + TextHelper
                                  .formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(model.rent, false)
                                  .split("\u009c")[0]
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    // Set apart by its slant, not by a dim colour: it stays readable on the chosen card too.
                    ZarnoText { objectName: "houseRowDescription"; text: model.description; textFormat: Text.PlainText
                                visible: text !== ""; elide: Text.ElideRight; Layout.fillWidth: true; font.italic: true }
                    ZarnoText { objectName: "houseStatus"; text: model.shortStatusString; textFormat: Text.StyledText }
                    ZarnoText {
                        objectName: "houseRowBid"
                        visible: model.state === ZarnoEnums.HouseStateAuctioned && model.hasBids
                        text: qsTrId("houses_state_auction_bid") + " " + TextHelper
                                  .formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(model.highestBid, false)
                                  .split("\u009c")[0]
                              + "  " + qsTrId("houses_state_auction_end").arg(model.timeUntilAuctionEndString)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // --- The chosen house ---
    ColumnLayout {
        id: houseSide
        anchors { left: listSide.right; right: parent.right; top: parent.top; bottom: parent.bottom
                  margins: ZarnoStyle.marginUnrelated }
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 240
                color: "black"
                border.color: ZarnoStyle.dialogBorderColor
                clip: true

                WorldMapCameraViewport {
                    id: houseCamera
                    objectName: "houseCamera"
                    size: Qt.size(houseMap.width, houseMap.height)
                    scaleFactor: 1.0
                    onViewportChanged: houseSurroundings.followHouseView()
                }
                // The land around the house, beneath its world view and kept at the same place and zoom; the
                // area names would cover the house.
                MinimapRenderer {
                    id: houseSurroundings
                    objectName: "houseSurroundings"
                    anchors.fill: houseMap
                    showAreaCaptions: false

                    function followHouseView() {
                        camera.scaleFactor = houseCamera.scaleFactor
                        if (houseCamera.centerSubfieldCoordinate)
                            camera.centerAtSubfieldCoordinateDelayed(houseCamera.centerSubfieldCoordinate)
                    }
                    onWidthChanged: followHouseView()
                    onHeightChanged: followHouseView()
                }
                WorldMap {
                    id: houseMap
                    objectName: "houseMap"
                    smoothTextureFiltering: true
                    anchors.fill: parent
                    anchors.margins: 1
                }
                MouseArea {
                    anchors.fill: parent
                    onWheel: houseCamera.zoomAtPoint(Math.max(0.25, Math.min(2.0, houseCamera.scaleFactor
                                                     * (wheel.angleDelta.y > 0 ? 1.25 : 0.8))),
                                                     Qt.point(wheel.x, wheel.y))
                }
            }
            ColumnLayout {
                ZarnoMinimapRose {
                    objectName: "houseRose"
                    timeOfDayNormalized: page.controller ? page.controller.timeOfDayNormalized : 0
                    // Only its middle means anything here: back to the house.
                    onMouseButtonClicked: if (offsetX === 0 && offsetY === 0 && page.controller) page.controller.centerHouse()
                }
                ZarnoMapLayersSlider {
                    id: floorSlider
                    objectName: "houseFloorSlider"
                    Layout.alignment: Qt.AlignHCenter
                    currentLayer: 7
                    // Only the house's own floors.
                    minimumLayer: page.controller ? page.controller.minimumHouseLayer : 0
                    maximumLayer: page.controller ? page.controller.maximumHouseLayer : layerCount - 1
                    // Follows the camera's floor; moving the slider moves the camera within the house's floors.
                    Connections {
                        target: houseCamera
                        function onViewportChanged() {
                            var z = houseCamera.centerSubfieldCoordinate ? houseCamera.centerSubfieldCoordinate.z : 7
                            if (z !== floorSlider.currentLayer)
                                floorSlider.currentLayer = z
                        }
                    }
                    onCurrentLayerChanged: {
                        if (!page.controller)
                            return
                        var layer = Math.max(page.controller.minimumHouseLayer,
                                             Math.min(page.controller.maximumHouseLayer, currentLayer))
                        if (houseCamera.centerSubfieldCoordinate && layer !== houseCamera.centerSubfieldCoordinate.z)
                            houseCamera.translateToLayer(layer)
                    }
                }
                ZarnoButton {
                    objectName: "showOnMap"
                    text: qsTrId("houses_show_on_map")
                    enabled: page.house !== null
                    onClicked: if (page.controller) page.controller.showOnCyclopediaMap()
                }
            }
        }

        ZarnoScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: details
                objectName: "houseDetails"
                width: houseSide.width - 12
                spacing: 3
                visible: page.house !== null

                RowLayout {
                    Caption {
                        objectName: "stateCaption"
                        text: page.houseState === ZarnoEnums.HouseStateAuctioned ? qsTrId("houses_state_auction_caption")
                              : page.houseState === ZarnoEnums.HouseStateUnoccupied ? qsTrId("houses_state_empty_caption")
                              : page.rentedState ? qsTrId("houses_state_rented_caption")
                              : qsTrId("houses_state_updating_caption")
                    }
                    HouseIcons { values: page.house }
                }
                ZarnoText { objectName: "houseTitle"; text: page.house ? page.house.name : ""; textFormat: Text.PlainText
                            font.bold: true }
                ZarnoText { objectName: "houseDescription"; text: page.house ? page.house.description : ""
                            textFormat: Text.PlainText; visible: text !== ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
                DetailRow { label: qsTrId("houses_details_label_size")
                            value: page.house ? page.house.size + " " + qsTrId("houses_details_label_sqm") : "" }
                DetailRow { label: qsTrId("houses_details_label_rent")
                            value: page.house ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                                    page.house.rent, false) : "" }

                // Auctioned
                ZarnoText { text: qsTrId("houses_details_auction_no_bids")
                            visible: page.houseState === ZarnoEnums.HouseStateAuctioned && !page.house.hasBids }
                ColumnLayout {
                    visible: page.houseState === ZarnoEnums.HouseStateAuctioned && page.house.hasBids
                    DetailRow { label: qsTrId("houses_details_label_highest_bidder")
                                value: page.house ? page.house.highestBidderName : "" }
                    DetailRow { label: qsTrId("houses_details_label_auction_end")
                                value: page.house ? page.house.auctionEndStringMulti : "" }
                    DetailRow { label: qsTrId("houses_details_label_highest_bid")
                                value: page.house ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                                        page.house.highestBid, false) : "" }
                }
                DetailRow { visible: page.houseState === ZarnoEnums.HouseStateAuctioned && page.house.ownLimitSet
                            label: qsTrId("houses_details_label_own_limit")
                            value: page.house ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                                    page.house.ownBidLimit, false) : "" }
                // Unoccupied and unknown
                ZarnoText { text: qsTrId("houses_details_unoccupied"); visible: page.houseState === ZarnoEnums.HouseStateUnoccupied }
                ZarnoText { objectName: "updatingText"; text: qsTrId("houses_details_updating").arg(qsTrId("refresh"))
                            visible: page.houseState === ZarnoEnums.HouseStateUnknown; wrapMode: Text.Wrap
                            Layout.fillWidth: true }
                // Rented and its pending states
                ColumnLayout {
                    visible: page.rentedState
                    DetailRow { label: qsTrId("houses_label_rentee"); value: page.house ? page.house.renterName : "" }
                    DetailRow { label: qsTrId("houses_details_label_paid_until")
                                value: page.house ? page.house.paidUntilStringMulti : "" }
                }
                ColumnLayout {
                    visible: page.houseState === ZarnoEnums.HouseStateTransferPending
                    Caption { text: qsTrId("houses_state_transfer_pending_caption") }
                    DetailRow { label: qsTrId("houses_details_label_new_owner")
                                value: page.house ? page.house.newOwnerName : "" }
                    DetailRow { label: qsTrId("houses_details_label_transfer_date")
                                value: page.house ? page.house.transferTimestampStringMulti : "" }
                    DetailRow { label: qsTrId("houses_details_label_transfer_price")
                                value: page.house ? TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                                                        page.house.transferPrice, false) : "" }
                }
                ColumnLayout {
                    visible: page.houseState === ZarnoEnums.HouseStateMoveOutPending
                    Caption { text: qsTrId("houses_state_move_out_pending_caption") }
                    DetailRow { label: qsTrId("houses_details_label_move_out_date")
                                value: page.house ? page.house.moveOutTimestampStringMulti : "" }
                }

                Flow {
                    objectName: "houseActions"
                    Layout.fillWidth: true
                    spacing: ZarnoStyle.marginRelated
                    visible: page.pendingAction === ZarnoEnums.HouseActionNone
                    ActionButton { objectName: "bidButton"; visible: page.houseState === ZarnoEnums.HouseStateAuctioned
                                   label: qsTrId("houses_action_name_bid")
                                   reason: page.house ? page.house.disableBidReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionBid) }
                    ActionButton { objectName: "moveOutButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateRented && page.house.isOwnHouse
                                   label: qsTrId("houses_action_name_move_out")
                                   reason: page.house ? page.house.disableMoveOutReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionMoveOut) }
                    ActionButton { objectName: "transferButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateRented && page.house.isOwnHouse
                                   label: qsTrId("houses_action_name_transfer")
                                   reason: page.house ? page.house.disableTransferReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionTransfer) }
                    ActionButton { objectName: "cancelTransferButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateTransferPending && page.house.isOwnHouse
                                   label: qsTrId("houses_action_name_cancel_transfer")
                                   reason: page.house ? page.house.disableCancelTransferReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionCancelTransfer) }
                    ActionButton { objectName: "acceptTransferButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateTransferPending
                                            && page.house.isHouseOfferedToMe
                                   label: qsTrId("houses_action_name_accept_transfer")
                                   reason: page.house ? page.house.disableAcceptTransferReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionAcceptTransfer) }
                    ActionButton { objectName: "rejectTransferButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateTransferPending
                                            && page.house.isHouseOfferedToMe
                                   label: qsTrId("houses_action_name_reject_transfer")
                                   reason: page.house ? page.house.disableRejectTransferReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionRejectTransfer) }
                    ActionButton { objectName: "cancelMoveOutButton"
                                   visible: page.houseState === ZarnoEnums.HouseStateMoveOutPending && page.house.isOwnHouse
                                   label: qsTrId("houses_action_name_cancel_move_out")
                                   reason: page.house ? page.house.disableCancelMoveOutReasonString : ""
                                   onClicked: page.openAction(ZarnoEnums.HouseActionCancelMoveOut) }
                }

                ActionPanel {
                    objectName: "houseActionPanel"
                    Layout.fillWidth: true
                    visible: page.pendingAction !== ZarnoEnums.HouseActionNone
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
