import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtGraphicalEffects 1.15
import com.halvorn.qmlcomponents 1.0

// The result of a fusion or transfer: the input object, three arrows and the result object, animated from the
// first to the second; then the result text and, after a fusion with a bonus effect, a second stage naming it.
// Return and Escape do nothing: the button closes the dialog once the animation is over.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool isFusion: controller ? controller.isFusion : false
    readonly property bool wasSuccessful: controller ? controller.wasSuccessful : false
    readonly property int bonus: controller ? controller.fusionBonus : ZarnoEnums.FusionBonusEffectNone
    readonly property bool hasBonus: isFusion && bonus !== ZarnoEnums.FusionBonusEffectNone
    readonly property bool transferHasBonusValue: !isFusion && bonus !== ZarnoEnums.FusionBonusEffectNone
    readonly property int objectScale: ZarnoStyle.exaltationForgeItemScaleFactor
    property bool animationDone: false
    property bool bonusStage: false
    property int filledArrows: 0

    width: 400
    caption: !controller ? "" : isFusion ? (controller.isConvergence ? qsTrId("exaltation_result_convergence_fusion_caption")
                                                                     : qsTrId("exaltation_result_fusion_caption"))
                                         : (controller.isConvergence ? qsTrId("exaltation_result_convergence_transfer_caption")
                                                                     : qsTrId("exaltation_result_transfer_caption"))
    onCancelPressedFunction: ignoreKey
    onReturnPressedFunction: ignoreKey

    function ignoreKey() { }
    function restart() {
        animationDone = false
        bonusStage = false
        filledArrows = 0
        resultAnimation.restart()
    }
    function buttonPressed() {
        // A transfer has no bonus stage, whatever the server sent.
        if (!bonusStage && hasBonus)
            bonusStage = true
        else if (controller)
            controller.requestClose()
    }
    function resultText() {
        if (!isFusion)
            return qsTrId("exaltation_result_transfer_result")
        return wasSuccessful ? qsTrId("exaltation_result_fusion_result_success")
                             : qsTrId("exaltation_result_fusion_result_fail")
    }
    function bonusTypeId() {
        switch (bonus) {
        case ZarnoEnums.FusionBonusEffectNoDustCost:
        case ZarnoEnums.FusionBonusEffectBackfillDust:
            return ZarnoStyle.exaltedDustId
        case ZarnoEnums.FusionBonusEffectNoCoreCost:
            return ZarnoStyle.exaltedCoreId
        case ZarnoEnums.FusionBonusEffectNoGoldCost:
            return ZarnoStyle.goldCoinId
        }
        return controller ? controller.bonusObjectTypeId : 0
    }
    function bonusText() {
        if (!controller)
            return ""
        switch (bonus) {
        case ZarnoEnums.FusionBonusEffectNoDustCost:
            return qsTrId("exaltation_result_bonus_no_dust_cost").arg(controller.dustCost)
        case ZarnoEnums.FusionBonusEffectNoCoreCost:
            return controller.coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular")
                                               : qsTrId("exaltation_result_bonus_no_core_cost_plural").arg(controller.coreCount)
        case ZarnoEnums.FusionBonusEffectNoGoldCost:
            return qsTrId("exaltation_result_bonus_no_gold_cost")
                   .arg(TextHelper.formatNumberWithThousandSeparators(controller.goldCost))
        case ZarnoEnums.FusionBonusEffectDowngradeResourceObject:
            return qsTrId("exaltation_result_bonus_downgrade_resource_object")
        case ZarnoEnums.FusionBonusEffectKeepResourceObject:
            return qsTrId("exaltation_result_bonus_keep_resource_object")
        case ZarnoEnums.FusionBonusEffectUpgradeResourceObject:
            return qsTrId("exaltation_result_bonus_upgrade_resource_object")
        case ZarnoEnums.FusionBonusEffectDoubleUpgrade:
            return qsTrId("exaltation_result_bonus_upgrade_double_upgrade")
        case ZarnoEnums.FusionBonusEffectTierLossPreventionTriggered:
            return controller.bonusObjectUpgradeTier === 0
                   ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                   : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered")
        case ZarnoEnums.FusionBonusEffectBackfillDust:
            return qsTrId("exaltation_result_bonus_backfill_dust")
        }
        return ""
    }

    onVisibleChanged: if (visible) restart()
    onIsFusionChanged: restart()
    onWasSuccessfulChanged: restart()
    Component.onCompleted: restart()

    component ForgeObject: ObjectSlot {
        id: forgeObject
        property int typeId: 0
        property int tier: 0
        property int count: 1
        // What the animation paints over the object: the object's own picture in this colour, lit white, black
        // or red; the software scene graph has no shaders and paints a rounded rectangle instead.
        property color coverColor: "transparent"
        property real coverOpacity: 1
        implicitWidth: 32 * dialog.objectScale + 4
        implicitHeight: implicitWidth
        border.color: ZarnoStyle.dialogBorderColor
        object.objectName: "objectPicture"
        object.width: 32 * dialog.objectScale
        object.height: 32 * dialog.objectScale
        object.scaleFactor: dialog.objectScale
        object.smoothTextureFiltering: dialog.controller ? dialog.controller.smoothTextureFiltering : false
        object.typeid: forgeObject.typeId
        object.cumulativeCount: forgeObject.count
        Image {
            anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
            visible: parent.tier > 0
            source: visible ? "image://upgrade-tiers/" + (parent.tier - 1) : ""
        }
        Rectangle {
            objectName: "coverRectangle"
            visible: GlobalConstants.isSoftwareRenderer
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            color: forgeObject.coverColor
            opacity: forgeObject.coverOpacity
        }
        Loader {
            objectName: "coverOverlay"
            anchors.fill: forgeObject.object
            active: !GlobalConstants.isSoftwareRenderer
            opacity: forgeObject.coverOpacity
            sourceComponent: ColorOverlay {
                source: forgeObject.object
                color: forgeObject.coverColor
            }
        }
    }

    SequentialAnimation {
        id: resultAnimation
        PropertyAction { target: inputObject; property: "coverColor"; value: "transparent" }
        PropertyAction { target: inputObject; property: "coverOpacity"; value: 1 }
        PropertyAction { target: resultObject; property: "tier"; value: dialog.isFusion ? dialog.controller.inputObjectUpgradeTier : 0 }
        PropertyAction { target: resultObject; property: "coverColor"; value: dialog.isFusion ? "black" : "transparent" }
        PropertyAction { target: resultObject; property: "coverOpacity"; value: 1 }
        PropertyAction { target: inputObject; property: "opacity"; value: 1 }
        PropertyAction { target: resultObject; property: "opacity"; value: 1 }
        PropertyAction { target: resultLabel; property: "opacity"; value: 0 }
        PauseAnimation { duration: 1000 }
        PropertyAction { target: inputObject; property: "coverColor"; value: "white" }
        // The slow blink and then the fast one take as long as the arrows' two rounds, so all end together.
        ParallelAnimation {
            SequentialAnimation {
                SequentialAnimation {
                    loops: 4
                    PropertyAction { target: inputObject; property: "coverOpacity"; value: 1 }
                    PauseAnimation { duration: 200 }
                    PropertyAction { target: inputObject; property: "coverOpacity"; value: 0 }
                    PauseAnimation { duration: 200 }
                }
                SequentialAnimation {
                    loops: 4
                    PropertyAction { target: inputObject; property: "coverOpacity"; value: 1 }
                    PauseAnimation { duration: 100 }
                    PropertyAction { target: inputObject; property: "coverOpacity"; value: 0 }
                    PauseAnimation { duration: 100 }
                }
            }
            // One more arrow every 400 ms, twice over; a step each, not a rounded number that moves between them.
            SequentialAnimation {
                loops: 2
                PropertyAction { target: dialog; property: "filledArrows"; value: 1 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: dialog; property: "filledArrows"; value: 2 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: dialog; property: "filledArrows"; value: 3 }
                PauseAnimation { duration: 400 }
                PropertyAction { target: dialog; property: "filledArrows"; value: 0 }
            }
        }
        PropertyAction { target: inputObject; property: "coverOpacity"; value: 1 }
        PropertyAction { target: resultObject; property: "tier"; value: dialog.controller ? dialog.controller.resultObjectUpgradeTier : 0 }
        PropertyAction {
            target: resultObject; property: "coverColor"
            value: dialog.isFusion && !dialog.wasSuccessful ? "#d33c3c" : "white"
        }
        PauseAnimation { duration: 100 }
        ParallelAnimation {
            NumberAnimation { target: inputObject; property: "coverOpacity"; to: 0; duration: 1000 }
            NumberAnimation { target: resultObject; property: "coverOpacity"; to: 0; duration: 1000 }
            NumberAnimation {
                target: dialog.isFusion && !dialog.wasSuccessful ? resultObject : inputObject
                property: "opacity"; to: 0; duration: 1000
            }
        }
        NumberAnimation { target: resultLabel; property: "opacity"; to: 1; duration: 50 }
        ScriptAction { script: dialog.animationDone = true }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginUnrelated

        Image {
            objectName: "dragonHeader"
            Layout.alignment: Qt.AlignHCenter
            source: "/animations/animation-dragonheader.png"
            sourceClipRect: Qt.rect(0, 0, 192, 40)
        }

        RowLayout {
            objectName: "resultRow"
            visible: !dialog.bonusStage
            Layout.alignment: Qt.AlignHCenter
            spacing: ZarnoStyle.marginUnrelated
            ForgeObject {
                id: inputObject
                objectName: "inputObject"
                typeId: dialog.controller ? dialog.controller.inputObjectTypeId : 0
                tier: dialog.controller ? dialog.controller.inputObjectUpgradeTier : 0
            }
            Repeater {
                model: 3
                ZarnoText {
                    objectName: "resultArrow" + index
                    readonly property bool filled: index < dialog.filledArrows
                    text: "\u203A"
                    font.pixelSize: 22
                    // An empty arrow is dimmer than a filled one yet still seen on the dialog.
                    color: filled ? ZarnoStyle.captionTextColor : ZarnoStyle.dimmedTextColor
                }
            }
            ForgeObject {
                id: resultObject
                objectName: "resultObject"
                typeId: dialog.controller ? dialog.controller.resultObjectTypeId : 0
            }
        }

        ColumnLayout {
            objectName: "bonusStage"
            visible: dialog.bonusStage
            Layout.alignment: Qt.AlignHCenter
            ForgeObject {
                Layout.alignment: Qt.AlignHCenter
                typeId: dialog.bonusTypeId()
                tier: dialog.bonus >= ZarnoEnums.FusionBonusEffectDowngradeResourceObject
                      && dialog.bonus <= ZarnoEnums.FusionBonusEffectTierLossPreventionTriggered && dialog.controller
                      ? dialog.controller.bonusObjectUpgradeTier : 0
                count: 100
            }
            ZarnoText {
                objectName: "bonusText"
                Layout.preferredWidth: dialog.width - 4 * ZarnoStyle.marginUnrelated
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.bonusText()
            }
        }

        ZarnoText {
            id: resultLabel
            objectName: "resultText"
            visible: !dialog.bonusStage
            Layout.alignment: Qt.AlignHCenter
            text: dialog.resultText()
            color: dialog.isFusion && !dialog.wasSuccessful ? ZarnoStyle.negativeTextColor : "#44c044"
            opacity: 0
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        ZarnoButton {
            objectName: "resultButton"
            Layout.alignment: Qt.AlignRight
            enabled: dialog.animationDone
            text: !dialog.animationDone ? "" : (!dialog.bonusStage && dialog.hasBonus) || dialog.transferHasBonusValue
                                               ? qsTrId("next") : qsTrId("close")
            onClicked: dialog.buttonPressed()
        }
    }
}
