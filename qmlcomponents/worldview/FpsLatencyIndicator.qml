import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The frame rate and the latency to the game server, with a mark while the connection-stability optimisation is on.
Item {
    id: indicator

    property var controller: null
    readonly property string latencyState: controller ? controller.currentLatencyState : "measuring"

    function latencyStateText() {
        switch (latencyState) {
        case "low": return qsTrId("latency_low")
        case "medium": return qsTrId("latency_medium")
        case "high": return qsTrId("latency_high")
        default: return qsTrId("latency_measuring")
        }
    }
    // The measuring state shows the high icon.
    function latencyColor() {
        switch (latencyState) {
        case "low": return "#3cb043"
        case "medium": return "#e8c21e"
        default: return "#d03a2f"
        }
    }

    visible: controller ? controller.visible : false
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 4

        Rectangle {
            objectName: "latencyIcon"
            width: 10; height: 10
            radius: 5
            anchors.verticalCenter: parent.verticalCenter
            color: indicator.latencyColor()
            border.color: ZarnoStyle.dialogBorderColor
            Rectangle {
                objectName: "optimizationMark"
                visible: indicator.controller ? indicator.controller.optimizedConnectionStability : false
                anchors.centerIn: parent
                width: 4; height: 4
                color: ZarnoStyle.captionTextColor
            }
            MouseArea {
                anchors.fill: parent
                Tooltip { anchors.fill: parent; text: indicator.latencyStateText() }
            }
        }
        ZarnoText {
            objectName: "latencyText"
            text: qsTrId("latency_text").arg(indicator.latencyStateText())
                      .arg(indicator.controller ? indicator.controller.currentLatency : 0)
        }
        ZarnoText {
            objectName: "fpsText"
            text: qsTrId("fps_text").arg(indicator.controller ? indicator.controller.currentFrameRate : "0.00")
        }
    }
}
