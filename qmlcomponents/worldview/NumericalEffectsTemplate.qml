import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// The rising numbers of one map field. The item's origin is the field's anchor point; its controller sets
// "controller" and "outerParent" (the overlay, which the numbers stay inside) and moves the item.
Item {
    id: numbers

    property QtObject controller: null
    property QtObject outerParent: null
    property int maxLeftPositionOfLastElement: 48
    property int maxVerticalOffset: 20
    property int gapBetweenElements: 2
    readonly property int itemCount: controller ? controller.itemCount : 0
    // The item made for each number.
    property Component numberComponent: outlinedNumber
    property var texts: []

    onControllerChanged: refresh()
    onOuterParentChanged: refresh()

    Connections {
        target: numbers.controller
        function onItemsChanged() {
            numbers.refresh()
        }
    }

    Component {
        id: outlinedNumber
        ZarnoText {
            style: Text.Outline
            styleColor: "black"
        }
    }

    // Keeps a number's rectangle inside the outer parent.
    function keepInside(text) {
        if (!outerParent)
            return
        var mapped = text.mapToItem(outerParent, 0, 0)
        var left = Math.max(0, Math.min(mapped.x, outerParent.width - text.width))
        var top = Math.max(0, Math.min(mapped.y, outerParent.height - text.height))
        text.x += left - mapped.x
        text.y += top - mapped.y
    }

    function refresh() {
        var used = 0
        var placedWidth = 0
        var nextX = 0
        // Read from the controller itself: the binding of itemCount may not have caught up yet.
        var count = controller ? controller.itemCount : 0
        // Only as many numbers as fit into the first 48 pixels start.
        while (used < count && placedWidth < maxLeftPositionOfLastElement) {
            var text = texts[used]
            if (!text) {
                text = numberComponent.createObject(numbers)
                texts.push(text)
            }
            text.text = controller.getTextForIndex(used)
            text.color = controller.getColorForIndex(used)
            var lift = Math.floor(controller.getEffectPercentForIndex(used) * maxVerticalOffset + 0.5)
            text.x = used === 0 ? -text.width / 2 : nextX
            text.y = -lift
            nextX = text.x + text.width + gapBetweenElements
            keepInside(text)
            placedWidth += text.width + gapBetweenElements
            ++used
        }
        // Destroying is deferred: hide the surplus at once.
        while (texts.length > used) {
            var surplus = texts.pop()
            surplus.visible = false
            surplus.destroy()
        }
    }
}
