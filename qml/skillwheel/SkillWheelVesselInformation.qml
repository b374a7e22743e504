import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The panel of one vessel: the socketed gem and its modifiers (each drawn active once the vessel level reaches it),
// what the level activates, the bonus of a matching gem, and for the local player the button to the gem atelier.
ColumnLayout {
    id: panel

    property var informationSet: null
    property bool hoverMode: false
    property bool isLocalPlayer: false

    signal changeGemClicked()

    readonly property int activeMods: informationSet ? informationSet.numberOfActiveMods : 0

    spacing: ZarnoStyle.marginRelated

    RowLayout {
        ZarnoText {
            objectName: "gemName"
            font.bold: true
            textFormat: Text.PlainText
            text: panel.informationSet && panel.informationSet.gemName !== "" ? panel.informationSet.gemName
                                                                               : qsTrId("skill_wheel_dialog_no_gem")
        }
        ZarnoHelpIcon { helpText: panel.informationSet ? panel.informationSet.gemInfo : "" }
    }
    Repeater {
        model: [ { name: "mod1Info", level: 1 }, { name: "mod2Info", level: 2 }, { name: "mod3Name", level: 3 },
                 { name: "mod3Info", level: 3 } ]
        delegate: ZarnoText {
            objectName: modelData.name
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            visible: text !== ""
            text: panel.informationSet ? panel.informationSet[modelData.name] : ""
            opacity: panel.activeMods >= modelData.level ? 1 : 0.5
        }
    }
    RowLayout {
        ZarnoText {
            objectName: "vesselActivation"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: panel.informationSet ? panel.informationSet.vesselActivation : ""
        }
        ZarnoHelpIcon { helpText: panel.informationSet ? panel.informationSet.vesselBonusInfo : "" }
    }
    ZarnoText {
        objectName: "vesselBonus"
        text: panel.informationSet ? panel.informationSet.vesselBonus : ""
        opacity: panel.informationSet && panel.informationSet.hasVesselBonus ? 1 : 0.5
    }
    ZarnoButton {
        objectName: "changeGemButton"
        visible: panel.isLocalPlayer && !panel.hoverMode
        text: qsTrId("skill_wheel_dialog_change_gem")
        onClicked: panel.changeGemClicked()
    }
}
