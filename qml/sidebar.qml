import QtQuick 2.15
import QtQuick.Layouts 1.3
import com.halvorn.qmlcomponents 1.0

// One sidebar beside the game view: the fixed panels at the top, the movable widgets below them and the free height
// at the bottom. The sidebar keeps its widgets within its height: a widget that enters, a window that gets lower or
// a pane that grows takes the room from the lowest widgets, shrinking them first and closing them when that is not
// enough; the panels are never touched.
Item {
    id: sidebar

    property QtObject controller: null
    readonly property int sidebarId: controller !== null ? controller.sidebarId : 255
    readonly property bool acceptsWidgetDrops: controller !== null && controller.acceptsWidgetDrops

    readonly property int panelPaneHeight: panelPaneFrame.height
    readonly property int usedHeight: panelPaneHeight + widgetPane.height
    // The height of the fill pane below the widgets: what a new or growing widget may take without pushing.
    readonly property int remainingHeight: fillPane.height

    // The height before the latest change, to tell how much of a loss the free height absorbs.
    property int previousHeight: 0

    // The client switches this off while it places the window, so that a size the window only passes through closes
    // no widget: the bounds checks stop at once and come back 50 ms after it is switched on again. A check asked for
    // meanwhile (or a loss of height) waits until then and runs once, against the height the window ended with.
    property bool triggerCheckBoundsEnabled: true
    property bool boundsChecksActive: true
    property bool boundsCheckWaiting: false

    width: ZarnoStyle.sidebarWidth
    implicitWidth: ZarnoStyle.sidebarWidth
    Layout.preferredWidth: ZarnoStyle.sidebarWidth
    Layout.minimumWidth: ZarnoStyle.sidebarWidth
    Layout.maximumWidth: ZarnoStyle.sidebarWidth
    Layout.fillHeight: true

    // Called by the controller when the player has entered the world; the panes call it whenever they change height.
    function onApplyWindowBounds() {
        if (boundsChecksActive)
            boundsCheckTimer.restart()
        else
            boundsCheckWaiting = true
    }

    function applyWindowBounds() {
        var overflow = usedHeight - Math.floor(height)
        if (overflow > 0)
            widgetPane.tryShrinkTaktikShrinkEachBeforeClose(overflow)
    }

    // The shown items of a pane in their rows. The game window keeps the sidebars visible (it only fades them out on
    // the start screen), so an item that is not visible is one that its controller hid.
    function itemsInRows(pane) {
        var items = []
        for (var i = 0; i < pane.children.length; ++i) {
            var item = pane.children[i]
            if (item.identifier !== undefined && item.visible)
                items.push(item)
        }
        items.sort(function(first, second) { return first.identifier - second.identifier })
        return items
    }

    function layoutPane(pane) {
        var items = itemsInRows(pane)
        var y = 0
        for (var i = 0; i < items.length; ++i) {
            items[i].layoutY = y
            y += Math.round(items[i].height)
        }
        pane.contentHeight = y
    }

    // A dragged item over one half of another item of the same pane: the two swap rows when they are neighbours and
    // the half is the far one, or, in a free drag, when they are not neighbours. True when they swapped.
    function swapOnDragOverHalf(pane, draggedItem, enteredItem, upperHalf, freeDrag) {
        if (draggedItem === enteredItem || draggedItem.parent !== pane || enteredItem.parent !== pane)
            return false
        var draggedIsAbove = draggedItem.identifier < enteredItem.identifier
        var upperItem = draggedIsAbove ? draggedItem : enteredItem
        var lowerItem = draggedIsAbove ? enteredItem : draggedItem
        var neighbours = Math.abs(upperItem.layoutY + Math.round(upperItem.height) - lowerItem.layoutY) <= 1
        var farHalf = draggedIsAbove ? !upperHalf : upperHalf
        if (!((neighbours && farHalf) || (freeDrag && !neighbours)))
            return false
        var identifier = draggedItem.identifier
        draggedItem.identifier = enteredItem.identifier
        enteredItem.identifier = identifier
        enteredItem.positionInSidebarChanged()
        return true
    }

    onHeightChanged: {
        var newHeight = Math.floor(height)
        var loss = previousHeight - newHeight
        var freeBefore = Math.max(0, previousHeight - usedHeight)
        previousHeight = newHeight
        if (loss <= freeBefore)
            return
        if (boundsChecksActive)
            widgetPane.tryShrinkTaktikShrinkEachBeforeClose(loss - freeBefore)
        else
            boundsCheckWaiting = true
    }
    Component.onCompleted: previousHeight = Math.floor(height)

    onTriggerCheckBoundsEnabledChanged: {
        if (triggerCheckBoundsEnabled) {
            boundsCheckResumeTimer.restart()
            return
        }
        boundsCheckResumeTimer.stop()
        boundsChecksActive = false
        if (boundsCheckTimer.running) {
            boundsCheckTimer.stop()
            boundsCheckWaiting = true
        }
    }

    Timer {
        id: boundsCheckTimer
        objectName: "boundsCheckTimer"
        interval: 1
        onTriggered: sidebar.applyWindowBounds()
    }

    Timer {
        id: boundsCheckResumeTimer
        objectName: "boundsCheckResumeTimer"
        interval: 50
        onTriggered: {
            sidebar.boundsChecksActive = true
            if (sidebar.boundsCheckWaiting) {
                sidebar.boundsCheckWaiting = false
                sidebar.onApplyWindowBounds()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.captionBackgroundColor
    }

    // Panels, one per row, inside a thin frame; it takes no room while no visible panel gives it height. (Hiding it
    // would hide the panels too, and they could never give it height again.)
    Rectangle {
        id: panelPaneFrame
        width: parent.width
        height: panelPane.height > 0 ? panelPane.height + 2 * ZarnoStyle.sideBarPanelPaneBorderWidth : 0
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor
        border.width: panelPane.height > 0 ? ZarnoStyle.sideBarPanelPaneBorderWidth : 0

        Item {
            id: panelPane
            objectName: "sidebarUpperPane"

            property int contentHeight: 0
            readonly property bool isSidebarPane: true

            function relayout() { sidebar.layoutPane(panelPane) }
            function swapOnDragOverHalf(draggedItem, enteredItem, upperHalf) {
                return sidebar.swapOnDragOverHalf(panelPane, draggedItem, enteredItem, upperHalf, false)
            }

            x: ZarnoStyle.sideBarPanelPaneBorderWidth
            y: ZarnoStyle.sideBarPanelPaneBorderWidth
            width: parent.width - 2 * ZarnoStyle.sideBarPanelPaneBorderWidth
            height: contentHeight
            onChildrenChanged: relayout()
            onVisibleChanged: relayout()
            onHeightChanged: sidebar.onApplyWindowBounds()
        }
    }

    // Widgets, one per row. Its functions work on the shown widgets from the lowest row upwards.
    Item {
        id: widgetPane
        objectName: "sidebarLowerPane"

        property int contentHeight: 0
        property int knownChildCount: 0
        readonly property bool isSidebarPane: true
        readonly property bool isSidebarWidgetPane: true
        readonly property int remainingHeight: sidebar.remainingHeight

        function relayout() { sidebar.layoutPane(widgetPane) }
        function swapOnDragOverHalf(draggedItem, enteredItem, upperHalf, freeDrag) {
            return sidebar.swapOnDragOverHalf(widgetPane, draggedItem, enteredItem, upperHalf, freeDrag)
        }

        function widgetsBottomToTop() {
            return sidebar.itemsInRows(widgetPane).reverse()
        }
        function widgetWithIdentifier(identifier) {
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length; ++i) {
                if (widgets[i].identifier === identifier)
                    return widgets[i]
            }
            return null
        }

        function tryShrinkLowerWidgets(identifier, amount) {
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length && amount > 0; ++i) {
                if (widgets[i].identifier > identifier)
                    amount = widgets[i].tryShrink(amount)
            }
            return amount
        }
        function tryExpantLowerWidgets(identifier, amount) {
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length && amount > 0; ++i) {
                if (widgets[i].identifier > identifier)
                    amount = widgets[i].tryExpandUpwards(amount)
            }
            return amount
        }
        function tryShrinkTaktikShrinkEachBeforeClose(amount) {
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length && amount > 0; ++i) {
                amount = widgets[i].tryShrink(amount)
                if (amount > 0)
                    amount = widgets[i].tryClose(amount)
            }
            return amount
        }
        function tryShrinkTaktikShrinkAllBeforeClose(amount, keep) {
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length && amount > 0; ++i)
                amount = widgets[i].tryShrink(amount)
            for (var j = 0; j < widgets.length && amount > 0; ++j) {
                if (widgets[j].identifier !== keep)
                    amount = widgets[j].tryClose(amount)
            }
            return amount
        }
        function tryShrinkTaktikShrinkThanCloseBottomToTop(amount, fit) {
            var fitting = widgetWithIdentifier(fit)
            var ownRoom = fitting !== null ? fitting.maxHightFromShrinking() : 0
            if (amount <= ownRoom) {
                fitting.tryShrink(amount)
                return 0
            }
            amount -= ownRoom
            var widgets = widgetsBottomToTop()
            for (var i = 0; i < widgets.length && amount > 0; ++i) {
                if (widgets[i] === fitting)
                    continue
                amount = widgets[i].tryShrink(amount)
                if (amount > 0)
                    amount = widgets[i].tryClose(amount)
            }
            // The others gave what they could; the newcomer gives the rest, as far as its own room goes. Closing a
            // large widget may have freed more than was needed, and then the newcomer keeps that much more.
            if (fitting !== null) {
                var ownShare = Math.min(ownRoom, Math.max(0, ownRoom + amount))
                if (ownShare > 0)
                    fitting.tryShrink(ownShare)
                amount = Math.max(0, amount)
            }
            return amount
        }

        function occupiedHeightWithout(excluded) {
            var widgets = sidebar.itemsInRows(widgetPane)
            var occupied = 0
            for (var i = 0; i < widgets.length; ++i) {
                if (widgets[i] !== excluded)
                    occupied += Math.round(widgets[i].height)
            }
            return occupied
        }

        // The newest child has just entered: it gets its initial height and the room it needs.
        function widgetEntered(widget) {
            if (widget.applyInitialContentHeight === undefined)
                return
            widget.applyInitialContentHeight()
            var freeBefore = Math.floor(sidebar.height) - sidebar.panelPaneHeight - occupiedHeightWithout(widget)
            var missing = Math.round(widget.height) - Math.max(0, freeBefore)
            if (missing > 0)
                tryShrinkTaktikShrinkThanCloseBottomToTop(missing, widget.identifier)
        }

        y: sidebar.panelPaneHeight
        width: parent.width
        height: contentHeight
        onChildrenChanged: {
            var grew = children.length > knownChildCount
            knownChildCount = children.length
            relayout()
            if (grew)
                widgetEntered(children[children.length - 1])
        }
        onVisibleChanged: relayout()
        onHeightChanged: sidebar.onApplyWindowBounds()
    }

    Item {
        id: fillPane
        y: widgetPane.y + widgetPane.height
        width: parent.width
        height: Math.max(0, Math.floor(sidebar.height) - sidebar.usedHeight)
    }

    // Widgets dragged from another sidebar land here while the controller lets them.
    DropArea {
        id: widgetDropArea
        objectName: "sidebarDropArea"
        anchors.fill: parent
        keys: [ZarnoStyle.dragKeyWidgetSidebar]
        enabled: sidebar.acceptsWidgetDrops
        onDropped: {
            if (drop.source !== null && drop.source.requestMoveToSidebar !== undefined) {
                drop.accept()
                drop.source.requestMoveToSidebar(sidebar.sidebarId)
            }
        }
    }

    Rectangle {
        objectName: "sidebarDropFrame"
        anchors.fill: parent
        visible: widgetDropArea.enabled && widgetDropArea.containsDrag
        color: "transparent"
        border.color: "white"
        border.width: 2
    }
}
