import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The analytics selector: one button per analyser that opens or closes it, lit while the analyser is open.
ZarnoSidebarWidget {
    id: analyticsSelector

    readonly property var controller: widgetController

    caption: qsTrId("analyticsselector_widget_caption")
    minContentHeight: selectorButtons.implicitHeight + 4
    initialContentHeight: selectorButtons.implicitHeight + 4

    Lenshelp {
        objectName: "analyticsSelectorLenshelp"
        anchors.fill: parent
        caption: qsTrId("cyclopedia_analytics_lenshelp_caption")
        content: qsTrId("cyclopedia_analytics_lenshelp")
    }

    Grid {
        id: selectorButtons
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 2 }
        columns: 3
        spacing: 2

        Repeater {
            model: [
                { name: "lootTrackerButton", text: qsTrId("analyticsselector_loot_tracker"), visibleFlag: "lootTrackerVisible", click: "lootTrackerButtonClicked" },
                { name: "lootAnalyserButton", text: qsTrId("analyticsselector_loot_analyser"), visibleFlag: "lootAnalyserVisible", click: "lootAnalyserButtonClicked" },
                { name: "wasteAnalyserButton", text: qsTrId("analyticsselector_waste_analyser"), visibleFlag: "wasteAnalyserVisible", click: "wasteAnalyserButtonClicked" },
                { name: "impactAnalyserButton", text: qsTrId("analyticsselector_impact_analyser"), visibleFlag: "impactAnalyserVisible", click: "impactAnalyserButtonClicked" },
                { name: "damageInputAnalyserButton", text: qsTrId("analyticsselector_damage_input_analyser"), visibleFlag: "damageInputAnalyserVisible", click: "damageInputAnalyserButtonClicked" },
                { name: "huntingSessionAnalyserButton", text: qsTrId("analyticsselector_hunting_session_analyser"), visibleFlag: "huntingSessionAnalyserVisible", click: "huntingSessionAnalyserButtonClicked" },
                { name: "progressAnalyserButton", text: qsTrId("analyticsselector_progress_analyser"), visibleFlag: "progressAnalyserVisible", click: "progressAnalyserButtonClicked" },
                { name: "partyHuntAnalyserButton", text: qsTrId("analyticsselector_party_hunt_analyser"), visibleFlag: "partyHuntAnalyserVisible", click: "partyHuntAnalyserButtonClicked" },
                { name: "bossTrackerButton", text: qsTrId("analyticsselector_boss_tracker"), visibleFlag: "bossTrackerVisible", click: "bossTrackerButtonClicked" }
            ]
            ZarnoButton {
                objectName: modelData.name
                width: (selectorButtons.width - 2 * selectorButtons.spacing) / 3
                height: 20
                text: modelData.text
                checkable: false
                buttonColor: analyticsSelector.controller && analyticsSelector.controller[modelData.visibleFlag]
                             ? ZarnoStyle.dialogBorderColor : ZarnoStyle.captionBackgroundColor
                // The premium-only analyser reads as locked for a free player; its click leads to the store.
                opacity: modelData.name === "huntingSessionAnalyserButton" && analyticsSelector.controller
                         && !analyticsSelector.controller.isPremium ? 0.6 : 1
                onClicked: if (analyticsSelector.controller) analyticsSelector.controller[modelData.click]()
            }
        }
    }
}
