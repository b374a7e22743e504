import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The lines of one chat channel, the newest at the bottom. The model formats, selects and measures the lines; the
// list draws them, passes clicks and drags on and follows the newest line while it is at its end.
ListView {
    id: chatList

    property var chatController: null
    property var chatChannelModel: null
    // The console's input line: a selection made here clears the one there.
    property Item chatInput: null
    readonly property int chatWidth: width - leftMargin - rightMargin
    // Whether the newest line was in sight when the list last moved.
    property bool wasAtEnd: true

    verticalLayoutDirection: ListView.BottomToTop
    clip: true
    interactive: false
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: Math.max(0, height) + 200

    function positionAtNewest() {
        chatList.positionViewAtBeginning()
    }
    function scrollToEnd() {
        if (count > 0)
            currentIndex = count - 1
        positionAtNewest()
        // Delegates made in this pass change the content height once more.
        Qt.callLater(positionAtNewest)
    }

    onChatChannelModelChanged: {
        if (chatChannelModel !== null) {
            chatChannelModel.setChatWidth(chatWidth)
            chatChannelModel.setChatFont(ZarnoStyle.defaultTextFont)
            chatChannelModel.setAutoScrollToEnd(true)
        }
        model = chatChannelModel
        scrollToEnd()
    }
    onChatWidthChanged: {
        if (chatChannelModel !== null)
            chatChannelModel.setChatWidth(chatWidth)
        if (wasAtEnd)
            scrollToEnd()
        relayoutTimer.restart()
    }
    onAtYEndChanged: {
        if (chatChannelModel !== null)
            chatChannelModel.setAutoScrollToEnd(atYEnd)
        wasAtEnd = atYEnd
    }
    onHeightChanged: {
        if (wasAtEnd)
            scrollToEnd()
    }

    // New line heights reach the delegates only through a fresh model.
    Timer {
        id: relayoutTimer
        interval: 1
        onTriggered: {
            chatList.model = null
            chatList.model = chatList.chatChannelModel
            chatList.scrollToEnd()
        }
    }

    delegate: ZarnoTextEdit {
        id: line

        readonly property int row: index
        readonly property int wantedStart: model.selectionStartIndex
        readonly property int wantedEnd: model.selectionEndIndex
        readonly property var marker: model.tutorialMarker !== undefined ? model.tutorialMarker : null

        function applySelection() {
            if (selectionStart !== wantedStart || selectionEnd !== wantedEnd)
                select(wantedStart, wantedEnd)
        }
        function markerRectangle() {
            if (marker === null)
                return Qt.rect(0, 0, 0, 0)
            var first = positionToRectangle(marker.startIndex)
            var left = first.x, top = first.y, right = first.x + first.width, bottom = first.y + first.height
            for (var position = marker.startIndex + 1; position <= marker.startIndex + marker.length; ++position) {
                var box = positionToRectangle(position)
                left = Math.min(left, box.x)
                top = Math.min(top, box.y)
                right = Math.max(right, box.x + box.width)
                bottom = Math.max(bottom, box.y + box.height)
            }
            return Qt.rect(left, top, right - left, bottom - top)
        }

        width: chatList.chatWidth
        height: model.sizeHint.height
        text: model.chatText
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font: ZarnoStyle.defaultTextFont
        readOnly: true
        enabled: false
        selectByMouse: false
        selectByKeyboard: false
        persistentSelection: true
        activeFocusOnPress: false

        onWantedStartChanged: applySelection()
        onWantedEndChanged: applySelection()
        Component.onCompleted: applySelection()

        Loader {
            id: markerLoader

            property rect area: Qt.rect(0, 0, 0, 0)
            function place() {
                area = line.markerRectangle()
            }

            active: line.marker !== null
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            z: 999
            onLoaded: place()
            sourceComponent: ZarnoTutorialMarker {
                markerID: line.marker !== null ? line.marker.tutorialMarkerID : 0
            }
            Connections {
                target: line
                function onTextChanged() { markerLoader.place() }
                function onWidthChanged() { markerLoader.place() }
            }
        }
    }

    ZarnoWheelArea {
        id: lineMouse

        // The line under the mouse, its row and the character position there. The list's own lookup finds the line:
        // the content also holds the current item's highlight, which lies over the oldest line and takes no clicks.
        function lineAt(mouseX, mouseY) {
            var item = chatList.itemAt(mouseX + chatList.contentX, mouseY + chatList.contentY)
            if (item === null || typeof item.positionAt !== "function")
                item = chatList.itemAt(0, 0)
            if (item === null || typeof item.positionAt !== "function")
                return null
            var local = item.mapFromItem(chatList, mouseX, mouseY)
            return { item: item, row: item.row, x: local.x, y: Math.max(0, local.y),
                     position: item.positionAt(local.x, Math.max(0, local.y)) }
        }
        function clearInputSelection() {
            if (chatList.chatInput !== null)
                chatList.chatInput.deselect()
        }
        function dragTo(mouseX, mouseY) {
            var hit = lineAt(mouseX, Math.max(5, Math.min(chatList.height - 5, mouseY)))
            if (hit === null)
                return
            if (hit.row !== pressRow || hit.position !== pressPosition)
                dragged = true
            chatList.chatChannelModel.updateSelection(hit.row, hit.position)
            clearInputSelection()
        }

        // Where the left press started its selection; once the moving end leaves it, the press is a drag, which
        // selects and is no click.
        property int pressRow: -1
        property int pressPosition: -1
        property bool dragged: false

        // Over the list itself, not inside its moving content.
        parent: chatList
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        // The list is not flickable: the wheel moves it by three lines a notch, within its content, except while
        // a selection is dragged, which the wheel then extends.
        flickable: chatList
        notchStep: 42
        scrollsOnWheel: !(pressedButtons & Qt.LeftButton)
        enabled: chatList.chatController !== null && chatList.chatChannelModel !== null && chatList.count > 0

        onClicked: {
            if (dragged)
                return
            var hit = lineAt(mouse.x, mouse.y)
            if (hit === null)
                return
            chatList.chatChannelModel.onChannelClicked(hit.row, mouse.button, mouse.modifiers)
            if (mouse.button === Qt.LeftButton) {
                var link = hit.item.linkAt(hit.x, hit.y)
                if (link !== "")
                    chatList.chatController.sendKeyword(link)
            }
        }
        onPressed: {
            // A press of another button while no selection is dragged is a click of its own.
            if (mouse.button !== Qt.LeftButton) {
                if (!(pressedButtons & Qt.LeftButton))
                    dragged = false
                return
            }
            dragged = false
            var hit = lineAt(mouse.x, mouse.y)
            if (hit === null)
                return
            pressRow = hit.row
            pressPosition = hit.position
            chatList.chatChannelModel.startNewSelection(hit.row, hit.position)
            clearInputSelection()
        }
        onPositionChanged: {
            if (pressedButtons & Qt.LeftButton)
                dragTo(mouse.x, mouse.y)
        }
        onDoubleClicked: {
            if (mouse.button !== Qt.LeftButton)
                return
            var hit = lineAt(mouse.x, mouse.y)
            if (hit === null)
                return
            hit.item.cursorPosition = hit.position
            hit.item.selectWord()
            chatList.chatChannelModel.selectTextPassage(hit.row, hit.item.selectionStart, hit.item.selectionEnd)
            clearInputSelection()
        }
        onWheel: if (pressedButtons & Qt.LeftButton) dragTo(wheel.x, wheel.y)
    }
}
