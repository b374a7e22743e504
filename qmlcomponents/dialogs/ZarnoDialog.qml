import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Root of every dialog view: a framed box with a caption, centred in the window, as high as its content. Escape
// and Return call the view's handler functions; Escape must close the dialog. Each view declares its own
// "controller".
Rectangle {
    id: dialog

    property string caption: ""
    // A dialog without caption (a popup of its own making) has no caption bar either.
    property bool captionVisible: true
    property Item initialFocusItem: null
    property bool movable: true
    property var onCancelPressedFunction: null
    property var onReturnPressedFunction: null
    // Captions that carry names from outside are shown as plain text.
    property int captionTextFormat: Text.AutoText
    readonly property real captionContentWidth: captionText.contentWidth
    default property alias content: contentArea.data

    color: ZarnoStyle.dialogBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor
    border.width: 1
    implicitHeight: captionBar.height + contentArea.height + 2 * ZarnoStyle.marginUnrelated
    height: implicitHeight
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    focus: true

    Keys.onEscapePressed: {
        if (onCancelPressedFunction)
            onCancelPressedFunction()
        event.accepted = true
    }
    Keys.onReturnPressed: {
        if (onReturnPressedFunction)
            onReturnPressedFunction()
        event.accepted = true
    }
    Keys.onEnterPressed: {
        if (onReturnPressedFunction)
            onReturnPressedFunction()
        event.accepted = true
    }

    Rectangle {
        id: captionBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
        height: dialog.captionVisible ? ZarnoStyle.captionHeight : 0
        visible: dialog.captionVisible
        color: ZarnoStyle.captionBackgroundColor

        ZarnoText {
            id: captionText
            anchors.centerIn: parent
            text: dialog.caption
            textFormat: dialog.captionTextFormat
            color: ZarnoStyle.captionTextColor
            font.bold: true
        }
        // A movable dialog is dragged by its caption.
        MouseArea {
            anchors.fill: parent
            enabled: dialog.movable
            drag.target: dialog
        }
    }

    Item {
        id: contentArea
        anchors { left: parent.left; right: parent.right; top: captionBar.bottom; margins: ZarnoStyle.marginRelated }
        height: childrenRect.height
    }

    Component.onCompleted: {
        if (initialFocusItem)
            initialFocusItem.forceActiveFocus()
    }
}
