import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The monster bonus effects tab of the cyclopedia: a grid of the effects with their prices, the chosen effect's
// details with its one action, the creatures an unlocked effect can go to, and the store offer while the number of
// assignable effects is limited. Effect and creature names come from the server and the static data: plain text.
Item {
    id: page

    property var controller: null
    readonly property var effects: controller ? controller.monsterBonusEffects : []
    readonly property var selected: effects.length > 0 && controller ? (effects[controller.selectedBonusEffectId] || null) : null

    implicitWidth: 780
    implicitHeight: 560

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }

    // The filter starts empty for every newly chosen effect.
    Connections {
        target: page.controller
        function onQmlSelectedBonusEffectIdChanged() {
            if (page.controller)
                page.controller.unassignedMonstersNameFilter = ""
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    // The effect cells.
    Flickable {
        id: effectGrid
        objectName: "effectGrid"
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: 470
        height: parent.height - 2 * ZarnoStyle.marginUnrelated
        clip: true
        contentHeight: cells.height
        ScrollBar.vertical: ZarnoScrollBar {}

        Grid {
            id: cells
            columns: 4
            spacing: ZarnoStyle.marginRelated

            Repeater {
                model: page.effects
                delegate: Rectangle {
                    width: 110
                    height: 120
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: page.controller && page.controller.selectedBonusEffectId === index
                        ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor

                    Caption {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.name
                        textFormat: Text.PlainText
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        source: modelData.imageSource
                    }
                    RaceAppearanceInstanceRenderer {
                        objectName: "assignedRace"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 18
                        width: 32
                        height: 32
                        visible: modelData.assigned
                        raceID: modelData.assignedMonsterRaceID
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 4
                        spacing: 2
                        ZarnoText {
                            objectName: "price"
                            width: 70
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            text: modelData.resourceCostString
                            color: modelData.notEnoughResource ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
                        }
                        Image {
                            source: modelData.unlocked ? "/images/icon-goldcoin.png" : "/images/cyclopedia/icon-bonus-points.png"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.controller) page.controller.selectedBonusEffectId = index
                    }
                }
            }
        }
    }

    // The chosen effect.
    Column {
        objectName: "detailPanel"
        anchors.left: effectGrid.right
        anchors.leftMargin: ZarnoStyle.marginUnrelated
        anchors.right: parent.right
        anchors.rightMargin: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        spacing: ZarnoStyle.marginRelated

        Caption { text: qsTrId("monster_bonus_effects_information_caption") }
        Row {
            spacing: ZarnoStyle.marginRelated
            Image {
                width: 48
                height: 48
                source: page.selected ? page.selected.imageSource : ""
            }
            Column {
                Caption {
                    objectName: "selectedName"
                    text: page.selected ? page.selected.name : ""
                    textFormat: Text.PlainText
                }
                ZarnoText {
                    objectName: "selectedDescription"
                    width: 220
                    wrapMode: Text.Wrap
                    text: page.selected ? page.selected.description : ""
                    textFormat: Text.PlainText
                }
            }
        }

        Row {
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "actionButton"
                readonly property bool locked: page.selected !== null && !page.selected.unlocked
                readonly property bool assigned: page.selected !== null && page.selected.assigned
                text: locked ? qsTrId("monster_bonus_effects_unlock_effect")
                    : (assigned ? qsTrId("monster_bonus_effects_clear_effect") : qsTrId("monster_bonus_effects_select_monster"))
                enabled: page.selected !== null && page.controller !== null
                    && (locked || assigned ? !page.selected.notEnoughResource
                        : page.controller.canAssignMoreBonusEffects && page.controller.temporarySelectedMonsterRaceID !== 0)
                onClicked: {
                    if (locked)
                        page.controller.unlockBonusEffect(page.selected.id)
                    else if (assigned)
                        page.controller.clearBonusEffect(page.selected.id)
                    else
                        page.controller.assignBonusEffectToMonster(page.selected.id, page.controller.temporarySelectedMonsterRaceID)
                }
            }
            ZarnoHelpIcon {
                objectName: "storeHelp"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.controller ? page.controller.showStoreButtonTooltip : false
                helpText: page.controller ? page.controller.storeButtonTooltip : ""
            }
            ZarnoIconButton {
                objectName: "storeButton"
                // Its 20-pixel picture whole, on the line's middle beside the taller push button.
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                visible: page.controller ? page.controller.showStoreButtonTooltip : false
                iconSource: "/images/icon-zarnostore.png"
                onClicked: if (page.controller) page.controller.onStoreButtonClicked()
            }
        }

        Caption { text: qsTrId("monster_bonus_effects_select_creature") }
        // The creature an assigned effect belongs to.
        ZarnoText {
            objectName: "assignedCreature"
            visible: page.selected !== null && page.selected.assigned
            text: page.selected && page.selected.assigned && page.controller
                ? page.controller.findMonsterNameByRaceID(page.selected.assignedMonsterRaceID) : ""
            textFormat: Text.PlainText
        }
        // The creatures an unlocked, unassigned effect can go to.
        Column {
            visible: page.selected !== null && page.selected.unlocked && !page.selected.assigned
            spacing: ZarnoStyle.marginRelated
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("search") }
                ZarnoTextField {
                    objectName: "creatureFilter"
                    width: 180
                    placeholderText: qsTrId("type_to_search_placeholder")
                    text: page.controller ? page.controller.unassignedMonstersNameFilter : ""
                    onTextEdited: if (page.controller) page.controller.unassignedMonstersNameFilter = text
                }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                ListView {
                    id: creatureList
                    objectName: "creatureList"
                    width: 200
                    height: 220
                    clip: true
                    model: page.controller ? page.controller.monsterInfos : []
                    currentIndex: page.controller ? page.controller.temporarySelectedMonsterIndex : -1
                    delegate: Rectangle {
                        width: creatureList.width
                        height: 18
                        color: "transparent"
                        // The highlight comes and goes rather than the colour turning transparent: a row left after being
                        // chosen was drawn black. Only the race the player picked looks chosen: the list makes its first
                        // row current on its own, before any pick, and a new filter moves the races' rows.
                        Rectangle {
                            objectName: "creatureHighlight"
                            anchors.fill: parent
                            z: -1
                            visible: page.controller !== null && page.controller.temporarySelectedMonsterRaceID !== 0
                                     && modelData.id === page.controller.temporarySelectedMonsterRaceID
                            color: ZarnoStyle.captionBackgroundColor
                        }
                        ZarnoText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 4
                            text: modelData.name
                            textFormat: Text.PlainText
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                page.controller.temporarySelectedMonsterRaceID = modelData.id
                                page.controller.temporarySelectedMonsterIndex = index
                            }
                        }
                    }
                    ScrollBar.vertical: ZarnoScrollBar {}
                }
                Rectangle {
                    width: 72
                    height: 72
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    RaceAppearanceInstanceRenderer {
                        anchors.fill: parent
                        anchors.margins: 4
                        visible: page.controller ? page.controller.hasTemporarySelectedMonsterAppearanceInstance : false
                        raceID: page.controller ? page.controller.temporarySelectedMonsterRaceID : 0
                    }
                }
            }
        }
    }
}
