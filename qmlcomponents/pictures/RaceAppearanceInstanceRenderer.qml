import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A creature race drawn by its race identifier: the look the race tables give it (its outfit facing south, or the
// object it looks like), centred in the item and fitted to it. An unknown race, or 0, draws nothing.
AppearanceInstanceRenderer {
    id: renderer

    property int raceID: 0
    // Walks on the spot instead of standing.
    property bool moving: false

    center: true
    shrinkToFit: true

    // The info objects belong to the renderer; the one shown before is dropped with every new race.
    function showRace() {
        var shown = []
        for (var i = 0; i < appearanceInstances.length; ++i)
            shown.push(appearanceInstances[i])
        var info = raceID > 0 ? createAppearanceInstanceByRaceID(raceID) : null
        if (info !== null && info.moving !== undefined)
            info.moving = moving
        appearanceInstances = info !== null ? [info] : []
        for (var j = 0; j < shown.length; ++j)
            shown[j].destroy()
    }

    onRaceIDChanged: showRace()
    onMovingChanged: {
        for (var i = 0; i < appearanceInstances.length; ++i) {
            if (appearanceInstances[i].moving !== undefined)
                appearanceInstances[i].moving = moving
        }
    }
    Component.onCompleted: showRace()
}
