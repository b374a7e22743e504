import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.halvorn.qmlcomponents 1.0

// The skill wheel: 36 ring-segment tiles in four quarters with their spent points, icons and gem markers, and at
// each outer corner a large perk with its vessel. Entries are looked up by their ids. Moving the mouse sets the
// hovered tile, large perk and vessel, a click selects them, and a right click on a tile reports the tile with the
// keyboard modifiers.
Item {
    id: wheel

    property var skillParameters: []
    property var cornerParameters: []
    property int vocation: 0
    property bool useBlending: false
    // Blend is a shader effect: the software scene graph draws the backdrop and the tiles as they are.
    readonly property bool blends: useBlending && !GlobalConstants.isSoftwareRenderer

    property int hoveredTile: -1
    property int selectedTile: -1
    property int hoveredLargePerk: -1
    property int selectedLargePerk: -1
    property int hoveredVessel: -1
    property int selectedVessel: -1

    signal skillRightClicked(int tile, int modifiers)

    readonly property int _SKILL_WIDTH: 50
    readonly property real centre: 261
    // Tile entries and corner entries by id, rebuilt with the lists.
    readonly property var tileEntries: {
        var entries = {}
        for (var i = 0; i < skillParameters.length; ++i)
            entries[skillParameters[i].id] = skillParameters[i]
        return entries
    }
    readonly property var cornerEntries: {
        var entries = {}
        for (var i = 0; i < cornerParameters.length; ++i)
            entries[cornerParameters[i].id] = cornerParameters[i]
        return entries
    }
    // Per quarter: the angle where it starts (canvas degrees, clockwise from the x axis) and its tiles ring by ring
    // in increasing angle.
    readonly property var quarters: [
        { quarter: 0, start: 180, rings: [ [ 14 ], [ 13, 8 ], [ 12, 7, 2 ], [ 6, 1 ], [ 0 ] ] },
        { quarter: 1, start: 270, rings: [ [ 15 ], [ 9, 16 ], [ 3, 10, 17 ], [ 4, 11 ], [ 5 ] ] },
        { quarter: 2, start: 90, rings: [ [ 20 ], [ 26, 19 ], [ 32, 25, 18 ], [ 31, 24 ], [ 30 ] ] },
        { quarter: 3, start: 0, rings: [ [ 21 ], [ 22, 27 ], [ 23, 28, 33 ], [ 29, 34 ], [ 35 ] ] }
    ]
    // The 36 tiles with quarter, ring and angles.
    readonly property var tiles: {
        var result = []
        for (var q = 0; q < quarters.length; ++q) {
            var rings = quarters[q].rings
            for (var ring = 0; ring < rings.length; ++ring) {
                var from = quarters[q].start + (ring >= 3 ? 15 : 0)
                var span = (ring >= 3 ? 60 : 90) / rings[ring].length
                for (var t = 0; t < rings[ring].length; ++t) {
                    result.push({ tile: rings[ring][t], quarter: q, ring: ring,
                                  start: from + t * span, end: from + (t + 1) * span })
                }
            }
        }
        return result
    }

    width: 522
    height: 522

    function innerRadius(ring) { return ring * (_SKILL_WIDTH + ZarnoStyle.skillWheelLineWidth) + 1 }
    function radians(degrees) { return degrees * Math.PI / 180 }
    function pointAt(radius, degrees) {
        return Qt.point(centre + radius * Math.cos(radians(degrees)), centre + radius * Math.sin(radians(degrees)))
    }
    function quarterMidAngle(quarter) { return quarters[quarter].start + 45 }
    function largePerkCentre(quarter) { return pointAt(311, quarterMidAngle(quarter)) }
    function vesselCentre(quarter) {
        return pointAt(287, quarterMidAngle(quarter) + (quarter === 1 || quarter === 2 ? -11.3 : 11.3))
    }
    // The tile under a point, -1 for none: within its ring (widened by half a line on both sides) and its angles.
    function tileAt(x, y) {
        var dx = x - centre
        var dy = y - centre
        var distance = Math.sqrt(dx * dx + dy * dy)
        var angle = Math.atan2(dy, dx) * 180 / Math.PI
        if (angle < 0)
            angle += 360
        var half = ZarnoStyle.skillWheelLineWidth / 2
        for (var i = 0; i < tiles.length; ++i) {
            var inner = innerRadius(tiles[i].ring)
            if (distance < inner - half || distance > inner + _SKILL_WIDTH + half)
                continue
            var start = tiles[i].start % 360
            var end = tiles[i].end === 360 ? 360 : tiles[i].end % 360
            if (angle >= start && angle < end)
                return tiles[i].tile
        }
        return -1
    }
    function circleAt(x, y, centreOf, radius) {
        for (var q = 0; q < 4; ++q) {
            var c = centreOf(q)
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius)
                return q
        }
        return -1
    }
    function repaintSoon() { repaintTimer.restart() }

    onTileEntriesChanged: repaintSoon()
    onHoveredTileChanged: repaintSoon()
    onSelectedTileChanged: repaintSoon()

    Timer {
        id: repaintTimer
        interval: 0
        onTriggered: tilesCanvas.requestPaint()
    }

    Image {
        id: backdrop
        anchors.fill: parent
        source: "/images/skillwheel/backdrop_skillwheel.png"
        visible: !wheel.blends
    }

    Canvas {
        id: tilesCanvas
        objectName: "tilesCanvas"
        anchors.fill: parent
        visible: !wheel.blends
        function segment(ctx, inner, outer, start, end) {
            ctx.beginPath()
            ctx.arc(wheel.centre, wheel.centre, outer, wheel.radians(start), wheel.radians(end), false)
            ctx.arc(wheel.centre, wheel.centre, inner, wheel.radians(end), wheel.radians(start), true)
            ctx.closePath()
        }
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            for (var i = 0; i < wheel.tiles.length; ++i) {
                var geometry = wheel.tiles[i]
                var entry = wheel.tileEntries[geometry.tile]
                if (!entry)
                    continue
                var inner = wheel.innerRadius(geometry.ring)
                // Every tile's outline, so that the rings and their tiles show also while empty.
                segment(ctx, inner, inner + wheel._SKILL_WIDTH, geometry.start, geometry.end)
                ctx.lineWidth = 1
                ctx.strokeStyle = "#5a5040"
                ctx.stroke()
                if (entry.fillPercent > 0) {
                    var filled = entry.fillPercent * wheel._SKILL_WIDTH
                    filled = entry.fillPercent < 0.5 ? Math.ceil(filled) : Math.floor(filled)
                    segment(ctx, inner, inner + filled, geometry.start, geometry.end)
                    ctx.fillStyle = ZarnoStyle.skillWheelFillColors[geometry.quarter]
                    ctx.fill()
                }
                if (entry.unlocked) {
                    segment(ctx, inner, inner + wheel._SKILL_WIDTH, geometry.start, geometry.end)
                    ctx.fillStyle = ZarnoStyle.skillWheelBaseColors[geometry.quarter]
                    ctx.fill()
                }
                if (geometry.tile === wheel.hoveredTile) {
                    segment(ctx, inner, inner + wheel._SKILL_WIDTH, geometry.start, geometry.end)
                    ctx.fillStyle = ZarnoStyle.skillWheelHoverColor
                    ctx.fill()
                }
                if (geometry.tile === wheel.selectedTile) {
                    segment(ctx, inner, inner + wheel._SKILL_WIDTH, geometry.start, geometry.end)
                    ctx.lineWidth = ZarnoStyle.skillWheelLineWidth
                    ctx.strokeStyle = "white"
                    ctx.stroke()
                }
            }
        }
    }

    // With graphic effects the layers add up over the backdrop.
    Loader {
        anchors.fill: parent
        active: wheel.blends
        sourceComponent: Blend {
            source: backdrop
            foregroundSource: tilesCanvas
            mode: "addition"
        }
    }

    Repeater {
        model: wheel.tiles
        delegate: Item {
            readonly property var entry: wheel.tileEntries[modelData.tile]
            readonly property real midAngle: (modelData.start + modelData.end) / 2
            readonly property real midRadius: wheel.innerRadius(modelData.ring) + wheel._SKILL_WIDTH / 2
                                              + (modelData.ring === 0 ? 2 : 0)
            readonly property point middle: wheel.pointAt(midRadius, midAngle)
            readonly property point lowerLeft: wheel.pointAt(wheel.innerRadius(modelData.ring) - 3, modelData.start + 4)
            anchors.fill: parent
            visible: entry !== undefined

            Image {
                width: 24
                height: 24
                x: parent.middle.x - width / 2
                y: parent.middle.y - height / 2
                source: parent.entry ? parent.entry.largeImage : ""
            }
            Image {
                width: 12
                height: 12
                x: parent.lowerLeft.x - width / 2
                y: parent.lowerLeft.y - height / 2
                source: parent.entry && parent.entry.smallPerkId >= 0
                        ? "image://icons-skillwheel-smallperks/" + parent.entry.smallPerkId : ""
                visible: source.toString() !== ""
            }
            Image {
                width: 12
                height: 12
                x: parent.middle.x - 18
                y: parent.middle.y - 18
                source: !parent.entry ? ""
                        : parent.entry.modType === ZarnoEnums.GemModTypeBasic
                          ? "/images/skillwheel/icon-skillwheel-vesselresonance-basic.png"
                          : parent.entry.modType === ZarnoEnums.GemModTypeSupreme
                            ? "/images/skillwheel/icon-skillwheel-vesselresonance-supreme.png" : ""
                visible: source.toString() !== ""
            }
        }
    }

    Image {
        objectName: "vocationOutline"
        anchors.fill: parent
        source: "/images/skillwheel/backdrop_skillwheel_front.png"
        rotation: {
            switch (wheel.vocation) {
            case ZarnoEnums.Knight: return 90
            case ZarnoEnums.Paladin: return 270
            case ZarnoEnums.Sorcerer: return 180
            }
            return 0
        }
    }

    Repeater {
        model: 4
        delegate: SkillWheelCorner {
            quarter: index
            corner: wheel.cornerEntries[index] !== undefined ? wheel.cornerEntries[index] : null
            largePerkCentre: wheel.largePerkCentre(index)
            vesselCentre: wheel.vesselCentre(index)
            vesselSelected: wheel.selectedVessel === index
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPositionChanged: {
            wheel.hoveredTile = wheel.tileAt(mouse.x, mouse.y)
            wheel.hoveredLargePerk = wheel.circleAt(mouse.x, mouse.y, wheel.largePerkCentre, 25)
            wheel.hoveredVessel = wheel.circleAt(mouse.x, mouse.y, wheel.vesselCentre, 17)
        }
        onExited: {
            wheel.hoveredTile = -1
            wheel.hoveredLargePerk = -1
            wheel.hoveredVessel = -1
        }
        onClicked: {
            var tile = wheel.tileAt(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton) {
                if (tile >= 0)
                    wheel.skillRightClicked(tile, mouse.modifiers)
                return
            }
            wheel.selectedTile = tile
            wheel.selectedLargePerk = wheel.circleAt(mouse.x, mouse.y, wheel.largePerkCentre, 25)
            wheel.selectedVessel = wheel.circleAt(mouse.x, mouse.y, wheel.vesselCentre, 17)
        }
    }
}
