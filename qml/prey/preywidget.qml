import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The prey widget: the prey slots that are not locked with creature, bonus, time left and automatic extension, and
// the hunting tasks that are not locked with race, reward and progress. A click opens the prey dialog at the list's
// tab.
ZarnoSidebarWidget {
    id: preyWidget

    readonly property var controller: widgetController
    readonly property int rowHeight: 22

    caption: qsTrId("prey_caption")
    iconSource: "/images/skin/classic/icon-prey-widget.png"
    // Both headings and three rows of each list.
    initialContentHeight: 2 * 16 + 6 * rowHeight

    function extensionIcon(info) {
        if (!info || !controller)
            return "/images/prey-auto-extend-disabled.png"
        if (info.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL)
            return controller.bonusRerollpossible ? "/images/prey-auto-reroll-enabled.png"
                                                  : "/images/prey-auto-reroll-enabled-failing.png"
        if (info.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY)
            return controller.lockPreyPossible ? "/images/prey-lock-prey-enabled.png"
                                               : "/images/prey-lock-prey-enabled-failing.png"
        return "/images/prey-auto-extend-disabled.png"
    }
    function preyTooltip(info) {
        if (!info.isActive)
            return qsTrId("prey_widget_tooltip_inactive")
        return qsTrId("prey_hover_prey_view_active").arg(info.monsterName).arg(info.timeLeft).arg(info.bonusGradeText)
                .arg(info.bonusTypeText) + "\n" + info.automaticExtendTypeText + "\n" + info.preyDescription + "\n"
                + qsTrId("prey_widget_tooltip_click_widget")
    }
    function taskTooltip(task) {
        if (task.slotState === PreyDialogController.Exhausted)
            return qsTrId("preyhuntingtask_widget_tooltip_exhausted")
        if (task.slotState === PreyDialogController.Running || task.slotState === PreyDialogController.Finished)
            return qsTrId("preyhuntingtask_widget_tooltip_click_widget")
        return qsTrId("preyhuntingtask_widget_tooltip_inactive")
    }

    lenshelpCaption: qsTrId("preywidget_lenshelp_caption")
    lenshelpContent: qsTrId("preywidget_lenshelp")

    Flickable {
        id: preyFlickable
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        contentHeight: lists.height
        // Lists taller than the widget show their bar at rest, so that the rows below are seen to be there.
        ScrollBar.vertical: ScrollBar {
            id: preyScrollBar
            policy: preyFlickable.contentHeight > preyFlickable.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: lists
            // The rows end before the scroll bar, so that it covers none of their buttons.
            width: parent.width - (preyScrollBar.visible ? preyScrollBar.width : 0)
            spacing: 2

            ZarnoText { text: "Prey Creatures"; textFormat: Text.PlainText; font.bold: true }
            Column {
                objectName: "preyList"
                width: parent.width
                Repeater {
                    model: preyWidget.controller ? preyWidget.controller.preyList : []
                    delegate: Item {
                        width: lists.width
                        height: modelData.isLocked ? 0 : preyWidget.rowHeight
                        visible: !modelData.isLocked
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Item {
                                width: 20
                                height: 20
                                AppearanceInstanceRenderer {
                                    anchors.fill: parent
                                    center: true
                                    shrinkToFit: true
                                    visible: modelData.isActive
                                    appearanceInstances: [
                                        OutfitAppearanceInstance {
                                            typeid: modelData.monsterOutfitId
                                            headColor: modelData.monsterHeadColor
                                            torsoColor: modelData.monsterTorsoColor
                                            legsColor: modelData.monsterLegsColor
                                            detailColor: modelData.monsterDetailColor
                                            firstAddOn: modelData.monsterFirstAddOn
                                            secondAddOn: modelData.monsterSecondAddOn
                                        }
                                    ]
                                }
                                Image { anchors.fill: parent; visible: !modelData.isActive; source: "/images/prey-noprey-small.png" }
                            }
                            Image { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: modelData.bonusIconSmall }
                            Column {
                                width: lists.width - 20 - 12 - 14 - 4 * 3
                                anchors.verticalCenter: parent.verticalCenter
                                ZarnoText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: modelData.isActive ? modelData.monsterName : qsTrId("prey_inactive")
                                }
                                SlimProgressbar { width: parent.width; height: 3; value: Math.min(modelData.timeLeftProgress, 1) }
                            }
                            Image {
                                objectName: "extensionIcon"
                                width: 12
                                height: 12
                                anchors.verticalCenter: parent.verticalCenter
                                source: preyWidget.extensionIcon(modelData)
                            }
                        }
                        MouseArea {
                            id: preyRowArea
                            objectName: "preyRowArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyDialog()
                            // Opens once for a double click, which takes the place of the second click.
                            onDoubleClicked: {}
                            Tooltip {
                                anchors.fill: parent
                                text: TextHelper.plainTextAsRichText(preyWidget.preyTooltip(modelData))
                                useRichText: true
                            }
                        }
                    }
                }
            }

            ZarnoText { text: "Hunting Tasks"; textFormat: Text.PlainText; font.bold: true }
            Column {
                objectName: "huntingTaskList"
                width: parent.width
                Repeater {
                    model: preyWidget.controller ? preyWidget.controller.preyHuntingTaskList : []
                    delegate: Item {
                        readonly property bool hunting: modelData.slotState === PreyDialogController.Running
                                                        || modelData.slotState === PreyDialogController.Finished
                        readonly property string raceName: hunting && modelData.races.rowCount() > 0
                                                           ? (modelData.races.data(modelData.races.index(0, 0), 258) || "") : ""
                        readonly property int raceId: hunting && modelData.races.rowCount() > 0
                                                      ? (modelData.races.data(modelData.races.index(0, 0), 257) || 0) : 0
                        width: lists.width
                        height: modelData.slotState === PreyDialogController.Locked ? 0 : preyWidget.rowHeight
                        visible: modelData.slotState !== PreyDialogController.Locked
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Item {
                                width: 20
                                height: 20
                                RaceAppearanceInstanceRenderer { anchors.fill: parent; visible: hunting; raceID: raceId }
                                Image { anchors.fill: parent; visible: !hunting; source: "/images/prey-noprey-small.png" }
                            }
                            Image { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; source: "/images/preyhuntingtask-tokens.png" }
                            Column {
                                width: lists.width - 20 - 12 - 3 * 3
                                anchors.verticalCenter: parent.verticalCenter
                                ZarnoText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    text: hunting ? raceName
                                                  : modelData.slotState === PreyDialogController.Exhausted
                                                    ? qsTrId("preyhuntingtask_exhausted_caption") : qsTrId("prey_inactive")
                                }
                                SlimProgressbar {
                                    width: parent.width
                                    height: 3
                                    barColor: modelData.slotState === PreyDialogController.Finished ? "#c0a030" : "green"
                                    value: hunting && modelData.amountToHunt > 0
                                           ? Math.min(modelData.amountHunted / modelData.amountToHunt, 1) : 0
                                }
                            }
                        }
                        MouseArea {
                            id: taskRowArea
                            objectName: "huntingTaskRowArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: if (preyWidget.controller) preyWidget.controller.requestOpenPreyHuntingTasksDialog()
                            // Opens once for a double click, which takes the place of the second click.
                            onDoubleClicked: {}
                            Tooltip {
                                anchors.fill: parent
                                text: preyWidget.taskTooltip(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
