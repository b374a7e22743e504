import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The imbuement tracker: every worn imbued object in an inventory slot beside its three imbuement slots, each with
// its icon and the time it has left, coloured by how much is left.
ZarnoSidebarWidget {
    id: imbuementTracker

    readonly property var controller: widgetController
    readonly property int outerSlotSize: ZarnoStyle.containerSlotSize + ZarnoStyle.containerSlotsMargin
    readonly property int headerHeight: 4
    readonly property int footerHeight: 4

    caption: qsTrId("imbuement_tracker_widget_caption")
    iconSource: "/images/skin/classic/icon-imbuementtracker-widget.png"
    // At most six imbueable objects are worn.
    minContentHeight: outerSlotSize + headerHeight
    maxContentHeight: 6 * outerSlotSize + headerHeight + footerHeight
    initialContentHeight: 200

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("imbuementtrackerwidget_configure_tooltip")
            onClicked: if (imbuementTracker.controller) imbuementTracker.controller.optionsContextMenu()
        }
    ]

    lenshelpCaption: qsTrId("imbuementtrackerwidget_lenshelp_caption")
    lenshelpContent: qsTrId("imbuementtrackerwidget_lenshelp")

    ZarnoScrollView {
        id: scrollView
        anchors { fill: parent; topMargin: imbuementTracker.headerHeight; bottomMargin: imbuementTracker.footerHeight }

        ListView {
            id: imbuedObjects
            objectName: "imbuedObjects"
            interactive: false
            model: imbuementTracker.controller ? imbuementTracker.controller.imbuedObjectsModel : null

            delegate: Row {
                objectName: "imbuedObject" + index
                height: imbuementTracker.outerSlotSize
                spacing: ZarnoStyle.containerSlotsMargin

                ContainerSlot {
                    objectName: "imbuedObjectSlot"
                    width: ZarnoStyle.containerSlotSize
                    height: ZarnoStyle.containerSlotSize
                    slotID: model.inventoryPosition
                    managedContainerTooltipText: model.managedContainerTooltip || ""
                    objectAppearanceInstanceTypeId: model.typeID || 0
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier || 0
                    objectAppearanceInstanceCumulativeCount: model.cumulativeCount || 1
                    objectAppearanceInstanceLiquidType: model.liquideType || 0
                    objectAppearanceInstanceHookDirection: model.hookDirection || 0
                    slotText: model.alternativeSlotString ? model.alternativeSlotString
                              : (model.cumulativeCount > 1 ? String(model.cumulativeCount) : "")
                    onClicked: if (imbuementTracker.controller)
                                   imbuementTracker.controller.onObjectClicked(slotID, mouseButton, keyboardModifier)
                }
                ImbuementInfoLayout {
                    objectName: "imbuementSlot1"
                    enabled: model.slotCount >= 1
                    opacity: enabled ? 1 : 0
                    iconID: model.imbuement1IconID
                    name: model.imbuement1Name
                    remainingTime: model.imbuement1RemainingTimeString
                    visualization: model.imbuement1Visualization
                }
                ImbuementInfoLayout {
                    objectName: "imbuementSlot2"
                    enabled: model.slotCount >= 2
                    opacity: enabled ? 1 : 0
                    iconID: model.imbuement2IconID
                    name: model.imbuement2Name
                    remainingTime: model.imbuement2RemainingTimeString
                    visualization: model.imbuement2Visualization
                }
                ImbuementInfoLayout {
                    objectName: "imbuementSlot3"
                    enabled: model.slotCount >= 3
                    opacity: enabled ? 1 : 0
                    iconID: model.imbuement3IconID
                    name: model.imbuement3Name
                    remainingTime: model.imbuement3RemainingTimeString
                    visualization: model.imbuement3Visualization
                }
            }
        }
    }

    // The list does not follow a drag of the pointer; the wheel scrolls it.
    ZarnoWheelArea {
        objectName: "imbuementTrackerWheelArea"
        anchors.fill: scrollView
        flickable: imbuedObjects
    }
}
