import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Payments due in the account's character trades; the check box silences the reminder for a day.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property bool doNotRemindAgain: false

    caption: qsTrId("chartrade_duepayment_caption")
    width: 450
    height: 120 + rows.height
    anchors.centerIn: parent
    focus: true

    function close() { if (controller) controller.onClosePressed(doNotRemindAgain) }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { close() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { close() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { close() })

    ZarnoText {
        id: info
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: qsTrId("chartrade_duepayment_info")
        wrapMode: Text.Wrap
    }
    Column {
        id: rows
        anchors { left: parent.left; right: parent.right; top: info.bottom; topMargin: ZarnoStyle.marginRelated }
        Repeater {
            model: controller ? controller.duePayments : null
            delegate: ZarnoText {
                width: rows.width
                textFormat: Text.PlainText
                text: qsTrId("chartrade_duepayment_entry").arg(characterName).arg(dueAmountString).arg(dueDateString)
            }
        }
    }
    // Centred on the button, so that its words stand on the line of the button's.
    ZarnoCheckBox {
        objectName: "doNotRemindAgain"
        anchors { left: parent.left; right: closeButton.left; rightMargin: ZarnoStyle.marginRelated
                  verticalCenter: closeButton.verticalCenter }
        leftPadding: 0
        text: qsTrId("chartrade_duepayment_donotremindagain")
        checked: dialog.doNotRemindAgain
        onToggled: dialog.doNotRemindAgain = checked
    }
    DialogTextButton {
        id: closeButton
        objectName: "closeButton"
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("close")
        onClicked: dialog.close()
    }
}
