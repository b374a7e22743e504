import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// Root of every movable sidebar widget: header with icon, caption and buttons, the content below, and a resize
// strip along the bottom edge. The item keeps its own sizes; inside a sidebar it asks the sidebar's widget pane for
// room when it grows, and the pane asks it back through tryShrink, tryClose and tryExpandUpwards.
Item {
    id: widget

    property QtObject widgetController: null
    property int identifier: 0
    property string caption: ""
    property url iconSource: ""
    // Drawn in place of the icon picture when set (a container shows its own object there).
    property Component iconComponent: null
    // A highlighted caption is drawn bold and bright (the primary battle list's, for one).
    property bool captionHighlighted: false
    // Captions carry names from outside (a container's, a channel's): plain text unless the widget says otherwise.
    property int captionTextFormat: Text.PlainText
    // Buttons of the widget itself, placed before the header's own ones.
    property alias extraHeaderButtons: extraButtons.data

    property int minContentHeight: ZarnoStyle.defaultInitialContentHeight
    property int maxContentHeight: 1000000
    property int initialContentHeight: ZarnoStyle.defaultInitialContentHeight
    readonly property int minHeight: minContentHeight + ZarnoStyle.widgetMinimizedHeight
    readonly property int maxHeight: maxContentHeight + ZarnoStyle.widgetMinimizedHeight
    readonly property int initialHeight: Math.max(minContentHeight, initialContentHeight) + ZarnoStyle.widgetMinimizedHeight
    property bool maximized: true
    property int maximizedHeight: initialHeight
    property int widgetHeight: 0
    readonly property int maximizedContentHeight: (maximized ? widgetHeight : maximizedHeight)
                                                  - ZarnoStyle.widgetMinimizedHeight
    property bool maxHeightIsLazilyEnforced: false
    readonly property bool maxHeightCounts: minHeight <= maxHeight
    readonly property bool resizable: maximized && minHeight < maxHeight

    // The widget's lens help, shown over the whole widget (see the help spot at the end).
    property string lenshelpCaption: ""
    property string lenshelpContent: ""

    property bool levelUpButtonVisible: false
    property bool showHighlightFlash: true
    property bool highlightFocus: false
    property bool allowUICaching: true

    // Where the sidebar's pane puts the item; the item leaves it only while the user drags it.
    property int layoutY: 0
    readonly property var sidebarPane: parent !== null && parent.isSidebarWidgetPane === true ? parent : null
    readonly property bool inSidebar: sidebarPane !== null
    readonly property bool freeDrag: headerArea.dragging && headerArea.freeDrag
    property bool completed: false
    property bool changingHeight: false

    default property alias content: contentArea.data

    signal manuallyResizing()
    signal positionInSidebarChanged()

    width: ZarnoStyle.sidebarWidth
    height: widgetHeight
    y: layoutY
    z: headerArea.dragging ? 1 : 0

    layer.enabled: allowUICaching && !changingHeight && !resizeStrip.pressed && !resizeGrip.pressed
                   && ZarnoStyle.uiCachingEnabled

    // Runs a height change with the cached layer off, so that the change is drawn at once.
    function changeHeight(newHeight) {
        changingHeight = true
        widgetHeight = newHeight
        changingHeight = false
    }

    function maxHightFromShrinking() {
        return widgetHeight - minHeight
    }

    // Each of these takes an amount of pixels and returns what is still missing or left over.
    function tryShrink(amount) {
        if (!maximized || widgetHeight <= minHeight)
            return amount
        var room = widgetHeight - minHeight
        if (room >= amount) {
            changeHeight(widgetHeight - amount)
            return 0
        }
        changeHeight(minHeight)
        return amount - room
    }
    function tryClose(amount) {
        if (widgetController === null)
            return amount
        var closedHeight = widgetHeight
        changingHeight = true
        widgetController.onRequestClose()
        changingHeight = false
        return amount - closedHeight
    }
    function tryExpandUpwards(amount) {
        if (!maximized)
            return amount
        var possible = maxHeightCounts ? maxHeight - widgetHeight : amount
        if (possible <= 0)
            return amount
        if (possible >= amount) {
            changeHeight(widgetHeight + amount)
            return 0
        }
        changeHeight(maxHeight)
        return amount - possible
    }

    // Maximized it never gets lower than its initial height; minimized it remembers that height for later.
    function applyInitialContentHeight() {
        if (maximized) {
            if (initialHeight > widgetHeight)
                changeHeight(initialHeight)
        } else {
            maximizedHeight = initialHeight
            changeHeight(ZarnoStyle.widgetMinimizedHeight)
        }
    }

    function requestMoveToSidebar(sidebarId) {
        if (widgetController !== null)
            widgetController.onRequestMoveToSidebar(sidebarId)
    }

    // A widget with a text field of its own names it here. Asked by its controller to take the keyboard, the widget
    // gives it to the field while the field is shown, or back to the game, so that it is never left nowhere.
    property Item keyboardField: null
    function giveKeyboardToField() {
        if (keyboardField && keyboardField.visible)
            keyboardField.forceActiveFocus()
        else if (widgetController)
            widgetController.releaseFocus()
    }
    // The field calls this when its active focus changes: the widget holds the game's keyboard exactly while the
    // field has it.
    function holdKeyboardWhile(fieldHasFocus) {
        if (!widgetController)
            return
        if (fieldHasFocus)
            widgetController.takeFocus()
        else
            widgetController.releaseFocus()
    }
    Connections {
        target: widget.keyboardField ? widget.widgetController : null
        ignoreUnknownSignals: true
        function onRequestWidgetControlToTakeFocus() { widget.giveKeyboardToField() }
    }

    function highlightFlash() {
        flashAnimation.restart()
    }

    function toggleMaximized() {
        maximized = !maximized
    }

    // The maximized height comes back as far as the sidebar has room: its free height first, then what the widget
    // itself can give up, then the other widgets, shrunk before any of them closes.
    function applyMaximized() {
        if (!inSidebar) {
            changeHeight(maximizedHeight)
            return
        }
        var missing = maximizedHeight - widgetHeight - sidebarPane.remainingHeight
        changeHeight(maximizedHeight)
        if (missing <= 0)
            return
        missing = tryShrink(missing)
        if (missing > 0)
            missing = sidebarPane.tryShrinkTaktikShrinkAllBeforeClose(missing, identifier)
        if (widgetHeight < maximizedHeight && missing < 0)
            changeHeight(widgetHeight + Math.min(-missing, maximizedHeight - widgetHeight))
    }

    onMaximizedChanged: {
        if (!completed)
            return
        if (maximized) {
            applyMaximized()
        } else {
            maximizedHeight = widgetHeight
            changeHeight(ZarnoStyle.widgetMinimizedHeight)
        }
    }
    onMinHeightChanged: {
        if (!completed || !maximized || minHeight <= widgetHeight)
            return
        var difference = minHeight - widgetHeight
        if (inSidebar && difference > sidebarPane.remainingHeight)
            sidebarPane.tryShrinkTaktikShrinkAllBeforeClose(difference, identifier)
        changeHeight(minHeight)
    }
    onMaxHeightChanged: {
        if (completed && maxHeightCounts && !maxHeightIsLazilyEnforced && maxHeight < widgetHeight)
            changeHeight(maxHeight)
    }

    // The pane lays its rows out anew whenever one of them changes.
    function notifyPane() {
        if (parent !== null && parent.isSidebarPane === true)
            parent.relayout()
    }
    onHeightChanged: notifyPane()
    onIdentifierChanged: notifyPane()
    onVisibleChanged: notifyPane()

    Component.onCompleted: {
        widgetHeight = maximized ? minHeight : ZarnoStyle.widgetMinimizedHeight
        completed = true
        if (showHighlightFlash)
            highlightFlash()
    }

    // Manual resize: the height follows the pointer; growing takes the sidebar's free height first, then what the
    // widgets below can give up (lowest first); shrinking offers the freed height to the widgets below.
    property int resizeStartHeight: 0
    property int resizeFreeHeight: 0

    function beginManualResize() {
        resizeStartHeight = widgetHeight
        resizeFreeHeight = inSidebar ? sidebarPane.remainingHeight : 0
    }
    function manualResizeTo(requestedHeight) {
        var change = requestedHeight - widgetHeight
        var height = Math.max(requestedHeight, minHeight)
        if (maxHeightCounts)
            height = Math.min(height, maxHeightIsLazilyEnforced ? Math.max(widgetHeight, maxHeight) : maxHeight)
        if (height === widgetHeight)
            return
        if (maxHeightIsLazilyEnforced && widgetHeight > maxHeight && change > 0)
            return
        change = height - widgetHeight
        if (change > 0) {
            if (inSidebar) {
                if (resizeFreeHeight < change) {
                    var notObtained = sidebarPane.tryShrinkLowerWidgets(identifier, change - resizeFreeHeight)
                    resizeFreeHeight = 0
                    change = Math.max(0, change - notObtained)
                } else {
                    resizeFreeHeight -= change
                }
            }
            changeHeight(widgetHeight + change)
        } else {
            changeHeight(widgetHeight + change)
            if (inSidebar)
                resizeFreeHeight += sidebarPane.tryExpantLowerWidgets(identifier, -change)
        }
    }

    // What the widget shows. While the widget is dragged its face is lifted onto the game window item, so that it
    // passes above the map and the other sidebars on its way; the widget itself keeps its row, and the face its place
    // over the widget, until the drag ends and the face comes back.
    Item {
        id: face
        objectName: "widgetFace"
        width: widget.width
        height: widget.height
        z: parent === widget ? 0 : 1

        Rectangle {
            anchors.fill: parent
            color: ZarnoStyle.dialogBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            border.width: ZarnoStyle.widgetBorderWidth / 2
        }

        Item {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top
                      margins: ZarnoStyle.widgetBorderWidth / 2 }
            height: ZarnoStyle.widgetHeaderLineHeight

            // Press and drag on the header reorders the widget: vertically first, freely once the pointer has left the
            // column by more than the stick threshold; a double click minimizes or maximizes.
            MouseArea {
                id: headerArea

                readonly property int dragStickTreshold: 25
                property point pressScenePosition
                property real pressY: 0
                property real pressX: 0
                property bool dragging: false
                property bool freeDrag: false

                anchors.fill: parent
                onDoubleClicked: widget.toggleMaximized()
                onPressed: {
                    pressScenePosition = mapToItem(null, mouse.x, mouse.y)
                    pressX = widget.x
                    pressY = widget.y
                }
                onPositionChanged: {
                    if (!pressed)
                        return
                    var scenePosition = mapToItem(null, mouse.x, mouse.y)
                    var dx = scenePosition.x - pressScenePosition.x
                    var dy = scenePosition.y - pressScenePosition.y
                    if (!dragging) {
                        if (Math.abs(dx) < 3 && Math.abs(dy) < 3)
                            return
                        widget.Drag.hotSpot.x = mouse.x + header.x
                        widget.Drag.hotSpot.y = mouse.y + header.y
                        dragging = true
                        if (widget.widgetController !== null)
                            widget.widgetController.onSetDragActive(true)
                    }
                    if (!freeDrag && Math.abs(dx) > dragStickTreshold)
                        freeDrag = true
                    widget.x = freeDrag ? pressX + dx : pressX
                    widget.y = pressY + dy
                }
                onReleased: finishDrag(true)
                onCanceled: finishDrag(false)

                function finishDrag(drop) {
                    if (!dragging)
                        return
                    if (drop)
                        widget.Drag.drop()
                    dragging = false
                    freeDrag = false
                    if (widget.widgetController !== null)
                        widget.widgetController.onSetDragActive(false)
                    glideBackTimer.restart()
                }
            }

            Image {
                id: icon
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 2 }
                source: widget.iconSource
                visible: widget.iconSource.toString() !== "" || widget.iconComponent !== null
                width: visible ? Math.max(implicitWidth, iconLoader.width) : 0
                height: Math.max(implicitHeight, iconLoader.height)
                Loader {
                    id: iconLoader
                    objectName: "widgetIconLoader"
                    anchors.centerIn: parent
                    sourceComponent: widget.iconComponent
                }
            }
            ZarnoText {
                objectName: "widgetCaption"
                anchors { left: icon.right; right: buttons.left; verticalCenter: parent.verticalCenter; leftMargin: 2 }
                text: widget.caption
                textFormat: widget.captionTextFormat
                elide: Text.ElideRight
                font.bold: widget.captionHighlighted
                color: widget.captionHighlighted ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                // A caption cut short in a narrow sidebar shows in whole while hovered.
                Tooltip {
                    anchors.fill: parent
                    text: parent.truncated ? parent.text : ""
                    useRichText: widget.captionTextFormat !== Text.PlainText
                }
            }
            Row {
                id: buttons
                objectName: "widgetHeaderButtons"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 1
                Row {
                    id: extraButtons
                    spacing: 1
                }
                ZarnoButton {
                    objectName: "levelUpButton"
                    visible: widget.levelUpButtonVisible
                    width: ZarnoStyle.widgetHeaderLineHeight; height: width
                    text: "^"
                    tooltip: qsTrId("container_up_tooltip")
                    onClicked: if (widget.widgetController !== null) widget.widgetController.onLevelUpClicked()
                }
                ZarnoButton {
                    objectName: "minimizeButton"
                    width: ZarnoStyle.widgetHeaderLineHeight; height: width
                    text: widget.maximized ? "-" : "+"
                    tooltip: qsTrId("widget_max_min_tooltip")
                    onClicked: widget.toggleMaximized()
                }
                ZarnoButton {
                    objectName: "closeButton"
                    width: ZarnoStyle.widgetHeaderLineHeight; height: width
                    text: "x"
                    tooltip: qsTrId("close_widget_tooltip")
                    onClicked: if (widget.widgetController !== null) widget.widgetController.onCloseClicked()
                }
            }
        }

        Item {
            id: contentArea
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                      margins: ZarnoStyle.widgetBorderWidth / 2 }
            visible: widget.maximized
            clip: true
        }

        // The white frame: flashes once when the widget appears, stays while the widget holds the keyboard focus.
        Rectangle {
            id: highlightFrame
            objectName: "highlightFrame"
            anchors.fill: parent
            color: "transparent"
            border.color: "white"
            border.width: 2
            opacity: widget.highlightFocus ? 1 : 0
            SequentialAnimation {
                id: flashAnimation
                PropertyAction { target: highlightFrame; property: "opacity"; value: 1 }
                PauseAnimation { duration: 250 }
                PropertyAction { target: highlightFrame; property: "opacity"; value: widget.highlightFocus ? 1 : 0 }
            }
        }
    }
    ZarnoDragLift {
        id: faceLift
        item: face
        home: widget
        dragParent: widget.widgetController !== null ? widget.widgetController.gameWindowQuickItem : null
        active: headerArea.dragging
    }
    onXChanged: faceLift.follow()
    onYChanged: faceLift.follow()

    // The widget carries its own sidebar's key (reordering) and the key every sidebar's drop area takes.
    Drag.active: headerArea.dragging
    Drag.source: widget
    Drag.keys: [ZarnoStyle.dragKeyWidgetInternal.arg(widgetController !== null ? widgetController.parentSidebarId : 255),
                ZarnoStyle.dragKeyWidgetSidebar]

    // Another widget of the same sidebar dragged over one half of this one may swap rows with it.
    DropArea {
        id: reorderArea
        property bool lastHalfWasUpper: false
        property bool hasHalf: false
        anchors.fill: parent
        keys: [ZarnoStyle.dragKeyWidgetInternal.arg(widget.widgetController !== null
                                                    ? widget.widgetController.parentSidebarId : 255)]
        onEntered: {
            // The dragged widget passes over its own row as well: the drag goes through to the rows and the
            // sidebars below, which would never see it otherwise.
            if (drag.source === widget) {
                drag.accepted = false
                return
            }
            hasHalf = false
            reactToHalf(drag)
        }
        onPositionChanged: reactToHalf(drag)
        onExited: hasHalf = false

        function reactToHalf(drag) {
            var upperHalf = drag.y < widget.height / 2
            if (hasHalf && upperHalf === lastHalfWasUpper)
                return
            hasHalf = true
            lastHalfWasUpper = upperHalf
            if (widget.sidebarPane !== null && drag.source !== null && drag.source !== widget)
                widget.sidebarPane.swapOnDragOverHalf(drag.source, widget, upperHalf, drag.source.freeDrag === true)
        }
    }

    // After a drop the widget glides back to its row.
    Timer {
        id: glideBackTimer
        interval: 2
        onTriggered: {
            glideBack.from = widget.y
            glideBack.to = widget.layoutY
            widget.x = 0
            glideBack.restart()
        }
    }
    NumberAnimation {
        id: glideBack
        target: widget
        property: "y"
        duration: 100
        onStopped: widget.y = Qt.binding(function() { return widget.layoutY })
    }

    MouseArea {
        id: resizeStrip
        objectName: "resizeStrip"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 4
        enabled: widget.resizable
        hoverEnabled: true
        onEntered: if (widget.widgetController !== null) widget.widgetController.setCursorToResizeVertical(true)
        onExited: if (!pressed && widget.widgetController !== null) widget.widgetController.setCursorToResizeVertical(false)
        onPressed: resizeHandle.press(mouse, resizeStrip)
        onPositionChanged: resizeHandle.move(mouse, resizeStrip)
        onReleased: resizeHandle.release()
    }

    MouseArea {
        id: resizeGrip
        objectName: "resizeGrip"
        anchors { left: parent.left; bottom: parent.bottom }
        width: 8
        height: 8
        enabled: widget.resizable
        hoverEnabled: true
        onEntered: if (widget.widgetController !== null) widget.widgetController.setCursorToResizeVertical(true)
        onExited: if (!pressed && widget.widgetController !== null) widget.widgetController.setCursorToResizeVertical(false)
        onPressed: resizeHandle.press(mouse, resizeGrip)
        onPositionChanged: resizeHandle.move(mouse, resizeGrip)
        onReleased: resizeHandle.release()
    }

    // The help spot lies above everything of the widget, rows and buttons with hover of their own among them, so that
    // in lens-help mode the widget's help shows wherever the pointer is on it. Out of lens-help mode the spot is
    // hidden and disabled and takes nothing from what lies below.
    Loader {
        anchors.fill: parent
        active: widget.lenshelpCaption !== "" || widget.lenshelpContent !== ""
        sourceComponent: Lenshelp {
            objectName: "widgetLenshelp"
            caption: widget.lenshelpCaption
            content: widget.lenshelpContent
        }
    }

    QtObject {
        id: resizeHandle
        property real pressWindowY: 0

        function press(mouse, area) {
            pressWindowY = area.mapToItem(null, mouse.x, mouse.y).y
            widget.beginManualResize()
            if (widget.widgetController !== null)
                widget.widgetController.setCursorToResizeVertical(true)
            widget.manuallyResizing()
        }
        function move(mouse, area) {
            if (!area.pressed)
                return
            var movement = area.mapToItem(null, mouse.x, mouse.y).y - pressWindowY
            widget.manualResizeTo(Math.round(widget.resizeStartHeight + movement))
            widget.manuallyResizing()
        }
        function release() {
            if (widget.widgetController !== null)
                widget.widgetController.setCursorToResizeVertical(false)
        }
    }
}
