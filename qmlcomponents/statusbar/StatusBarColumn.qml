import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The status bar standing at the left or right edge of the map: the same parts as the horizontal bar, stacked in
// one narrow column. The two edges share it, so that what the upright bar shows is written once.
Rectangle {
    id: statusBar

    property QtObject statusController: null

    implicitWidth: 120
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
        StatusBarSkill {
            objectName: "experienceLine"
            visible: entry !== null
            width: parent.width
            entry: statusBar.statusController ? statusBar.statusController.xpSkill : null
        }
        Repeater {
            model: statusBar.statusController ? statusBar.statusController.skillList : []
            delegate: StatusBarSkill { width: content.width; entry: modelData }
        }
        StatusBarSkill {
            objectName: "remainingSkill"
            visible: entry !== null
            width: parent.width
            entry: statusBar.statusController ? statusBar.statusController.remainingSkill : null
        }
        StatusBarStates {
            visible: statusBar.statusController
                     && (statusBar.statusController.dialogStyle === StatusBarController.Default
                         || statusBar.statusController.dialogStyle === StatusBarController.Parallel)
            statusController: statusBar.statusController
        }
    }
}
