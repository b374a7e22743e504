import QtQuick 2.5
import QtQuick.Controls 2.13
import QtQuick.Layouts 1.3
import com.halvorn.qmlcomponents 1.0

// The game screen. The client finds its parts by object name and hands each to the controller that fills it;
// everything that draws a dialog draws into "dialogPlaceholder", which lies above all other content.
Item {
    id: gameWindow

    property var controller: null

    anchors.fill: parent

    RowLayout {
        id: leftSidebarPlaceholder
        objectName: "leftSidebarPlaceholder"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        spacing: 0

        Item {
            objectName: "leftSidebarManager"
            Layout.fillHeight: true
        }
    }

    Item {
        objectName: "leftActionBars"
        anchors { left: leftSidebarPlaceholder.right; top: parent.top; bottom: bottomActionBars.top }
        width: 0
    }

    SplitView {
        id: mainFrame
        objectName: "mainFrame"
        orientation: Qt.Vertical
        anchors {
            left: leftSidebarPlaceholder.right; right: rightSidebarPlaceholder.left
            top: parent.top; bottom: cooldownBar.top
        }

        Item {
            id: mapWindowPane
            objectName: "mapWindowPane"

            // Read by the map window controller: the width the map leaves free, and the scale it is drawn at.
            property int unusedWidth: 0
            property real mapWindowScaleFactor: 1.0

            SplitView.fillHeight: true
        }

        Item {
            objectName: "chat"
            SplitView.preferredHeight: 150
        }
    }

    Item {
        id: cooldownBar
        objectName: "cooldownBar"
        anchors { left: mainFrame.left; right: mainFrame.right; bottom: bottomActionBars.top }
        height: 0
    }

    Item {
        id: bottomActionBars
        objectName: "bottomActionBars"
        anchors { left: mainFrame.left; right: mainFrame.right; bottom: parent.bottom }
        height: 0
    }

    Item {
        objectName: "rightActionBars"
        anchors { right: rightSidebarPlaceholder.left; top: parent.top; bottom: bottomActionBars.top }
        width: 0
    }

    RowLayout {
        id: rightSidebarPlaceholder
        objectName: "rightSidebarPlaceholder"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        spacing: 0

        Item {
            objectName: "rightSidebarManager"
            Layout.fillHeight: true
        }
    }

    Item {
        objectName: "zarnoFpsLatencyIndicator"

        property var controller: null

        anchors { right: rightSidebarPlaceholder.left; top: parent.top; margins: 4 }
        width: 80
        height: 16
    }

    Item {
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }

    Item {
        objectName: "dragApperanceInstanceIcon"
        // What the drag-and-drop controller shows of the dragged object.
        property int typeid: 0
        property int cumulativeCount: 1
        property int liquidType: 0
        property int hookDirection: 0
        width: 32
        height: 32
        visible: false
    }

    Item {
        objectName: "dialogPlaceholder"
        anchors.fill: parent
        z: 1000
    }

    // Polished by the client before every frame, so that one frame asks for the next.
    RenderDriver {
        objectName: "renderDriver"
    }
}
