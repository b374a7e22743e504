import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The button bar: the store button and the drop-down on top; below, while shown, the grid of the buttons the user
// chose (five a row, in the order of panelController.buttonsModel) beside the options and logout buttons.
ZarnoSidebarPanel {
    id: buttonBarPanel

    readonly property QtObject bar: panelController
    readonly property bool gridShown: dropdownButton.pressed || (bar ? bar.controlButtonsVisible : false)
    readonly property string lenshelpCaption: qsTrId("buttonbar_lenshelp_caption")
    // Five grid columns and the column of the options and logout buttons share the panel's width.
    readonly property int buttonSize: 24
    readonly property int buttonCellSize: buttonSize + 2
    // The folded drop-down tells of highlighted buttons it hides; the bosstiary button is left out on purpose.
    readonly property bool dropdownHighlighted: !gridShown && bar !== null
        && (controllerHighlighted(bar.newsButtonController) || controllerHighlighted(bar.socialButtonController)
            || controllerHighlighted(bar.cyclopediaButtonController) || bar.highlightRewardWallButton
            || bar.highlightSkillWheelButton || bar.highlightExaltationForgeDialogButton)

    // One row per selectable button: image ("-up" images have a "-down" twin shown while pressed), tooltips (the
    // second while its widget is open), lens help, what shows it pressed or highlighted, and the click.
    // "owner" names the button controller that takes the click and lights the button instead of the bar.
    readonly property var buttonTable: ({
        0: { image: "/images/button-skills-up.png", open: "buttonbar_skillswidget_open_tooltip",
             close: "buttonbar_skillswidget_close_tooltip", lens: "buttonbar_lenshelp_skills",
             down: "skillWidgetVisible", click: "onSkillButtonClicked" },
        1: { image: "/images/button-battlelist-up.png", open: "buttonbar_battlewidget_open_tooltip",
             close: "buttonbar_battlewidget_close_tooltip", lens: "buttonbar_lenshelp_battle",
             down: "battleListVisible", click: "onBattleListButtonClicked" },
        2: { image: "/images/icon-battlelist-party-button.png", open: "buttonbar_partylist_open_tooltip",
             close: "buttonbar_partylist_close_tooltip", lens: "buttonbar_lenshelp_party",
             down: "partyListVisible", click: "onPartyListButtonClicked", party: true },
        3: { image: "/images/button-viplist-up.png", open: "buttonbar_vipwidget_open_tooltip",
             close: "buttonbar_vipwidget_close_tooltip", lens: "buttonbar_lenshelp_vip",
             down: "vipWidgetVisible", click: "onVipWidgetButtonClicked" },
        4: { image: "/images/button-spelllistwidget-up.png", open: "buttonbar_spelllistwidget_open_tooltip",
             close: "buttonbar_spelllistwidget_close_tooltip", lens: "buttonbar_lenshelp_spells",
             down: "spellListWidgetVisible", click: "onSpellListWidgetButtonClicked" },
        5: { image: "/images/skin/classic/icon-skillwheeldialog.png", open: "buttonbar_skill_wheel_open_tooltip",
             lens: "buttonbar_lenshelp_skill_wheel", highlight: "highlightSkillWheelButton",
             click: "onSkillWheelDialogButtonClicked" },
        6: { image: "/images/button-questlog-up.png", open: "buttonbar_questdialog_open_tooltip",
             lens: "buttonbar_lenshelp_quests", click: "onQuestLogButtonClicked" },
        7: { image: "/images/skin/classic/icon-questtracker.png", open: "buttonbar_questtracker_open_tooltip",
             close: "buttonbar_questtracker_close_tooltip", lens: "buttonbar_lenshelp_questtracker",
             down: "questTrackerVisible", click: "onQuestTrackerButtonClicked" },
        8: { image: "/images/button-unjustpoints-up.png", open: "buttonbar_unjustwidget_open_tooltip",
             close: "buttonbar_unjustwidget_close_tooltip", lens: "buttonbar_lenshelp_unjustified",
             down: "unjustifiedWidgetVisible", click: "onUnjustifiedPointsButtonClicked" },
        9: { image: "/images/skin/classic/icon-preydialogue.png", open: "buttonbar_preydialog_tooltip",
             lens: "buttonbar_lenshelp_prey_window", click: "onPreyDialogButtonClicked" },
        10: { image: "/images/button-preywidget-up.png", open: "buttonbar_preywidget_open_tooltip",
              close: "buttonbar_preywidget_close_tooltip", lens: "buttonbar_lenshelp_prey_widget",
              down: "preyWidgetVisible", click: "onPreyWidgetButtonClicked" },
        11: { image: "/images/button-rewardwall-up.png", open: "buttonbar_rewardwall_open_tooltip",
              lens: "buttonbar_lenshelp_dailyreward", highlight: "highlightRewardWallButton",
              click: "onRewardWallButtonClicked" },
        12: { image: "/images/button-analyticsselector-up.png", open: "buttonbar_analyticsselector_open_tooltip",
              close: "buttonbar_analyticsselector_close_tooltip", lens: "buttonbar_lenshelp_analytics",
              down: "analyticsSelectorWidgetVisible", click: "onAnalyticsSelectorWidgetButtonClicked" },
        13: { news: true, lens: "buttonbar_lenshelp_compendium" },
        14: { image: "/images/button-cyclopedia-up.png", open: "buttonbar_cyclopedia_tooltip",
              lens: "buttonbar_lenshelp_cyclopedia", owner: "cyclopediaButtonController",
              highlight: "highlighted", click: "onCyclopediaButtonClicked" },
        15: { image: "/images/button-bosstiary-up.png", open: "buttonbar_bosstiary_open_tooltip",
              lens: "buttonbar_lenshelp_bosstiary", owner: "bosstiaryButtonController",
              highlight: "highlighted", click: "onOpenBosstiaryButtonClicked" },
        16: { image: "/images/button-bossslots-up.png", open: "buttonbar_bossslots_open_tooltip",
              lens: "buttonbar_lenshelp_bossslots", click: "onBossSlotsDialogButtonClicked" },
        17: { image: "/images/skin/classic/icon-bosstiarytracker.png",
              open: "buttonbar_bosstiarytracker_open_tooltip", close: "buttonbar_bosstiarytracker_close_tooltip",
              lens: "buttonbar_lenshelp_bosstiarytracker", down: "bosstiaryTrackerVisible",
              click: "onBosstiaryTrackerButtonClicked" },
        18: { image: "/images/skin/classic/icon-bestiarytracker.png",
              open: "buttonbar_bestiarytracker_open_tooltip", close: "buttonbar_bestiarytracker_close_tooltip",
              lens: "buttonbar_lenshelp_bestiarytracker", down: "bestiaryTrackerVisible",
              click: "onBestiaryTrackerButtonClicked" },
        19: { image: "/images/skin/classic/icon-imbuementtracker-button.png",
              open: "buttonbar_imbuementtrackerwidget_open_tooltip",
              close: "buttonbar_imbuementtrackerwidget_close_tooltip",
              lens: "buttonbar_lenshelp_imbuementtrackerwidget", down: "imbuementTrackerVisible",
              click: "onImbuementTrackerWidgetClicked" },
        20: { image: "/images/button-exaltation-forge-up.png", open: "buttonbar_exaltation_forge_open_tooltip",
              lens: "buttonbar_lenshelp_exaltation_forge", highlight: "highlightExaltationForgeDialogButton",
              click: "onExaltationForgeDialogButtonClicked" },
        21: { image: "/images/button-social-up.png", open: "buttonbar_social_open_tooltip",
              lens: "buttonbar_lenshelp_social", owner: "socialButtonController", highlight: "highlighted",
              click: "onSocialButtonClicked" },
        22: { image: "/images/skin/classic/icon-lenshelp.png", open: "buttonbar_lenshelp_tooltip",
              lens: "buttonbar_lenshelp_lenshelp", click: "onLenshelpButtonClicked" },
        23: { image: "/images/button-highscores-up.png", open: "buttonbar_highscores_open_tooltip",
              lens: "buttonbar_lenshelp_highscores", click: "onHighscoresDialogButtonClicked" }
    })

    function controllerHighlighted(controller) {
        return controller !== null && controller !== undefined && controller.highlighted
    }

    // An icon button of the bar; "shownDown" keeps it pressed while its widget is open.
    component BarButton: AbstractButton {
        id: barButton

        property string imageUp: ""
        property bool shownDown: false
        property bool glowing: false
        property string tooltipText: ""
        property string lenshelpText: ""
        property color tint: "transparent"

        // A press leaves the keyboard with the chat, as on the house buttons.
        focusPolicy: Qt.TabFocus
        implicitWidth: 32
        implicitHeight: 32

        Image {
            anchors.fill: parent
            source: (barButton.pressed || barButton.shownDown) && barButton.imageUp.endsWith("-up.png")
                    ? barButton.imageUp.replace(/-up\.png$/, "-down.png") : barButton.imageUp
        }
        Rectangle {
            anchors.fill: parent
            color: barButton.tint
            opacity: 0.3
        }
        Rectangle {
            anchors.fill: parent
            visible: barButton.glowing
            color: "transparent"
            border.color: "#f0c040"
            border.width: 2
        }
        Tooltip {
            anchors.fill: parent
            text: barButton.tooltipText
        }
        // What the button is for, in lens-help mode.
        Lenshelp {
            anchors.fill: parent
            caption: buttonBarPanel.lenshelpCaption
            content: barButton.lenshelpText
        }
        ZarnoPressSounds { pressed: barButton.pressed }
    }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            StoreButton {
                width: parent.width - dropdownButton.width - parent.spacing
                height: dropdownButton.height
                storeButtonController: buttonBarPanel.bar ? buttonBarPanel.bar.storeButtonController : null
            }
            BarButton {
                id: dropdownButton
                objectName: "buttonBarDropdownButton"
                imageUp: "/images/icon-menu.png"
                implicitHeight: 20
                glowing: buttonBarPanel.dropdownHighlighted
                tooltipText: buttonBarPanel.gridShown ? qsTrId("buttonbar_control_buttons_hide_tooltip")
                                                      : qsTrId("buttonbar_control_buttons_show_tooltip")
                lenshelpText: qsTrId("buttonbar_lenshelp_drop_down_button")
                onClicked: if (buttonBarPanel.bar) buttonBarPanel.bar.onDropdownButtonClicked()
            }
        }

        Row {
            objectName: "buttonBarControlButtons"
            visible: buttonBarPanel.gridShown
            spacing: ZarnoStyle.marginRelated

            GridView {
                id: buttonGrid
                objectName: "buttonBarGrid"
                width: 5 * cellWidth
                height: Math.ceil(count / 5) * cellHeight
                cellWidth: buttonBarPanel.buttonCellSize
                cellHeight: buttonBarPanel.buttonCellSize
                interactive: false
                model: buttonBarPanel.bar ? buttonBarPanel.bar.buttonsModel : null

                delegate: Item {
                    id: cell

                    readonly property var entry: buttonBarPanel.buttonTable[buttonId]
                    readonly property QtObject bar: buttonBarPanel.bar
                    readonly property QtObject target: entry && entry.owner && bar ? bar[entry.owner] : bar

                    objectName: "buttonBarButton" + buttonId
                    width: buttonBarPanel.buttonSize
                    height: buttonBarPanel.buttonSize

                    Loader {
                        anchors.fill: parent
                        active: cell.entry !== undefined && cell.entry.news === true
                        sourceComponent: NewsButton {
                            newsButtonController: cell.bar ? cell.bar.newsButtonController : null
                            // The news button brings its own tooltip; its lens help belongs to the bar.
                            Lenshelp {
                                anchors.fill: parent
                                caption: buttonBarPanel.lenshelpCaption
                                content: qsTrId(cell.entry.lens)
                            }
                        }
                    }
                    Loader {
                        anchors.fill: parent
                        active: cell.entry !== undefined && cell.entry.news !== true
                        sourceComponent: BarButton {
                            imageUp: cell.entry.image
                            shownDown: cell.entry.down !== undefined && cell.bar ? cell.bar[cell.entry.down] : false
                            glowing: cell.entry.highlight !== undefined && cell.target
                                         ? cell.target[cell.entry.highlight] : false
                            tint: cell.entry.party === true && cell.bar
                                  ? (cell.bar.hasPremiumStatus ? "grey" : "blue") : "transparent"
                            tooltipText: {
                                if (shownDown && cell.entry.close !== undefined)
                                    return qsTrId(cell.entry.close)
                                var text = qsTrId(cell.entry.open)
                                if (cell.entry.party === true && cell.bar && !cell.bar.hasPremiumStatus)
                                    text += " " + qsTrId("context_premium_feature")
                                return text
                            }
                            lenshelpText: qsTrId(cell.entry.lens)
                            onClicked: if (cell.target) cell.target[cell.entry.click]()
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (buttonBarPanel.bar) buttonBarPanel.bar.onShowContextMenu()
                }
            }

            Column {
                spacing: 2

                BarButton {
                    objectName: "buttonBarOptionsButton"
                    width: buttonBarPanel.buttonSize
                    height: buttonBarPanel.buttonSize
                    imageUp: "/images/button-options-up.png"
                    tooltipText: qsTrId("buttonbar_options_open_tooltip")
                    lenshelpText: qsTrId("buttonbar_lenshelp_options")
                    onClicked: if (buttonBarPanel.bar) buttonBarPanel.bar.onOptionsButtonClicked()
                }
                BarButton {
                    objectName: "buttonBarLogoutButton"
                    width: buttonBarPanel.buttonSize
                    height: buttonBarPanel.buttonSize
                    imageUp: "/images/button-logout-up.png"
                    tooltipText: qsTrId("buttonbar_leave_game_tooltip")
                    lenshelpText: qsTrId("buttonbar_lenshelp_logout")
                    onClicked: if (buttonBarPanel.bar) buttonBarPanel.bar.onLogoutButtonClicked()
                }
            }
        }
    }
}
