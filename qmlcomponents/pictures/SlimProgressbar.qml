import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A thin bar filled from the left to "value" (0 to 1) in "barColor" over a dark track.
Rectangle {
    id: bar

    property real value: 0
    property color barColor: "green"

    implicitHeight: 4
    color: "black"
    border.color: "#101010"
    border.width: 0

    Rectangle {
        objectName: "fill"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.round(parent.width * Math.max(0, Math.min(1, bar.value)))
        color: bar.barColor
    }
}
