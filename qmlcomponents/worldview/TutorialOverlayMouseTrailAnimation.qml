import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A drawn mouse pointer that shows the player a gesture from one marker to another, again and again:
// "draganddrop" presses at the source, moves and releases at the destination; "multiuse" clicks the source, then
// the destination. Any change of the points or the type starts the demonstration afresh; "none" shows nothing.
// In a small window, where the map draws its fields smaller while the name over the player's figure keeps its size
// and reaches up towards the points, the arrow shrinks with the fields and, above the figure, stands up from its
// point with its label, which keeps its readable size: neither covers the figure or its name.
Item {
    id: trail

    property point sourcePoint: Qt.point(0, 0)
    property point destinationPoint: Qt.point(0, 0)
    property string animationType: "none"
    // Where the player's figure stands, in the same coordinates as the two points.
    property point playerPoint: Qt.point(0, 0)
    // The size at which the map draws its fields, against their full size (at most 1): the pointer and its label
    // shrink with the fields, so that they keep clear of the figure and the name over it in a small window.
    property real fieldScale: 1.0
    // 0 the button is up, 1 it is pressed.
    property int buttonState: 0
    property string hintText: ""
    property real progress: 0.0

    // The way bows to the side of the straight line by 3 % of its length.
    readonly property real bend: 0.03 * Math.sqrt(Math.pow(destinationPoint.x - sourcePoint.x, 2)
                                                  + Math.pow(destinationPoint.y - sourcePoint.y, 2))
    function pointAt(t) {
        var dx = destinationPoint.x - sourcePoint.x
        var dy = destinationPoint.y - sourcePoint.y
        var length = Math.sqrt(dx * dx + dy * dy)
        var nx = length > 0 ? -dy / length : 0
        var ny = length > 0 ? dx / length : 0
        var lift = 4 * t * (1 - t) * bend
        return Qt.point(sourcePoint.x + dx * t + nx * lift, sourcePoint.y + dy * t + ny * lift)
    }

    function restart() {
        dragAndDrop.stop()
        multiUse.stop()
        pointer.opacity = 0
        buttonState = 0
        hintText = ""
        progress = 0
        if (animationType === "draganddrop")
            dragAndDrop.start()
        else if (animationType === "multiuse")
            multiUse.start()
    }
    onSourcePointChanged: restart()
    onDestinationPointChanged: restart()
    onAnimationTypeChanged: restart()

    Item {
        id: pointer
        objectName: "pointer"
        readonly property point at: trail.pointAt(trail.progress)
        // Mirrored upwards, away from the player's figure below, while the fields are drawn smaller.
        readonly property bool above: trail.fieldScale < 1 && trail.playerPoint.y > at.y
        x: at.x
        y: at.y
        opacity: 0
        visible: trail.animationType !== "none"

        // The arrow with its button, its tip at the item's origin; mirrored, not turned, when it stands up.
        Item {
            objectName: "arrow"
            width: 26
            height: 24
            transform: Scale {
                xScale: trail.fieldScale
                yScale: pointer.above ? -trail.fieldScale : trail.fieldScale
            }

            Canvas {
                width: 16
                height: 24
                onPaint: {
                    var context = getContext("2d")
                    context.fillStyle = "white"
                    context.strokeStyle = "black"
                    context.beginPath()
                    context.moveTo(0, 0)
                    context.lineTo(0, 20)
                    context.lineTo(5, 15)
                    context.lineTo(9, 23)
                    context.lineTo(12, 21)
                    context.lineTo(8, 14)
                    context.lineTo(14, 14)
                    context.closePath()
                    context.fill()
                    context.stroke()
                }
            }
            // The left button lights up while it is pressed.
            Rectangle {
                objectName: "button"
                x: 18
                y: 0
                width: 8
                height: 10
                radius: 2
                border.color: "black"
                color: trail.buttonState === 1 ? "#f0c040" : "white"
            }
        }
        ZarnoText {
            objectName: "hint"
            x: 30 * trail.fieldScale
            y: pointer.above ? -height : 0
            text: trail.hintText
            color: "white"
            style: Text.Outline
            styleColor: "black"
        }
    }

    SequentialAnimation {
        id: dragAndDrop
        loops: Animation.Infinite
        PropertyAction { target: trail; property: "progress"; value: 0 }
        NumberAnimation { target: pointer; property: "opacity"; to: 1.0; duration: 500 }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "hintText"; value: qsTrId("tutorial_mouse_hint_drag") }
        PropertyAction { target: trail; property: "buttonState"; value: 1 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: trail; property: "progress"; to: 1.0; duration: 1000; easing.type: Easing.InOutQuad }
        PropertyAction { target: trail; property: "hintText"; value: qsTrId("tutorial_mouse_hint_drop") }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "buttonState"; value: 0 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: pointer; property: "opacity"; to: 0.0; duration: 500 }
        PropertyAction { target: trail; property: "hintText"; value: "" }
        PauseAnimation { duration: 1000 }
    }

    SequentialAnimation {
        id: multiUse
        loops: Animation.Infinite
        PropertyAction { target: trail; property: "progress"; value: 0 }
        NumberAnimation { target: pointer; property: "opacity"; to: 1.0; duration: 500 }
        PropertyAction { target: trail; property: "hintText"; value: qsTrId("tutorial_mouse_hint_first_click") }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "buttonState"; value: 1 }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "buttonState"; value: 0 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: pointer; property: "opacity"; to: 0.0; duration: 500 }
        NumberAnimation { target: trail; property: "progress"; to: 1.0; duration: 1000; easing.type: Easing.InOutQuad }
        PropertyAction { target: trail; property: "hintText"; value: qsTrId("tutorial_mouse_hint_second_click") }
        NumberAnimation { target: pointer; property: "opacity"; to: 1.0; duration: 500 }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "buttonState"; value: 1 }
        PauseAnimation { duration: 500 }
        PropertyAction { target: trail; property: "buttonState"; value: 0 }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: pointer; property: "opacity"; to: 0.0; duration: 500 }
        PropertyAction { target: trail; property: "hintText"; value: "" }
        PauseAnimation { duration: 1000 }
    }
}
