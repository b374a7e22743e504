import QtQuick 2.5
import QtQuick.Controls 2.13
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// A character's world transfer: the conditions and the target world (page 1), then the confirmation (page 2).
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property int page: 1
    property int chosenWorld: 0
    property bool confirmed: false
    readonly property var worlds: controller ? controller.worlds : []
    readonly property var world: worlds.length > chosenWorld ? worlds[chosenWorld] : null
    onWorldsChanged: chosenWorld = 0

    caption: (controller && controller.isExpressWorldTransfer ? qsTrId("characterworldtransfer_express_caption")
                                                               : qsTrId("characterworldtransfer_caption"))
             .arg(page).arg(2)
    width: 450
    height: 420
    anchors.centerIn: parent
    focus: true

    // Return and Enter press the page's default button, and only while it is enabled.
    function pressDefaultButton() {
        var button = page === 1 ? nextButton : buyButton
        if (button.enabled)
            button.clicked()
    }

    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.requestClose() })
    Keys.onReturnPressed: DialogKeys.answer(event, function() { pressDefaultButton() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { pressDefaultButton() })

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTrId("characterworldtransfer_charactername").arg(controller ? controller.characterName : "")
        }
        Column {
            visible: dialog.page === 1
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("characterworldtransfer_restriction_explanation") }
            Repeater {
                model: controller ? controller.conditions : []
                delegate: Row {
                    spacing: ZarnoStyle.marginRelated
                    Image { source: modelData.meetsCondition ? "/images/icon-yes.png" : "/images/icon-no.png" }
                    ZarnoText { text: modelData.conditionText }
                }
            }
            ZarnoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: controller && controller.canTransfer ? qsTrId("characterworldtransfer_transfer_possible")
                                                           : qsTrId("characterworldtransfer_transfer_not_possible")
            }
            Column {
                visible: controller ? controller.canTransfer : false
                width: parent.width
                spacing: ZarnoStyle.marginRelated
                ZarnoText { text: qsTrId("characterworldtransfer_select_world") }
                // The target worlds; the first is chosen when the list arrives.
                Row {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoPlainComboBox {
                        id: worldBox
                        objectName: "worldComboBox"
                        width: 300
                        model: dialog.worlds
                        textRole: "detailedWorldName"
                        currentIndex: dialog.chosenWorld
                        onActivated: dialog.chosenWorld = index
                    }
                    ZarnoHelpIcon {
                        objectName: "missingWorldHelp"
                        anchors.verticalCenter: worldBox.verticalCenter
                        helpText: qsTrId("characterworldtransfer_missing_world_explanation")
                    }
                }
                ZarnoText {
                    visible: dialog.world ? dialog.world.lockedForTransfer : false
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTrId("characterworldtransfer_locked_explanation")
                }
            }
        }
        Column {
            visible: dialog.page === 2
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText { text: qsTrId("characterworldtransfer_targetworld").arg(dialog.world ? dialog.world.detailedWorldName : "") }
            ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("characterworldtransfer_confirmation") }
            Repeater {
                model: ["characterworldtransfer_guild_kick", "characterworldtransfer_divorce",
                    "characterworldtransfer_housebid_cancel", "characterworldtransfer_market_cancel",
                    "characterworldtransfer_latency_warning", "characterworldtransfer_departure_platform"]
                delegate: ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: "\u2022 " + qsTrId(modelData) }
            }
            Row {
                spacing: ZarnoStyle.marginRelated
                Rectangle {
                    objectName: "confirmBox"
                    width: 12; height: 12
                    color: dialog.confirmed ? ZarnoStyle.textColor : "transparent"
                    border.color: ZarnoStyle.dialogBorderColor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.confirmed = !dialog.confirmed
                        // Toggles once for a double click, which takes the place of the second click.
                        onDoubleClicked: {}
                    }
                }
                ZarnoText { text: qsTrId("characterworldtransfer_confirm_checkbox") }
            }
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton {
            visible: dialog.page === 2
            text: qsTrId("back")
            onClicked: dialog.page = 1
        }
        DialogTextButton {
            id: nextButton
            objectName: "nextButton"
            visible: dialog.page === 1
            enabled: controller ? controller.canTransfer && dialog.worlds.length > 0 : false
            text: qsTrId("next")
            onClicked: if (enabled) dialog.page = 2
        }
        DialogTextButton {
            id: buyButton
            objectName: "buyButton"
            visible: dialog.page === 2
            enabled: dialog.confirmed
            text: qsTrId("store_buy_now")
            onClicked: if (enabled && controller && dialog.world) controller.requestWorldTransfer(dialog.world.worldName)
        }
        DialogTextButton { text: qsTrId("cancel"); onClicked: if (controller) controller.requestClose() }
    }
}
