import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One half of the impact analyser, damage or healing: the total, the amount per second, its maxima, and for premium
// players a gauge against the target and a graph over time. Right clicks on the gauge or the graph ask for their menus.
Column {
    id: view

    property string abbreviation: "dps"
    property string caption: ""
    property bool gaugeVisible: false
    property string impactSum: "0"
    property real impactPerSecond: 0
    property string impactPerSecondString: "0"
    property string maxImpactPerSecond: "0"
    property string allTimeMaxImpact: "0"
    property real targetImpactPerSecond: 100
    property string targetImpactPerSecondString: "100"
    property bool graphVisible: false
    property real graphYMax: 1
    property var graphValues: []
    property bool showSessionValues: false

    readonly property string amountLabel: qsTrId("impact_" + abbreviation.toLowerCase() + "_abbreviation_label")

    signal requestGaugeContextMenu()
    signal requestGraphContextMenu()

    spacing: 2

    component ValueRow: Item {
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        height: rowLabel.implicitHeight
        ZarnoText {
            id: rowLabel
            anchors.left: parent.left
            text: label
        }
        ZarnoText {
            anchors { left: rowLabel.right; leftMargin: 4; right: parent.right }
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: value
        }
    }

    ZarnoText {
        objectName: "impactCaption"
        width: view.width
        color: ZarnoStyle.captionTextColor
        wrapMode: Text.Wrap
        text: view.caption
    }
    ValueRow {
        objectName: "impactTotal"
        label: qsTrId("impact_total_label")
        value: view.impactSum
    }
    ValueRow {
        objectName: "impactPerSecond"
        visible: !view.gaugeVisible
        label: view.amountLabel + ":"
        value: view.impactPerSecondString
    }
    ValueRow {
        objectName: "impactMaximum"
        label: qsTrId("impact_max_label") + view.amountLabel + ":"
        value: view.maxImpactPerSecond
    }
    ValueRow {
        objectName: "impactAllTimeMaximum"
        label: qsTrId("impact_all_time_max") + ":"
        value: view.allTimeMaxImpact
    }
    // The whole gauge area, its rows as well as the gauge, answers a right click.
    Item {
        objectName: "impactGaugeArea"
        visible: view.gaugeVisible
        width: view.width
        height: gaugeColumn.implicitHeight
        Column {
            id: gaugeColumn
            width: parent.width
            spacing: 2
            ZarnoHorizontalSeparator { width: view.width }
            ValueRow {
                objectName: "impactTargetRow"
                label: qsTrId("impact_target_label") + view.amountLabel + ":"
                value: view.targetImpactPerSecondString
            }
            ZarnoGauge {
                objectName: "impactGauge"
                width: view.width
                value: view.impactPerSecond
                targetValue: view.targetImpactPerSecond
                valueText: view.impactPerSecondString
                targetValueText: view.targetImpactPerSecondString
            }
            ValueRow {
                objectName: "impactGaugeValueRow"
                label: view.amountLabel
                value: view.impactPerSecondString
            }
        }
        MouseArea {
            objectName: "impactGaugeMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: view.requestGaugeContextMenu()
        }
    }
    Column {
        objectName: "impactGraphArea"
        visible: view.graphVisible
        width: view.width
        spacing: 2
        ZarnoHorizontalSeparator { width: view.width }
        ZarnoGraph {
            objectName: "impactGraph"
            width: view.width
            xLabel: qsTrId("minutes")
            yLabel: view.amountLabel
            xMin: view.showSessionValues ? -60 : -4
            xMax: 0
            yMin: 0
            yMax: view.graphYMax
            values: view.graphValues
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: view.requestGraphContextMenu()
            }
        }
    }
}
