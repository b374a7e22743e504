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
