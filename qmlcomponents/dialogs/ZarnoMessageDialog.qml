import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "dialogkeys.js" as DialogKeys

// The generic message box: caption, text, optional check box and a row of buttons.
// The controller (a message dialog controller) decides what every answer means.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property bool textCentered: false
    property string message: ""
    property var buttons: []
    property string checkBoxText: ""
    property bool checkBoxIsChecked: false

    readonly property int maximumWidth: ZarnoStyle.clientMinWidth * 3 / 4
    // Messages from servers and web services have no length limit: past this height the text scrolls, so that the
    // buttons stay in the smallest window, a margin left above and below.
    readonly property real textMaximumHeight: ZarnoStyle.clientMinHeight - 2 * ZarnoStyle.marginUnrelated
        - (ZarnoStyle.captionHeight + checkBox.height + buttonRow.height + 4 * ZarnoStyle.marginUnrelated)

    function textFormat() {
        var format = controller ? controller.messageDialogTextFormat : MessageDialogController.PLAIN_TEXT
        switch (format) {
        case MessageDialogController.STYLED_TEXT: return Text.StyledText
        case MessageDialogController.RICH_TEXT: return Text.RichText
        case MessageDialogController.MARKDOWN_TEXT: return Text.MarkdownText
        default: return Text.PlainText
        }
    }

    caption: "Message"
    implicitWidth: Math.min(maximumWidth, Math.max(300, textScroller.textImplicitWidth, buttonRow.implicitWidth)
                            + 2 * ZarnoStyle.marginUnrelated)
    implicitHeight: ZarnoStyle.captionHeight + textScroller.height + checkBox.height + buttonRow.height
                    + 4 * ZarnoStyle.marginUnrelated
    width: implicitWidth
    height: implicitHeight
    anchors.centerIn: parent
    focus: true
    activeFocusOnTab: false

    // Every shortcut is a single key: Return, Enter or Escape held with a modifier (Alt+Return is the full-screen
    // key) is left by the answer handlers and goes the way of any other key, which answers nothing.
    function otherKey(event) {
        if (controller)
            controller.onDialogKeyPressed(event.key, event.modifiers)
        event.accepted = true
    }

    // The view is used again for the next message, which starts at its top.
    onMessageChanged: textScroller.contentY = 0

    Keys.onReturnPressed: DialogKeys.answer(event, function() { if (controller) controller.onDialogReturnKeyPressed() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { if (controller) controller.onDialogReturnKeyPressed() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.onDialogEscapeKeyPressed() })
    Keys.onPressed: otherKey(event)

    ZarnoScrollingText {
        id: textScroller
        name: "messageText"
        measuresWidth: true
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ZarnoStyle.marginUnrelated }
        maximumHeight: dialog.textMaximumHeight
        text: dialog.message
        textFormat: dialog.textFormat()
        horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
        onLinkActivated: if (dialog.controller) dialog.controller.openLink(link)
    }

    Row {
        id: checkBox
        visible: dialog.checkBoxText !== ""
        height: visible ? implicitHeight : 0
        spacing: ZarnoStyle.marginRelated
        anchors { left: textScroller.left; top: textScroller.bottom; topMargin: ZarnoStyle.marginUnrelated }

        Rectangle {
            width: 12; height: 12
            color: dialog.checkBoxIsChecked ? ZarnoStyle.textColor : "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            MouseArea {
                anchors.fill: parent
                onClicked: dialog.checkBoxIsChecked = !dialog.checkBoxIsChecked
                // Toggles once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }
        ZarnoText { text: dialog.checkBoxText }
    }

    Row {
        id: buttonRow
        objectName: "buttonRow"
        spacing: ZarnoStyle.marginRelated
        anchors { right: parent.right; bottom: parent.bottom; margins: ZarnoStyle.marginUnrelated }

        Repeater {
            model: dialog.buttons
            delegate: Rectangle {
                objectName: "messageDialogButton"
                width: Math.max(80, label.implicitWidth + 2 * ZarnoStyle.marginUnrelated)
                height: 22
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor

                ZarnoText { id: label; anchors.centerIn: parent; text: modelData.label }
                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    ZarnoPressSounds { pressed: buttonArea.pressed }
                    onClicked: if (dialog.controller)
                                   dialog.controller.onDialogButtonClicked(modelData.identifier,
                                                                           dialog.checkBoxIsChecked)
                    // A double click answers once, as the house buttons do.
                    onDoubleClicked: {}
                }
            }
        }
    }
}
