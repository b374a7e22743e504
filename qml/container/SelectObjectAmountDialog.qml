import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// How many of a stack to move, stow or retrieve: the object with the chosen count and a slider from 1 to the whole
// stack, which starts at the whole stack. Left and Right step by 1 (Shift 10, Ctrl 100, both 1,000), Page Up and
// Page Down by 10, typed digits set the number; Return confirms, Escape cancels.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var slotData: controller ? controller.slotData : null
    readonly property int maximum: controller ? Math.max(1, controller.maxAmount) : 1

    caption: controller ? controller.caption : ""
    width: 245
    onReturnPressedFunction: accept
    onCancelPressedFunction: cancel

    function accept() { if (controller) controller.okButtonClicked() }
    function cancel() { if (controller) controller.cancelButtonClicked() }
    function setAmount(value) { amountSlider.value = Math.max(1, Math.min(dialog.maximum, value)) }
    function stepOf(modifiers) {
        var step = 1
        if (modifiers & Qt.ShiftModifier)
            step *= 10
        if (modifiers & Qt.ControlModifier)
            step *= 100
        return step
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Left) {
            setAmount(amountSlider.value - stepOf(event.modifiers))
        } else if (event.key === Qt.Key_Right) {
            setAmount(amountSlider.value + stepOf(event.modifiers))
        } else if (event.key === Qt.Key_PageUp) {
            setAmount(amountSlider.value + 10)
        } else if (event.key === Qt.Key_PageDown) {
            setAmount(amountSlider.value - 10)
        } else if (event.key >= Qt.Key_0 && event.key <= Qt.Key_9
                   && (event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier)) {
            if (controller)
                setAmount(controller.typeDigit(event.key - Qt.Key_0))
        } else if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
            // The dialog keeps the keys to itself.
        } else {
            return
        }
        event.accepted = true
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "message"
            Layout.fillWidth: true
            text: controller ? controller.message : ""
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            ObjectSlot {
                objectName: "objectSlot"
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                border.color: ZarnoStyle.dialogBorderColor
                object.typeid: dialog.slotData ? dialog.slotData.displayTypeID : 0
                object.cumulativeCount: dialog.slotData ? dialog.slotData.cumulativeCount : 1
                ZarnoText {
                    objectName: "count"
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 2 }
                    width: parent.width - 4
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: dialog.slotData ? dialog.slotData.countString : ""
                }
            }
            ZarnoPlainSlider {
                id: amountSlider
                objectName: "amountSlider"
                Layout.fillWidth: true
                from: 1
                to: dialog.maximum
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: dialog.maximum
                focusPolicy: Qt.NoFocus
                onValueChanged: if (dialog.controller) dialog.controller.setCurrentAmount(Math.round(value))
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                highlighted: true
                focusPolicy: Qt.NoFocus
                onClicked: dialog.accept()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                focusPolicy: Qt.NoFocus
                onClicked: dialog.cancel()
            }
        }
    }
}
