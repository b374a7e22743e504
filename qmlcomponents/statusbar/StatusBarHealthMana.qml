import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Hit points, mana and, when shown, the mana shield of the status bar, one bar above the other. The compact and
// large styles show the state icons here too; the large style uses tall bars.
Column {
    id: healthMana

    property QtObject statusController: null
    readonly property int barHeight: statusController && statusController.dialogStyle === StatusBarController.Large ? 14 : 8
    readonly property bool statesInside: statusController
                                         && (statusController.dialogStyle === StatusBarController.Compact
                                             || statusController.dialogStyle === StatusBarController.Large)

    spacing: 1

    Repeater {
        model: healthMana.statusController ? [
            { name: "hitpoints", fraction: healthMana.statusController.hitpointsPercent, color: "#c00000",
              text: healthMana.statusController.currentHitpoints + " / " + healthMana.statusController.maxHitpoints,
              shown: true },
            { name: "mana", fraction: healthMana.statusController.manaPercent, color: "#0040c0",
              text: healthMana.statusController.currentMana + " / " + healthMana.statusController.maxMana,
              shown: true },
            { name: "manaShield", fraction: healthMana.statusController.manaShieldPercent, color: "#40a0ff",
              text: healthMana.statusController.manaShield + " / " + healthMana.statusController.maxManaShield,
              shown: healthMana.statusController.showManaShield }
        ] : []
        delegate: Rectangle {
            objectName: modelData.name + "Bar"
            visible: modelData.shown
            width: healthMana.width; height: healthMana.barHeight
            color: "#202020"
            Rectangle { width: parent.width * modelData.fraction; height: parent.height; color: modelData.color }
            ZarnoText {
                anchors.centerIn: parent
                font.pixelSize: Math.max(8, parent.height - 2)
                color: ZarnoStyle.barTextColor
                text: modelData.text
            }
        }
    }

    StatusBarStates {
        visible: healthMana.statesInside
        statusController: healthMana.statusController
    }
}
