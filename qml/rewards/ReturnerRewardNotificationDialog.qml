import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Welcome back for a returning player.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null

    caption: qsTrId("returner_reward_notification_caption")
    width: 560
    height: 220
    anchors.centerIn: parent
    focus: true

    Keys.onReturnPressed: DialogKeys.answer(event, function() { if (controller) controller.onContinueClicked() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { if (controller) controller.onContinueClicked() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.onContinueClicked() })

    // The welcome-back picture beside the text.
    Image {
        id: welcomePicture
        objectName: "welcomeBackPicture"
        anchors { left: parent.left; top: parent.top }
        source: "/images/returner-welcome-back.png"
    }
    ZarnoText {
        anchors { left: welcomePicture.right; leftMargin: ZarnoStyle.marginUnrelated; right: parent.right; top: parent.top }
        textFormat: Text.RichText
        text: controller ? controller.dialogText : ""
        wrapMode: Text.Wrap
    }
    DialogTextButton {
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("continue")
        onClicked: if (controller) controller.onContinueClicked()
    }
}
