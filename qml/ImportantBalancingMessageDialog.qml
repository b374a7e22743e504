import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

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

    Keys.onReturnPressed: { if (controller) controller.onOKClicked(); event.accepted = true }
    Keys.onEscapePressed: { if (controller) controller.onOKClicked(); event.accepted = true }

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
            // The table's header: the monster and the four changes.
            Row {
                objectName: "monsterTableHeader"
                spacing: ZarnoStyle.marginRelated
                Repeater {
                    model: [
                        { width: 90, text: "Monster" },
                        { width: 140, text: "Change in Drop Chance Compared to " + (dialog.data.compareDate || "") },
                        { width: 140, text: "Drop Chance Compared to Pre-Rebalancing" },
                        { width: 140, text: "Change in XP Compared to " + (dialog.data.compareDate || "") },
                        { width: 140, text: "Current XP (Pre-Rebalancing XP)" }
                    ]
                    delegate: Rectangle {
                        width: modelData.width
                        height: 3 * ZarnoStyle.captionHeight - 6
                        color: ZarnoStyle.captionBackgroundColor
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
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText { width: 90; text: modelData.race !== undefined ? modelData.race : "" }
                    ZarnoText { width: 140; textFormat: Text.RichText; text: modelData.dropChanceChange || "" }
                    ZarnoText { width: 140; textFormat: Text.RichText; text: modelData.dropChanceChangeBefore || "" }
                    ZarnoText { width: 140; textFormat: Text.RichText; text: modelData.xpChange || "" }
                    ZarnoText { width: 140; textFormat: Text.RichText; text: modelData.xpChangeBefore || "" }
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
            MouseArea { anchors.fill: parent; onClicked: if (controller) controller.showAgain = !controller.showAgain }
        }
        ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("Don't show again") }
        DialogTextButton { text: qsTrId("close"); onClicked: if (controller) controller.onOKClicked() }
    }
}
