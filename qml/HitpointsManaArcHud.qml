import QtQuick 2.5

// The own player's arcs around its creature: hit points on the left, mana (and the mana shield beside it) on the
// right. The creature display loads it and hands over its "creatureHUDInfo"; the item is centred on the display's
// anchor point.
Item {
    id: arcHud

    property QtObject creatureHUDInfo: null

    readonly property real scaleFactor: creatureHUDInfo ? creatureHUDInfo.scaleFactor : 1
    readonly property real healthPercent: creatureHUDInfo ? creatureHUDInfo.healthPercent : 0
    readonly property real manaPercent: creatureHUDInfo ? creatureHUDInfo.manaPercent : 0
    readonly property real manaShieldPercent: creatureHUDInfo ? creatureHUDInfo.manaShieldPercent : 0
    readonly property color healthColor: creatureHUDInfo ? creatureHUDInfo.healthColor : "transparent"
    readonly property bool showHealthBar: creatureHUDInfo ? creatureHUDInfo.showHealthBar : false
    readonly property bool showManaBar: creatureHUDInfo ? creatureHUDInfo.showManaBar : false
    readonly property bool showManaShieldBar: creatureHUDInfo ? creatureHUDInfo.showManaShieldBar : false
    readonly property real arcDistance: creatureHUDInfo ? creatureHUDInfo.arcDistance : 1
    readonly property real arcHeight: creatureHUDInfo ? creatureHUDInfo.arcHeight : 1
    readonly property int arcWidth: Math.ceil((creatureHUDInfo ? creatureHUDInfo.arcWidth : 10) * scaleFactor)
    readonly property real arcSpacing: (Math.ceil(480 * scaleFactor) - 2 * arcWidth) * arcDistance
    readonly property bool splitMana: showManaShieldBar && manaShieldPercent > 0
    readonly property color manaColor: "blue"
    readonly property color manaShieldColor: "#9800C1"

    width: 2 * arcWidth + arcSpacing
    height: Math.max(60, Math.ceil(arcHeight * scaleFactor * 352))
    opacity: creatureHUDInfo ? creatureHUDInfo.arcOpacity : 1

    // Draws one arc band bulging outward by one band width, filled from the bottom. The band's inner edge at the
    // ends lies on the item's edge towards the middle.
    component ArcBand: Canvas {
        id: band

        property bool rightSide: false
        property var fills: []
        property real bandWidth: 10

        width: bandWidth * 2
        height: arcHud.height
        onFillsChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        // The band's outer edge at the fraction t of the height (0 bottom, 1 top), before mirroring.
        function outerEdge(t) {
            var d = 2 * t - 1
            return bandWidth * d * d
        }

        function pointX(x) {
            return rightSide ? width - x : x
        }

        function tracePart(ctx, from, to, inner, outer) {
            var steps = 24
            ctx.beginPath()
            for (var i = 0; i <= steps; ++i) {
                var t = from + (to - from) * i / steps
                ctx.lineTo(pointX(outerEdge(t) + inner * bandWidth), height * (1 - t))
            }
            for (var j = steps; j >= 0; --j) {
                var s = from + (to - from) * j / steps
                ctx.lineTo(pointX(outerEdge(s) + outer * bandWidth), height * (1 - s))
            }
            ctx.closePath()
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            for (var i = 0; i < fills.length; ++i) {
                var fill = fills[i]
                var fraction = Math.max(0, Math.min(1, fill.fraction))
                if (fraction <= 0)
                    continue
                tracePart(ctx, 0, fraction, fill.from, fill.to)
                ctx.fillStyle = Qt.rgba(fill.color.r, fill.color.g, fill.color.b, 0.75)
                ctx.fill()
            }
            tracePart(ctx, 0, 1, 0, 1)
            ctx.lineWidth = 1.25
            ctx.strokeStyle = "black"
            ctx.stroke()
        }
    }

    ArcBand {
        objectName: "hitpointsArc"
        x: -arcHud.arcWidth
        bandWidth: arcHud.arcWidth
        opacity: arcHud.showHealthBar ? 1 : 0
        fills: [{ "from": 0, "to": 1, "fraction": arcHud.healthPercent, "color": arcHud.healthColor }]
    }

    ArcBand {
        objectName: "manaArc"
        x: arcHud.width - arcHud.arcWidth
        rightSide: true
        bandWidth: arcHud.arcWidth
        opacity: arcHud.showManaBar ? 1 : 0
        fills: arcHud.splitMana
            ? [{ "from": 0, "to": 0.5, "fraction": arcHud.manaPercent, "color": arcHud.manaColor },
               { "from": 0.5, "to": 1, "fraction": arcHud.manaShieldPercent, "color": arcHud.manaShieldColor }]
            : [{ "from": 0, "to": 1, "fraction": arcHud.manaPercent, "color": arcHud.manaColor }]
    }
}
