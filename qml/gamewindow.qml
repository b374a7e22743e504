import QtQuick 2.5
import QtQuick.Controls 2.13
import QtQuick.Layouts 1.3
import QtQuick.Window 2.2
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys
import "qrc:/qmlcomponents"

// The one view of the client window: the start screen (login, hints, events, live figures, links) and the game
// screen. The client finds the game's parts by object name and hands each to the controller that fills it;
// everything that draws a dialog draws into "dialogPlaceholder", which lies above all other content.
Item {
    id: gameWindow

    property var controller: null
    readonly property bool inGame: controller !== null && controller.gameWindowState === "INGAME"
    // Which pane takes what the window gains or loses in height: the map, the chat, or both in their proportion.
    readonly property int resizingMode: controller !== null ? controller.resizingMode : ZarnoEnums.PreferMapWindow

    anchors.fill: parent
    state: controller !== null ? controller.gameWindowState : ""

    states: [
        State { name: ""; PropertyChanges { target: startScreen; visible: true } },
        State { name: "INGAME"; PropertyChanges { target: startScreen; visible: false } }
    ]
    // A box that opens with the switch (a lost connection, a login notice) keeps the keyboard: the last dialog to
    // close hands it to the login fields or the chat.
    onStateChanged: {
        if (state === "INGAME") {
            if (!dialogHoldsKeyboard())
                bindFocusToChatInput()
        } else {
            chatPane.keepChatInputFocus = false
            focusLoginFields()
        }
    }
    // The start screen is the first state: the login fields take the keyboard once the view stands in its window.
    Component.onCompleted: Qt.callLater(function() { if (!gameWindow.inGame) gameWindow.focusLoginFields() })

    // On the start screen the keyboard belongs to the login fields; in the game to the chat, which keeps it until a
    // dialog takes it.
    function bindFocusToChatInput() {
        if (inGame) {
            chatPane.keepChatInputFocus = true
            chatPane.forceActiveFocus()
        } else {
            focusLoginFields()
        }
    }
    // A sidebar widget whose field takes the keyboard asks for this too: its field keeps what it has just got.
    function releaseFocusFromChatInput() {
        chatPane.keepChatInputFocus = false
        if (!holdsKeyboard(leftSidebarPlaceholder) && !holdsKeyboard(rightSidebarPlaceholder))
            gameWindow.forceActiveFocus()
    }
    // Whether the item that has the keyboard lies inside place.
    function holdsKeyboard(place) {
        for (var item = gameWindow.Window.activeFocusItem; item; item = item.parent) {
            if (item === place)
                return true
        }
        return false
    }
    // Whether a shown dialog has the keyboard.
    function dialogHoldsKeyboard() {
        var item = gameWindow.Window.activeFocusItem
        return item !== null && item.visible && holdsKeyboard(dialogPlaceholder)
    }
    function focusLoginFields() {
        if (dialogHoldsKeyboard())
            return
        if (emailField.text.length === 0)
            emailField.forceActiveFocus()
        else
            passwordField.forceActiveFocus()
    }
    function sendLogin() {
        if (controller === null || emailField.text.length === 0 || passwordField.text.length === 0)
            return
        controller.loginPressed(emailField.text, passwordField.text)
        passwordField.text = ""
        if (!controller.rememberEmail)
            emailField.text = ""
    }

    // The left sidebars, 100 at the window's edge and each further one nearer to the game view, behind the column
    // of buttons that adds and removes them. The sidebar manager puts the sidebars in.
    RowLayout {
        id: leftSidebarPlaceholder
        objectName: "leftSidebarPlaceholder"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        spacing: 0
        // Faded out rather than hidden on the start screen: the sidebars tell the widgets that their controllers hid
        // by their visibility.
        opacity: gameWindow.inGame ? 1 : 0
        enabled: gameWindow.inGame

        SidebarManager {
            objectName: "leftSidebarManager"
            position: "left"
            Layout.fillHeight: true
        }
    }

    VerticalActionBarContainer {
        id: leftActionBars
        objectName: "leftActionBars"
        // "controller" is the action-bar manager of this place.
        leftActionBars: true
        inGame: gameWindow.inGame
        firstVisibleButtonIdCanBeSaved: gameWindow.inGame
        anchors { left: leftSidebarPlaceholder.right; top: parent.top; bottom: bottomActionBars.top }
        onWidthChanged: gameWindow.reportStatusActionBarWidth()
    }

    SplitView {
        id: mainFrame
        objectName: "mainFrame"
        orientation: Qt.Vertical
        visible: gameWindow.inGame
        // The layout is stored when the player has moved the split. The heights the panes pass through while the
        // game screen is first laid out would otherwise become the preferred ones and could leave the map no room.
        onResizingChanged: if (!resizing) gameWindow.storeLayout()
        anchors {
            left: leftActionBars.right; right: rightActionBars.left
            top: parent.top; bottom: cooldownBarPlace.top
        }

        Item {
            id: mapWindowPane
            objectName: "mapWindowPane"

            // Read by the map window controller: the width the map leaves free, and the scale it is drawn at.
            property int unusedWidth: Math.max(0, Math.floor(availableWidth - mapWindow.width))
            property real mapWindowScaleFactor: mapScaleFor(availableWidth, availableHeight)
            property var mapWindowController: null

            // The map shows the classic view of 15 by 11 fields of 32 pixels, scaled to the room the status bar
            // leaves, keeping its proportions; what it leaves free at the sides is room for sidebars.
            readonly property int classicViewWidth: 15 * 32
            readonly property int classicViewHeight: 11 * 32
            readonly property real availableWidth: Math.max(0, width - (statusBarLoader.vertical ? statusBarLoader.width : 0))
            readonly property real availableHeight: Math.max(0, height - (statusBarLoader.vertical ? 0 : statusBarLoader.height))
            readonly property bool scaleOnlyByEvenMultiples: mapWindowController !== null
                                                             && mapWindowController.mapWindowScaleOnlyByEvenMultiples

            function mapScaleFor(roomWidth, roomHeight) {
                var scale = Math.min(roomWidth / classicViewWidth, roomHeight / classicViewHeight)
                if (!(scale > 0))
                    return 1.0
                // Whole multiples only when the map has room for one at least; a smaller window still sees it all.
                if (scaleOnlyByEvenMultiples && scale >= 1.0)
                    scale = Math.floor(scale)
                return scale
            }

            SplitView.fillHeight: gameWindow.resizingMode !== ZarnoEnums.PreferChat
            SplitView.preferredHeight: gameWindow.storedUpperPaneHeight
            // However the split is moved or was stored, the map keeps half its classic size besides a status bar
            // above or below it.
            SplitView.minimumHeight: Math.round(classicViewHeight / 2) + (statusBarLoader.vertical ? 0 : statusBarLoader.height)

            MapWindow {
                id: mapWindow

                readonly property real roomX: statusBarLoader.anchorValue === StatusBarController.Left ? statusBarLoader.width : 0
                readonly property real roomY: statusBarLoader.anchorValue === StatusBarController.Top ? statusBarLoader.height : 0

                width: Math.round(mapWindowPane.classicViewWidth * mapWindowPane.mapWindowScaleFactor)
                height: Math.round(mapWindowPane.classicViewHeight * mapWindowPane.mapWindowScaleFactor)
                x: Math.round(roomX + (mapWindowPane.availableWidth - width) / 2)
                y: Math.round(roomY + (mapWindowPane.availableHeight - height) / 2)
            }

            // The status bar along the edge of the map its controller names, while the options show it.
            Loader {
                id: statusBarLoader
                objectName: "statusBarLoader"

                readonly property var statusController: gameWindow.controller !== null
                                                        ? gameWindow.controller.statusBarController : null
                readonly property int anchorValue: statusController !== null && active
                                                   ? statusController.dialogAnchor : StatusBarController.Invalid
                readonly property bool vertical: anchorValue === StatusBarController.Left
                                                 || anchorValue === StatusBarController.Right

                active: gameWindow.controller !== null && gameWindow.controller.statusBarVisible
                        && statusController !== null && statusController.dialogAnchor !== StatusBarController.Invalid
                source: !active ? ""
                        : statusController.dialogAnchor === StatusBarController.Left ? "qrc:/qmlcomponents/StatusBarLeft.qml"
                        : statusController.dialogAnchor === StatusBarController.Right ? "qrc:/qmlcomponents/StatusBarRight.qml"
                        : "qrc:/qmlcomponents/StatusBar.qml"
                x: anchorValue === StatusBarController.Right ? parent.width - width : 0
                y: anchorValue === StatusBarController.Bottom ? parent.height - height : 0
                width: vertical ? (item !== null ? item.implicitWidth : 0) : parent.width
                height: vertical ? parent.height : (item !== null ? item.implicitHeight : 0)
                onLoaded: item.statusController = Qt.binding(function() { return statusBarLoader.statusController })
                onWidthChanged: gameWindow.reportStatusActionBarWidth()
                onVerticalChanged: gameWindow.reportStatusActionBarWidth()
            }
        }

        Chat {
            id: chatPane
            objectName: "chat"
            SplitView.fillHeight: gameWindow.resizingMode === ZarnoEnums.PreferChat
            // The tabs, a few lines and the input row stay in sight.
            SplitView.minimumHeight: gameWindow.chatMinimumHeight
            // Sharing the height keeps the stored proportion of the two panes in any window.
            SplitView.preferredHeight: gameWindow.resizingMode === ZarnoEnums.PreferBoth
                                       ? Math.round(mainFrame.height * gameWindow.storedLowerPaneHeight
                                                    / (gameWindow.storedUpperPaneHeight + gameWindow.storedLowerPaneHeight))
                                       : gameWindow.storedLowerPaneHeight
        }
    }

    readonly property int chatMinimumHeight: 100
    readonly property int storedUpperPaneHeight: controller !== null && controller.upperPaneHeight > 0
                                                 ? controller.upperPaneHeight : 400
    readonly property int storedLowerPaneHeight: controller !== null && controller.lowerPaneHeight > 0
                                                 ? controller.lowerPaneHeight : 150
    // The split as the player left it, with the mode it is laid out by.
    function storeLayout() {
        if (controller === null || !inGame)
            return
        controller.upperPaneHeight = Math.round(mapWindowPane.height)
        controller.lowerPaneHeight = Math.round(chatPane.height)
        controller.resizingMode = resizingMode
    }
    // The width the side action bars and a status bar beside the map take from the map's row.
    function reportStatusActionBarWidth() {
        if (controller !== null)
            controller.leftAndRightStatusActionBarWidthChanged(Math.round(leftActionBars.width + rightActionBars.width
                + (statusBarLoader.vertical ? statusBarLoader.width : 0)))
    }

    // The cooldown bar belongs to the game screen. Its controller switches the bar's own visibility by the options,
    // so the game screen's part of the decision is this place's.
    Item {
        id: cooldownBarPlace
        objectName: "cooldownBarPlace"
        anchors { left: mainFrame.left; right: mainFrame.right; bottom: bottomActionBars.top }
        height: cooldownBar.height
        visible: gameWindow.inGame

        CooldownBar {
            id: cooldownBar
            objectName: "cooldownBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        }
    }

    HorizontalActionBarContainer {
        id: bottomActionBars
        objectName: "bottomActionBars"
        // "controller" is the action-bar manager of this place.
        inGame: gameWindow.inGame
        anchors { left: mainFrame.left; right: mainFrame.right; bottom: parent.bottom }
    }

    VerticalActionBarContainer {
        id: rightActionBars
        objectName: "rightActionBars"
        // "controller" is the action-bar manager of this place.
        inGame: gameWindow.inGame
        firstVisibleButtonIdCanBeSaved: gameWindow.inGame
        anchors { right: rightSidebarPlaceholder.left; top: parent.top; bottom: bottomActionBars.top }
        onWidthChanged: gameWindow.reportStatusActionBarWidth()
    }

    // The right sidebars, laid out from the window's edge inwards: 0 (with the panels) outermost, then 1, 2 …
    RowLayout {
        id: rightSidebarPlaceholder
        objectName: "rightSidebarPlaceholder"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        spacing: 0
        layoutDirection: Qt.RightToLeft
        // Faded out rather than hidden on the start screen: the sidebars tell the widgets that their controllers hid
        // by their visibility.
        opacity: gameWindow.inGame ? 1 : 0
        enabled: gameWindow.inGame

        SidebarManager {
            objectName: "rightSidebarManager"
            position: "right"
            Layout.fillHeight: true
        }
    }

    Item {
        id: startScreen
        objectName: "startScreen"
        anchors.fill: parent

        Image {
            objectName: "dragonLogo"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            source: gameWindow.controller !== null ? gameWindow.controller.dragonLogoSource : ""
            MouseArea {
                anchors.fill: parent
                onClicked: if (gameWindow.controller !== null) gameWindow.controller.zarnoLogoPressed()
                // Opens once for a double click, which takes the place of the second click.
                onDoubleClicked: {}
            }
        }

        ZarnoDialogFrameWithCaption {
            id: loginBox
            objectName: "loginBox"
            width: 320
            height: loginColumn.implicitHeight + ZarnoStyle.captionHeight + 4 * ZarnoStyle.marginRelated
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            visible: gameWindow.controller === null || !gameWindow.controller.isAuthenticated
            caption: qsTrId("login_caption")

            ColumnLayout {
                id: loginColumn
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                spacing: ZarnoStyle.marginRelated

                ZarnoTextField {
                    id: emailField
                    objectName: "emailField"
                    Layout.fillWidth: true
                    allowSpaces: false
                    maximumLength: ZarnoStyle.eMailAdressLength
                    placeholderText: qsTrId("login_email")
                    echoMode: gameWindow.controller !== null && !gameWindow.controller.showEmailAsPlainText
                              ? TextInput.Password : TextInput.Normal
                    text: gameWindow.controller !== null ? gameWindow.controller.initialLoginEmail : ""
                    Keys.onReturnPressed: DialogKeys.answer(event, function() { gameWindow.sendLogin() })
                    Keys.onEnterPressed: DialogKeys.answer(event, function() { gameWindow.sendLogin() })
                }
                ZarnoTextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    maximumLength: ZarnoStyle.passwordLength
                    placeholderText: qsTrId("login_password")
                    echoMode: TextInput.Password
                    contextMenuEnabled: false
                    Keys.onReturnPressed: DialogKeys.answer(event, function() { gameWindow.sendLogin() })
                    Keys.onEnterPressed: DialogKeys.answer(event, function() { gameWindow.sendLogin() })
                }
                ZarnoText {
                    objectName: "capsLockWarning"
                    visible: gameWindow.controller !== null && gameWindow.controller.isCapsLockActive
                    text: qsTrId("caps_lock_active")
                }
                ZarnoCheckBox {
                    objectName: "rememberEmailCheckBox"
                    text: qsTrId("login_remember_email")
                    target: gameWindow.controller
                    propertyName: "rememberEmail"
                }
                ZarnoCheckBox {
                    objectName: "showEmailCheckBox"
                    text: qsTrId("login_show_email")
                    target: gameWindow.controller
                    propertyName: "showEmailAsPlainText"
                }
                RowLayout {
                    ZarnoButton {
                        objectName: "loginButton"
                        text: qsTrId("login_button")
                        enabled: emailField.text.length > 0 && passwordField.text.length > 0
                        onClicked: gameWindow.sendLogin()
                    }
                    ZarnoButton {
                        objectName: "createAccountButton"
                        text: qsTrId("create_account_button")
                        visible: gameWindow.controller !== null && gameWindow.controller.createAccountEnabled
                        onClicked: gameWindow.controller.handleCreateNewAccount()
                    }
                }
                // A link of the start screen, drawn as the house draws its links: the link colour, underlined, the
                // pointing hand while the pointer is over it.
                ZarnoText {
                    objectName: "forgotLink"
                    text: qsTrId("login_forgot_email_or_password")
                    color: TextHelper.linkColor
                    font.underline: true
                    MouseArea {
                        objectName: "forgotLinkArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onContainsMouseChanged: if (gameWindow.controller !== null)
                                                    gameWindow.controller.linkHoverChanged(containsMouse)
                        onClicked: if (gameWindow.controller !== null)
                                       gameWindow.controller.forgotEMailAddressOrPasswordPressed()
                        // Opens once for a double click, which takes the place of the second click.
                        onDoubleClicked: {}
                    }
                }
            }
        }

        ZarnoDialogFrameWithCaption {
            id: hintBox
            objectName: "hintBox"
            width: 300
            height: 220
            anchors { left: parent.left; top: parent.top; margins: 20 }
            caption: gameWindow.controller !== null ? gameWindow.controller.hintAreaTitle : qsTrId("hint_area_title")

            Text {
                objectName: "hintText"
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                color: ZarnoStyle.textColor
                font.pixelSize: ZarnoStyle.fontPixelSize
                text: gameWindow.controller !== null ? gameWindow.controller.hintAreaRichText : qsTrId("default_hint")
                // Links open only through the controller, which hands them to the website handler.
                onLinkActivated: if (gameWindow.controller !== null) gameWindow.controller.linkClicked(link)
                onLinkHovered: if (gameWindow.controller !== null) gameWindow.controller.linkHoverChanged(link !== "")
            }
        }

        ZarnoDialogFrameWithCaption {
            id: eventBox
            objectName: "eventSchedule"
            width: 300
            height: 200
            anchors { right: parent.right; top: parent.top; margins: 20 }
            caption: qsTrId("event_schedule_caption")

            ColumnLayout {
                anchors { fill: parent; margins: ZarnoStyle.marginRelated }

                // The running and the coming events as days of the calendar: a bar per event with the events'
                // descriptions as its tooltip, and the seasonal events, which have no bar, behind their mark.
                Repeater {
                    model: [
                        { caption: "event_schedule_current", kind: "Current" },
                        { caption: "event_schedule_upcoming", kind: "Upcoming" }
                    ]
                    delegate: ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        spacing: 2
                        ZarnoText { text: qsTrId(modelData.caption) }
                        ZarnoCalendarDay {
                            objectName: modelData.kind === "Current" ? "currentEvents" : "upcomingEvents"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            isEntryOfCalendar: false
                            isVisibleMonth: true
                            eventModel: gameWindow.controller !== null
                                        ? gameWindow.controller["eventsSchedule" + modelData.kind] : []
                            tooltip: gameWindow.controller !== null
                                     ? gameWindow.controller["eventsSchedule" + modelData.kind + "Tooltip"] : ""
                            seasonalTooltip: gameWindow.controller !== null
                                             ? gameWindow.controller["eventsSchedule" + modelData.kind + "SeasonalTooltip"] : ""
                        }
                    }
                }
                ZarnoButton {
                    objectName: "calendarButton"
                    text: qsTrId("event_schedule_open_calendar")
                    SequentialAnimation on opacity {
                        running: gameWindow.controller !== null && gameWindow.controller.newEventToday
                        loops: Animation.Infinite
                        alwaysRunToEnd: true
                        NumberAnimation { to: 0.4; duration: 600 }
                        NumberAnimation { to: 1.0; duration: 600 }
                    }
                    onClicked: gameWindow.controller.requestOpenCalendar()
                }
            }
        }

        ColumnLayout {
            objectName: "liveFigures"
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }

            ZarnoText {
                text: gameWindow.controller !== null
                      ? qsTrId("startscreen_players_online").arg(gameWindow.controller.onlinePlayerCount) : ""
            }
            // Today's boosted creature and boss, each drawn beside its name while the service names one.
            Repeater {
                model: [
                    { kind: "Creature", text: "startscreen_boosted_creature" },
                    { kind: "Boss", text: "startscreen_boosted_boss" }
                ]
                delegate: RowLayout {
                    readonly property int race: gameWindow.controller !== null
                                                ? gameWindow.controller["boosted" + modelData.kind + "Race"] : 0
                    objectName: "boosted" + modelData.kind
                    visible: race > 0
                    spacing: ZarnoStyle.marginRelated

                    RaceAppearanceInstanceRenderer {
                        objectName: "boosted" + modelData.kind + "Picture"
                        Layout.preferredWidth: 64
                        Layout.preferredHeight: 64
                        animated: true
                        raceID: parent.race
                    }
                    ZarnoText {
                        text: parent.race > 0
                              ? qsTrId(modelData.text).arg(gameWindow.controller["boosted" + modelData.kind + "Name"]) : ""
                    }
                }
            }
            // Each stream service with its number of streams and their viewers.
            Repeater {
                model: [
                    { text: "startscreen_twitch", service: "twitch" },
                    { text: "startscreen_youtube", service: "youTube" }
                ]
                delegate: RowLayout {
                    ZarnoButton {
                        text: qsTrId(modelData.text)
                        onClicked: modelData.service === "twitch" ? gameWindow.controller.twitchLogoPressed()
                                                                  : gameWindow.controller.youTubeLogoPressed()
                    }
                    ZarnoText {
                        objectName: modelData.service + "Streams"
                        text: gameWindow.controller !== null ? gameWindow.controller[modelData.service + "StreamCount"] : 0
                    }
                    Image { source: "/images/icon-viewers.png" }
                    ZarnoText {
                        objectName: modelData.service + "Viewers"
                        text: gameWindow.controller !== null ? gameWindow.controller[modelData.service + "ViewerCount"] : 0
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "startScreenButtons"
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            // One column: every button as wide as the widest, none standing out of it.

            ZarnoButton {
                Layout.fillWidth: true
                objectName: "optionsButton"
                text: qsTrId("options")
                onClicked: gameWindow.controller.optionsPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "manageAccountButton"
                text: qsTrId("startscreen_manage_account")
                onClicked: gameWindow.controller.manageAccountPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "newAccountButton"
                text: qsTrId("startscreen_create_account")
                onClicked: gameWindow.controller.createNewAccountPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "muteAnthemButton"
                text: gameWindow.controller !== null && gameWindow.controller.anthemMuted
                      ? qsTrId("startscreen_unmute_anthem") : qsTrId("startscreen_mute_anthem")
                enabled: gameWindow.controller !== null && !gameWindow.controller.musicMuted
                onClicked: gameWindow.controller.muteAnthemPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "manageClientsButton"
                text: qsTrId("startscreen_manage_clients")
                onClicked: gameWindow.controller.manageClientsPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "halvornButton"
                text: qsTrId("startscreen_halvorn")
                onClicked: gameWindow.controller.halvornLogoPressed()
            }
            ZarnoButton {
                Layout.fillWidth: true
                objectName: "quitButton"
                text: qsTrId("startscreen_quit")
                onClicked: gameWindow.controller.quitPressed()
            }
        }
    }

    FpsLatencyIndicator {
        objectName: "zarnoFpsLatencyIndicator"

        anchors { right: rightSidebarPlaceholder.left; top: parent.top; margins: 4 }
    }

    Item {
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }

    // The picture of the dragged object beside the pointer: the drag-and-drop controller sets what it shows, shows
    // it while a drag runs and moves it with the pointer. One field in size, animated as on the map; above the game
    // screen's panes, beneath the dialogs like everything else.
    SingleObjecAppearanceInstanceRenderer {
        objectName: "dragApperanceInstanceIcon"
        width: 32
        height: 32
        animated: true
        visible: false
    }

    Item {
        id: dialogPlaceholder
        objectName: "dialogPlaceholder"
        anchors.fill: parent
        z: 1000
    }

    // Polished by the client before every frame, so that one frame asks for the next.
    RenderDriver {
        objectName: "renderDriver"
    }
}
