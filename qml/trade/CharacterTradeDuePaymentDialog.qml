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
    Row {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        Rectangle {
            width: 12; height: 12
            anchors.verticalCenter: parent.verticalCenter
            color: dialog.doNotRemindAgain ? ZarnoStyle.textColor : "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            MouseArea { anchors.fill: parent; onClicked: dialog.doNotRemindAgain = !dialog.doNotRemindAgain }
        }
        ZarnoText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("chartrade_duepayment_donotremindagain") }
    }
    DialogTextButton {
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("close")
        onClicked: dialog.close()
    }
}
