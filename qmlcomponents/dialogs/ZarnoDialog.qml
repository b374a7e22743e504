import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "dialogkeys.js" as DialogKeys

// Root of every dialog view: a framed box with a caption, centred in the window, as high as its content. Escape
// and Return call the view's handler functions; Escape must close the dialog. Held with a modifier they call nothing
// and go on. Each view declares its own "controller".
Rectangle {
    id: dialog

    property string caption: ""
    // A dialog without caption (a popup of its own making) has no caption bar either.
    property bool captionVisible: true
    property Item initialFocusItem: null
    property bool movable: true
    property var onCancelPressedFunction: null
    property var onReturnPressedFunction: null
    // Captions carry names from outside: plain text unless the view says otherwise.
    property int captionTextFormat: Text.PlainText
    readonly property real captionContentWidth: captionText.implicitWidth
    default property alias content: contentArea.data

    color: ZarnoStyle.dialogBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor
    border.width: 1
    implicitHeight: captionBar.height + contentArea.height + 2 * ZarnoStyle.marginUnrelated
    height: implicitHeight
    // Centred; one larger than the window starts at its top left, so that the caption stays in reach.
    x: parent ? Math.max(0, Math.round((parent.width - width) / 2)) : 0
    y: parent ? Math.max(0, Math.round((parent.height - height) / 2)) : 0
    focus: true

    // The room a dragged dialog may use: all of it stays in the window, or at least its top left corner.
    readonly property real dragMaximumX: parent ? Math.max(0, parent.width - width) : 0
    readonly property real dragMaximumY: parent ? Math.max(0, parent.height - height) : 0
    // Set by the first drag: till then the dialog keeps to its place's binding.
    property bool draggedByPlayer: false
    // A smaller window, or a dialog that grew, brings a dialog moved aside back into the window.
    function keepInsideWindow() {
        if (!draggedByPlayer)
            return
        if (x > dragMaximumX)
            x = dragMaximumX
        if (y > dragMaximumY)
            y = dragMaximumY
    }
    onDragMaximumXChanged: keepInsideWindow()
    onDragMaximumYChanged: keepInsideWindow()

    function pressCancel() {
        if (onCancelPressedFunction)
            onCancelPressedFunction()
    }
    function pressReturn() {
        if (onReturnPressedFunction)
            onReturnPressedFunction()
    }
    Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.pressCancel() })
    Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.pressReturn() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.pressReturn() })

    Rectangle {
        id: captionBar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
        height: dialog.captionVisible ? ZarnoStyle.captionHeight : 0
        visible: dialog.captionVisible
        color: ZarnoStyle.captionBackgroundColor

        // A caption from outside may be longer than the dialog is wide: it is cut short inside the bar.
        ZarnoText {
            id: captionText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, captionBar.width - 2 * ZarnoStyle.marginRelated)
            elide: Text.ElideRight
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
            drag.minimumX: 0
            drag.maximumX: dialog.dragMaximumX
            drag.minimumY: 0
            drag.maximumY: dialog.dragMaximumY
            drag.onActiveChanged: if (drag.active) dialog.draggedByPlayer = true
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
