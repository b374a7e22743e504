import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The list of an assign dialog (spells, passive abilities): the controller keeps the selected entry, and the list
// shows the controller's row. A click or the up and down keys pick an entry by its id; the controller then moves
// its row. The rows' delegate is the dialog's.
ListView {
    id: entryList

    property var controller: null
    // The name of the controller's property that holds the selected row.
    property string selectedRowProperty: ""

    // Asks the controller to select the entry of this id.
    signal entryPicked(int enumId)

    // All bits set (no row) reads as -1.
    readonly property int selectedRow: controller ? controller[selectedRowProperty] : -1

    function selectRow(Row) {
        if (controller && model && Row >= 0 && Row < count)
            entryPicked(parseInt(model.getDataWithRoleName(Row, "enumId")))
    }
    // The controller reaches the view after it is built, and a new model makes its first row current: the list takes
    // the controller's row whenever that, the rows or the list's height change, and keeps it in view.
    function followSelection() {
        // Read anew: a change of the rows can move the selected row without a signal.
        var row = controller ? controller[selectedRowProperty] | 0 : -1
        currentIndex = row < count ? row : -1
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    clip: true
    focus: true
    onSelectedRowChanged: followSelection()
    onModelChanged: followSelection()
    onCountChanged: followSelection()
    onHeightChanged: followSelection()
    highlight: Rectangle { color: ZarnoStyle.selectionBackgroundColor }
    highlightMoveDuration: 0
    Keys.onUpPressed: selectRow(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: selectRow(Math.min(count - 1, currentIndex + 1))
}
