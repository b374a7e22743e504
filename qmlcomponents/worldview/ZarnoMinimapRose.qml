import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The minimap's compass rose. A click reports -1, 0 or 1 per axis from where it hit: the outer thirds scroll, the
// middle centres. Behind it the time of day scrolls past, one picture width a game day, noon in the middle.
Item {
    id: rose

    property real timeOfDayNormalized: 0.0
    property string roseState: "idle"

    signal mouseButtonClicked(int offsetX, int offsetY)

    implicitWidth: 44
    implicitHeight: 44

    function offsetsAt(x, y) {
        var nx = x / (width - 1)
        var ny = y / (height - 1)
        var dx = 2 * nx - 1
        var dy = 2 * ny - 1
        if (Math.sqrt(dx * dx + dy * dy) < 0.33)
            return { x: 0, y: 0 }
        return { x: nx >= 0.66 ? 1 : (nx <= 0.33 ? -1 : 0), y: ny >= 0.66 ? 1 : (ny <= 0.33 ? -1 : 0) }
    }
    function stateFor(offsets) {
        var names = [["nw", "n", "ne"], ["w", "idle", "e"], ["sw", "s", "se"]]
        return names[offsets.y + 1][offsets.x + 1]
    }
    function placeTimeDisplay() {
        var w = timeDisplay.width
        if (w === 0)
            return
        timeDisplay.x = -(((w * (timeOfDayNormalized + 0.5)) % w) + 6)
    }
    onTimeOfDayNormalizedChanged: placeTimeDisplay()
    Component.onCompleted: placeTimeDisplay()

    Item {
        id: timeWindow
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: timeDisplay.height
        clip: true

        Image {
            id: timeDisplay
            objectName: "timedisplay"
            source: "/images/timedisplay-scroll.png"
            anchors.verticalCenter: parent.verticalCenter
            onWidthChanged: rose.placeTimeDisplay()
        }
        Image {
            source: "/images/timedisplay-scroll.png"
            anchors.verticalCenter: parent.verticalCenter
            x: timeDisplay.x + timeDisplay.width
        }
        Image {
            source: "/images/timedisplay-glass.png"
            anchors.centerIn: parent
        }
    }

    Image {
        id: roseImage
        objectName: "minimapRoseImage"
        anchors.fill: parent
        source: "/images/automap-rose-" + rose.roseState + ".png"
        smooth: false
    }

    // The tooltip holds the mouse area, so that both see the pointer.
    Tooltip {
        anchors.fill: parent
        text: qsTrId("minimap_scroll_tooltip")

        MouseArea {
            id: roseArea
            objectName: "minimapRoseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            ZarnoPressSounds { pressed: roseArea.pressed }
            onPositionChanged: rose.roseState = rose.stateFor(rose.offsetsAt(mouse.x, mouse.y))
            onExited: rose.roseState = "idle"
            onClicked: {
                var offsets = rose.offsetsAt(mouse.x, mouse.y)
                rose.mouseButtonClicked(offsets.x, offsets.y)
            }
        }
    }
}
