import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// Puts the logged-in character up for auction in three steps: the server's conditions, the configuration
// (starting bid, end, highlights) and the server's verdict. The controller keeps the data; the view keeps the step.
ZarnoDialog {
    id: dialog

    property var controller: null
    // Conditions, Configuration, Confirmation
    property string dialogState: "Conditions"
    // None, MinimumBid, AuctionEnd, Items, Highlights
    property string pickingState: "None"
    readonly property var configuration: controller ? controller.auctionConfiguration : null
    readonly property var character: controller ? controller.characterData : null
    readonly property bool minimumBidValid: bidField.acceptableInput && bidAllowed(bidField.text)
    readonly property int stepNumber: dialogState === "Conditions" ? 1 : (dialogState === "Configuration" ? 2 : 3)

    function close() { if (controller) controller.requestClose() }
    // A bid from the floor up to the largest the server takes (unsigned 32 bits); the floor itself may pass 2^31,
    // beyond an IntValidator's range.
    function bidAllowed(text) {
        var bid = parseInt(text)
        return configuration !== null && bid >= configuration.minimumMinimumBid && bid <= 4294967295
    }
    function imageOfStatus(status) {
        return status === 0 ? "qrc:/images/icon-yes.png"
            : (status === 1 ? "qrc:/images/icon-no.png" : "qrc:/images/icon-exclamationmark.png")
    }
    function next() {
        if (!nextButton.enabled)
            return
        if (dialogState === "Conditions") {
            dialogState = "Configuration"
        } else if (dialogState === "Configuration") {
            controller.requestCheckConfiguration()
            dialogState = "Confirmation"
        } else {
            controller.requestConfirmConfiguration()
        }
    }
    function previous() {
        if (dialogState === "Configuration") {
            dialogState = "Conditions"
            controller.requestConditions()
        } else if (dialogState === "Confirmation") {
            dialogState = "Configuration"
        }
    }
    // The chosen end is rounded down to a quarter hour and kept inside the allowed range.
    function clampedAuctionEnd(seconds) {
        var rounded = seconds - seconds % 900
        return Math.max(configuration.minimumAuctionEndTimestamp, Math.min(configuration.maximumAuctionEndTimestamp, rounded))
    }

    // Opens the end picker on the chosen end, or on the latest end allowed while none is chosen.
    function pickAuctionEnd() {
        var end = new Date(1000 * (configuration.auctionEndTimestamp > 0 ? configuration.auctionEndTimestamp
                                                                          : configuration.maximumAuctionEndTimestamp))
        auctionEndCalendar.minimumDate = new Date(1000 * configuration.minimumAuctionEndTimestamp)
        auctionEndCalendar.maximumDate = new Date(1000 * configuration.maximumAuctionEndTimestamp)
        auctionEndCalendar.selectedDate = end
        hourBox.currentIndex = end.getHours()
        minuteBox.currentIndex = Math.floor(end.getMinutes() / 15)
        pickingState = "AuctionEnd"
    }

    // An item highlight as the inventory shows objects: its picture in a slot, with its upgrade tier.
    Component {
        id: itemSlot
        ObjectSlot {
            property int objectId: 0
            property int upgradeTier: 0
            property bool chosen: false
            width: 36
            height: 36
            border.color: chosen ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
            object.objectName: "itemPicture"
            object.typeid: objectId
            ZarnoText {
                anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
                visible: parent.upgradeTier > 0
                text: parent.upgradeTier
            }
        }
    }

    caption: qsTrId("charactertrade_dialog_caption").arg(stepNumber)
    width: 780
    onCancelPressedFunction: close

    Column {
        x: ZarnoStyle.marginUnrelated
        width: dialog.width - 2 * ZarnoStyle.marginUnrelated - 2 * ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginRelated

        // Step 1
        Column {
            objectName: "conditionsStep"
            visible: dialog.dialogState === "Conditions"
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("charactertrade_conditions_hint_text") }
            Repeater {
                model: controller ? controller.conditionsModel : null
                delegate: Row {
                    spacing: ZarnoStyle.marginRelated
                    Image { source: dialog.imageOfStatus(model.status) }
                    ZarnoText { textFormat: Text.RichText; text: model.notification }
                }
            }
        }

        // Step 2
        Column {
            objectName: "configurationStep"
            visible: dialog.dialogState === "Configuration"
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            Column {
                visible: dialog.pickingState === "None" || dialog.pickingState === "MinimumBid"
                width: parent.width
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    font.bold: true
                    text: character ? qsTrId("charactertrade_character_overview_caption")
                        .arg(character.characterName).arg(character.characterLevel)
                        .arg(character.characterVocation).arg(character.characterWorldType) : ""
                }
                Row {
                    spacing: ZarnoStyle.marginUnrelated
                    AppearanceInstanceRenderer {
                        id: outfitRenderer
                        objectName: "characterOutfit"
                        readonly property var outfit: character ? character.outfitConfiguration : null
                        width: 64
                        height: 64
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: outfitRenderer.outfit ? outfitRenderer.outfit.id : 0
                                headColor: outfitRenderer.outfit ? outfitRenderer.outfit.headColor : "black"
                                torsoColor: outfitRenderer.outfit ? outfitRenderer.outfit.torsoColor : "black"
                                legsColor: outfitRenderer.outfit ? outfitRenderer.outfit.legsColor : "black"
                                detailColor: outfitRenderer.outfit ? outfitRenderer.outfit.detailColor : "black"
                                firstAddOn: outfitRenderer.outfit ? outfitRenderer.outfit.firstAddOn : false
                                secondAddOn: outfitRenderer.outfit ? outfitRenderer.outfit.secondAddOn : false
                            }
                        ]
                    }
                    Grid {
                        columns: 2
                        spacing: ZarnoStyle.marginRelated
                        Repeater {
                            model: controller ? controller.characterOverviewItemsModel : null
                            delegate: Row {
                                objectName: "overviewItem"
                                spacing: ZarnoStyle.marginRelated
                                Loader {
                                    sourceComponent: itemSlot
                                    onLoaded: {
                                        item.objectId = Qt.binding(function() { return model.id })
                                        item.upgradeTier = Qt.binding(function() { return model.upgradetier })
                                    }
                                }
                                ZarnoText { width: 120; anchors.verticalCenter: parent.verticalCenter; text: model.name }
                                ZarnoButton {
                                    objectName: "removeItemButton"
                                    anchors.verticalCenter: parent.verticalCenter
                                    implicitWidth: 22
                                    text: "x"
                                    onClicked: controller.removeItem(model.id, model.upgradetier)
                                }
                            }
                        }
                        // Every free place of the four holds an add button of a slot's size.
                        Repeater {
                            model: configuration ? Math.max(0, 4 - configuration.selectedItemCount) : 0
                            delegate: ZarnoButton {
                                objectName: "addItemButton"
                                implicitWidth: 36
                                implicitHeight: 36
                                enabled: character !== null && character.characterVocation !== "None"
                                text: "+"
                                tooltip: qsTrId("charactertrade_add_item_tooltip")
                                onClicked: dialog.pickingState = "Items"
                            }
                        }
                    }
                    Column {
                        spacing: ZarnoStyle.marginRelated
                        ZarnoTextField {
                            id: bidField
                            objectName: "minimumBidField"
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{1,10}/ }
                            // Whole digits also past 2^31, where a number would turn into its exponent form.
                            text: configuration ? configuration.minimumBid.toString() : ""
                            Tooltip {
                                anchors.fill: parent
                                text: qsTrId("charactertrade_tooltip_minimum_bid")
                                          .arg(configuration ? configuration.minimumMinimumBid.toString() : "0")
                            }
                            function showKeptBid() {
                                text = Qt.binding(function() {
                                    return dialog.configuration ? dialog.configuration.minimumBid.toString() : ""
                                })
                            }
                            // A bid below the floor or past the largest changes nothing: the bid kept shows again.
                            onEditingFinished: {
                                if (dialog.bidAllowed(text))
                                    configuration.minimumBid = parseInt(text)
                                showKeptBid()
                            }
                            // An emptied field is no bid and finishes no edit: confirmed or left, it shows the bid
                            // kept again.
                            Keys.onReturnPressed: { if (!acceptableInput) showKeptBid(); event.accepted = false }
                            Keys.onEnterPressed: { if (!acceptableInput) showKeptBid(); event.accepted = false }
                            onActiveFocusChanged: if (!activeFocus && !acceptableInput) showKeptBid()
                        }
                        Row {
                            spacing: ZarnoStyle.marginRelated
                            ZarnoText {
                                objectName: "auctionEndText"
                                anchors.verticalCenter: parent.verticalCenter
                                text: configuration ? TextHelper.formatDateTime(configuration.auctionEndTimestamp, false)
                                    + " / " + TextHelper.formatDateTimeWithTimeZoneBerlin(configuration.auctionEndTimestamp, false) : ""
                            }
                            ZarnoButton {
                                objectName: "editAuctionEndButton"
                                anchors.verticalCenter: parent.verticalCenter
                                text: "..."
                                onClicked: dialog.pickAuctionEnd()
                            }
                        }
                    }
                }
                Repeater {
                    model: controller ? controller.characterOverviewHighlightsModel : null
                    delegate: Row {
                        spacing: ZarnoStyle.marginRelated
                        Image { anchors.verticalCenter: parent.verticalCenter; source: model.categoryicon }
                        ZarnoText { width: 600; anchors.verticalCenter: parent.verticalCenter; text: model.highlight }
                        ZarnoButton {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "x"
                            onClicked: controller.removeHighlight(model.highlightid)
                        }
                    }
                }
                Repeater {
                    model: configuration ? Math.max(0, 5 - configuration.selectedHighlightCount) : 0
                    delegate: ZarnoButton {
                        text: qsTrId("charactertrade_add_highlight").arg(index + 1 + configuration.selectedHighlightCount)
                        onClicked: dialog.pickingState = "Highlights"
                    }
                }
                ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("charactertrade_hint_text") }
            }

            // Picking a highlight or an item
            Column {
                visible: dialog.pickingState === "Highlights" || dialog.pickingState === "Items"
                width: parent.width
                spacing: ZarnoStyle.marginRelated
                property int chosenHighlight: -1
                property int chosenItem: 0
                property int chosenTier: 0
                id: picker

                function accept() {
                    if (dialog.pickingState === "Highlights" && picker.chosenHighlight > -1)
                        controller.addHighlight(picker.chosenHighlight)
                    else if (dialog.pickingState === "Items" && picker.chosenItem > 0)
                        controller.addItem(picker.chosenItem, picker.chosenTier)
                    picker.chosenHighlight = -1
                    picker.chosenItem = 0
                    dialog.pickingState = "None"
                }

                ZarnoTextField {
                    id: searchField
                    onTextChanged: searchTimer.restart()
                }
                Timer {
                    id: searchTimer
                    interval: 250
                    onTriggered: {
                        if (dialog.pickingState === "Highlights")
                            controller.highlightsModel.filterString = searchField.text
                        else
                            controller.itemsModel.filterString = searchField.text
                    }
                }
                ListView {
                    width: parent.width
                    height: 250
                    clip: true
                    visible: dialog.pickingState === "Highlights"
                    model: controller ? controller.highlightsModel : null
                    section.property: "category"
                    section.delegate: ZarnoText { font.bold: true; text: section }
                    delegate: ZarnoText {
                        width: ListView.view.width
                        text: model.highlight
                        MouseArea {
                            anchors.fill: parent
                            onClicked: picker.chosenHighlight = model.highlightid
                            onDoubleClicked: { picker.chosenHighlight = model.highlightid; picker.accept() }
                        }
                    }
                }
                GridView {
                    width: parent.width
                    height: 250
                    clip: true
                    cellWidth: 150
                    cellHeight: 40
                    visible: dialog.pickingState === "Items"
                    model: controller ? controller.itemsModel : null
                    delegate: Item {
                        objectName: "pickableItem"
                        width: 145
                        height: 36
                        Row {
                            spacing: ZarnoStyle.marginRelated
                            Loader {
                                sourceComponent: itemSlot
                                onLoaded: {
                                    item.objectId = Qt.binding(function() { return model.id })
                                    item.upgradeTier = Qt.binding(function() { return model.upgradetier })
                                    item.chosen = Qt.binding(function() {
                                        return picker.chosenItem === model.id && picker.chosenTier === model.upgradetier
                                    })
                                }
                            }
                            ZarnoText {
                                width: 145 - 36 - ZarnoStyle.marginRelated
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: model.name + " (" + model.amount + ")"
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { picker.chosenItem = model.id; picker.chosenTier = model.upgradetier }
                            onDoubleClicked: {
                                picker.chosenItem = model.id
                                picker.chosenTier = model.upgradetier
                                picker.accept()
                            }
                        }
                    }
                }
                Row {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoButton { text: qsTrId("ok"); onClicked: picker.accept() }
                    ZarnoButton { text: qsTrId("cancel"); onClicked: dialog.pickingState = "None" }
                }
            }

            // Picking the auction end
            Column {
                visible: dialog.pickingState === "AuctionEnd"
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    text: configuration ? qsTrId("charactertrade_change_auction_end_time")
                        .arg(TextHelper.formatDateTime(configuration.minimumAuctionEndTimestamp, false))
                        .arg(TextHelper.formatDateTime(configuration.maximumAuctionEndTimestamp, false)) : ""
                }
                Row {
                    spacing: ZarnoStyle.marginUnrelated
                    ZarnoCalendarDatePicker {
                        id: auctionEndCalendar
                        objectName: "auctionEndCalendar"
                        width: 280
                        height: 220
                    }
                    Column {
                        spacing: ZarnoStyle.marginRelated
                        ZarnoPlainComboBox {
                            id: hourBox
                            objectName: "auctionEndHour"
                            model: 24
                            displayText: (currentIndex < 10 ? "0" : "") + currentIndex
                        }
                        ZarnoPlainComboBox { id: minuteBox; objectName: "auctionEndMinute"; model: ["00", "15", "30", "45"] }
                    }
                }
                Row {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoButton {
                        objectName: "acceptAuctionEndButton"
                        text: qsTrId("ok")
                        onClicked: {
                            var day = auctionEndCalendar.selectedDate
                            var end = new Date(day.getFullYear(), day.getMonth(), day.getDate(),
                                               hourBox.currentIndex, minuteBox.currentIndex * 15, 0, 0)
                            configuration.auctionEndTimestamp = dialog.clampedAuctionEnd(Math.floor(end.getTime() / 1000))
                            dialog.pickingState = "None"
                        }
                    }
                    ZarnoButton { text: qsTrId("cancel"); onClicked: dialog.pickingState = "None" }
                }
            }
        }

        // Step 3
        Column {
            objectName: "confirmationStep"
            visible: dialog.dialogState === "Confirmation"
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("charactertrade_confirmation_hint_text") }
            Repeater {
                model: controller ? controller.confirmationsModel : null
                delegate: Row {
                    spacing: ZarnoStyle.marginRelated
                    Image { source: dialog.imageOfStatus(model.status) }
                    ZarnoText { width: 700; wrapMode: Text.Wrap; textFormat: Text.RichText; text: model.notification }
                }
            }
        }

        // The coins the auction fee is paid with, beside the buttons.
        Item {
            width: parent.width
            height: Math.max(buttonRow.height, transferableBalance.height)
            ZarnoCurrentBalanceView {
                id: transferableBalance
                objectName: "transferableBalance"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                balanceType: "ZarnoCoinTransferable"
            }
            Row {
                id: buttonRow
                anchors.right: parent.right
                spacing: ZarnoStyle.marginRelated
                ZarnoButton {
                    objectName: "previousButton"
                    text: qsTrId("previous")
                    enabled: dialog.dialogState !== "Conditions"
                    onClicked: dialog.previous()
                }
                ZarnoButton {
                    id: nextButton
                    objectName: "nextButton"
                    text: dialog.dialogState === "Confirmation" ? qsTrId("charactertrade_confirm_button_text") : qsTrId("next")
                    enabled: controller !== null && (dialog.dialogState === "Conditions" ? !controller.hasUnfulfilledConditions
                        : (dialog.dialogState === "Configuration" ? dialog.minimumBidValid
                           : !controller.hasConfirmationError && dialog.minimumBidValid))
                    onClicked: dialog.next()
                }
                ZarnoButton {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: dialog.close()
                }
            }
        }
    }
}
