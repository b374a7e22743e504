import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The impact analyser: the damage dealt, its split by type and the healing done, each with totals, rates, maxima,
// and for premium players a gauge and a graph.
ZarnoSidebarWidget {
    id: impactWidget

    readonly property var controller: widgetController

    caption: qsTrId("impact_caption")
    iconSource: "/images/skin/classic/icon-impactanalyser-widget.png"
    minContentHeight: 93
    initialContentHeight: 508

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("impact_options_tooltip")
            onClicked: if (impactWidget.controller) impactWidget.controller.onShowContextMenu()
        }
    ]

    lenshelpCaption: qsTrId("impact_caption")
    lenshelpContent: qsTrId("impact_lenshelp")

    ZarnoScrollView {
        id: scroller
        anchors { fill: parent; margins: 3 }
        contentWidth: availableWidth

        Column {
            width: scroller.availableWidth
            spacing: 3

            ImpactView {
                objectName: "damageView"
                width: parent.width
                abbreviation: "dps"
                caption: qsTrId("damage")
                gaugeVisible: impactWidget.controller ? impactWidget.controller.isDpsGaugeVisible : false
                impactSum: impactWidget.controller ? impactWidget.controller.damageSumString : "0"
                impactPerSecond: impactWidget.controller ? impactWidget.controller.damagePerSecond : 0
                impactPerSecondString: impactWidget.controller ? impactWidget.controller.dpsString : "0"
                maxImpactPerSecond: impactWidget.controller ? impactWidget.controller.maxDpsString : "0"
                allTimeMaxImpact: impactWidget.controller ? impactWidget.controller.damageAllTimeMaxString : "0"
                targetImpactPerSecond: impactWidget.controller ? impactWidget.controller.dpsTargetValue : 100
                targetImpactPerSecondString: impactWidget.controller ? impactWidget.controller.dpsTargetValueString : "100"
                graphVisible: impactWidget.controller ? impactWidget.controller.isDpsGraphVisible : false
                graphYMax: impactWidget.controller ? impactWidget.controller.dpsGraphMaxY : 1
                graphValues: impactWidget.controller ? impactWidget.controller.dpsGraphData : []
                showSessionValues: impactWidget.controller ? impactWidget.controller.showSessionValues : false
                onRequestGaugeContextMenu: if (impactWidget.controller) impactWidget.controller.onShowDpsGaugeContextMenu()
                onRequestGraphContextMenu: if (impactWidget.controller) impactWidget.controller.onShowDpsGraphContextMenu()
            }

            Column {
                objectName: "typedDamageArea"
                width: parent.width
                spacing: 2
                visible: impactWidget.controller ? impactWidget.controller.isDamageTypesVisible : false
                ZarnoHorizontalSeparator { width: parent.width }
                ZarnoText {
                    color: ZarnoStyle.captionTextColor
                    text: qsTrId("impact_typed_damage_caption")
                }
                ZarnoText {
                    objectName: "typedDamageNoData"
                    visible: typedDamage.count === 0
                    text: qsTrId("impact_typed_no_data")
                }
                ListView {
                    id: typedDamage
                    objectName: "typedDamage"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: impactWidget.controller ? impactWidget.controller.typedDamageModel : null
                    delegate: Item {
                        width: typedDamage.width
                        height: typeText.implicitHeight + 2
                        Image {
                            id: typeIcon
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            width: 12
                            height: 12
                            source: model.typeImage
                            MouseArea {
                                id: typeHover
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: model.typeName
                                }
                            }
                        }
                        ZarnoText {
                            id: typeText
                            anchors { left: typeIcon.right; leftMargin: 4; right: parent.right; verticalCenter: parent.verticalCenter }
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            text: qsTrId("impact_typed_damage").arg(model.valueString).arg(model.percentageFromTotalString)
                        }
                    }
                }
            }

            ZarnoHorizontalSeparator { width: parent.width }

            ImpactView {
                objectName: "healingView"
                width: parent.width
                abbreviation: "hps"
                caption: qsTrId("healing")
                gaugeVisible: impactWidget.controller ? impactWidget.controller.isHpsGaugeVisible : false
                impactSum: impactWidget.controller ? impactWidget.controller.healingSumString : "0"
                impactPerSecond: impactWidget.controller ? impactWidget.controller.healingPerSecond : 0
                impactPerSecondString: impactWidget.controller ? impactWidget.controller.hpsString : "0"
                maxImpactPerSecond: impactWidget.controller ? impactWidget.controller.maxHpsString : "0"
                allTimeMaxImpact: impactWidget.controller ? impactWidget.controller.healingAllTimeMaxString : "0"
                targetImpactPerSecond: impactWidget.controller ? impactWidget.controller.hpsTargetValue : 100
                targetImpactPerSecondString: impactWidget.controller ? impactWidget.controller.hpsTargetValueString : "100"
                graphVisible: impactWidget.controller ? impactWidget.controller.isHpsGraphVisible : false
                graphYMax: impactWidget.controller ? impactWidget.controller.hpsGraphMaxY : 1
                graphValues: impactWidget.controller ? impactWidget.controller.hpsGraphData : []
                showSessionValues: impactWidget.controller ? impactWidget.controller.showSessionValues : false
                onRequestGaugeContextMenu: if (impactWidget.controller) impactWidget.controller.onShowHpsGaugeContextMenu()
                onRequestGraphContextMenu: if (impactWidget.controller) impactWidget.controller.onShowHpsGraphContextMenu()
            }
        }
    }
}
