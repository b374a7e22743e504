import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The panel with the player's hit points and mana at the top of the first sidebar.
ZarnoSidebarPanel {
    id: hitpointsManaPanel

    readonly property string lenshelpCaption: qsTrId("hp_mana_lenshelp_caption")
    readonly property string lenshelpText: qsTrId("hp_mana_lenshelp")

    // Shown until a controller says otherwise.
    visible: panelController === null || panelController.visible

    Item {
        width: parent.width
        height: bars.height

        Lenshelp {
            anchors.fill: parent
            caption: hitpointsManaPanel.lenshelpCaption
            content: hitpointsManaPanel.lenshelpText
        }

        Column {
            id: bars
            width: parent.width
            spacing: 2

            EnergyBar {
                objectName: "hitpointsBar"
                symbolText: "+"
                barColor: "#c00000"
                currentValue: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.currentHitpoints : 0
                maximumValue: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.maxHitpoints : 0
            }

            EnergyBar {
                objectName: "manaBar"
                symbolText: "*"
                barColor: "#0040c0"
                currentValue: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.currentMana : 0
                maximumValue: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.maxMana : 0
            }
        }

        MouseArea {
            objectName: "hitpointsManaMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (hitpointsManaPanel.panelController)
                    hitpointsManaPanel.panelController.requestContextMenu()
            }
        }
    }
}
