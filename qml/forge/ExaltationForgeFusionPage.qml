import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The Fusion tab: the object to fuse, the resource it uses up, chances, costs and the fusion button; with the
// convergence option the convergence requirements instead. The help area below explains what is hovered.
Item {
    id: page

    property var controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    // The text of what is under the pointer now, read from where the pointer is rather than from its entries and
    // leaves, so that a click under a resting pointer shows the new text and leaving takes it away; empty elsewhere.
    readonly property string hoverText: {
        if (fusionObjects.pointerInside)
            return readOnlyArea(fusionObjects.count === 0 ? qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
                                                          : qsTrId("exaltation_forge_fusion_select_item_hover_text"))
        if ((resourceObjects.visible && resourceObjects.pointerInside)
                || (resourceObject.visible && resourceObject.pointerInside))
            return readOnlyArea(resourceHover())
        if (dustCostArea.containsMouse)
            return dustTooExpensive ? qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text")
                                    : qsTrId("exaltation_forge_fusion_dust_cost_hover_text")
        if (successButton.pointerOver)
            return qsTrId("exaltation_forge_fusion_success_chance_improvement")
        if (fusionButton.pointerOver)
            return buttonHover()
        return ""
    }
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property bool convergence: controller !== null && controller.convergenceFusionEnabled
    readonly property bool objectChosen: controller !== null && controller.fusionObjectTypeId !== 0
    readonly property bool bothChosen: objectChosen && controller.resourceObjectTypeId !== 0
    readonly property int dustBalance: balances ? balances.exaltedDustBalance : 0
    readonly property int coreBalance: balances ? balances.exaltedCoreCount : 0
    readonly property bool dustTooExpensive: controller !== null && dustBalance < controller.dustCostForFusion
    // Convergence spends no cores: its requirements have no core buttons.
    readonly property int coresNeeded: convergence ? 0
                                     : (successButton.checked ? 1 : 0) + (tierLossButton.checked ? 1 : 0)
    readonly property bool coresTooExpensive: coreBalance < coresNeeded
    readonly property bool goldMissing: controller === null || controller.fusionGoldCost === 0
    readonly property bool tooExpensive: dustTooExpensive || coresTooExpensive || goldMissing
                                         || (controller !== null && !controller.fusionGoldAffordable)
    readonly property string helpText: {
        var texts = [convergence ? qsTrId("exaltation_forge_fusion_what_is_convergence_fusion")
                                   + " " + qsTrId("exaltation_forge_fusion_what_is_convergence_fusion_additional")
                                 : qsTrId("exaltation_forge_fusion_what_is_fusion")
                                   + " " + qsTrId("exaltation_forge_fusion_what_is_fusion_additional")]
        if (convergence) {
            texts.push(qsTrId("exaltation_forge_fusion_convergence_success_rate"))
            texts.push(qsTrId("exaltation_forge_fusion_convergence_no_bonus_effects"))
            texts.push(qsTrId("exaltation_forge_fusion_convergence_restriction_classification"))
        }
        texts.push(qsTrId("exaltation_forge_what_are_upgrade_categories_for") + " "
                   + qsTrId("exaltation_forge_what_are_upgrade_categories_for_additional"))
        texts.push(qsTrId("exaltation_forge_fusion_why_use_cores") + " "
                   + qsTrId("exaltation_forge_fusion_why_use_cores_additional"))
        texts.push(qsTrId("exaltation_forge_what_are_tiers_for") + " "
                   + qsTrId("exaltation_forge_what_are_tiers_for_additional"))
        return texts.join("\n")
    }

    // Hidden core buttons left checked would be sent again once convergence is off.
    onConvergenceChanged: if (convergence) { successButton.checked = false; tierLossButton.checked = false }

    implicitWidth: 488
    implicitHeight: 313

    // A checkable improvement paid with one exalted core: the core's picture and the amount.
    component CoreCostButton: ZarnoButton {
        id: coreButton
        implicitWidth: 60
        checkable: true
        enabled: !page.readOnlyMode
        text: "1"
        contentItem: Item {
            implicitWidth: coreCost.implicitWidth
            implicitHeight: coreCost.implicitHeight
            opacity: coreButton.enabled ? 1 : 0.5
            ForgeCostLine {
                id: coreCost
                objectName: "coreCost"
                anchors.centerIn: parent
                smoothTextureFiltering: page.smoothTextureFiltering
                typeId: ZarnoStyle.exaltedCoreId
                amount: coreButton.text
            }
        }
    }

    function readOnlyArea(text) {
        return readOnlyMode ? text + "\n" + qsTrId("exaltation_forge_readonly_mode_hover_area")
                                 .arg(qsTrId("exaltation_forge_fusion")) : text
    }
    function buttonHover() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (!bothChosen)
            return qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
        if (tooExpensive)
            return qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
        return qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
    }
    function resourceHover() {
        if (!controller || controller.resourceObjectTypeId === 0)
            return qsTrId("exaltation_forge_no_item_selected_hover_text")
        if (controller.fusionObjectUpgradeTier === 0)
            return qsTrId("exaltation_forge_fusion_resource_item_t0_destory_hover_text")
        return qsTrId("exaltation_forge_fusion_resource_item_hover_text") + "\n"
               + qsTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text")
    }

    RowLayout {
        id: content
        width: parent.width
        height: 230
        spacing: ZarnoStyle.marginRelated

        ForgeFrame {
            Layout.preferredWidth: 160
            Layout.fillHeight: true
            title: qsTrId("exaltation_forge_select_fusion_item_caption")
            ExaltationForgeObjectGrid {
                id: fusionObjects
                objectName: "fusionObjects"
                anchors.fill: parent
                model: page.controller ? page.controller.fusionObjectsModel : null
                selectedTypeId: page.controller ? page.controller.fusionObjectTypeId : 0
                selectedTier: page.controller ? page.controller.fusionObjectUpgradeTier : -1
                onObjectClicked: function(typeId, upgradeTier) { if (page.controller) page.controller.fusionObjectSelected(typeId, upgradeTier) }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 110
            Layout.maximumWidth: 110
            Layout.fillHeight: true
            spacing: ZarnoStyle.marginRelated
            ZarnoText {
                objectName: "arrows"
                Layout.alignment: Qt.AlignHCenter
                text: "\u203A \u203A \u203A"
                font.pixelSize: 18
            }
            ObjectSlot {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 32 * ZarnoStyle.exaltationForgeItemScaleFactor + 4
                implicitHeight: implicitWidth
                border.color: ZarnoStyle.dialogBorderColor
                object.objectName: "fusionPreview"
                object.width: 32 * ZarnoStyle.exaltationForgeItemScaleFactor
                object.height: 32 * ZarnoStyle.exaltationForgeItemScaleFactor
                object.scaleFactor: ZarnoStyle.exaltationForgeItemScaleFactor
                object.smoothTextureFiltering: page.smoothTextureFiltering
                object.visible: page.objectChosen
                object.typeid: page.controller ? page.controller.fusionObjectTypeId : 0
                Image {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                    visible: page.objectChosen
                    source: visible ? "image://upgrade-tiers/" + page.controller.fusionObjectUpgradeTier : ""
                }
            }
            ZarnoCheckBox {
                objectName: "convergenceCheckBox"
                Layout.fillWidth: true
                Layout.maximumWidth: 110
                enabled: !page.readOnlyMode
                text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                target: page.controller
                propertyName: "convergenceFusionEnabled"
                helpText: qsTrId("exaltation_forge_fusion_convergence_fusion_checkbox_info")
            }
            Item { Layout.fillHeight: true }
        }

        ForgeFrame {
            objectName: "requirements"
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: page.convergence ? qsTrId("exaltation_forge_convergence_fusion_requirements_caption")
                                    : qsTrId("exaltation_forge_fusion_requirements_caption")

            Column {
                width: parent.width
                spacing: ZarnoStyle.marginRelated

                Row {
                    id: resourceRow
                    readonly property var resources: page.controller ? page.controller.resourceObjectsModel : null
                    // Without convergence a lone candidate is shown as the object itself: the grid is for choosing.
                    readonly property bool singleResource: !page.convergence && (!resources || resources.count <= 1)
                    spacing: ZarnoStyle.marginRelated
                    ExaltationForgeObjectGrid {
                        id: resourceObjects
                        objectName: "resourceObjects"
                        visible: !resourceRow.singleResource
                        width: 150
                        // One row of cells with the grid's margins, so that up to four objects need no scroll bar.
                        height: 40
                        compareTier: false
                        model: resourceRow.resources
                        selectedTypeId: page.controller ? page.controller.resourceObjectTypeId : 0
                        onObjectClicked: function(typeId, upgradeTier) { if (page.controller) page.controller.resourceObjectSelected(typeId) }
                    }
                    Rectangle {
                        id: resourceObject
                        objectName: "resourceObject"
                        // The object view under the pointer; a view that goes takes itself along.
                        property Item hoveredView: null
                        readonly property bool pointerInside: hoveredView !== null || resourceArea.containsMouse
                        visible: resourceRow.singleResource
                        width: 38
                        height: 38
                        color: "#202020"
                        border.color: ZarnoStyle.dialogBorderColor
                        // The lone candidate's object view, made only while it is the lone one.
                        Repeater {
                            model: resourceRow.singleResource ? resourceRow.resources : null
                            delegate: ContainerSlot {
                                id: resourceView
                                anchors.centerIn: parent
                                slotText: model.countString !== undefined ? model.countString : ""
                                objectAppearanceInstanceTypeId: model.typeID
                                objectAppearanceInstanceUpgradeTier: model.upgradeTier
                                isUpdatable: false
                                showSelectionBorder: page.controller !== null
                                                     && model.typeID === page.controller.resourceObjectTypeId
                                onClicked: if (page.controller) page.controller.resourceObjectSelected(model.typeID)
                                onEntered: resourceObject.hoveredView = resourceView
                                onExited: if (resourceObject.hoveredView === resourceView) resourceObject.hoveredView = null
                            }
                        }
                        // Beneath the object view: above it, it would take the view's hover.
                        MouseArea {
                            id: resourceArea
                            anchors.fill: parent
                            z: -1
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                        }
                    }
                    ZarnoText {
                        objectName: "resourceCount"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !page.convergence
                        text: (page.controller ? page.controller.resourceObjectCount : 0) + "/1"
                    }
                }
                ForgeCostLine {
                    objectName: "dustCost"
                    smoothTextureFiltering: page.smoothTextureFiltering
                    typeId: ZarnoStyle.exaltedDustId
                    amount: page.controller ? page.controller.dustCostForFusion : ""
                    tooExpensive: page.dustTooExpensive
                    MouseArea {
                        id: dustCostArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
                Row {
                    visible: !page.convergence
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText {
                        objectName: "successChance"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        text: qsTrId("exaltation_forge_fusion_success_chance").arg(page.controller
                              ? page.controller.sucessChance + (successButton.checked ? page.controller.sucessChanceBonus : 0)
                              : 0)
                    }
                    CoreCostButton {
                        id: successButton
                        objectName: "successChanceButton"
                        tooltip: qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text")
                        tooltipChecked: qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                    }
                }
                Row {
                    visible: !page.convergence
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText {
                        objectName: "tierLoss"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        text: tierLossButton.checked
                              ? qsTrId("exaltation_forge_fusion_improved_tier_loss").arg(page.controller ? page.controller.improvedTierLoss : 0)
                              : qsTrId("exaltation_forge_fusion_tier_loss").arg(page.controller ? page.controller.baseTierLoss : 0)
                    }
                    CoreCostButton {
                        id: tierLossButton
                        objectName: "tierLossButton"
                        tooltip: qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text")
                        tooltipChecked: qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
                    }
                }
                ZarnoButton {
                    id: fusionButton
                    objectName: "fusionButton"
                    text: qsTrId("exaltation_forge_fusion_tab_caption")
                    enabled: !page.readOnlyMode && page.bothChosen && !page.tooExpensive
                    onClicked: {
                        if (page.convergence) {
                            page.controller.requestConvergenceFusion()
                        } else {
                            page.controller.requestFusion(successButton.checked, tierLossButton.checked)
                            successButton.checked = false
                            tierLossButton.checked = false
                        }
                    }
                }
                ForgeCostLine {
                    objectName: "goldCost"
                    smoothTextureFiltering: page.smoothTextureFiltering
                    typeId: ZarnoStyle.goldCoinId
                    amount: page.controller ? page.controller.fusionGoldCostText : "???"
                    tooExpensive: page.controller !== null && !page.controller.fusionGoldAffordable
                }
            }
        }
    }

    ForgeHelpArea {
        anchors { left: parent.left; right: parent.right; top: content.bottom; bottom: parent.bottom }
        anchors.topMargin: ZarnoStyle.marginRelated
        text: page.hoverText !== "" ? page.hoverText : page.helpText
    }
}
