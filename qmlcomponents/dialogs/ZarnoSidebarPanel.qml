import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Root of every fixed sidebar panel: as wide as the sidebar's panel pane, as high as its content. The user may drag
// it up or down to swap it with its neighbour; it never leaves its sidebar.
Item {
    id: panel

    property QtObject panelController: null
    property int identifier: 0

    // Where the sidebar's pane puts the panel; the panel leaves it only while the user drags it.
    property int layoutY: 0
    readonly property bool dragging: dragArea.drag.active

    default property alias content: contentArea.data

    signal positionInSidebarChanged()

    width: ZarnoStyle.sidebarWidth - 2 * ZarnoStyle.sideBarPanelPaneBorderWidth
    height: contentArea.childrenRect.height + ZarnoStyle.sideBarPanelVerticalDistance
    y: layoutY
    z: dragging ? 1 : 0

    function notifyPane() {
        if (parent !== null && parent.isSidebarPane === true)
            parent.relayout()
    }
    onHeightChanged: notifyPane()
    onIdentifierChanged: notifyPane()
    onVisibleChanged: notifyPane()

    Item {
        id: contentArea
        anchors { left: parent.left; right: parent.right; top: parent.top
                  leftMargin: ZarnoStyle.sideBarPanelHorizontalBorderDistance
                  rightMargin: ZarnoStyle.sideBarPanelHorizontalBorderDistance
                  topMargin: ZarnoStyle.sideBarPanelVerticalDistance / 2 }
        height: childrenRect.height
        layer.enabled: ZarnoStyle.uiCachingEnabled
    }

    // Beneath the content, so that the content's own mouse areas keep their clicks; a drag on the panel's free
    // parts moves it.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        z: -1
        drag.target: panel
        drag.axis: Drag.YAxis
        onReleased: glideBackTimer.restart()
        onCanceled: glideBackTimer.restart()
    }

    Drag.active: dragArea.drag.active
    Drag.source: panel
    Drag.keys: [ZarnoStyle.dragKeySidebarPanel]
    Drag.hotSpot.y: height / 2

    // Another panel dragged over one half of this one swaps rows with it when that half is the far one.
    DropArea {
        id: reorderArea
        property bool lastHalfWasUpper: false
        property bool hasHalf: false
        anchors.fill: parent
        keys: [ZarnoStyle.dragKeySidebarPanel]
        onEntered: { hasHalf = false; reactToHalf(drag) }
        onPositionChanged: reactToHalf(drag)
        onExited: hasHalf = false

        function reactToHalf(drag) {
            var upperHalf = drag.y < panel.height / 2
            if (hasHalf && upperHalf === lastHalfWasUpper)
                return
            hasHalf = true
            lastHalfWasUpper = upperHalf
            if (panel.parent !== null && panel.parent.isSidebarPane === true && drag.source !== null
                    && drag.source !== panel)
                panel.parent.swapOnDragOverHalf(drag.source, panel, upperHalf)
        }
    }

    Timer {
        id: glideBackTimer
        interval: 2
        onTriggered: {
            glideBack.from = panel.y
            glideBack.to = panel.layoutY
            glideBack.restart()
        }
    }
    NumberAnimation {
        id: glideBack
        target: panel
        property: "y"
        duration: 50
        onStopped: panel.y = Qt.binding(function() { return panel.layoutY })
    }
}
