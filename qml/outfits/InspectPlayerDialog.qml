import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// An inspected character: ten equipment slots around a paper doll, or the character's outfit, and the details of
// the selected slot or of the character. It shows only a complete list of eleven entries (slots 1 to 10, then the
// character). Names show as plain text; the details table is rich text whose server parts the controller escaped.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []
    readonly property bool complete: entries.length === 11
    readonly property var character: complete ? entries[10] : null
    property int selectedEntry: 10
    property bool showOutfit: false
    readonly property var selected: complete ? entries[selectedEntry] : null
    readonly property bool smoothFiltering: controller ? controller.clientSettingSmoothFiltering : false

    caption: qsTrId("inspect_player_caption") + " " + (character ? character.objectName : "")
    captionTextFormat: Text.PlainText
    width: 700
    onCancelPressedFunction: close
    onReturnPressedFunction: close
    // Every new list shows the character first.
    onEntriesChanged: selectedEntry = 10

    function close() { if (controller) controller.okButtonClicked() }
    function pointingHand(enabled) {
        if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
            zarnoMouseCursorController.setPointingHand(enabled)
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            visible: dialog.complete
            spacing: ZarnoStyle.marginUnrelated

            Item {
                Layout.preferredWidth: 140
                Layout.preferredHeight: 170
                Layout.alignment: Qt.AlignTop
                // The paper doll: left column neck, right hand, finger; middle head, torso, legs, feet; right column
                // back, left hand, hip.
                Item {
                    objectName: "paperDoll"
                    anchors.fill: parent
                    visible: !dialog.showOutfit
                    Repeater {
                        model: [{ "entry": 1, "x": 0, "y": 20 }, { "entry": 5, "x": 0, "y": 60 },
                                { "entry": 8, "x": 0, "y": 100 }, { "entry": 0, "x": 40, "y": 0 },
                                { "entry": 3, "x": 40, "y": 40 }, { "entry": 6, "x": 40, "y": 80 },
                                { "entry": 7, "x": 40, "y": 120 }, { "entry": 2, "x": 80, "y": 20 },
                                { "entry": 4, "x": 80, "y": 60 }, { "entry": 9, "x": 80, "y": 100 }]
                        delegate: ObjectSlot {
                            id: slotBox
                            readonly property int entry: modelData.entry
                            readonly property var slotData: dialog.complete ? dialog.entries[entry] : null
                            readonly property bool filled: slotData !== null && slotData.objectName !== ""
                            x: modelData.x
                            y: modelData.y
                            width: 36
                            height: 36
                            color: ZarnoStyle.captionBackgroundColor
                            border.color: dialog.selectedEntry === entry ? ZarnoStyle.captionTextColor
                                                                         : ZarnoStyle.dialogBorderColor
                            object.visible: slotBox.filled
                            object.smoothTextureFiltering: dialog.smoothFiltering
                            object.typeid: slotBox.slotData ? slotBox.slotData.appearanceID : 0
                            object.cumulativeCount: slotBox.slotData ? slotBox.slotData.objectCount : 1
                            object.liquidType: slotBox.slotData ? slotBox.slotData.liquidType : 0
                            object.hookDirection: slotBox.slotData ? slotBox.slotData.hookDirection : 0
                            Image {
                                anchors.centerIn: parent
                                visible: slotBox.slotData !== null && !slotBox.filled
                                source: slotBox.slotData ? slotBox.slotData.backgroundImageUrl : ""
                            }
                            Image {
                                objectName: "upgradeTier"
                                readonly property int tier: slotBox.filled ? slotBox.slotData.objectUpgradeTier : 0
                                anchors { right: parent.right; top: parent.top; margins: 2 }
                                visible: tier > 0
                                source: tier > 0 ? "image://upgrade-tiers/" + (tier - 1) : ""
                            }
                            ZarnoText {
                                anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
                                text: slotBox.slotData ? slotBox.slotData.textOnSprite : ""
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: slotBox.filled
                                hoverEnabled: true
                                onEntered: dialog.pointingHand(true)
                                onExited: dialog.pointingHand(false)
                                onClicked: dialog.selectedEntry = slotBox.entry
                            }
                        }
                    }
                }
                AppearanceInstanceRenderer {
                    objectName: "outfitView"
                    anchors.fill: parent
                    visible: dialog.showOutfit
                    center: true
                    scaleFactor: 3
                    smoothTextureFiltering: dialog.smoothFiltering
                    appearanceInstances: [
                        OutfitAppearanceInstance {
                            typeid: dialog.character ? dialog.character.appearanceID : 0
                            headColor: dialog.character ? dialog.character.headColor : "white"
                            torsoColor: dialog.character ? dialog.character.torsoColor : "white"
                            legsColor: dialog.character ? dialog.character.legsColor : "white"
                            detailColor: dialog.character ? dialog.character.detailColor : "white"
                            firstAddOn: dialog.character ? dialog.character.firstAddOn : false
                            secondAddOn: dialog.character ? dialog.character.secondAddOn : false
                        }
                    ]
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    objectName: "inspectingLine"
                    Layout.fillWidth: true
                    text: dialog.selected ? qsTrId("inspect_inspecting").arg(dialog.selected.objectName) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: dialog.selected ? dialog.selected.imbumentIcons : []
                        delegate: Rectangle {
                            width: 34
                            height: 34
                            color: "transparent"
                            border.color: ZarnoStyle.dialogBorderColor
                            Image { anchors.centerIn: parent; source: modelData }
                        }
                    }
                }
                InspectDetailsBox {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    text: dialog.selected ? dialog.selected.objectInformation : ""
                }
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "outfitToggle"
                text: qsTrId("inspect_toggle_outfit")
                checkable: true
                checked: dialog.showOutfit
                tooltip: qsTrId("inspect_player_details_toolitp")
                tooltipChecked: qsTrId("inspect_equipment_details_tooltip")
                onClicked: dialog.showOutfit = checked
            }
            ZarnoButton {
                objectName: "skillWheelButton"
                text: qsTrId("inspect_skillwheel")
                tooltip: qsTrId("inspect_character_skillwheel_tooltip")
                onClicked: if (dialog.controller) dialog.controller.openSkillWheelDialog()
            }
            ZarnoButton {
                objectName: "copyButton"
                text: qsTrId("inspect_copy")
                tooltip: qsTrId("inspect_copy_information")
                enabled: dialog.selected !== null
                onClicked: if (dialog.controller && dialog.selected)
                               dialog.controller.copyToClipboarClicked(dialog.selected.clipboardReadyText)
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "characterInfoButton"
                visible: dialog.controller ? dialog.controller.showCharacterInfoButton : false
                text: qsTrId("inspect_open_charinfo")
                tooltip: qsTrId("inspect_open_charinfo_tooltip")
                onClicked: dialog.controller.openCharacterInfoClicked()
            }
            ZarnoButton { objectName: "closeButton"; text: qsTrId("close"); onClicked: dialog.close() }
        }
    }
}
