import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The rebalancing notice: an introduction, the changed monsters and a closing text from the assets' document.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    readonly property var data: controller ? controller.dialogData : ({})

    caption: "Important Balancing News"
    width: 700
    height: 400
    anchors.centerIn: parent
    focus: true

    // The pointing hand over links, through the game window's cursor controller where there is one.
    function setPointingHand(enabled) {
        if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
            zarnoMouseCursorController.setPointingHand(enabled)
    }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { if (controller) controller.onOKClicked() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.onOKClicked() })

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: 5 }
        clip: true
        contentHeight: content.height
        Column {
            id: content
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText {
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                text: dialog.data.prefixText || ""
                onLinkActivated: if (dialog.controller) dialog.controller.openLink(link)
                onLinkHovered: dialog.setPointingHand(link !== "")
            }
            // The table of changed monsters, only to be read: the monster, then the four changes sharing the rest of
            // the width.
            Column {
                id: monsterTable
                objectName: "monsterTable"
                width: parent.width
                readonly property int valueColumnWidth: Math.floor((width - 90) / 4)
                readonly property var columns: [
                    { width: 90, text: "Monster" },
                    { width: valueColumnWidth, text: "Change in Drop Chance Compared to " + (dialog.data.compareDate || "") },
                    { width: valueColumnWidth, text: "Drop Chance Compared to Pre-Rebalancing" },
                    { width: valueColumnWidth, text: "Change in XP Compared to " + (dialog.data.compareDate || "") },
                    { width: valueColumnWidth, text: "Current XP (Pre-Rebalancing XP)" }
                ]

                Row {
                    objectName: "monsterTableHeader"
                    Repeater {
                        model: monsterTable.columns
                        delegate: Rectangle {
                            width: modelData.width
                            height: 3 * ZarnoStyle.captionHeight - 6
                            color: ZarnoStyle.captionBackgroundColor
                            border.color: ZarnoStyle.dialogBorderColor
                            ZarnoText {
                                anchors { fill: parent; margins: 2 }
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData.text
                            }
                        }
                    }
                }
                Repeater {
                    model: dialog.data.monsters || []
                    delegate: Row {
                        objectName: "monsterRow"
                        readonly property var monster: modelData
                        height: 124

                        Column {
                            width: 90
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ZarnoStyle.marginRelated
                            ZarnoText {
                                objectName: "monsterName"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: monster.race !== undefined ? monsterPicture.getRaceName(monster.race) : ""
                            }
                            RaceAppearanceInstanceRenderer {
                                id: monsterPicture
                                objectName: "monsterPicture"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 64
                                height: 64
                                animated: true
                                smoothTextureFiltering: false
                                raceID: monster.race !== undefined ? monster.race : 0
                            }
                        }
                        Repeater {
                            model: [monster.dropChanceChange, monster.dropChanceChangeBefore, monster.xpChange,
                                    monster.xpChangeBefore]
                            delegate: ZarnoText {
                                width: monsterTable.valueColumnWidth
                                height: 124
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: modelData || ""
                            }
                        }
                    }
                }
            }
            ZarnoText {
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                text: dialog.data.postfixText || ""
                onLinkActivated: if (dialog.controller) dialog.controller.openLink(link)
                onLinkHovered: dialog.setPointingHand(link !== "")
            }
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginUnrelated
        Rectangle {
            width: 12; height: 12
            anchors.verticalCenter: parent.verticalCenter
            color: controller && !controller.showAgain ? ZarnoStyle.textColor : "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            MouseArea {
                anchors.fill: parent
                onClicked: if (controller) controller.showAgain = !controller.showAgain
                // Toggles once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }
        ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("Don't show again") }
        DialogTextButton { text: qsTrId("close"); onClicked: if (controller) controller.onOKClicked() }
    }
}
