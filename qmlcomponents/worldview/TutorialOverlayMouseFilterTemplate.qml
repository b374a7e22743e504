import QtQuick 2.15

// A blocked part of the window while the tutorial runs: it takes every mouse button, hover and wheel and does
// nothing with them. The overlay follows entered() and exited() to show its own pointer here.
MouseArea {
    z: 999
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel.accepted = true
}
