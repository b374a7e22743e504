import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The bestiary or bosstiary tracker, after the controller's mode: the tracked creatures with their kill progress
// and, for bosses, whether their cooldown still runs.
ZarnoSidebarWidget {
    id: creatureTracker

    readonly property var controller: widgetController
    readonly property bool bosstiary: controller !== null && controller.widgetMode === 1

    caption: bosstiary ? qsTrId("bosstiary_tracker_caption") : qsTrId("bestiary_tracker_caption")
    iconSource: bosstiary ? "/images/skin/classic/icon-bosstiarytracker-widget.png"
                          : "/images/skin/classic/icon-bestiarytracker-widget.png"
    // Opened for the first time, the widget shows two whole rows rather than one and a cut half (the list's margins
    // and the 2 pixels of the widget's bottom edge around them).
    readonly property int rowHeight: 22
    initialContentHeight: 3 + 2 * rowHeight + creatureList.spacing + 3 + 2

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "addCreatureButton"
            iconSource: "/images/skin/classic/icon-additionalwidget.png"
            tooltip: creatureTracker.bosstiary ? qsTrId("bosstiary_tracker_add_creature_tooltip")
                                               : qsTrId("bestiary_tracker_add_creature_tooltip")
            onClicked: if (creatureTracker.controller) creatureTracker.controller.requestOpenBestiary()
        },
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("bestiary_tracker_options_tooltip")
            onClicked: if (creatureTracker.controller) creatureTracker.controller.requestWidgetConfigurationMenu()
        }
    ]

    lenshelpCaption: qsTrId("bestiary_tracker_widget_lenshelp_caption")
    lenshelpContent: qsTrId("bestiary_tracker_widget_lenshelp")

    ListView {
        id: creatureList
        objectName: "trackedCreatures"
        anchors { fill: parent; margins: 3 }
        interactive: false
        clip: true
        spacing: 2
        model: creatureTracker.controller ? creatureTracker.controller.trackedCreatures : null
        // Up to 255 creatures are tracked: the bar shows the rows beyond the widget's edge are there.
        ScrollBar.vertical: ZarnoScrollBar { id: creatureBar }

        delegate: Item {
            id: row
            objectName: "trackedCreature" + index
            width: creatureList.width - (creatureBar.policy === ScrollBar.AlwaysOn ? creatureBar.width + 2 : 0)
            height: creatureTracker.rowHeight

            RaceAppearanceInstanceRenderer {
                id: raceImage
                objectName: "raceFigure"
                anchors { left: parent.left; top: parent.top }
                width: 16
                height: 16
                raceID: model.raceID
                // Walking on the spot needs the animation running too, or the figure stands in its first frame.
                moving: true
                animated: true
            }
            ZarnoText {
                objectName: "creatureName"
                anchors { left: raceImage.right; leftMargin: 3; right: cooldownImage.left; verticalCenter: raceImage.verticalCenter }
                elide: Text.ElideRight
                text: model.name
            }
            Image {
                id: cooldownImage
                objectName: "cooldownImage"
                anchors { right: parent.right; verticalCenter: raceImage.verticalCenter }
                width: visible ? 12 : 0
                height: 12
                visible: model.creatureHasCooldown
                source: model.cooldownIsExpired ? "/images/icon-cooldown-finished.png" : "/images/icon-cooldown-running.png"
                // The time left shows as soon as the pointer is on the icon.
                Tooltip {
                    objectName: "cooldownTooltip"
                    anchors.fill: parent
                    delayInMs: 0
                    text: model.cooldownEndText
                }
            }
            CreatureUnlockProgress {
                objectName: "unlockProgress"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 4
                currentKills: model.currentKills
                killsToUnlockDetails1: model.killsForDetails1
                killsToUnlockDetails2: model.killsForDetails2
                killsToFullUnlock: model.killsForDetails3
                isFullyUnlocked: model.isFullyUnlocked
            }
            MouseArea {
                anchors.fill: parent
                z: -1
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onContainsMouseChanged: {
                    if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
                        zarnoMouseCursorController.setPointingHand(containsMouse)
                }
                onClicked: {
                    if (!creatureTracker.controller)
                        return
                    if (mouse.button === Qt.RightButton)
                        creatureTracker.controller.requestContextMenu(model.raceID, model.name)
                    else
                        creatureTracker.controller.requestOpenBestiaryEntry(model.raceID)
                }
                // Opens once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }
    }

    // The rows do not follow a drag; the wheel scrolls them, and their clicks and tooltips stay theirs.
    ZarnoWheelArea {
        objectName: "creatureTrackerWheelArea"
        anchors.fill: creatureList
        flickable: creatureList
    }
}
