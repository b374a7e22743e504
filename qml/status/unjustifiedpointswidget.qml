import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// How close the player's unjustified kills bring the next skull, per day, week and month, with the current and the
// next skull. Its height is fixed.
ZarnoSidebarWidget {
    id: unjustifiedWidget

    readonly property var controller: widgetController

    caption: qsTrId("unjustifiedpoints_caption")
    minContentHeight: 55
    maxContentHeight: 55
    initialContentHeight: 55

    function killsText(count) {
        return count === 1 ? qsTrId("unjustifiedpoints_kill_left") : qsTrId("unjustifiedpoints_kills_left").arg(count)
    }

    // The three bars and the line of open situations below them share the fixed 55 pixels.
    Item {
        anchors.fill: parent
        anchors.margins: 2

        Image {
            id: currentSkull
            objectName: "currentSkull"
            anchors { left: parent.left; top: parent.top }
            width: 11; height: 11
            source: controller ? controller.currentSkullSource : ""
            MouseArea {
                id: currentSkullArea
                anchors.fill: parent
                hoverEnabled: true
                Tooltip {
                    anchors.fill: parent
                    text: !controller || controller.currentSkullSource === ""
                          ? qsTrId("unjustifiedpoints_no_skull")
                          : (controller.skullDuration === 1
                             ? qsTrId("unjustifiedpoints_skull_day")
                             : qsTrId("unjustifiedpoints_skull_days").arg(controller.skullDuration))
                }
            }
        }

        Column {
            anchors { left: currentSkull.right; right: nextSkull.left; top: parent.top; leftMargin: 3; rightMargin: 3 }
            spacing: 2
            Repeater {
                model: [
                    { progress: controller ? controller.progressDay : 0, kills: controller ? controller.fullKillsToNextSkullDay : 0 },
                    { progress: controller ? controller.progressWeek : 0, kills: controller ? controller.fullKillsToNextSkullWeek : 0 },
                    { progress: controller ? controller.progressMonth : 0, kills: controller ? controller.fullKillsToNextSkullMonth : 0 }
                ]
                delegate: Rectangle {
                    width: parent.width
                    height: 10
                    color: "#202020"
                    border.color: ZarnoStyle.dialogBorderColor
                    Rectangle {
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
                        width: (parent.width - 2) * Math.min(Math.max(modelData.progress, 0), 1)
                        color: "#c03030"
                    }
                    MouseArea {
                        id: barArea
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: unjustifiedWidget.killsText(modelData.kills)
                        }
                    }
                }
            }
        }

        Image {
            id: nextSkull
            objectName: "nextSkull"
            anchors { right: parent.right; top: parent.top }
            width: 11; height: 11
            source: controller ? controller.nextSkullSource : "image://creaturestateflags-playerkiller/3"
        }

        ZarnoText {
            anchors { right: parent.right; bottom: parent.bottom }
            text: qsTrId("unjustifiedpoints_open_pvp").arg(controller ? controller.openPvpSituationCount : 0)
        }
    }
}
