import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The imbuing dialog of a shrine: the object, its slots, and for the selected slot either the imbuements on offer
// or the one it holds. Names and descriptions come from the server and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var current: controller ? controller.currentImbuementData : null
    readonly property var existing: controller ? controller.existingImbuement : null
    readonly property bool editing: existing !== null
    readonly property bool placeholderShown: current !== null && current.isDummyWhenNoImbuementAvailable
    // The player's gold, as the client-wide balance helper counts it; 0 where there is none.
    readonly property real goldBalance: typeof storeAndResourceBalanceHelper !== "undefined"
                                        && storeAndResourceBalanceHelper
                                        ? storeAndResourceBalanceHelper.totalGoldBalance : 0
    readonly property bool protectionChosen: protectionButton.checked
    readonly property real imbuePrice: current ? (protectionChosen ? current.goldPlusProtectionGoldCost
                                                                   : current.goldCost) : 0
    readonly property real shownSuccessRate: protectionChosen ? 1.0 : (current ? current.successRate : 0)
    property bool updatingComboBoxes: false
    property string hoverText: ""

    width: 575
    caption: qsTrId("imbuing_dialog_caption")
    onCancelPressedFunction: close
    onReturnPressedFunction: ignoreReturn

    function close() { if (controller) controller.requestClose() }
    function ignoreReturn() { }
    // Called by the controller: both boxes show its choice without it being asked again.
    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        updatingComboBoxes = true
        categoryBox.currentIndex = categoryIndex
        imbuementBox.currentIndex = imbuementIndex
        updatingComboBoxes = false
    }
    function aboutToBeClosed() {
        categoryBox.popup.close()
        imbuementBox.popup.close()
    }
    function imbuementSlotSelectionChanged() { protectionButton.checked = false }

    component PlainDelegate: ItemDelegate {
        width: parent ? parent.width : 0
        contentItem: Text {
            text: modelData
            textFormat: Text.PlainText
            color: ZarnoStyle.textColor
            font.pixelSize: ZarnoStyle.fontPixelSize
            font.family: "Verdana"
            elide: Text.ElideRight
        }
        background: Rectangle { color: highlighted ? ZarnoStyle.captionBackgroundColor : ZarnoStyle.dialogBackgroundColor }
    }

    component Section: Rectangle {
        property string title: ""
        default property alias content: sectionContent.data
        Layout.fillWidth: true
        implicitHeight: sectionTitle.height + sectionContent.height + 3 * ZarnoStyle.marginRelated
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoText {
            id: sectionTitle
            objectName: "sectionTitle"
            x: ZarnoStyle.marginRelated
            y: ZarnoStyle.marginRelated
            width: parent.width - 2 * ZarnoStyle.marginRelated
            text: parent.title
            textFormat: Text.PlainText
            font.bold: true
            elide: Text.ElideRight
        }
        Item {
            id: sectionContent
            x: ZarnoStyle.marginRelated
            y: sectionTitle.y + sectionTitle.height + ZarnoStyle.marginRelated
            width: parent.width - 2 * ZarnoStyle.marginRelated
            height: childrenRect.height
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Section {
            title: qsTrId("imbuing_item_information_caption")

            RowLayout {
                width: parent.width
                spacing: ZarnoStyle.marginUnrelated

                ObjectSlot {
                    Layout.preferredWidth: 66
                    Layout.preferredHeight: 66
                    border.color: ZarnoStyle.dialogBorderColor
                    object.objectName: "imbuedObject"
                    object.width: 64
                    object.height: 64
                    object.scaleFactor: 2
                    object.animated: true
                    object.smoothTextureFiltering: controller ? controller.clientSettingSmoothFiltering : false
                    object.typeid: controller ? controller.imbuedItemObjectID : 0
                    object.cumulativeCount: controller ? controller.imbuedItemObjectCount : 1
                    object.liquidType: controller ? controller.imbuedItemLiquidType : 0
                    object.hookDirection: controller ? controller.imbuedItemHookDirection : 0
                    ZarnoText {
                        objectName: "upgradeTier"
                        anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                        visible: controller !== null && controller.imbuedItemObjectUpgradeTier > 0
                        text: controller ? controller.imbuedItemObjectUpgradeTier : ""
                    }
                }
                ColumnLayout {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText { text: qsTrId("imbuing_select_slot") }
                    Row {
                        spacing: ZarnoStyle.marginRelated
                        Repeater {
                            model: controller ? controller.imbuementSlots : []
                            delegate: Rectangle {
                                objectName: "slotButton" + index
                                width: 66
                                height: 66
                                color: modelData.isActiveInUi ? ZarnoStyle.captionBackgroundColor : "#202020"
                                border.color: modelData.isActiveInUi ? ZarnoStyle.captionTextColor
                                                                     : ZarnoStyle.dialogBorderColor
                                border.width: modelData.isActiveInUi ? 2 : 1
                                Image {
                                    anchors.centerIn: parent
                                    width: 64
                                    height: 64
                                    source: modelData.imageSource
                                    opacity: modelData.isAvailableForImbuement ? 1 : 0.5
                                }
                                MouseArea {
                                    id: slotArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    // A locked slot cannot be chosen: it stays silent, as a disabled button does.
                                    ZarnoPressSounds { pressed: slotArea.pressed && modelData.isAvailableForImbuement }
                                    onClicked: if (modelData.isAvailableForImbuement && controller)
                                                   controller.requestSelectImbuementSlot(modelData.slotId)
                                    onEntered: dialog.hoverText = modelData.isAvailableForImbuement
                                               ? qsTrId("imbuing_time_available_slot_tooltip")
                                               : qsTrId("imbuing_time_locked_slot_tooltip")
                                    onExited: dialog.hoverText = ""
                                }
                            }
                        }
                    }
                }
            }
        }

        Section {
            title: editing && current ? qsTrId("imbuing_item_existing_slot_caption").arg(current.name)
                                      : qsTrId("imbuing_item_empty_slot_caption")

            ColumnLayout {
                width: parent.width
                spacing: ZarnoStyle.marginRelated

                RowLayout {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoPlainComboBox {
                        id: categoryBox
                        objectName: "categoryBox"
                        Layout.preferredWidth: 200
                        model: controller ? controller.imbuementCategories : []
                        enabled: !editing && !placeholderShown
                        delegate: PlainDelegate { highlighted: categoryBox.highlightedIndex === index }
                        onActivated: {
                            if (dialog.updatingComboBoxes || index < 0 || !controller)
                                return
                            protectionButton.checked = false
                            controller.requestSelectImbuementCategory(index)
                        }
                    }
                    ZarnoPlainComboBox {
                        id: imbuementBox
                        objectName: "imbuementBox"
                        Layout.preferredWidth: 300
                        model: controller ? controller.imbuementNamesForCategory : []
                        enabled: !editing && !placeholderShown
                        delegate: PlainDelegate { highlighted: imbuementBox.highlightedIndex === index }
                        onActivated: {
                            if (dialog.updatingComboBoxes || index < 0 || !controller)
                                return
                            protectionButton.checked = false
                            controller.requestSelectImbuement(index)
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText {
                        objectName: "description"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 40
                        text: current ? current.description : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                    }
                    Image {
                        objectName: "premiumButton"
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        visible: current !== null && current.premiumOnly && !editing
                        source: controller && controller.isPremium ? "/images/imbuing/imbuing-icon-premium.png"
                                                                  : "/images/imbuing/imbuing-icon-nopremium.png"
                        // Once the player has premium the picture is the grey, ticked mark, shown whole so that its
                        // tick reads, and it no longer leads to the store.
                        MouseArea {
                            id: premiumArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: controller && !controller.isPremium ? Qt.PointingHandCursor : Qt.ArrowCursor
                            ZarnoPressSounds {
                                pressed: premiumArea.pressed && controller !== null && !controller.isPremium
                            }
                            onClicked: if (controller && !controller.isPremium)
                                           controller.requestOpenStoreWithPremiumCategory()
                            // Opens once for a double click, which takes the place of the second click.
                            onDoubleClicked: {}
                            onEntered: dialog.hoverText = controller && controller.isPremium
                                       ? qsTrId("imbuing_time_premium_available_tooltip")
                                       : qsTrId("imbuing_time_premium_only_tooltip")
                            onExited: dialog.hoverText = ""
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: ZarnoStyle.marginUnrelated
                    ZarnoText {
                        Layout.preferredWidth: 330
                        text: editing ? qsTrId("imbuing_time_remaining") : qsTrId("imbuing_required_materials")
                    }
                    ZarnoText {
                        text: editing ? qsTrId("imbuing_remove_imbuement") : qsTrId("imbuing_success_rate")
                    }
                    ZarnoText {
                        objectName: "successRate"
                        visible: !editing
                        opacity: placeholderShown ? 0 : 1
                        text: protectionChosen ? "100%" : (current ? current.successRateString : "")
                        color: shownSuccessRate <= 0.5 ? ZarnoStyle.negativeTextColor : (shownSuccessRate >= 1.0 ? "#40ff40"
                                                                                               : ZarnoStyle.textColor)
                    }
                }

                // Not editing: the astral sources, the protection charm and the price; kept in place but unseen
                // while nothing is offered.
                RowLayout {
                    objectName: "materialsRow"
                    Layout.fillWidth: true
                    visible: !editing
                    opacity: placeholderShown ? 0 : 1
                    enabled: !placeholderShown
                    spacing: ZarnoStyle.marginUnrelated

                    Row {
                        Layout.preferredWidth: 330
                        spacing: ZarnoStyle.marginRelated
                        Repeater {
                            model: current ? current.astralSources : []
                            delegate: Column {
                                objectName: "astralSource"
                                spacing: 2
                                ObjectSlot {
                                    width: 34
                                    height: 34
                                    border.color: ZarnoStyle.dialogBorderColor
                                    object.typeid: modelData.objectID
                                    object.cumulativeCount: modelData.objectCount
                                    object.liquidType: modelData.liquidType
                                    object.hookDirection: modelData.hookDirection
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onEntered: if (modelData.resourceString !== "")
                                                       dialog.hoverText = (modelData.hasEnoughToImbue
                                                           ? qsTrId("imbuing_time_resource_available_tooltip")
                                                           : qsTrId("imbuing_time_resource_unavailable_tooltip"))
                                                           .arg(modelData.name)
                                        onExited: dialog.hoverText = ""
                                    }
                                }
                                ZarnoText {
                                    objectName: "resourceString"
                                    width: 34
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.resourceString
                                    color: modelData.hasEnoughToImbue ? ZarnoStyle.textColor : ZarnoStyle.negativeTextColor
                                }
                            }
                        }
                    }
                    ColumnLayout {
                        spacing: ZarnoStyle.marginRelated
                        ZarnoButton {
                            id: protectionButton
                            objectName: "protectionButton"
                            checkable: true
                            text: current ? current.protectionGoldCostString : ""
                            enabled: current !== null && current.successRate < 1.0
                                     && current.protectionGoldCost <= dialog.goldBalance
                            tooltip: qsTrId("imbuing_protection_charm_tooltip")
                            onEnabledChanged: if (!enabled) checked = false
                        }
                        ZarnoButton {
                            objectName: "imbueButton"
                            text: current ? (protectionChosen ? current.goldPlusProtectionGoldCostString
                                                              : current.goldCostString) : ""
                            enabled: current !== null && !placeholderShown && dialog.imbuePrice <= dialog.goldBalance
                                     && (controller.isPremium || !current.premiumOnly)
                                     && current.enoughAstralSourcesForImbuement
                            tooltip: qsTrId("imbuing_imbue_button_tooltip")
                            onClicked: if (controller) controller.requestImbue(protectionButton.checked)
                        }
                    }
                }

                // Editing: the time left and the clearing.
                RowLayout {
                    objectName: "existingRow"
                    Layout.fillWidth: true
                    visible: editing
                    spacing: ZarnoStyle.marginUnrelated
                    ProgressBar {
                        objectName: "remainingTime"
                        Layout.preferredWidth: 330
                        from: 0
                        to: 1
                        value: existing ? existing.remainingDurationPercentage : 0
                        ZarnoText {
                            anchors.centerIn: parent
                            text: existing ? existing.remainingDuration : ""
                            color: ZarnoStyle.captionTextColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: dialog.hoverText = qsTrId("imbuing_time_remaining_tooltip")
                            onExited: dialog.hoverText = ""
                        }
                    }
                    ZarnoButton {
                        objectName: "clearButton"
                        text: existing ? existing.clearingGoldCostString : ""
                        enabled: existing !== null && existing.clearingGoldCost <= dialog.goldBalance
                        tooltip: qsTrId("imbuing_clear_button_tooltip")
                        onClicked: if (controller) controller.requestClearImbuement()
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            color: "#202020"
            border.color: ZarnoStyle.dialogBorderColor
            ZarnoText {
                objectName: "hoverText"
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                text: dialog.hoverText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            ZarnoText {
                objectName: "goldBalance"
                Layout.fillWidth: true
                text: qsTrId("imbuing_gold_balance").arg(TextHelper.formatNumberWithThousandSeparators(dialog.goldBalance))
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
