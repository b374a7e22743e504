import QtQuick 2.8
import QtGraphicalEffects 1.0
import com.halvorn.qmlcomponents 1.0

// The heads-up display above one creature: name, bars or the player's arcs, and icons. The item is one unscaled
// field wide at every scale; its anchor point (16, 0) is the top centre of the creature's field. Its controller
// sets "creatureHUDInfo" and moves the item.
Item {
    id: hud

    property QtObject creatureHUDInfo: null

    readonly property string name: creatureHUDInfo ? creatureHUDInfo.name : ""
    readonly property bool showCreatureName: creatureHUDInfo ? creatureHUDInfo.showCreatureName : false
    readonly property real healthPercent: creatureHUDInfo ? creatureHUDInfo.healthPercent : 0
    readonly property real manaPercent: creatureHUDInfo ? creatureHUDInfo.manaPercent : 0
    readonly property real manaShieldPercent: creatureHUDInfo ? creatureHUDInfo.manaShieldPercent : 0
    readonly property bool showHealthBar: creatureHUDInfo ? creatureHUDInfo.showHealthBar : false
    readonly property bool showManaBar: creatureHUDInfo ? creatureHUDInfo.showManaBar : false
    readonly property bool showManaShieldBar: creatureHUDInfo ? creatureHUDInfo.showManaShieldBar : false
    readonly property color healthColor: creatureHUDInfo ? creatureHUDInfo.healthColor : "transparent"
    readonly property var horizontalIcons: creatureHUDInfo ? creatureHUDInfo.horizontalCreatureIcons : []
    readonly property var verticalIcons: creatureHUDInfo ? creatureHUDInfo.verticalCreatureIcons : []
    readonly property QtObject otherIcons: creatureHUDInfo ? creatureHUDInfo.creatureOtherIcons : null
    readonly property real scaleFactor: creatureHUDInfo ? creatureHUDInfo.scaleFactor : 1
    readonly property bool showBars: creatureHUDInfo ? creatureHUDInfo.showBars : true
    readonly property bool showArcs: creatureHUDInfo ? creatureHUDInfo.showArcs : false
    readonly property bool isFiendishMonster: creatureHUDInfo ? creatureHUDInfo.isFiendishMonster : false

    readonly property int anchorX: 16
    readonly property int barWidth: 27
    // The map area the parts stay inside: the overlay, but never smaller than the smallest map window.
    readonly property real mapWidth: Math.max(240, parent ? parent.width : 0)
    readonly property real mapHeight: Math.max(176, parent ? parent.height : 0)

    // The offset of a part that keeps it inside the map: at the edge it would leave on the left or top, touching
    // the edge it would leave on the right or bottom, else at its normal offset.
    function keptInside(offset, size, itemPosition, mapSize) {
        var position = itemPosition + offset
        if (position < 0)
            return -itemPosition
        if (position + size > mapSize)
            return mapSize - size - itemPosition
        return offset
    }

    width: 32
    height: 32

    Item {
        id: nameArea
        objectName: "creatureName"

        readonly property real normalX: hud.anchorX - width / 2
        readonly property real normalY: bars.normalY - 1 - height

        visible: hud.showCreatureName
        width: nameText.width
        height: nameText.height
        x: hud.keptInside(normalX, width, hud.x, hud.mapWidth)
        y: hud.keptInside(normalY, height, hud.y, hud.mapHeight)

        Loader {
            objectName: "fiendishGlow"
            anchors.fill: nameText
            // A shader effect: the software scene graph cannot draw it.
            active: hud.isFiendishMonster && !GlobalConstants.isSoftwareRenderer
            sourceComponent: Glow {
                source: nameText
                radius: 3
                samples: 7
                spread: 0.4
                color: "#EE8413"
            }
        }

        ZarnoText {
            id: nameText
            text: hud.name
            color: hud.healthColor
            style: Text.Outline
            styleColor: "black"
            font.family: ZarnoStyle.hudFontFamily
            font.pixelSize: ZarnoStyle.hudFontPixelSize
            font.bold: true
        }
    }

    // Laid out by bindings, not by a positioner: the name sits on the bars' height at once.
    Item {
        id: bars
        objectName: "creatureBars"

        readonly property real normalY: -height

        width: hud.barWidth
        height: healthBar.height + manaShieldBar.height + manaBar.height
        x: hud.keptInside(hud.anchorX - width / 2, width, hud.x, hud.mapWidth)
        y: normalY

        Loader {
            id: healthBar
            objectName: "healthBar"
            asynchronous: true
            active: hud.showHealthBar && hud.showBars
            sourceComponent: slimBar
            onLoaded: {
                item.fillColor = Qt.binding(function() { return hud.healthColor })
                item.fraction = Qt.binding(function() { return hud.healthPercent })
            }
        }

        Loader {
            id: manaShieldBar
            objectName: "manaShieldBar"
            y: healthBar.height
            asynchronous: true
            active: hud.showManaShieldBar && hud.showManaBar && hud.showBars
            sourceComponent: Rectangle {
                readonly property real fraction: hud.manaShieldPercent
                width: fraction > 0 ? Math.max(3, Math.round(hud.barWidth * fraction)) : 0
                height: 1
                color: "black"
                Rectangle {
                    x: 1
                    width: Math.max(0, parent.width - 2)
                    height: 1
                    color: "#D437FF"
                }
            }
        }

        Loader {
            id: manaBar
            objectName: "manaBar"
            y: healthBar.height + manaShieldBar.height
            asynchronous: true
            active: hud.showManaBar && hud.showBars
            sourceComponent: slimBar
            onLoaded: {
                item.fillColor = "blue"
                item.fraction = Qt.binding(function() { return hud.manaPercent })
            }
        }
    }

    Component {
        id: slimBar

        Rectangle {
            property color fillColor: "transparent"
            property real fraction: 0
            width: hud.barWidth
            height: 4
            color: "black"
            Rectangle {
                x: 1
                y: 1
                width: Math.round((parent.width - 2) * Math.max(0, Math.min(1, parent.fraction)))
                height: parent.height - 2
                color: parent.fillColor
            }
        }
    }

    Column {
        id: icons
        objectName: "creatureIcons"

        readonly property real normalX: hud.anchorX + 16 - width / 2
        readonly property bool indentFurtherIcons: hud.horizontalIcons.length > 1 && hud.verticalIcons.length > 0

        spacing: 2
        x: hud.keptInside(normalX, width, hud.x, hud.mapWidth)
        y: hud.keptInside(1, height, hud.y, hud.mapHeight)

        Row {
            objectName: "horizontalIcons"
            spacing: 2
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: hud.horizontalIcons
                Image {
                    source: modelData
                    smooth: false
                }
            }
        }

        Column {
            id: verticalIconColumn
            objectName: "verticalIcons"
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: hud.verticalIcons
                Image {
                    source: modelData
                    smooth: false
                }
            }
        }

        Repeater {
            objectName: "furtherIcons"
            model: hud.otherIcons
            Row {
                x: icons.indentFurtherIcons ? (icons.width - verticalIconColumn.width) / 2 : 0
                spacing: 2
                Image {
                    source: image
                    smooth: false
                }
                ZarnoText {
                    visible: showValue
                    text: value
                    color: "white"
                    style: Text.Outline
                    styleColor: "black"
                    font.family: ZarnoStyle.hudFontFamily
                    font.pixelSize: ZarnoStyle.hudFontPixelSize
                }
            }
        }
    }

    Loader {
        id: arcs
        objectName: "hitpointsManaArcs"

        readonly property real normalX: hud.anchorX - width / 2
        readonly property real normalY: Math.ceil(10 * hud.scaleFactor)

        z: -1
        active: hud.showArcs
        asynchronous: false
        source: "qrc:/qml/HitpointsManaArcHud.qml"
        x: active ? hud.keptInside(normalX, width, hud.x, hud.mapWidth) : normalX
        y: active ? hud.keptInside(normalY, height, hud.y, hud.mapHeight) : normalY
        onLoaded: item.creatureHUDInfo = Qt.binding(function() { return hud.creatureHUDInfo })
    }
}
