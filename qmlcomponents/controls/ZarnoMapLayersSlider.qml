import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The floor slider: floor 0 (highest) at the top, 15 at the bottom. A click or drag on the track picks the floor
// under the mouse, the wheel steps one floor; neither goes past the floors the slider allows.
Item {
    id: slider

    property int currentLayer: 0
    property string tooltip: ""
    readonly property int layerCount: 16
    // The floors the user may pick; a view of one building limits them to its own.
    property int minimumLayer: 0
    property int maximumLayer: layerCount - 1

    implicitWidth: 14
    implicitHeight: 64

    function layerAt(y) {
        var layer = Math.floor(y / height * layerCount)
        return Math.max(0, Math.min(layerCount - 1, layer))
    }
    function setLayer(layer) {
        layer = Math.max(minimumLayer, Math.min(maximumLayer, layer))
        if (layer !== currentLayer)
            currentLayer = layer
    }

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4
        height: parent.height
        color: "#202020"
        border.color: "#5a5248"
    }
    // The ground floor's mark.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7.5 * slider.height / slider.layerCount
        width: parent.width - 4
        height: 1
        color: "#8a8070"
    }
    Rectangle {
        id: knob
        objectName: "mapLayersKnob"
        width: parent.width
        height: Math.max(4, slider.height / slider.layerCount)
        y: slider.currentLayer * (slider.height - height) / (slider.layerCount - 1)
        color: "#b0a080"
        border.color: "#302820"
    }

    Tooltip {
        anchors.fill: parent
        text: slider.tooltip

        MouseArea {
            anchors.fill: parent
            onPressed: slider.setLayer(slider.layerAt(mouse.y))
            onPositionChanged: if (pressed) slider.setLayer(slider.layerAt(mouse.y))
            onWheel: slider.setLayer(slider.currentLayer
                                     + (wheel.angleDelta.y > 0 ? -1 : (wheel.angleDelta.y < 0 ? 1 : 0)))
        }
    }
}
