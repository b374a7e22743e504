import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The inventory and status panel: equipment slots, soul points and capacity, state icons, blessings, the store
// inbox and the tactics buttons. Everything it shows comes from its panelController.
ZarnoSidebarPanel {
    id: inventory

    property var inventoryContainerSlotsModel: []
    readonly property bool minimized: panelController ? panelController.inventoryMinimized : false
    property double lastCapacityWarning: 0
    // 0 closed, 1 the warning, 2 what it means.
    property int capacityWarningStep: 0
    onCapacityWarningStepChanged: {
        if (capacityWarningStep > 0)
            capacityWarning.showTooltip()
        else
            capacityWarning.hideTooltip()
    }

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal slotStartDrag(int slotId, QtObject source)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal stopClicked()

    function slotInformation(slotId) {
        return slotId < inventoryContainerSlotsModel.length ? inventoryContainerSlotsModel[slotId] : null
    }

    Connections {
        target: inventory.panelController
        ignoreUnknownSignals: true
        // At most one warning every 120 seconds; a new session may warn again at once.
        function onShowCapacityWarning() {
            var now = Date.now()
            if (now - inventory.lastCapacityWarning >= 120000) {
                inventory.lastCapacityWarning = now
                inventory.capacityWarningStep = 1
            }
        }
        // A warning still open belongs to the game that ends.
        function onGamesessionDisconnected() {
            inventory.lastCapacityWarning = 0
            inventory.capacityWarningStep = 0
        }
    }

    Column {
        width: parent.width
        spacing: 2

        Row {
            spacing: 2
            ZarnoButton {
                objectName: "minimizeInventoryButton"
                width: 15; height: 15
                text: inventory.minimized ? "+" : "-"
                onClicked: if (inventory.panelController)
                               inventory.panelController.inventoryMinimized = !inventory.minimized
            }
            ZarnoText { text: qsTrId("inventory_soul") + " " + (inventory.panelController ? inventory.panelController.soulpoints : 0) }
            ZarnoText {
                objectName: "capacityText"
                text: qsTrId("inventory_capacity") + " " + (inventory.panelController ? inventory.panelController.capacity : 0)
                color: inventory.panelController && inventory.panelController.hasZeroCapacity ? ZarnoStyle.negativeTextColor
                     : inventory.panelController && inventory.panelController.hasCapacityBoost ? "#40ff40"
                     : ZarnoStyle.textColor

                // The capacity warning hangs under the capacity; a click on it tells more, a second one closes it.
                ManualTooltipArea {
                    id: capacityWarning
                    objectName: "capacityWarning"
                    anchors.fill: parent
                    showAbovePosition: false
                    positionCallback: function() {
                        var corner = capacityWarning.mapToGlobal(0, capacityWarning.height)
                        return Qt.point(corner.x, corner.y)
                    }
                    delegate: Component {
                        TooltipTemplate {
                            objectName: "capacityWarningTooltip"
                            tooltipMaxWidth: ZarnoStyle.restrictedTooltipWidth
                            text: inventory.capacityWarningStep === 1 ? qsTrId("inventory_capacity_warning1")
                                                                      : qsTrId("inventory_capacity_warning2")
                            MouseArea {
                                anchors.fill: parent
                                onClicked: inventory.capacityWarningStep = inventory.capacityWarningStep === 1 ? 2 : 0
                                // A double click dismisses the shown warning only: the next one is read before it goes.
                                onDoubleClicked: {}
                            }
                        }
                    }
                }
            }
        }

        Grid {
            objectName: "slotGrid"
            visible: !inventory.minimized
            columns: 3
            spacing: 2
            flow: Grid.TopToBottom
            rows: 4
            // Left column 2, 6, 9; middle 1, 4, 7, 8; right 3, 5, 10.
            Repeater {
                model: [2, 6, 9, -1, 1, 4, 7, 8, 3, 5, 10, -1]
                delegate: Item {
                    id: slotCell
                    readonly property int slotId: modelData
                    readonly property QtObject slotInfo: slotId >= 0 ? inventory.slotInformation(slotId) : null
                    width: 34; height: 34
                    ContainerSlot {
                        anchors.fill: parent
                        visible: slotCell.slotId >= 0
                        showGoldenBorder: inventory.panelController ? inventory.panelController.adventurersBlessing : false
                        slotID: slotCell.slotInfo ? slotCell.slotInfo.slotID : slotCell.slotId
                        slotText: slotCell.slotInfo ? slotCell.slotInfo.text : ""
                        managedContainerTooltipText: slotCell.slotInfo ? slotCell.slotInfo.managedContainerTooltip : ""
                        objectAppearanceInstanceTypeId: slotCell.slotInfo ? slotCell.slotInfo.objectID : 0
                        objectAppearanceInstanceCumulativeCount: slotCell.slotInfo ? slotCell.slotInfo.objectCount : 1
                        objectAppearanceInstanceLiquidType: slotCell.slotInfo ? slotCell.slotInfo.liquidType : 0
                        objectAppearanceInstanceHookDirection: slotCell.slotInfo ? slotCell.slotInfo.hookDirection : 0
                        objectAppearanceInstanceUpgradeTier: slotCell.slotInfo ? slotCell.slotInfo.upgradeTier : 0
                        acceptsDrop: slotCell.slotInfo ? slotCell.slotInfo.acceptsDrop : false
                        slotBackgroundImageSource: slotCell.slotInfo && slotCell.slotInfo.backgroundImage !== ""
                                                   ? "qrc:" + slotCell.slotInfo.backgroundImage : ""
                        tutorialMarkerID: slotCell.slotInfo ? slotCell.slotInfo.tutorialMarkerID : 0
                        onClicked: inventory.slotClicked(slotID, mouseButton, keyboardModifier)
                        onEntered: inventory.slotEntered(slotID)
                        onExited: inventory.slotExited(slotID)
                        onStartDrag: inventory.slotStartDrag(slotID, source)
                        onDragDropped: inventory.slotDragDropped(slotID)
                        onTargetSelected: inventory.slotTargetSelected(slotID)
                    }
                }
            }
        }

        // Minimized, the whole panel takes drops for any free slot.
        DropArea {
            objectName: "minimizedDropArea"
            visible: inventory.minimized
            width: parent.width; height: inventory.minimized ? 20 : 0
            keys: [ZarnoStyle.dragKeyMoveZarnoObject]
            onDropped: inventory.slotDragDropped(0)
        }

        Row {
            spacing: 1
            Repeater {
                model: inventory.panelController ? inventory.panelController.playerStates : []
                delegate: Image {
                    width: 11; height: 11
                    source: modelData.imageSource
                    MouseArea {
                        id: stateArea
                        anchors.fill: parent
                        hoverEnabled: true
                        // A state's tooltip is rich text (the server's words in it escaped).
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltip
                            useRichText: true
                        }
                    }
                }
            }
        }

        Row {
            spacing: 2
            ZarnoIconButton {
                objectName: "blessingsButton"
                readonly property string colour: inventory.panelController ? inventory.panelController.blessingButtonColor
                                                                           : "grey"
                width: 34; height: 20
                sourceUp: "/images/blessings/button-blessings-" + colour + "-idle.png"
                sourceDown: "/images/blessings/button-blessings-" + colour + "-pressed.png"
                tooltip: inventory.panelController ? inventory.panelController.blessings : ""
                onClicked: if (inventory.panelController) inventory.panelController.onBlessingsButtonClicked()
            }
            ZarnoButton {
                objectName: "storeInboxButton"
                width: 34; height: 20
                text: "I"
                onClicked: if (inventory.panelController) inventory.panelController.onStoreInboxButtonClicked()
            }
            ZarnoButton {
                objectName: "stopButton"
                width: 34; height: 20
                text: qsTrId("inventory_stop")
                onClicked: inventory.stopClicked()
            }
        }

        Row {
            spacing: 2
            Repeater {
                model: [
                    { name: "offensive", checked: "combatOffensive", call: "onCombatModeOffensiveRequested" },
                    { name: "balanced", checked: "combatBalanced", call: "onCombatModeBalancedRequested" },
                    { name: "defensive", checked: "combatDefensive", call: "onCombatModeDefensiveRequested" }
                ]
                delegate: ZarnoButton {
                    objectName: "combat_" + modelData.name
                    width: 20; height: 20
                    text: modelData.name.charAt(0).toUpperCase()
                    checkable: true
                    // One mode of the row is on: a click on it keeps it on, as the game does.
                    autoExclusive: true
                    checked: inventory.panelController ? inventory.panelController[modelData.checked] : false
                    onClicked: if (inventory.panelController) inventory.panelController[modelData.call]()
                }
            }
            ZarnoButton {
                objectName: "chaseButton"
                width: 20; height: 20
                text: "C"
                checkable: true
                checked: inventory.panelController ? inventory.panelController.chaseEnabled : false
                onClicked: if (inventory.panelController) inventory.panelController.onToggleChaseMode()
            }
            ZarnoButton {
                objectName: "secureModeButton"
                width: 20; height: 20
                text: "S"
                checkable: true
                checked: inventory.panelController ? inventory.panelController.secureModeEnabled : true
                onClicked: if (inventory.panelController)
                               inventory.panelController.onSecureModeEnabledRequested(!inventory.panelController.secureModeEnabled)
            }
        }

        Row {
            spacing: 2
            enabled: inventory.panelController ? inventory.panelController.exportModeButtonEnable : false
            Repeater {
                model: [
                    { name: "dove", checked: "pvpModeDove", call: "onPvPModeDoveRequested" },
                    { name: "whitehand", checked: "pvpModeWhiteHand", call: "onPvPModeWhiteHandRequested" },
                    { name: "yellowhand", checked: "pvpModeYellowHand", call: "onPvPModeYellowHandRequested" },
                    { name: "redfist", checked: "pvpModeRedFist", call: "onPvPModeRedFistRequested" }
                ]
                delegate: ZarnoButton {
                    objectName: "pvp_" + modelData.name
                    width: 20; height: 20
                    text: modelData.name.charAt(0).toUpperCase()
                    checkable: true
                    // One mode of the row is on: a click on it keeps it on, as the game does.
                    autoExclusive: true
                    checked: inventory.panelController ? inventory.panelController[modelData.checked] : false
                    onClicked: if (inventory.panelController) inventory.panelController[modelData.call]()
                }
            }
        }
    }
}
