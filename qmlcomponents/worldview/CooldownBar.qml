import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The strip under the map with the spell group cooldowns on the left and, after a separator, the spells on
// cooldown. Its controller replaces both lists after every change; each entry runs its bar down by itself from the
// remaining and total durations it was built with.
Rectangle {
    id: cooldownBar

    // Lists of objects with sourceURL, remainingDurationMilliseconds, totalDurationMilliseconds and tooltip.
    property var spellGroupCooldowns: []
    property var spellCooldowns: []

    readonly property int iconSize: 20

    implicitHeight: iconSize + 6
    height: visible ? implicitHeight : 0
    color: ZarnoStyle.captionBackgroundColor

    component CooldownEntry: Item {
        id: entry

        property var entryData: null
        property int iconSize: 20
        readonly property int remaining: entryData ? entryData.remainingDurationMilliseconds : 0
        readonly property int total: entryData ? Math.max(entryData.totalDurationMilliseconds, 1) : 1

        width: iconSize
        height: iconSize + 4

        Image {
            id: icon
            width: entry.iconSize
            height: entry.iconSize
            source: entry.entryData ? entry.entryData.sourceURL : ""
            // Unblocked entries are drawn darker, so the running ones stand out.
            opacity: entry.remaining > 0 ? 1.0 : 0.4
        }

        Rectangle {
            id: progress
            anchors { left: parent.left; top: icon.bottom; topMargin: 1 }
            height: 2
            color: "#f0c040"
            width: 0

            NumberAnimation on width {
                id: runDown
                running: false
                to: 0
            }
        }

        function restart() {
            runDown.stop()
            progress.width = entry.width * Math.min(entry.remaining / entry.total, 1)
            runDown.from = progress.width
            runDown.duration = Math.max(entry.remaining, 0)
            if (entry.remaining > 0)
                runDown.start()
        }

        onEntryDataChanged: restart()
        Component.onCompleted: restart()

        Tooltip { anchors.fill: parent; text: entry.entryData ? entry.entryData.tooltip : "" }
    }

    Row {
        anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
        spacing: 3

        Repeater {
            model: cooldownBar.spellGroupCooldowns
            delegate: CooldownEntry { entryData: modelData; iconSize: cooldownBar.iconSize }
        }

        Rectangle {
            width: 1
            height: cooldownBar.iconSize
            color: ZarnoStyle.dialogBorderColor
        }

        Repeater {
            model: cooldownBar.spellCooldowns
            delegate: CooldownEntry { entryData: modelData; iconSize: cooldownBar.iconSize }
        }
    }
}
