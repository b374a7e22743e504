import QtQuick 2.5

// Fills its parent and swallows every mouse event, so that nothing below a dialog can be clicked.
MouseArea {
    id: shield

    property bool mouseShieldVisible: false
    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onClicked: shield.anyButtonClicked()
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: shield.mouseShieldVisible
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
