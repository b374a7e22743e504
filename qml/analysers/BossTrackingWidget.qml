import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The boss cooldowns: the bosses the server reports, each with its look, its name and the time until it can be
// fought again, sorted and filtered by the controller.
ZarnoSidebarWidget {
    id: bossTracker

    readonly property var controller: widgetController
    readonly property bool hasBosses: controller !== null && controller.hasUnlockedAnyBosses

    caption: qsTrId("bosstracker_caption")
    iconSource: "/images/skin/classic/icon-bosstracker-widget.png"
    minContentHeight: 45
    // Opened for the first time, the widget shows the search field and two whole rows rather than half a row.
    readonly property int rowHeight: 34
    initialContentHeight: 3 + 19 + 3 + 2 * rowHeight + bossList.spacing + 3
    highlightFocus: controller ? controller.hasFocus : false

    keyboardField: searchField

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltip: qsTrId("bosstracker_options_tooltip")
            onClicked: if (bossTracker.controller) bossTracker.controller.requestWidgetConfigurationMenu()
        }
    ]

    lenshelpCaption: qsTrId("bosstracker_lenshelp_caption")
    lenshelpContent: qsTrId("bosstracker_lenshelp")

    ZarnoTextField {
        id: searchField
        objectName: "bossSearchField"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        height: visible ? 19 : 0
        visible: bossTracker.hasBosses
        onTextChanged: if (bossTracker.controller) bossTracker.controller.requestFilterByBossName(text)
        onActiveFocusChanged: bossTracker.holdKeyboardWhile(activeFocus)
        Keys.onEscapePressed: DialogKeys.answer(event, function() {
            if (bossTracker.controller) bossTracker.controller.releaseFocus()
        })
    }

    ZarnoText {
        objectName: "noUnlockedBosses"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        visible: !bossTracker.hasBosses
        wrapMode: Text.WordWrap
        text: qsTrId("bosstracker_no_unlocked_bosses")
    }

    ListView {
        id: bossList
        objectName: "trackedBosses"
        anchors { left: parent.left; right: parent.right; top: searchField.bottom; bottom: parent.bottom; margins: 3 }
        visible: bossTracker.hasBosses
        interactive: false
        clip: true
        spacing: 2
        model: bossTracker.controller ? bossTracker.controller.bosses : null
        ScrollBar.vertical: ZarnoScrollBar { id: bossBar }

        delegate: Item {
            objectName: "trackedBoss" + index
            width: bossList.width - (bossBar.policy === ScrollBar.AlwaysOn ? bossBar.width + 2 : 0)
            height: bossTracker.rowHeight

            AppearanceInstanceRenderer {
                id: bossLook
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 32
                height: 32
                center: true
                shrinkToFit: true
                animated: false
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: model.outfit && !model.outfit.isObjectOutfit ? model.outfit.outfitID : 0
                        headColor: model.outfit ? model.outfit.colors.headColor : "black"
                        torsoColor: model.outfit ? model.outfit.colors.torsoColor : "black"
                        legsColor: model.outfit ? model.outfit.colors.legsColor : "black"
                        detailColor: model.outfit ? model.outfit.colors.detailColor : "black"
                        firstAddOn: model.outfit ? model.outfit.firstAddOn : false
                        secondAddOn: model.outfit ? model.outfit.secondAddOn : false
                    },
                    ObjectAppearanceInstance {
                        typeid: model.outfit && model.outfit.isObjectOutfit ? model.outfit.outfitID : 0
                    }
                ]
            }
            ZarnoText {
                objectName: "bossName"
                anchors { left: bossLook.right; leftMargin: 4; right: parent.right; top: parent.top; topMargin: 2 }
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: model.name
            }
            ZarnoText {
                objectName: "bossCooldown"
                anchors { left: bossLook.right; leftMargin: 4; right: parent.right; bottom: parent.bottom; bottomMargin: 2 }
                elide: Text.ElideRight
                color: model.hasCooldown ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                text: model.hasCooldown ? model.cooldownEndString : qsTrId("bosstracker_no_cooldown")
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: {
                    if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
                        zarnoMouseCursorController.setPointingHand(containsMouse)
                }
                onClicked: if (bossTracker.controller) bossTracker.controller.requestOpenBosstiary(model.bossRaceId)
                // Opens once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }
    }

    // The rows do not follow a drag; the wheel scrolls them, and their clicks stay theirs.
    ZarnoWheelArea {
        objectName: "bossTrackerWheelArea"
        anchors.fill: bossList
        visible: bossList.visible
        flickable: bossList
    }
}
