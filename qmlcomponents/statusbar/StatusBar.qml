import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The status bar above or below the map: health and mana, the experience line with its store button, the chosen
// skills in two columns (an odd one out on a row of its own) and, in the default and parallel styles, the state
// icons. A right click anywhere on it opens its configuration menu.
StatusBarFrame {
    id: statusBar

    implicitHeight: contentHeight + 4

    Row {
        objectName: "experienceLine"
        visible: statusBar.statusController ? statusBar.statusController.xpSkill !== null : false
        width: parent.width
        spacing: 2
        ZarnoText {
            text: statusBar.statusController && statusBar.statusController.xpSkill
                  ? statusBar.statusController.xpSkill.additionalValueString : ""
        }
        StatusBarSkill {
            width: parent.width - 60
            entry: statusBar.statusController ? statusBar.statusController.xpSkill : null
        }
        ZarnoButton {
            objectName: "storeXpBoostButton"
            width: 16; height: 14
            text: "+"
            onClicked: statusBar.statusController.onClickedOpenStoreXPBoost()
        }
    }

    Grid {
        objectName: "skillGrid"
        width: parent.width
        columns: 2
        columnSpacing: 4
        Repeater {
            model: statusBar.statusController ? statusBar.statusController.skillList : []
            delegate: StatusBarSkill { width: (statusBar.contentWidth - 4) / 2; entry: modelData }
        }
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
