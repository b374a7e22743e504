import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The panel of one large perk: its points towards the next stage, its name and short description (greyed until the
// first stage), the full description and the current stage.
ColumnLayout {
    id: panel

    property var informationSet: null
    property bool hoverMode: false

    readonly property int currentPoints: informationSet ? informationSet.currentSkillPoints : 0
    readonly property int nextThreshold: informationSet ? informationSet.nextSkillPointThreshold : 0
    readonly property int currentLevel: informationSet ? informationSet.currentLevel : 0

    spacing: ZarnoStyle.marginRelated

    Item {
        Layout.fillWidth: true
        implicitHeight: 14
        SlimProgressbar {
            anchors.fill: parent
            value: panel.nextThreshold > 0 ? panel.currentPoints / panel.nextThreshold : 0
            barColor: "#c8a040"
        }
        ZarnoText {
            objectName: "largePerkPoints"
            anchors.centerIn: parent
            text: qsTrId("count_slash_total").arg(panel.currentPoints).arg(panel.nextThreshold)
        }
    }
    RowLayout {
        ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_large_perk") }
        ZarnoHelpIcon {
            visible: !panel.hoverMode
            helpText: panel.informationSet ? panel.informationSet.largePerkHover : ""
            useRichText: true
        }
    }
    ZarnoText {
        objectName: "largePerkName"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        font.bold: true
        text: panel.informationSet ? panel.informationSet.perkName : ""
        opacity: panel.currentLevel > 0 ? 1 : 0.5
    }
    ZarnoText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: panel.informationSet ? panel.informationSet.shortInformation : ""
        opacity: panel.currentLevel > 0 ? 1 : 0.5
    }
    RowLayout {
        visible: !panel.hoverMode
        ZarnoText { text: qsTrId("skill_wheel_dialog_more_information") }
        ZarnoHelpIcon {
            helpText: panel.informationSet ? panel.informationSet.detailedInformation : ""
            useRichText: true
        }
    }
    ZarnoText {
        objectName: "largePerkLevel"
        text: panel.informationSet ? panel.informationSet.currentLevelName : ""
    }
}
