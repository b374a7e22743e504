import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The Transfer tab: the source whose tier moves, the target that receives it, the costs and the transfer button.
// The help area below explains what is hovered.
Item {
    id: page

    property var controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    // The text of what is under the pointer now, read from where the pointer is rather than from its entries and
    // leaves, so that a click under a resting pointer shows the new text and leaving takes it away; empty elsewhere.
    readonly property string hoverText: {
        if (sourceObjects.pointerInside)
            return readOnlyArea(sourceObjects.count === 0
                                ? qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
                                : qsTrId("exaltation_forge_select_transfer_source_item_hover_area"))
        if (targetObjects.pointerInside)
            return readOnlyArea(!sourceChosen ? qsTrId("exaltation_forge_select_transfer_not_source_item_select_hover_area")
                                : targetObjects.count === 0
                                  ? qsTrId("exaltation_forge_select_transfer_not_target_item_to_select_hover_area")
                                  : qsTrId("exaltation_forge_select_transfer_target_item_hover_area"))
        if (sourceObjectArea.containsMouse)
            return sourceChosen ? qsTrId("exaltation_forge_selected_source_transfer_object_hover_area")
                                  .arg(controller.sourceObjectName)
                                : qsTrId("exaltation_forge_no_item_selected_hover_text")
        if (dustCostArea.containsMouse)
            return dustTooExpensive ? qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text")
                                    : qsTrId("exaltation_forge_transfer_dust_costs_hover_area")
        if (coreCostArea.containsMouse) {
            var cores = controller ? controller.transferCoreCost : 0
            return coresTooExpensive
                    ? plural("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text", cores).arg(cores)
                    : plural("exaltation_forge_transfer_exalted_core_costs_hover_area", cores).arg(cores)
        }
        if (transferButton.pointerOver)
            return buttonHover()
        return ""
    }
    readonly property var balances: typeof storeAndResourceBalanceHelper !== "undefined"
                                    ? storeAndResourceBalanceHelper : null
    readonly property bool convergence: controller !== null && controller.convergenceTransferEnabled
    readonly property bool sourceChosen: controller !== null && controller.sourceObjectTypeId !== 0
    readonly property bool bothChosen: sourceChosen && controller.targetObjectTypeId !== 0
    readonly property bool dustTooExpensive: controller !== null
                                             && (balances ? balances.exaltedDustBalance : 0) < controller.dustCostForTransfer
    readonly property bool coresTooExpensive: controller !== null
                                              && (balances ? balances.exaltedCoreCount : 0) < controller.transferCoreCost
    readonly property bool costMissing: controller === null || controller.transferGoldCost === 0
                                        || (controller.targetObjectUpgradeTier !== 0 && controller.transferCoreCost === 0)
    readonly property bool tooExpensive: dustTooExpensive || coresTooExpensive || costMissing
                                         || (controller !== null && !controller.transferGoldAffordable)

    implicitWidth: 488
    implicitHeight: 313

    function readOnlyArea(text) {
        return readOnlyMode ? text + "\n" + qsTrId("exaltation_forge_readonly_mode_hover_area")
                                 .arg(qsTrId("exaltation_forge_transfer")) : text
    }
    function plural(identifier, amount) { return amount === 1 ? qsTrId(identifier) : qsTrId(identifier + "_plural") }
    function buttonHover() {
        if (readOnlyMode)
            return qsTrId("exaltation_forge_readonly_mode_hover_button")
        if (!bothChosen)
            return qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
        if (tooExpensive)
            return qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
        return qsTrId("exaltation_forge_request_transfer_hover_area")
    }

    RowLayout {
        id: content
        width: parent.width
        height: 230
        spacing: ZarnoStyle.marginRelated

        ForgeFrame {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            title: qsTrId("exaltation_forge_select_transfer_items_caption")

            // The two grids side by side with the arrows between them, the convergence box below them: the grids
            // keep the frame's width for their objects.
            ColumnLayout {
                anchors.fill: parent
                spacing: ZarnoStyle.marginRelated
                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: ZarnoStyle.marginRelated
                    ExaltationForgeObjectGrid {
                        id: sourceObjects
                        objectName: "sourceObjects"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        model: page.controller ? page.controller.sourceObjectsModel : null
                        selectedTypeId: page.controller ? page.controller.sourceObjectTypeId : 0
                        selectedTier: page.controller ? page.controller.sourceObjectUpgradeTier : -1
                        onObjectClicked: function(typeId, upgradeTier) { if (page.controller) page.controller.sourceSelected(typeId, upgradeTier) }
                    }
                    ZarnoText {
                        objectName: "arrows"
                        Layout.alignment: Qt.AlignVCenter
                        text: "\u203A\u203A\u203A"
                        font.pixelSize: 18
                    }
                    ExaltationForgeObjectGrid {
                        id: targetObjects
                        objectName: "targetObjects"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        compareTier: false
                        model: page.controller ? page.controller.targetObjectsModel : null
                        selectedTypeId: page.controller ? page.controller.targetObjectTypeId : 0
                        onObjectClicked: function(typeId, upgradeTier) { if (page.controller) page.controller.targetSelected(typeId) }
                    }
                }
                ZarnoCheckBox {
                    objectName: "convergenceCheckBox"
                    enabled: !page.readOnlyMode
                    text: qsTrId("exaltation_forge_convergence_activation_checkbox_caption")
                    target: page.controller
                    propertyName: "convergenceTransferEnabled"
                    helpText: qsTrId("exaltation_forge_transfer_convergence_transfer_checkbox_info")
                }
            }
        }

        ForgeFrame {
            objectName: "requirements"
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: page.convergence ? qsTrId("exaltation_forge_convergence_transfer_requirements_caption")
                                    : qsTrId("exaltation_forge_transfer_requirements_caption")

            Column {
                width: parent.width
                spacing: ZarnoStyle.marginRelated
                Row {
                    spacing: ZarnoStyle.marginRelated
                    ObjectSlot {
                        width: 32 * ZarnoStyle.exaltationForgeItemScaleFactor + 4
                        height: width
                        border.color: ZarnoStyle.dialogBorderColor
                        object.objectName: "sourceObject"
                        object.width: 32 * ZarnoStyle.exaltationForgeItemScaleFactor
                        object.height: 32 * ZarnoStyle.exaltationForgeItemScaleFactor
                        object.scaleFactor: ZarnoStyle.exaltationForgeItemScaleFactor
                        object.smoothTextureFiltering: page.smoothTextureFiltering
                        object.visible: page.sourceChosen
                        object.typeid: page.controller ? page.controller.sourceObjectTypeId : 0
                        MouseArea {
                            id: sourceObjectArea
                            objectName: "sourceObjectArea"
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                    }
                    ZarnoText {
                        objectName: "sourceCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: (page.controller ? page.controller.sourceObjectCount : 0) + "/1"
                    }
                }
                ForgeCostLine {
                    objectName: "dustCost"
                    smoothTextureFiltering: page.smoothTextureFiltering
                    typeId: ZarnoStyle.exaltedDustId
                    amount: page.controller ? page.controller.dustCostForTransfer : ""
                    tooExpensive: page.dustTooExpensive
                    MouseArea {
                        id: dustCostArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
                ForgeCostLine {
                    objectName: "coreCost"
                    smoothTextureFiltering: page.smoothTextureFiltering
                    typeId: ZarnoStyle.exaltedCoreId
                    amount: page.controller && page.controller.transferCoreCost !== 0 ? page.controller.transferCoreCost
                                                                                       : "???"
                    tooExpensive: page.coresTooExpensive
                    MouseArea {
                        id: coreCostArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
                ZarnoButton {
                    id: transferButton
                    objectName: "transferButton"
                    text: qsTrId("exaltation_forge_transfer_tab_caption")
                    enabled: !page.readOnlyMode && page.bothChosen && !page.tooExpensive
                    onClicked: page.controller.requestTransfer()
                }
                ForgeCostLine {
                    objectName: "goldCost"
                    smoothTextureFiltering: page.smoothTextureFiltering
                    typeId: ZarnoStyle.goldCoinId
                    amount: page.controller ? page.controller.transferGoldCostText : "???"
                    tooExpensive: page.controller !== null && !page.controller.transferGoldAffordable
                }
            }
        }
    }

    ForgeHelpArea {
        anchors { left: parent.left; right: parent.right; top: content.bottom; bottom: parent.bottom }
        anchors.topMargin: ZarnoStyle.marginRelated
        text: page.hoverText !== "" ? page.hoverText
                                    : page.convergence ? qsTrId("exaltation_forge_transfer_what_is_convergence_transfer")
                                                       : qsTrId("exaltation_forge_transfer_what_is_transfer")
    }
}
