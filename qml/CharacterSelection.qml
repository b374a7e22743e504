import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// The account's characters after a login. The controller (a character selection controller) sorts, filters and
// pins the rows; the view lists them, keeps one row selected and confirms it.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property string searchString: ""

    caption: qsTrId("characterselection_caption")
    width: 745
    height: 480
    anchors.centerIn: parent
    focus: true

    function confirm() {
        if (controller && list.count > 0 && list.currentIndex >= 0)
            controller.onCharacterSelectionConfirmed([list.currentIndex])
    }

    Keys.onReturnPressed: { confirm(); event.accepted = true }
    Keys.onEnterPressed: { confirm(); event.accepted = true }
    Keys.onEscapePressed: { if (controller) controller.onCancelClicked(); event.accepted = true }
    Keys.onPressed: {
        if ((event.key >= Qt.Key_A && event.key <= Qt.Key_Z) || event.key === Qt.Key_Space) {
            searchString += event.text
            searchTimer.restart()
            var Index = controller ? controller.getCharacterIndexForSearchString(searchString) : -1
            if (Index >= 0)
                list.currentIndex = Index
            event.accepted = true
        }
    }

    Timer {
        id: searchTimer
        interval: 250
        onTriggered: dialog.searchString = ""
    }

    ZarnoText {
        id: recoveryWarning
        objectName: "recoveryWarning"
        visible: controller ? !controller.recoverySetupComplete : false
        height: visible ? implicitHeight : 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: qsTrId("recovery_setup_not_complete_message")
        wrapMode: Text.Wrap
    }

    ListView {
        id: list
        objectName: "characterList"
        anchors { left: parent.left; right: parent.right; top: recoveryWarning.bottom; bottom: accountStatus.top }
        clip: true
        model: controller ? controller.characterList : []
        currentIndex: controller ? Math.min(controller.lastSelectedIndex, count - 1) : -1
        delegate: Rectangle {
            width: list.width
            height: controller && controller.showOutfits ? 66 : 29
            color: ListView.isCurrentItem ? ZarnoStyle.captionBackgroundColor : "transparent"
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ZarnoStyle.marginRelated
                ZarnoText { width: 250; text: modelData.characterName + (modelData.isMainCharacter ? " *" : "") }
                ZarnoText { width: 50; text: modelData.level }
                ZarnoText { width: 115; text: modelData.vocation }
                ZarnoText { width: 250; text: modelData.world + " (" + modelData.worldRules + ")" }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
                onDoubleClicked: { list.currentIndex = index; dialog.confirm() }
            }
        }
    }

    ZarnoText {
        id: accountStatus
        objectName: "accountStatus"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        textFormat: Text.RichText
        text: qsTrId("characterselection_accountstatus_caption") + " " + (controller ? controller.accountPremiumStatus : "")
    }
}
