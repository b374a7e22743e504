import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The kills towards a creature's three unlock thresholds as one bar in three parts: each part fills from the kills
// of the previous threshold to its own; a fully unlocked creature shows all three full.
Row {
    id: progress

    property int currentKills: 0
    property int killsToUnlockDetails1: 0
    property int killsToUnlockDetails2: 0
    property int killsToFullUnlock: 0
    property bool isFullyUnlocked: false

    function partFill(from, to) {
        if (progress.isFullyUnlocked || progress.currentKills >= to)
            return 1
        if (to <= from)
            return 0
        return Math.max(0, (progress.currentKills - from) / (to - from))
    }

    spacing: 1

    Repeater {
        model: [
            { from: 0, to: progress.killsToUnlockDetails1 },
            { from: progress.killsToUnlockDetails1, to: progress.killsToUnlockDetails2 },
            { from: progress.killsToUnlockDetails2, to: progress.killsToFullUnlock }
        ]
        SlimProgressbar {
            objectName: "unlockPart" + index
            width: (progress.width - 2 * progress.spacing) / 3
            height: progress.height
            barColor: progress.isFullyUnlocked ? "#d0a020" : "#40a040"
            value: progress.partFill(modelData.from, modelData.to)
        }
    }
}
