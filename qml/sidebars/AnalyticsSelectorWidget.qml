import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The analytics selector: one button per hunting tracker and analyser that opens or closes it, checked while that
// widget is open. The hunting session analyser is for premium players; without premium its button shows the
// premium picture and leads to the store.
ZarnoSidebarWidget {
    id: analyticsSelector

    readonly property var controller: widgetController
    readonly property bool premium: controller ? controller.isPremium : false
    readonly property int buttonHeight: 20
    readonly property int fixedContentHeight: selectorButtons.implicitHeight + 10

    caption: qsTrId("cyclopedia_analytics_caption")
    iconSource: "/images/skin/classic/icon-analyticsselector-widget.png"
    minContentHeight: fixedContentHeight
    maxContentHeight: fixedContentHeight
    initialContentHeight: fixedContentHeight

    lenshelpCaption: qsTrId("cyclopedia_analytics_lenshelp_caption")
    lenshelpContent: qsTrId("cyclopedia_analytics_lenshelp")

    Column {
        id: selectorButtons
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
        spacing: 2

        Repeater {
            model: [
                { name: "huntingSessionAnalyserButton", text: "cyclopedia_open_hunting_session_analyser",
                  flag: "huntingSessionAnalyserVisible", click: "huntingSessionAnalyserButtonClicked", premiumOnly: true },
                { name: "lootAnalyserButton", text: "cyclopedia_open_loot_analyser",
                  flag: "lootAnalyserVisible", click: "lootAnalyserButtonClicked", premiumOnly: false },
                { name: "wasteAnalyserButton", text: "cyclopedia_open_waste_analyser",
                  flag: "wasteAnalyserVisible", click: "wasteAnalyserButtonClicked", premiumOnly: false },
                { name: "impactAnalyserButton", text: "cyclopedia_open_impact_analyser",
                  flag: "impactAnalyserVisible", click: "impactAnalyserButtonClicked", premiumOnly: false },
                { name: "damageInputAnalyserButton", text: "cyclopedia_open_damageinput_analyser",
                  flag: "damageInputAnalyserVisible", click: "damageInputAnalyserButtonClicked", premiumOnly: false },
                { name: "progressAnalyserButton", text: "cyclopedia_open_progress_analyser",
                  flag: "progressAnalyserVisible", click: "progressAnalyserButtonClicked", premiumOnly: false },
                { name: "lootTrackerButton", text: "cyclopedia_open_loot_tracker",
                  flag: "lootTrackerVisible", click: "lootTrackerButtonClicked", premiumOnly: false },
                { name: "partyHuntAnalyserButton", text: "cyclopedia_open_party_hunt_analyser",
                  flag: "partyHuntAnalyserVisible", click: "partyHuntAnalyserButtonClicked", premiumOnly: false },
                { name: "bossTrackerButton", text: "cyclopedia_open_boss_tracker",
                  flag: "bossTrackerVisible", click: "bossTrackerButtonClicked", premiumOnly: false }
            ]
            ZarnoButton {
                id: selectorButton
                readonly property bool locked: modelData.premiumOnly && !analyticsSelector.premium
                readonly property bool open: analyticsSelector.controller ? analyticsSelector.controller[modelData.flag] : false

                objectName: modelData.name
                width: selectorButtons.width
                height: analyticsSelector.buttonHeight
                checkable: true
                checked: open
                text: locked ? "" : qsTrId(modelData.text)
                tooltip: locked ? qsTrId("cyclopedia_hunting_analyser_premium_only") : ""
                buttonColor: locked ? "blue" : ZarnoStyle.captionBackgroundColor
                // The check follows the open flag: the framework reports the widget's state after the click.
                onClicked: {
                    checked = Qt.binding(function() { return selectorButton.open })
                    if (analyticsSelector.controller)
                        analyticsSelector.controller[modelData.click]()
                }

                Image {
                    objectName: "premiumPicture"
                    anchors.centerIn: parent
                    visible: selectorButton.locked
                    source: "/images/cyclopedia-hunting-session-premium.png"
                }
            }
        }
    }
}
