import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Asks before a container's content goes into the supply stash. Yes and Return carry the move out, No and Escape
// drop it; the box switches the question off for the next time.
ZarnoDialog {
    id: dialog

    property var controller: null
    // Ticked when the player already chose not to be asked; read once, when the view is made.
    property bool doNotShowAgain: controller ? !controller.showThisDialogAgain : false

    caption: qsTrId("confirm_move_to_stash_caption")
    width: 360
    onReturnPressedFunction: yes
    onCancelPressedFunction: no

    function yes() { if (controller) controller.onYesClicked(!dialog.doNotShowAgain) }
    function no() { if (controller) controller.onNoClicked() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "question"
            Layout.fillWidth: true
            text: qsTrId("confirm_move_to_stash_text")
            wrapMode: Text.Wrap
        }
        ZarnoCheckBox {
            objectName: "doNotShowAgain"
            target: dialog
            propertyName: "doNotShowAgain"
            text: qsTrId("confirmation_do_not_show_again")
            focusPolicy: Qt.NoFocus
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "yesButton"
                text: qsTrId("yes")
                highlighted: true
                onClicked: dialog.yes()
            }
            ZarnoButton {
                objectName: "noButton"
                text: qsTrId("no")
                onClicked: dialog.no()
            }
        }
    }
}
