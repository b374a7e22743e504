import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The status bar standing at the left or right edge of the map: the same parts as the horizontal bar, stacked in
// one narrow column. The two edges share it, so that what the upright bar shows is written once.
StatusBarFrame {
    id: statusBar

    implicitWidth: 120

    StatusBarSkill {
        objectName: "experienceLine"
        visible: entry !== null
        width: parent.width
        entry: statusBar.statusController ? statusBar.statusController.xpSkill : null
    }
    Repeater {
        model: statusBar.statusController ? statusBar.statusController.skillList : []
        delegate: StatusBarSkill { width: statusBar.contentWidth; entry: modelData }
    }
    StatusBarSkill {
        objectName: "remainingSkill"
        visible: entry !== null
        width: parent.width
        entry: statusBar.statusController ? statusBar.statusController.remainingSkill : null
    }
    StatusBarStates {
        visible: statusBar.statesShown
        statusController: statusBar.statusController
    }
}
