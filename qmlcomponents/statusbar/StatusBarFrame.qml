import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// What every form of the status bar shares: its background, drawn again only when a value changes, the right
// click that asks for its configuration menu, and a column that starts with the health and mana form the
// chosen style asks for. A form's own parts follow in that column.
Rectangle {
    id: statusBar

    property QtObject statusController: null
    // The width the form's parts share, inside the frame's margins.
    readonly property alias contentWidth: content.width
    readonly property alias contentHeight: content.implicitHeight
    readonly property bool statesShown: statusController
                                        && (statusController.dialogStyle === StatusBarController.Default
                                            || statusController.dialogStyle === StatusBarController.Parallel)
    default property alias parts: content.data

    color: ZarnoStyle.dialogBackgroundColor
    // Redrawn only when a value changes, not with every frame of the map beside it.
    layer.enabled: ZarnoStyle.uiCachingEnabled

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (statusBar.statusController) statusBar.statusController.requestContextMenu()
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        spacing: 2

        Loader {
            width: parent.width
            source: statusBar.statusController && statusBar.statusController.dialogStyle === StatusBarController.Parallel
                    ? "StatusBarHealthManaParallel.qml" : "StatusBarHealthMana.qml"
            onLoaded: item.statusController = Qt.binding(function() { return statusBar.statusController })
        }
    }
}
