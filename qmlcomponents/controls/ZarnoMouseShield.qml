import QtQuick 2.5

// Fills its parent and swallows every mouse event, so that nothing below a dialog can be clicked.
MouseArea {
    id: shield

    property alias mouseShieldVisible: shade.visible
    // What lies on the shield is a dialog (or the menu): its value controls take the keyboard on a press.
    readonly property bool holdsDialog: true
    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onClicked: shield.anyButtonClicked()
    // Empty handlers accept their events, so none reaches an item below the shield.
    onCanceled: {}
    onDoubleClicked: {}
    onEntered: {}
    onExited: {}
    onPositionChanged: {}
    onPressAndHold: {}
    onPressed: {}
    onReleased: {}
    onWheel: {}

    Rectangle {
        id: shade
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
