import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The panel of one tile: its points, what the small perk gives, the medium perk with its description or its two
// augmentation stages, and for the local player the buttons that empty, lower, raise and fill the tile. A disabled
// button says why; in hover mode a hint on the right click takes their place.
ColumnLayout {
    id: panel

    property var informationSet: null
    property bool hoverMode: false
    property bool isLocalPlayer: false
    property bool isPremium: false
    property bool canBeDecreased: false
    property bool canBeIncreased: false
    property int spentSkillPoints: 0
    property int totalSkillPoints: 0

    signal clearSkillClicked()
    signal removeFromSkillClicked(int modifiers)
    signal addToSkillClicked(int modifiers)
    signal fillSkillClicked()

    readonly property int currentPoints: informationSet ? informationSet.currentSkillPoints : 0
    readonly property int maximumPoints: informationSet ? informationSet.maximumSkillPoints : 0
    readonly property bool changesForbidden: isLocalPlayer && !isPremium
    readonly property bool decreaseAllowed: !changesForbidden && canBeDecreased && informationSet !== null
                                            && informationSet.canBeDecreased
    readonly property bool increaseAllowed: !changesForbidden && canBeIncreased && informationSet !== null
                                            && informationSet.canBeIncreased && spentSkillPoints < totalSkillPoints
    readonly property bool augmentation: informationSet !== null && informationSet.aug1Info !== ""

    function whyNoReduction() {
        if (changesForbidden)
            return qsTrId("skill_wheel_dialog_no_change_because_no_premium")
        if (currentPoints > 0)
            return qsTrId("skill_wheel_dialog_no_reduction_because_dependent")
        if (currentPoints === 0)
            return qsTrId("skill_wheel_dialog_no_reduction_because_zero")
        return qsTrId("skill_wheel_dialog_why_no_reduction")
    }
    function whyNoIncrease() {
        if (changesForbidden)
            return qsTrId("skill_wheel_dialog_no_change_because_no_premium")
        if (maximumPoints > 0 && currentPoints >= maximumPoints)
            return qsTrId("skill_wheel_dialog_no_increase_because_max")
        if (spentSkillPoints >= totalSkillPoints)
            return qsTrId("skill_wheel_dialog_no_increase_because_no_skill_points")
        return qsTrId("skill_wheel_dialog_why_no_increase")
    }

    spacing: ZarnoStyle.marginRelated

    Item {
        Layout.fillWidth: true
        implicitHeight: 14
        SlimProgressbar {
            anchors.fill: parent
            value: panel.maximumPoints > 0 ? panel.currentPoints / panel.maximumPoints : 0
            barColor: "#c8a040"
        }
        ZarnoText {
            objectName: "tilePoints"
            anchors.centerIn: parent
            text: qsTrId("count_slash_total").arg(panel.currentPoints).arg(panel.maximumPoints)
        }
    }
    RowLayout {
        ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_small_perk") }
        ZarnoHelpIcon { helpText: panel.informationSet ? panel.informationSet.smallPerkHover : "" }
    }
    ZarnoText {
        objectName: "smallPerkSumInfo"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: panel.informationSet ? panel.informationSet.smallPerkSumInfo : ""
        opacity: panel.currentPoints > 0 ? 1 : 0.5
    }
    RowLayout {
        ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_medium_perk") }
        ZarnoHelpIcon { helpText: panel.informationSet ? panel.informationSet.mediumPerkHover : ""; useRichText: true }
    }
    ZarnoText {
        objectName: "mediumPerkInfo"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: panel.informationSet ? panel.informationSet.mediumPerkInfo : ""
        opacity: panel.informationSet && panel.informationSet.mediumPerkUnlocked ? 1 : 0.5
    }
    ZarnoText {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        visible: !panel.augmentation
        // The stage labels in front of it are bold.
        textFormat: Text.StyledText
        text: panel.informationSet ? panel.informationSet.mediumPerkAdditional : ""
    }
    Repeater {
        model: panel.augmentation ? 2 : 0
        delegate: RowLayout {
            readonly property bool active: panel.informationSet !== null
                                           && panel.informationSet.mediumPerkCount > index
            Layout.fillWidth: true
            Image {
                width: 16
                height: 16
                source: index === 0
                        ? (parent.active ? "/images/skillwheel/icon-augmentation1-active.png"
                                         : "/images/skillwheel/icon-augmentation1-inactive.png")
                        : (parent.active ? "/images/skillwheel/icon-augmentation2-active.png"
                                         : "/images/skillwheel/icon-augmentation2-inactive.png")
            }
            ZarnoText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: panel.informationSet ? (index === 0 ? panel.informationSet.aug1Info
                                                          : panel.informationSet.aug2Info) : ""
                MouseArea {
                    id: augmentationHover
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: panel.informationSet
                              ? (index === 0 ? panel.informationSet.aug1InfoHover : panel.informationSet.aug2InfoHover)
                              : ""
                        useRichText: true
                    }
                }
            }
        }
    }
    GridLayout {
        objectName: "tileButtons"
        Layout.fillWidth: true
        columns: 4
        visible: panel.isLocalPlayer && !panel.hoverMode
        ZarnoButton {
            objectName: "clearButton"
            Layout.fillWidth: true
            text: qsTrId("skill_wheel_dialog_button_decreas_max")
            enabled: panel.decreaseAllowed
            tooltip: enabled ? "" : panel.whyNoReduction()
            onClicked: panel.clearSkillClicked()
        }
        ZarnoButton {
            id: decreaseButton
            objectName: "decreaseButton"
            // Repeats while held and passes the keyboard modifiers of its press.
            property int pressedModifiers: 0
            Layout.fillWidth: true
            text: qsTrId("skill_wheel_dialog_button_decreas")
            enabled: panel.decreaseAllowed
            tooltip: enabled ? qsTrId("skill_wheel_dialog_button_increase_decrease_tooltip") : panel.whyNoReduction()
            MouseArea {
                id: decreaseArea
                anchors.fill: parent
                enabled: parent.enabled
                // The area takes the press from the button, and with it the button's sound.
                ZarnoPressSounds { pressed: decreaseArea.pressed }
                onPressed: {
                    decreaseButton.pressedModifiers = mouse.modifiers
                    panel.removeFromSkillClicked(mouse.modifiers)
                    decreaseButtonRepeat.start()
                }
                onReleased: decreaseButtonRepeat.stop()
                onCanceled: decreaseButtonRepeat.stop()
            }
            Timer {
                id: decreaseButtonRepeat
                interval: 150
                repeat: true
                onTriggered: panel.removeFromSkillClicked(decreaseButton.pressedModifiers)
            }
        }
        ZarnoButton {
            id: increaseButton
            objectName: "increaseButton"
            // Repeats while held and passes the keyboard modifiers of its press.
            property int pressedModifiers: 0
            Layout.fillWidth: true
            text: qsTrId("skill_wheel_dialog_button_increase")
            enabled: panel.increaseAllowed
            tooltip: enabled ? qsTrId("skill_wheel_dialog_button_increase_decrease_tooltip") : panel.whyNoIncrease()
            MouseArea {
                id: increaseArea
                anchors.fill: parent
                enabled: parent.enabled
                // The area takes the press from the button, and with it the button's sound.
                ZarnoPressSounds { pressed: increaseArea.pressed }
                onPressed: {
                    increaseButton.pressedModifiers = mouse.modifiers
                    panel.addToSkillClicked(mouse.modifiers)
                    increaseButtonRepeat.start()
                }
                onReleased: increaseButtonRepeat.stop()
                onCanceled: increaseButtonRepeat.stop()
            }
            Timer {
                id: increaseButtonRepeat
                interval: 150
                repeat: true
                onTriggered: panel.addToSkillClicked(increaseButton.pressedModifiers)
            }
        }
        ZarnoButton {
            objectName: "fillButton"
            Layout.fillWidth: true
            text: qsTrId("skill_wheel_dialog_button_increase_max")
            enabled: panel.increaseAllowed
            tooltip: enabled ? "" : panel.whyNoIncrease()
            onClicked: panel.fillSkillClicked()
        }
    }
    ZarnoText {
        objectName: "rightClickHint"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        visible: panel.hoverMode
        text: panel.canBeDecreased ? qsTrId("skill_wheel_dialog_right_click_fillorreset_hint")
                                   : qsTrId("skill_wheel_dialog_right_click_fill_hint")
    }
}
