import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The experience analyser: gained experience and rates, the next level, and for premium players the gauge against
// the target rate and the graph of the last hour.
ZarnoSidebarWidget {
    id: progressWidget

    readonly property var controller: widgetController

    // The number texts carry shorter variants after U+009C; this view shows the full form only.
    function fullForm(text) {
        var separator = text.indexOf("\u009c")
        return separator < 0 ? text : text.substring(0, separator)
    }

    // The numbers of the rows in full, one line each, for the tooltip over them.
    readonly property string numbersTooltip: {
        if (!controller)
            return ""
        var lines = [ qsTrId("progress_xp_gain") + ": " + fullForm(controller.accumulatedXpString),
                      qsTrId("progress_xp_per_hour") + ": " + fullForm(controller.xpPerHourString) ]
        if (controller.showBaseXp) {
            lines.push(qsTrId("progress_base_xp_gain") + ": " + fullForm(controller.baseAccumulatedXpString))
            lines.push(qsTrId("progress_base_xp_per_hour") + ": " + fullForm(controller.baseXpPerHourString))
        }
        lines.push(qsTrId("progress_xp_to_level") + ": " + controller.experiencePointsNeededForNextLevel)
        return lines.join("\n")
    }

    caption: qsTrId("progress_caption")
    minContentHeight: 63
    initialContentHeight: 199
    maxContentHeight: controller && controller.showBaseXp ? 235 : 199

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            onClicked: if (progressWidget.controller) progressWidget.controller.onShowContextMenu()
        }
    ]

    // The graph keeps this much of its height where the widget is lower than its figures: below them, it is
    // reached with the bar and the wheel.
    readonly property int graphMinimumHeight: 40

    Flickable {
        id: scroller
        objectName: "progressScroller"
        anchors.fill: parent
        interactive: false
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: body.height
        // At its smallest the widget is lower than its figures: the bar shows that more of them are below.
        ScrollBar.vertical: ZarnoScrollBar { id: progressBar }

        Item {
            id: body
            width: scroller.width - (progressBar.policy === ScrollBar.AlwaysOn ? progressBar.width + 2 : 0)
            // The graph takes the height left below the figures and the gauge, at least its minimum.
            height: Math.max(scroller.height, texts.height + gauge.height + 9
                                              + (graph.visible ? progressWidget.graphMinimumHeight + 3 : 0))

            Tooltip {
                objectName: "numbersTooltip"
                anchors.fill: texts
                text: progressWidget.numbersTooltip
            }

            Column {
                id: texts
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
                spacing: 1
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("progress_xp_gain") + ": " + (controller ? fullForm(controller.accumulatedXpString) : "0")
                }
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("progress_xp_per_hour") + ": " + (controller ? fullForm(controller.xpPerHourString) : "0")
                }
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    visible: controller && controller.showBaseXp
                    text: qsTrId("progress_base_xp_gain") + ": " + (controller ? fullForm(controller.baseAccumulatedXpString) : "0")
                }
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    visible: controller && controller.showBaseXp
                    text: qsTrId("progress_base_xp_per_hour") + ": " + (controller ? fullForm(controller.baseXpPerHourString) : "0")
                }
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("progress_xp_to_level") + ": " + (controller ? controller.experiencePointsNeededForNextLevel : "0")
                }
                ZarnoText {
                    objectName: "progressRow"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("progress_time_to_level") + ": " + (controller ? controller.timeToNextLevel : "-")
                }
                Rectangle {
                    width: parent.width; height: 4
                    color: "#202020"
                    Rectangle {
                        height: parent.height
                        width: parent.width * (controller ? controller.playerLevelProgress : 0)
                        color: "#c0c040"
                    }
                }
            }

            Rectangle {
                id: gauge
                objectName: "gauge"
                anchors { left: parent.left; right: parent.right; top: texts.bottom; margins: 3 }
                height: visible ? 12 : 0
                visible: controller && controller.isGaugeVisible
                color: "#202020"
                border.color: ZarnoStyle.dialogBorderColor
                Rectangle {
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
                    width: !controller || controller.xpGaugeTargetValue <= 0 ? 0
                           : (parent.width - 2) * Math.min(Math.floor(controller.xpGaugeValue) / controller.xpGaugeTargetValue, 1)
                    color: "#40a0c0"
                }
                // The current rate against the target rate, both with the thousands separators of the other numbers.
                ZarnoText {
                    objectName: "gaugeTarget"
                    anchors.centerIn: parent
                    font.pixelSize: 9
                    text: controller ? TextHelper.formatNumberWithThousandSeparators(Math.floor(controller.xpGaugeValue))
                                       + " / " + controller.xpGaugeTargetValueString : ""
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (controller) controller.onShowXPGaugeContextMenu()
                }
            }

            Canvas {
                id: graph
                objectName: "graph"
                anchors { left: parent.left; right: parent.right; top: gauge.bottom; bottom: parent.bottom; margins: 3 }
                visible: controller && controller.isGraphVisible
                property var points: controller ? controller.xpHistory : []
                property real maxY: controller ? controller.xpGraphMaxY : 1.0
                onPointsChanged: requestPaint()
                onMaxYChanged: requestPaint()
                onPaint: {
                    var context = getContext("2d")
                    context.clearRect(0, 0, width, height)
                    context.strokeStyle = "#c0c0c0"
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
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (controller) controller.onShowXPGraphContextMenu()
                }
            }
        }
    }

    // The figures do not follow a drag; the wheel scrolls them, and the gauge's and graph's clicks stay theirs.
    ZarnoWheelArea {
        objectName: "progressWheelArea"
        anchors.fill: scroller
        flickable: scroller
    }
}
