import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The channels the server offers, and a field for the name of a player to talk to in private.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property var channelsModel: []
    property int selectedRow: -1

    readonly property int rowHeight: 16

    caption: qsTrId("openchannel_caption")
    width: 280
    height: 9 * rowHeight + 130
    anchors.centerIn: parent
    focus: true
    // The dialog stack gives the keyboard to this field when it shows the dialog.
    property Item initialFocusItem: nameField

    onChannelsModelChanged: selectedRow = -1

    // A typed name wins over a chosen row; with neither, Open is a Cancel.
    function open() {
        if (!controller) return
        if (nameField.text !== "") controller.onOpenPrivateChannelTo(nameField.text)
        else if (selectedRow >= 0) controller.onOpenChannelFromList(selectedRow)
        else controller.onCancelClicked()
    }
    function cancel() { if (controller) controller.onCancelClicked() }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { open() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { open() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { cancel() })

    ZarnoText {
        id: description
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: qsTrId("openchannel_description")
        wrapMode: Text.Wrap
    }
    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: description.bottom; topMargin: ZarnoStyle.marginRelated }
        height: 9 * dialog.rowHeight + 2
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ListView {
            id: channelList
            objectName: "channelList"
            anchors { fill: parent; margins: 1 }
            clip: true
            model: dialog.channelsModel
            currentIndex: dialog.selectedRow
            delegate: Rectangle {
                width: channelList.width
                height: dialog.rowHeight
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
                    anchors {
                        left: parent.left; right: parent.right; leftMargin: 3; rightMargin: 3
                        verticalCenter: parent.verticalCenter
                    }
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: modelData
                    Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.selectedRow = index
                    onDoubleClicked: if (dialog.controller) dialog.controller.onOpenChannelFromList(index)
                }
            }
        }
    }
    ZarnoText {
        id: nameLabel
        anchors { left: parent.left; top: table.bottom; topMargin: ZarnoStyle.marginRelated }
        text: qsTrId("openchannel_private_channel_name")
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: nameLabel.bottom; topMargin: 2 }
        height: 20
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ZarnoTextInput {
            id: nameField
            objectName: "nameField"
            anchors { fill: parent; margins: 3 }
            focus: true
            maximumLength: ZarnoStyle.maxCharacterNameLength
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.open() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.open() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton { objectName: "openButton"; text: qsTrId("openchannel_open_button"); onClicked: dialog.open() }
        DialogTextButton { objectName: "cancelButton"; text: qsTrId("cancel"); onClicked: dialog.cancel() }
    }
}
