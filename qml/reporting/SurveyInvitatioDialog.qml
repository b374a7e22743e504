import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// An invitation to a player survey; the controller (a survey invitation dialog controller) keeps the answer.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null

    caption: qsTrId("survey_invitation_caption")
    width: 410
    height: 200
    anchors.centerIn: parent
    focus: true

    Keys.onReturnPressed: DialogKeys.answer(event, function() { if (controller) controller.onYesClicked() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { if (controller) controller.onYesClicked() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.onAskLaterClicked() })

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: ZarnoStyle.marginRelated
        ZarnoText {
            width: parent.width
            // The service's text is shown as it stands, never as markup.
            textFormat: Text.PlainText
            text: controller ? controller.invitationText : ""
            wrapMode: Text.Wrap
        }
        ZarnoText {
            width: parent.width
            text: qsTrId("access_survey_from_website_until").arg(controller ? controller.dateString : "")
            wrapMode: Text.Wrap
        }
        ZarnoText { width: parent.width; text: qsTrId("take_survey_now"); wrapMode: Text.Wrap }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton { text: qsTrId("yes"); onClicked: if (controller) controller.onYesClicked() }
        DialogTextButton { text: qsTrId("no"); onClicked: if (controller) controller.onNoClicked() }
        DialogTextButton {
            visible: controller ? controller.showAskLater : false
            text: qsTrId("ask_later")
            onClicked: if (controller) controller.onAskLaterClicked()
        }
    }
}
