import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Root of every movable sidebar widget: header with caption, minimize and close buttons, the content below, and a
// resize strip along the bottom edge. The sidebar decides how the widgets share its height; this item only keeps
// its own sizes and tells its controller what the user does.
Item {
    id: widget

    property QtObject widgetController: null
    property int identifier: 0
    property string caption: ""

    property int minContentHeight: ZarnoStyle.defaultInitialContentHeight
    property int maxContentHeight: 1000000
    property int initialContentHeight: ZarnoStyle.defaultInitialContentHeight
    readonly property int minHeight: minContentHeight + ZarnoStyle.widgetMinimizedHeight
    readonly property int maxHeight: maxContentHeight + ZarnoStyle.widgetMinimizedHeight
    readonly property int initialHeight: Math.max(minContentHeight, initialContentHeight) + ZarnoStyle.widgetMinimizedHeight
    property bool maximized: true
    property int maximizedHeight: initialHeight
    property int widgetHeight: minHeight
    readonly property int maximizedContentHeight: (maximized ? widgetHeight : maximizedHeight)
                                                  - ZarnoStyle.widgetMinimizedHeight
    property bool maxHeightIsLazilyEnforced: false
    property bool levelUpButtonVisible: false
    readonly property bool maxHeightCounts: minHeight <= maxHeight
    readonly property bool resizable: maximized && minHeight < maxHeight

    default property alias content: contentArea.data

    signal manuallyResizing()
    signal positionInSidebarChanged()

    width: ZarnoStyle.sidebarWidth
    height: widgetHeight

    // Maximized it never gets lower than its initial height; minimized it remembers that height for later.
    function applyInitialContentHeight() {
        if (maximized) {
            if (initialHeight > widgetHeight) {
                widgetHeight = initialHeight
            }
        } else {
            maximizedHeight = initialHeight
            widgetHeight = ZarnoStyle.widgetMinimizedHeight
        }
    }

    function requestMoveToSidebar(sidebarId) {
        if (widgetController) {
            widgetController.onRequestMoveToSidebar(sidebarId)
        }
    }

    function toggleMaximized() {
        if (maximized) {
            maximizedHeight = widgetHeight
            widgetHeight = ZarnoStyle.widgetMinimizedHeight
            maximized = false
        } else {
            widgetHeight = maximizedHeight
            maximized = true
        }
    }

    function resizeTo(requestedHeight) {
        var height = Math.max(requestedHeight, minHeight)
        if (maxHeightCounts) {
            height = Math.min(height, maxHeightIsLazilyEnforced ? Math.max(widgetHeight, maxHeight) : maxHeight)
        }
        widgetHeight = height
    }

    onMinHeightChanged: if (maximized && minHeight > widgetHeight) widgetHeight = minHeight
    onMaxHeightChanged: if (maxHeightCounts && !maxHeightIsLazilyEnforced && maxHeight < widgetHeight) widgetHeight = maxHeight

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        border.width: ZarnoStyle.widgetBorderWidth / 2
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ZarnoStyle.widgetBorderWidth / 2 }
        height: ZarnoStyle.widgetHeaderLineHeight

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: widget.toggleMaximized()
        }
        ZarnoText {
            anchors { left: parent.left; right: buttons.left; verticalCenter: parent.verticalCenter; leftMargin: 2 }
            text: widget.caption
            elide: Text.ElideRight
        }
        Row {
            id: buttons
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 1
            ZarnoButton {
                objectName: "levelUpButton"
                visible: widget.levelUpButtonVisible
                width: ZarnoStyle.widgetHeaderLineHeight; height: width
                text: "^"
                onClicked: if (widget.widgetController) widget.widgetController.onLevelUpClicked()
            }
            ZarnoButton {
                objectName: "minimizeButton"
                width: ZarnoStyle.widgetHeaderLineHeight; height: width
                text: widget.maximized ? "-" : "+"
                onClicked: widget.toggleMaximized()
            }
            ZarnoButton {
                objectName: "closeButton"
                width: ZarnoStyle.widgetHeaderLineHeight; height: width
                text: "x"
                onClicked: if (widget.widgetController) widget.widgetController.onCloseClicked()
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

    MouseArea {
        id: resizeStrip
        property real pressedWindowY: 0
        property int pressedHeight: 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 4
        enabled: widget.resizable
        hoverEnabled: true
        onEntered: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(true)
        onExited: if (!pressed && widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
        onPressed: {
            pressedWindowY = mapToItem(null, mouse.x, mouse.y).y
            pressedHeight = widget.widgetHeight
            if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(true)
            widget.manuallyResizing()
        }
        onPositionChanged: {
            if (!pressed) return
            widget.resizeTo(pressedHeight + mapToItem(null, mouse.x, mouse.y).y - pressedWindowY)
            widget.manuallyResizing()
        }
        onReleased: if (widget.widgetController) widget.widgetController.setCursorToResizeVertical(false)
    }
}
