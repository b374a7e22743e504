import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Hit points and mana of the status bar side by side, the mana shield under them while it is shown.
Column {
    id: healthMana

    property QtObject statusController: null

    spacing: 1

    Row {
        spacing: 2
        Repeater {
            model: healthMana.statusController ? [
                { name: "hitpoints", fraction: healthMana.statusController.hitpointsPercent, color: "#c00000",
                  text: healthMana.statusController.currentHitpoints + " / " + healthMana.statusController.maxHitpoints },
                { name: "mana", fraction: healthMana.statusController.manaPercent, color: "#0040c0",
                  text: healthMana.statusController.currentMana + " / " + healthMana.statusController.maxMana }
            ] : []
            delegate: Rectangle {
                objectName: modelData.name + "Bar"
                width: (healthMana.width - 2) / 2; height: 10
                color: "#202020"
                Rectangle { width: parent.width * modelData.fraction; height: parent.height; color: modelData.color }
                ZarnoText {
                    anchors.centerIn: parent
                    font.pixelSize: 9
                    color: ZarnoStyle.barTextColor
                    text: modelData.text
                }
            }
        }
    }
    Rectangle {
        objectName: "manaShieldBar"
        visible: healthMana.statusController ? healthMana.statusController.showManaShield : false
        width: healthMana.width; height: 6
        color: "#202020"
        Rectangle {
            width: parent.width * (healthMana.statusController ? healthMana.statusController.manaShieldPercent : 0)
            height: parent.height
            color: "#40a0ff"
        }
    }
}
