import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Gives transferable coins to another character, in steps of the credit packet size.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property real packetSize: controller && controller.creditPacketSize > 0 ? controller.creditPacketSize : 1
    readonly property real transferable: controller ? controller.transferableCredits : 0
    // The largest multiple of the packet size that the transferable coins cover.
    readonly property real largestAmount: Math.floor(transferable / packetSize) * packetSize
    readonly property bool canTransfer: recipient.text.length > 0 && amount.value > 0

    function transfer() {
        if (canTransfer && controller)
            controller.requestTransfer(recipient.text, amount.value)
    }
    function cancel() { if (controller) controller.requestCancel() }
    function formatted(Value) { return controller ? controller.formatCreditNumber(Value) : String(Value) }

    caption: qsTrId("store_gift_coins_caption")
    width: 400
    initialFocusItem: recipient
    onCancelPressedFunction: cancel
    onReturnPressedFunction: transfer

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("store_gift_coins_description")
        }
        ZarnoText { text: qsTrId("store_gift_coins_recipient") }
        ZarnoTextField {
            id: recipient
            objectName: "recipient"
            Layout.fillWidth: true
            focus: true
            maximumLength: controller ? controller.maximumNameLength : 29
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.transfer() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.transfer() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
        ZarnoText {
            objectName: "transferableAmount"
            text: qsTrId("store_gift_zarno_coins_transferable_amount").arg(dialog.formatted(dialog.transferable))
        }
        ZarnoPlainSlider {
            id: amount
            objectName: "amount"
            Layout.fillWidth: true
            from: dialog.packetSize
            to: Math.max(dialog.packetSize, dialog.largestAmount)
            stepSize: dialog.packetSize
            snapMode: Slider.SnapAlways
            value: from
        }
        ZarnoText {
            objectName: "chosenAmount"
            text: qsTrId("store_gift_amount").arg(dialog.formatted(amount.value))
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "transferButton"
                text: qsTrId("store_gift_button")
                enabled: dialog.canTransfer
                highlighted: true
                onClicked: dialog.transfer()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
