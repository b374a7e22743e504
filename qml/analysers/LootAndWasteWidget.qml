import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The loot analyser or the waste analyser, after the controller's mode: the gold value so far and per hour, the
// items of the last hour, and for premium players the gauge against a target and the graph of the last hour.
// Its texts are the controller's prefix ("loot_" or "waste_") followed by their names.
ZarnoSidebarWidget {
    id: lootAndWaste

    readonly property var controller: widgetController
    readonly property string prefix: controller ? controller.translationPrefix : "loot_"
    readonly property int cellSize: 34

    // Each text exists once per kind: "loot_" or "waste_" followed by its name.
    function kindText(lootId, wasteId) {
        return qsTrId(prefix === "waste_" ? wasteId : lootId)
    }

    caption: kindText("loot_caption", "waste_caption")
    iconSource: controller ? "/images/skin/classic/icon-" + controller.imagePrefix + "analyser-widget.png" : ""
    minContentHeight: 40
    initialContentHeight: 160

    extraHeaderButtons: [
        ZarnoButton {
            objectName: "optionsButton"
            width: 16; height: 16
            text: "..."
            tooltip: lootAndWaste.kindText("loot_options_tooltip", "waste_options_tooltip")
            onClicked: if (lootAndWaste.controller) lootAndWaste.controller.requestConfigurationContextMenu()
        }
    ]

    lenshelpCaption: lootAndWaste.kindText("loot_lenshelp_caption", "waste_lenshelp_caption")
    lenshelpContent: lootAndWaste.kindText("loot_lenshelp", "waste_lenshelp")

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 3
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZarnoScrollBar { id: lootAndWasteBar }

        // Beside the bar the right-aligned figures keep a gap to its handle.
        Column {
            id: column
            width: scroller.width - (lootAndWasteBar.policy === ScrollBar.AlwaysOn ? lootAndWasteBar.width + 3 : 0)
            spacing: 2

            Repeater {
                model: [
                    { name: "valueRow", lootLabel: "loot_gold_value", wasteLabel: "waste_gold_value",
                      value: "gainWasteValueString" },
                    { name: "perHourRow", lootLabel: "loot_per_hour", wasteLabel: "waste_per_hour",
                      value: "gainWastePerHourString" }
                ]
                Item {
                    objectName: modelData.name
                    width: column.width
                    height: 14
                    ZarnoText {
                        id: rowLabel
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: lootAndWaste.kindText(modelData.lootLabel, modelData.wasteLabel)
                    }
                    // The number text holds shorter forms after U+009C: the first that fits is shown.
                    ZarnoText {
                        anchors { left: rowLabel.right; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: lootAndWaste.controller ? lootAndWaste.controller[modelData.value] : "0"
                    }
                }
            }

            GridView {
                id: itemGrid
                objectName: "itemGrid"
                width: column.width
                height: visible ? Math.ceil(count / Math.max(1, Math.floor(width / cellWidth))) * cellHeight : 0
                visible: count > 0
                interactive: false
                cellWidth: lootAndWaste.cellSize
                cellHeight: lootAndWaste.cellSize
                model: lootAndWaste.controller ? lootAndWaste.controller.displayedItems : null
                // An object slot like every other: its picture, and its count outlined so that it reads on any
                // object.
                delegate: ContainerSlot {
                    objectName: "lootSlot"
                    width: lootAndWaste.cellSize
                    height: lootAndWaste.cellSize
                    objectAppearanceInstanceTypeId: model.appearanceId
                    objectAppearanceInstanceCumulativeCount: model.itemCount
                    objectAppearanceInstanceLiquidType: model.itemLiquidType
                    objectAppearanceInstanceHookDirection: model.itemHookDirection
                    slotText: model.itemCountString
                    // The item's name comes from the server: the slot's tooltip shows it as plain text.
                    slotTooltip: lootAndWaste.kindText("loot_item_name_and_value", "waste_item_name_and_value")
                                     .arg(model.itemName).arg(model.itemValueString).arg(model.itemValueForCountString)
                }
            }

            Item {
                objectName: "targetRow"
                width: column.width
                height: 14
                visible: lootAndWaste.controller !== null && lootAndWaste.controller.isGaugeVisible
                ZarnoText {
                    id: targetLabel
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: lootAndWaste.kindText("loot_target_value", "waste_target_value")
                }
                ZarnoText {
                    anchors { left: targetLabel.right; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: lootAndWaste.controller ? lootAndWaste.controller.gaugeTargetValueString : "0"
                }
            }

            Rectangle {
                id: gauge
                objectName: "gauge"
                width: column.width
                height: 12
                visible: lootAndWaste.controller !== null && lootAndWaste.controller.isGaugeVisible
                color: "#202020"
                border.color: ZarnoStyle.dialogBorderColor
                readonly property real fraction: !lootAndWaste.controller || lootAndWaste.controller.gaugeTargetValue <= 0 ? 0
                    : Math.min(lootAndWaste.controller.gainWastePerHour / lootAndWaste.controller.gaugeTargetValue, 1)
                // The waste gauge fills from the right.
                Rectangle {
                    objectName: "gaugeFill"
                    x: lootAndWaste.controller && lootAndWaste.controller.isGaugeMirrored ? parent.width - 1 - width : 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * gauge.fraction
                    color: lootAndWaste.controller && lootAndWaste.controller.isGaugeMirrored ? "#c04040" : "#40a040"
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (lootAndWaste.controller) lootAndWaste.controller.requestGaugeContextMenu()
                }
            }

            Item {
                id: graphBox
                objectName: "graph"
                width: column.width
                height: 90
                visible: lootAndWaste.controller !== null && lootAndWaste.controller.isGraphVisible

                ZarnoText {
                    id: yLabel
                    anchors { left: parent.left; top: parent.top }
                    font.pixelSize: 9
                    text: lootAndWaste.kindText("loot_graph_y", "waste_graph_y")
                }
                ZarnoText {
                    id: maxLabel
                    anchors { right: parent.right; top: parent.top }
                    font.pixelSize: 9
                    text: lootAndWaste.controller ? TextHelper.formatNumberWithThousandSeparators(Math.round(lootAndWaste.controller.gainWasteGraphMaxY)) : "1"
                }
                ZarnoText {
                    id: xLabel
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    font.pixelSize: 9
                    text: qsTrId("minutes")
                }
                Canvas {
                    id: graph
                    anchors { left: parent.left; right: parent.right; top: yLabel.bottom; bottom: xLabel.top; margins: 1 }
                    property var points: lootAndWaste.controller ? lootAndWaste.controller.gainWasteHistory : []
                    property real maxY: lootAndWaste.controller ? lootAndWaste.controller.gainWasteGraphMaxY : 1.0
                    onPointsChanged: requestPaint()
                    onMaxYChanged: requestPaint()
                    onWidthChanged: requestPaint()
                    onHeightChanged: requestPaint()
                    // x runs from -60 to 0 minutes, y from 0 to the graph maximum.
                    onPaint: {
                        var context = getContext("2d")
                        context.clearRect(0, 0, width, height)
                        context.strokeStyle = "#404040"
                        context.strokeRect(0, 0, width, height)
                        context.strokeStyle = lootAndWaste.controller && lootAndWaste.controller.isGaugeMirrored ? "#c04040" : "#40a040"
                        context.beginPath()
                        for (var i = 0; i < points.length; ++i) {
                            var x = (points[i].x + 60) / 60 * width
                            var y = height - points[i].y / Math.max(maxY, 1) * height
                            if (i === 0)
                                context.moveTo(x, y)
                            else
                                context.lineTo(x, y)
                        }
                        context.stroke()
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (lootAndWaste.controller) lootAndWaste.controller.requestGraphContextMenu()
                }
            }
        }
    }
}
