import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.3
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The chat console below the game view: the tab bar with the console's buttons, one or two channel views and the
// input line. The chat controller finds this item by its name, sets the models and reads and writes the input line.
FocusScope {
    id: chat

    property var chatController: null
    property var chatChannelModel: null
    property var chatChannelTabModel: null
    property var secondaryChatChannelModel: null
    // Set by the game window while the game is shown and no dialog holds the keyboard.
    property bool keepChatInputFocus: false
    property alias currentChatInput: chatInput.text
    readonly property string currentChatInputselectedText: chatInput.selectedText
    readonly property int currentSpeechVolume: speechVolumeButton.state === "YELL_MODE" ? 1
                                               : speechVolumeButton.state === "WHISPER_MODE" ? -1 : 0
    property alias currentSpeechVolumeButtonState: speechVolumeButton.state
    readonly property int chatMode: chatController !== null ? chatController.chatMode : 0
    // No channel view counts as the local chat.
    readonly property bool writesToLocalChat: chatChannelModel === null || chatChannelModel.writesToLocalChat
    readonly property int tabWidth: ZarnoStyle.chatTabWidth
    readonly property int halfTabWidth: ZarnoStyle.chatTabWidth / 2

    layer.enabled: ZarnoStyle.uiCachingEnabled

    function onSelectAllChatInput() {
        chatInput.selectAll()
    }
    function onTriggerScrollChatListToEnd() {
        primaryOutput.scrollToEnd()
    }
    function onTriggerScrollSecondaryChatListToEnd() {
        secondaryOutput.scrollToEnd()
    }
    // The picture of a tab scroll button on the given side, "up" or "down": it flashes while a tab hidden on that
    // side has just taken a line (2) and is marked while one holds unread lines (3).
    function tabScrollPicture(side, highlight, phase) {
        var mark = highlight === 2 ? "-flash" : highlight === 3 ? "-update" : ""
        return "/images/console-button" + side + mark + "-" + phase + ".png"
    }
    // Every change of focus or mode settles once the event that caused it is through.
    function settleFocus() {
        focusTimer.restart()
    }

    onKeepChatInputFocusChanged: settleFocus()
    onChatModeChanged: settleFocus()

    Timer {
        id: focusTimer
        interval: 0
        onTriggered: {
            if (!chat.keepChatInputFocus)
                return
            if (chat.chatMode !== 0) {
                chatInput.forceActiveFocus()
            } else {
                // The row itself keeps the keyboard: as a focus scope it would hand it on to the input line,
                // which would then take typed letters while the keys act as chat-off hotkeys.
                chatInput.focus = false
                inputRow.forceActiveFocus()
            }
        }
    }

    // A picture button of the console: the down picture while pressed or checked, a tooltip while hovered.
    component ConsoleButton: Image {
        id: consoleButton

        property url upSource
        property url downSource
        property string tooltip: ""
        property bool checked: false
        // A double click is one click: a button that opens a dialog or toggles would act twice, and the close
        // button would close the tab that takes the closed one's place. A button that steps (the tab arrows, the
        // volume) turns it off, and then each click of a double click counts.
        property bool oneClickPerDoubleClick: true
        property alias acceptedButtons: buttonMouse.acceptedButtons
        signal clicked(int button, int modifiers)

        source: buttonMouse.pressed || checked ? downSource : upSource

        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: consoleButton.clicked(mouse.button, mouse.modifiers)
            // A handled double click takes the place of its second click.
            onDoubleClicked: {
                if (!consoleButton.oneClickPerDoubleClick)
                    consoleButton.clicked(mouse.button, mouse.modifiers)
            }
            // Other buttons than the left open menus and stay silent.
            ZarnoPressSounds { pressed: buttonMouse.pressed && (buttonMouse.pressedButtons & Qt.LeftButton) !== 0 }
            Tooltip {
                anchors.fill: parent
                text: consoleButton.tooltip
            }
        }
    }

    // A channel view of the console, in its split, with room on the right for the scroll bar.
    component ConsoleOutput: ChatOutput {
        SplitView.minimumWidth: 100
        leftMargin: ZarnoStyle.chatTextToFrameMargin
        rightMargin: ZarnoStyle.chatTextToFrameMargin + 30
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
    }

    // The tab bar: it reaches over the frame's top edge so that the current tab joins the console.
    Item {
        id: tabBar
        objectName: "chatTabBar"

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ZarnoStyle.tabBarHeight + ZarnoStyle.tabOverlapFakeHeight
        z: 2

        ConsoleButton {
            id: scrollLeftButton
            objectName: "chatScrollLeftButton"

            readonly property int highlight: chat.chatChannelTabModel !== null
                                             ? chat.chatChannelTabModel.leftButtonHighlight : 0

            anchors { left: parent.left; top: parent.top }
            visible: !tabList.atXBeginning
            // Each click scrolls by one more tab.
            oneClickPerDoubleClick: false
            upSource: chat.tabScrollPicture("left", highlight, "up")
            downSource: chat.tabScrollPicture("left", highlight, "down")
            tooltip: qsTrId("chat_move_channels_right_tooltip")
            onClicked: tabList.contentX = Math.max(0, tabList.contentX - chat.tabWidth)
        }

        ListView {
            id: tabList
            objectName: "chatTabList"

            function reportHiddenTabs() {
                if (chat.chatChannelTabModel === null)
                    return
                chat.chatChannelTabModel.setNumberOfHiddenTabs(
                    Math.floor((contentX + chat.halfTabWidth) / chat.tabWidth),
                    Math.floor(Math.max(0, contentWidth - contentX - (width - chat.halfTabWidth)) / chat.tabWidth))
            }

            anchors { left: scrollLeftButton.right; right: rightControls.left; top: parent.top; bottom: parent.bottom }
            orientation: ListView.Horizontal
            clip: true
            interactive: false
            boundsBehavior: Flickable.StopAtBounds
            model: chat.chatChannelTabModel
            currentIndex: chat.chatChannelTabModel !== null ? chat.chatChannelTabModel.currentRowId : -1
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 0
            highlightMoveVelocity: -1

            onContentWidthChanged: reportHiddenTabs()
            onContentXChanged: reportHiddenTabs()
            onWidthChanged: reportHiddenTabs()

            delegate: Item {
                id: tab

                readonly property int row: index
                readonly property bool current: ListView.isCurrentItem
                readonly property Item dragImage: tabImage

                width: chat.tabWidth
                height: tabList.height
                // The current tab above all others, and every tab above the ones to its right.
                z: current ? tabList.count + 1 : tabList.count - index

                Image {
                    id: tabImage

                    // Moving left the image drags by its left edge, moving right by its right edge.
                    property bool movingLeft: false
                    property real lastX: 0

                    width: chat.tabWidth
                    height: tab.height
                    source: tab.current ? "/images/console-tab-active.png" : "/images/console-tab-passive.png"
                    Drag.active: tabMouse.drag.active
                    Drag.source: tab
                    Drag.keys: [ ZarnoStyle.dragKeyChatChannelTab ]
                    Drag.hotSpot.x: movingLeft ? 0 : width
                    Drag.hotSpot.y: height / 2
                    onXChanged: {
                        if (x !== lastX)
                            movingLeft = x < lastX
                        lastX = x
                    }

                    ZarnoTabCaption {
                        x: 5
                        y: 2
                        width: chat.tabWidth - 2 * 5
                        text: model.channelName
                        color: model.tabHighlight === 1 ? "#DFDFDF"
                               : model.tabHighlight === 2 ? "#F7F7F7"
                               : model.tabHighlight === 3 ? "#F75F5F" : "#7F7F7F"
                    }

                    states: State {
                        name: "DRAGGED"
                        when: tabMouse.drag.active
                        ParentChange { target: tabImage; parent: tabBar }
                    }
                    transitions: Transition {
                        from: "DRAGGED"
                        ParentAnimation {
                            NumberAnimation { properties: "x,y"; duration: 50; easing.type: Easing.OutQuad }
                        }
                    }
                }

                ZarnoTabMouseArea {
                    id: tabMouse

                    // The list's right end widens by the controls on the right once the tab was pulled past it.
                    property bool widened: false
                    property real reachedBoundAt: -1

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    drag.target: pressedButtons & Qt.LeftButton ? tabImage : null
                    drag.axis: Drag.XAxis
                    drag.minimumX: tabList.x
                    drag.maximumX: tabList.x + tabList.width - chat.tabWidth + (widened ? rightControls.width : 0)

                    onPressed: {
                        if (chat.chatChannelTabModel !== null)
                            chat.chatChannelTabModel.onMakeChannelWithRowIdCurrent(tab.row)
                    }
                    onClicked: {
                        if (chat.chatChannelTabModel === null)
                            return
                        chat.chatChannelTabModel.onMakeChannelWithRowIdCurrent(tab.row)
                        chat.chatChannelTabModel.onChannelTabClicked(tab.row, mouse.button, mouse.modifiers)
                    }
                    onPositionChanged: {
                        if (!drag.active)
                            return
                        var mouseInBar = mapToItem(tabBar, mouse.x, mouse.y).x
                        if (tabImage.x >= drag.maximumX && reachedBoundAt < 0)
                            reachedBoundAt = mouseInBar
                        if (reachedBoundAt >= 0 && mouseInBar - reachedBoundAt > ZarnoStyle.dragStickTreshold)
                            widened = true
                    }
                    onReleased: {
                        if (drag.active)
                            tabImage.Drag.drop()
                        widened = false
                        reachedBoundAt = -1
                    }
                    onCanceled: {
                        widened = false
                        reachedBoundAt = -1
                    }
                }
            }

            // Reordering: the dragged tab takes the place of the tab whose centre it passes.
            DropArea {
                objectName: "chatTabDropArea"
                anchors.fill: parent
                keys: [ ZarnoStyle.dragKeyChatChannelTab ]
                onPositionChanged: {
                    if (chat.chatChannelTabModel === null || drag.source === null || drag.source.row === undefined)
                        return
                    var draggedRow = drag.source.row
                    var row = tabList.indexAt(drag.x + tabList.contentX, tabList.height / 2)
                    if (row < 0 || row === draggedRow)
                        return
                    var left = drag.source.dragImage.mapToItem(tabList, 0, 0).x
                    var right = left + chat.tabWidth
                    var centre = row * chat.tabWidth + chat.halfTabWidth - tabList.contentX
                    if ((draggedRow > row && left < centre) || (draggedRow < row && right > centre))
                        chat.chatChannelTabModel.moveTab(draggedRow, row)
                }
            }
        }

        Row {
            id: rightControls

            anchors { right: parent.right; top: parent.top }
            spacing: 0

            ConsoleButton {
                id: scrollRightButton
                objectName: "chatScrollRightButton"

                readonly property int highlight: chat.chatChannelTabModel !== null
                                                 ? chat.chatChannelTabModel.rightButtonHighlight : 0

                opacity: tabList.atXEnd ? 0 : 1
                enabled: !tabList.atXEnd
                oneClickPerDoubleClick: false
                upSource: chat.tabScrollPicture("right", highlight, "up")
                downSource: chat.tabScrollPicture("right", highlight, "down")
                tooltip: qsTrId("chat_move_channels_left_tooltip")
                onClicked: {
                    if (tabList.contentX + chat.tabWidth > tabList.contentWidth - tabList.width)
                        tabList.positionViewAtEnd()
                    else
                        tabList.contentX = tabList.contentX + chat.tabWidth
                }
            }
            ConsoleButton {
                objectName: "chatCloseChannelButton"
                visible: chat.chatChannelModel !== null && chat.chatChannelModel.canBeClosed
                upSource: "/images/console-buttonclose-up.png"
                downSource: "/images/console-buttonclose-down.png"
                tooltip: qsTrId("chat_close_channel_tooltip")
                onClicked: chat.chatChannelModel.closeChannel()
            }
            ConsoleButton {
                objectName: "chatServerMessagesButton"
                visible: chat.chatChannelModel === null || chat.chatChannelModel.canSubscribeToServerLog
                checked: chat.chatChannelModel !== null && chat.chatChannelModel.isSubscribedToServerLog
                upSource: "/images/console-buttonmessages-up.png"
                downSource: "/images/console-buttonmessages-down.png"
                tooltip: checked ? qsTrId("chat_hide_server_messages_tooltip")
                                 : qsTrId("chat_show_server_messages_tooltip")
                onClicked: {
                    if (chat.chatChannelModel !== null)
                        chat.chatChannelModel.setSubscribeToServerLog(!chat.chatChannelModel.isSubscribedToServerLog)
                }
            }
            ConsoleButton {
                objectName: "chatOpenChannelButton"
                upSource: "/images/console-buttonnew-up.png"
                downSource: "/images/console-buttonnew-down.png"
                tooltip: qsTrId("chat_open_channel_tooltip")
                onClicked: {
                    if (chat.chatController !== null)
                        chat.chatController.requestChannelList()
                }
            }
            ConsoleButton {
                objectName: "chatIgnoreListButton"
                upSource: chat.chatController !== null && chat.chatController.messageIgnoredFlash
                          ? "/images/console-buttonignore-up-flash.png" : "/images/console-buttonignore-up.png"
                downSource: "/images/console-buttonignore-down.png"
                tooltip: qsTrId("chat_open_black_whitelist_tooltip")
                onClicked: {
                    if (chat.chatController !== null)
                        chat.chatController.openWhiteBlacklistDialog()
                }
            }
            Item {
                width: exivaButton.width
                height: exivaButton.height

                ConsoleButton {
                    id: exivaButton
                    objectName: "chatExivaOptionsButton"

                    readonly property bool flashing: chat.chatController !== null
                                                     && chat.chatController.exivaSuppressedFlash

                    enabled: chat.chatController !== null && chat.chatController.exivaOptionsAvailable
                    upSource: !enabled ? "/images/icon-exiva-disabled.png"
                              : flashing ? "/images/icon-exiva-flash.png" : "/images/icon-exiva.png"
                    downSource: upSource
                    tooltip: qsTrId("chat_open_exiva_options_tooltip")
                    onClicked: chat.chatController.openExivaOptionsDialog()
                }
                // A disabled button takes no hover: this cover tells why it is disabled.
                MouseArea {
                    id: exivaDisabledCover
                    anchors.fill: parent
                    visible: !exivaButton.enabled
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("chat_open_exiva_options_disabled_tooltip")
                    }
                }
            }
            // Shows the second channel beside the current one; a tab dropped here becomes that channel.
            Item {
                id: secondaryArea
                objectName: "chatSecondaryChannelArea"

                width: chat.tabWidth
                height: tabBar.height

                Image {
                    anchors.fill: parent
                    source: chat.secondaryChatChannelModel !== null ? "/images/console-tab-active.png"
                                                                    : "/images/console-tab-passive.png"
                }
                ZarnoTabCaption {
                    x: 5
                    y: 2
                    width: chat.tabWidth - 2 * 5
                    visible: chat.secondaryChatChannelModel !== null
                    text: chat.secondaryChatChannelModel !== null ? chat.secondaryChatChannelModel.channelName : ""
                    color: "#DFDFDF"
                }
                Image {
                    anchors.centerIn: parent
                    visible: chat.secondaryChatChannelModel === null
                    source: "/images/icon-splitchat.png"
                }
                Rectangle {
                    anchors.fill: parent
                    visible: secondaryDrop.containsDrag
                    color: "transparent"
                    border.color: "white"
                    border.width: 1
                }
                MouseArea {
                    id: secondaryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (chat.chatController !== null)
                            chat.chatController.onSecondaryChannelClicked(mouse.button, mouse.modifiers)
                    }
                    // As a tab: the left button sounds, the others open menus.
                    ZarnoPressSounds {
                        pressed: secondaryMouse.pressed && (secondaryMouse.pressedButtons & Qt.LeftButton) !== 0
                    }
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("chat_secondary_chat_channel_drop_area_tooltip")
                    }
                }
                DropArea {
                    id: secondaryDrop
                    anchors.fill: parent
                    keys: [ ZarnoStyle.dragKeyChatChannelTab ]
                    onDropped: {
                        if (chat.chatController !== null && drop.source !== null && drop.source.row !== undefined)
                            chat.chatController.onSelectTabAsSecondaryChannel(drop.source.row)
                    }
                }
            }
        }

        Lenshelp {
            objectName: "chatTabLenshelp"
            anchors.fill: parent
            caption: qsTrId("chat_tab_lenshelp_caption")
            content: qsTrId("chat_tab_lenshelp")
        }
    }

    // The console's frame with the channel views.
    Rectangle {
        id: consoleFrame

        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: inputRow.top }
        anchors.topMargin: -ZarnoStyle.tabOverlapFakeHeight
        color: "#1A1A1A"
        border.color: ZarnoStyle.dialogBorderColor
        border.width: 1

        SplitView {
            id: outputSplit

            anchors.fill: parent
            anchors.margins: 1
            orientation: Qt.Horizontal

            ConsoleOutput {
                id: primaryOutput
                objectName: "chatOutput"

                SplitView.fillWidth: true
                chatController: chat.chatController
                chatChannelModel: chat.chatChannelModel
                chatInput: chatInput
            }
            ConsoleOutput {
                id: secondaryOutput
                objectName: "secondaryChatOutput"

                visible: chat.secondaryChatChannelModel !== null
                chatController: chat.chatController
                chatChannelModel: chat.secondaryChatChannelModel
                chatInput: chatInput
                onVisibleChanged: {
                    if (visible)
                        SplitView.preferredWidth = outputSplit.width / 2
                }
            }
        }

        Lenshelp {
            objectName: "chatLenshelp"
            anchors.fill: parent
            caption: qsTrId("chat_lenshelp_caption")
            content: qsTrId("chat_lenshelp")
        }
    }

    // The input row: speech volume, the input line and the chat mode.
    FocusScope {
        id: inputRow
        objectName: "chatInputRow"

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 22

        onActiveFocusChanged: chat.settleFocus()

        RowLayout {
            anchors.fill: parent
            spacing: 2

            ConsoleButton {
                id: speechVolumeButton
                objectName: "chatSpeechVolumeButton"

                Layout.alignment: Qt.AlignVCenter
                visible: chat.writesToLocalChat
                // Each click steps the volume once more.
                oneClickPerDoubleClick: false
                upSource: "/images/icon-speech-say.png"
                downSource: upSource
                tooltip: qsTrId("chat_adjust_speech_volume_tooltip")
                states: [
                    State {
                        name: "YELL_MODE"
                        PropertyChanges { target: speechVolumeButton; upSource: "/images/icon-speech-yell.png" }
                    },
                    State {
                        name: "WHISPER_MODE"
                        PropertyChanges { target: speechVolumeButton; upSource: "/images/icon-speech-whisper.png" }
                    }
                ]
                onVisibleChanged: {
                    if (!visible)
                        state = ""
                }
                onClicked: state = state === "" ? "YELL_MODE" : state === "YELL_MODE" ? "WHISPER_MODE" : ""
            }

            ZarnoTextField {
                id: chatInput
                objectName: "chatInput"

                Layout.fillWidth: true
                Layout.fillHeight: true
                maximumLength: ZarnoStyle.chatInputMaxLength
                color: chat.writesToLocalChat ? ZarnoStyle.textColors["Default"] : ZarnoStyle.chatInputSpecialChannelColor
                onActiveFocusChanged: chat.settleFocus()
                onSelectedTextChanged: {
                    if (selectedText !== "" && chat.chatChannelModel !== null)
                        chat.chatChannelModel.startNewSelection(0, 0)
                }
                Keys.onUpPressed: {
                    if (!(event.modifiers & Qt.ShiftModifier) || chat.chatController === null) {
                        event.accepted = false
                        return
                    }
                    text = chat.chatController.getOlderChatInputHistoryEntry()
                }
                Keys.onDownPressed: {
                    if (!(event.modifiers & Qt.ShiftModifier) || chat.chatController === null) {
                        event.accepted = false
                        return
                    }
                    var newer = chat.chatController.getNewerChatInputHistoryEntry()
                    if (newer === "")
                        chat.chatController.addEntryToChatInputHistory(text)
                    text = newer
                }
                // Shift with an arrow puts the cursor one letter beyond the selection's edge on that side and drops
                // the selection; a plain arrow goes on to the line itself.
                function stepPastSelection(event, forward) {
                    if (!(event.modifiers & Qt.ShiftModifier)) {
                        event.accepted = false
                        return
                    }
                    var position = forward ? Math.min(length, Math.max(selectionEnd, cursorPosition) + 1)
                                           : Math.max(0, Math.min(selectionStart, cursorPosition) - 1)
                    deselect()
                    cursorPosition = position
                }
                Keys.onLeftPressed: stepPastSelection(event, false)
                Keys.onRightPressed: stepPastSelection(event, true)

                // While chat is off a click into the line switches it on; the click goes on to the line.
                MouseArea {
                    anchors.fill: parent
                    enabled: !(chat.keepChatInputFocus && chat.chatMode !== 0)
                    acceptedButtons: Qt.LeftButton
                    onPressed: {
                        if (chat.chatController !== null)
                            chat.chatController.onChatInputClicked()
                        mouse.accepted = false
                    }
                }
            }

            ZarnoButton {
                objectName: "chatModeButton"

                Layout.preferredWidth: ZarnoStyle.buttonWidthBroad
                Layout.fillHeight: true
                focusPolicy: Qt.NoFocus
                text: chat.chatMode === 1 ? qsTrId("chat_mode_on")
                      : chat.chatMode === 2 ? qsTrId("chat_mode_temporary_on") : qsTrId("chat_mode_off")
                tooltip: qsTrId("chat_mode_button_tooltip")
                onClicked: {
                    if (chat.chatController !== null)
                        chat.chatController.onChatModeButtonClicked()
                }
            }
        }
    }
}
