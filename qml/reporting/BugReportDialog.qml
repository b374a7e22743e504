import QtQuick 2.5
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// A bug report: its kind and a comment. The controller's values are read once, when the view is made.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property int selectedRow: -1
    readonly property string notAllowedReason: controller ? controller.notAllowedReason : ""
    readonly property bool canSend: notAllowedReason === "" && comment.text !== "" && selectedRow >= 0
    // The dialog stack gives the keyboard to the comment when it shows the dialog.
    property Item initialFocusItem: comment

    caption: qsTrId("bugreport_caption")
    width: 300
    height: 280
    anchors.centerIn: parent
    focus: true

    // The controller is set once the view exists: then the preselected kind is chosen, and shown as soon as the list
    // has its rows (a list without rows cannot be moved to one).
    onControllerChanged: {
        if (controller && controller.preselectedClassificationIndex >= 0
                && controller.preselectedClassificationIndex < controller.classifications.length) {
            selectedRow = controller.preselectedClassificationIndex
            showSelectedRow()
        }
    }
    function showSelectedRow() {
        if (selectedRow >= 0 && selectedRow < categoryList.count)
            categoryList.positionViewAtIndex(selectedRow, ListView.Contain)
    }

    function send() {
        if (controller && canSend) controller.requestSendBugReport(selectedRow, comment.text)
    }
    function cancel() { if (controller) controller.requestClose() }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { send() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { send() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { cancel() })

    ZarnoText {
        id: description
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: qsTrId("bugreport_description")
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: description.bottom; topMargin: ZarnoStyle.marginRelated }
        height: 50
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ListView {
            id: categoryList
            objectName: "categoryList"
            anchors { fill: parent; margins: 1 }
            clip: true
            model: dialog.controller ? dialog.controller.classifications : []
            onCountChanged: dialog.showSelectedRow()
            // More categories than the box holds: the bar shows, at rest too, that there are more.
            ScrollBar.vertical: ScrollBar {
                policy: categoryList.contentHeight > categoryList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            delegate: Rectangle {
                width: categoryList.width
                height: 16
                color: "transparent"
                // The highlight comes and goes rather than the colour turning transparent: a row left after being
                // chosen was drawn black.
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    visible: index === dialog.selectedRow
                    color: ZarnoStyle.selectionBackgroundColor
                }
                ZarnoText {
                    anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                    text: modelData
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.selectedRow = index }
            }
        }
    }
    ZarnoText {
        id: notAllowed
        objectName: "notAllowedText"
        visible: dialog.notAllowedReason !== ""
        anchors { left: parent.left; right: parent.right; top: table.bottom; topMargin: ZarnoStyle.marginRelated }
        height: visible ? implicitHeight : 0
        textFormat: Text.PlainText
        text: qsTrId("bugreport_not_allowed") + " " + dialog.notAllowedReason
        wrapMode: Text.Wrap
    }
    Rectangle {
        anchors {
            left: parent.left; right: parent.right; top: notAllowed.bottom; bottom: buttons.top
            topMargin: ZarnoStyle.marginRelated; bottomMargin: ZarnoStyle.marginRelated
        }
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoTextArea {
            id: comment
            objectName: "commentField"
            anchors { fill: parent; margins: 3 }
            // The frame around it is the dialog's own.
            padding: 0
            leftPadding: 0
            wrapMode: TextEdit.Wrap
            focus: true
            maximumLength: 1024
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.send() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.send() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton {
            objectName: "sendButton"; text: qsTrId("send"); enabled: dialog.canSend; onClicked: dialog.send()
        }
        DialogTextButton { objectName: "cancelButton"; text: qsTrId("cancel"); onClicked: dialog.cancel() }
    }
}
