import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A question of the game server: its title, its text, an optional list of choices and a row of answer buttons.
// Every text comes from the server and is shown as plain text. Return answers with the server's default enter
// button, Escape with its default escape button; a double click on a choice acts as Return.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var choices: controller ? controller.selectionList : []
    readonly property var buttons: controller ? controller.answerButtons : []
    readonly property int rowHeight: 16
    // The server's text has no length limit: past this height it scrolls, so that the choices and the buttons stay
    // in the smallest window, a margin left above and below.
    readonly property real textMaximumHeight: ZarnoStyle.clientMinHeight - 2 * ZarnoStyle.marginUnrelated
        - (ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginUnrelated)
        - (choiceFrame.visible ? choiceFrame.height + ZarnoStyle.marginRelated : 0)
        - separator.height - answerButtons.height - 2 * ZarnoStyle.marginRelated

    caption: controller ? controller.dialogTitle : ""
    width: 245
    initialFocusItem: choices.length > 0 ? choiceList : dialog
    onReturnPressedFunction: answerWithEnter
    onCancelPressedFunction: answerWithEscape

    // The chosen row, or -1 when there are no choices.
    function selectedChoice() { return choices.length > 0 ? choiceList.currentIndex : -1 }
    function answer(ButtonIndex) { if (controller) controller.answerButtonClicked(ButtonIndex, selectedChoice()) }
    function answerWithEnter() { if (controller) answer(controller.defaultEnterButtonIndex) }
    function answerWithEscape() { if (controller) answer(controller.defaultEscapeButtonIndex) }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoScrollingText {
            name: "dialogText"
            width: parent.width
            visible: text !== ""
            maximumHeight: dialog.textMaximumHeight
            text: controller ? controller.dialogText : ""
        }
        Rectangle {
            id: choiceFrame
            objectName: "choiceFrame"
            width: parent.width
            // Three to ten rows, whatever the number of choices.
            height: Math.min(10, Math.max(3, dialog.choices.length)) * dialog.rowHeight + 2
            visible: dialog.choices.length > 0
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor

            ListView {
                id: choiceList
                objectName: "choiceList"
                anchors { fill: parent; margins: 1 }
                clip: true
                focus: true
                model: dialog.choices
                boundsBehavior: Flickable.StopAtBounds
                // A list with rows always has one chosen.
                onCountChanged: if (count > 0 && currentIndex < 0) currentIndex = 0
                Component.onCompleted: if (count > 0 && currentIndex < 0) currentIndex = 0
                delegate: Rectangle {
                    width: choiceList.width
                    height: dialog.rowHeight
                    color: "transparent"
                    // The highlight comes and goes rather than the colour turning transparent: a row left after being
                    // chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        visible: parent.ListView.isCurrentItem
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    ZarnoText {
                        anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { choiceList.currentIndex = index; choiceList.forceActiveFocus() }
                        onDoubleClicked: { choiceList.currentIndex = index; dialog.answerWithEnter() }
                    }
                }
            }
        }
        ZarnoHorizontalSeparator { id: separator; width: parent.width }
        Flow {
            id: answerButtons
            objectName: "answerButtons"
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            layoutDirection: Qt.LeftToRight

            Repeater {
                model: dialog.buttons
                ZarnoButton {
                    objectName: "answerButton" + index
                    text: modelData
                    implicitWidth: Math.max(60, contentItem.implicitWidth + 2 * ZarnoStyle.marginUnrelated)
                    // An answer of any length stays inside the dialog, cut short.
                    width: Math.min(implicitWidth, answerButtons.width)
                    elide: Text.ElideRight
                    onClicked: dialog.answer(index)
                }
            }
        }
    }
}
