import QtQuick 2.15
import QtQml.Models 2.15

// The entry a player picked in a list, held by the entry's key instead of its row. A list view makes its first row
// current on its own whenever its model is replaced, and a row number passes to the neighbour once the list is
// filtered, sorted anew or loses rows. So nothing is chosen until a pick, the pick stays with its entry wherever
// the entry moves, and it goes when the entry leaves the list or the list is replaced.
QtObject {
    id: choice

    // The list model, and the names of the roles whose values make an entry's key.
    property var model: null
    property var keyRoles: []
    // The list view that shows the model, if any: its current row follows the choice. Its delegates name their
    // entry's key in a property `entryKey` (keyOf(model)), so that `chosenItem` can tell the chosen row's item.
    property Item view: null
    // The chosen entry's key; undefined while nothing is chosen.
    property var key: undefined
    readonly property bool hasChoice: key !== undefined
    // The view's item of the chosen entry, or null; a view's own choice of a current row never passes for it.
    readonly property Item chosenItem: view && hasChoice && view.currentItem && view.currentItem.entryKey === key
                                       ? view.currentItem : null

    // An entry's key read through its roles, from a delegate's `model` or a row of the list.
    function keyOf(entry) {
        if (!entry)
            return undefined
        if (keyRoles.length === 1)
            return entry[keyRoles[0]]
        var parts = []
        for (var index = 0; index < keyRoles.length; ++index)
            parts.push(entry[keyRoles[index]])
        return JSON.stringify(parts)
    }
    function holds(entry) { return hasChoice && keyOf(entry) === key }
    // The player picks the entry shown at that row.
    function pick(entry, row) {
        key = keyOf(entry)
        if (view)
            view.currentIndex = hasChoice ? row : -1
    }
    function clear() {
        key = undefined
        if (view)
            view.currentIndex = -1
    }
    // The chosen entry's row now, or -1.
    function rowOfChoice() {
        if (!hasChoice)
            return -1
        for (var row = 0; row < rows.items.count; ++row) {
            if (keyOf(rows.items.get(row).model) === key)
                return row
        }
        return -1
    }
    // The keyboard's step to the entry above (-1) or below (1) the chosen one; the first entry when none is chosen.
    function step(delta) {
        var count = rows.items.count
        if (count === 0)
            return
        var row = rowOfChoice()
        row = row < 0 ? 0 : Math.max(0, Math.min(count - 1, row + delta))
        pick(rows.items.get(row).model, row)
        if (view)
            view.positionViewAtIndex(row, ListView.Contain)
    }
    // Once the list has settled after a change: the choice leaves with its entry, and the view's current row is the
    // chosen entry's.
    function settle() {
        var row = rowOfChoice()
        if (row < 0)
            key = undefined
        if (view && view.currentIndex !== row)
            view.currentIndex = row
    }
    // A model's rows change through several signals in a row (removed or inserted, then changed, then filtered and
    // sorted again); the choice is looked for once they are all through.
    function settleLater() { Qt.callLater(settle) }

    // A new list is a new choice; the view, which makes its first row current once it has the new list, is set
    // right after.
    onModelChanged: {
        key = undefined
        settleLater()
    }

    // Reads the rows by role name without making any delegate.
    property DelegateModel rows: DelegateModel {
        model: choice.model
        delegate: Item {}
    }
    property Connections rowChanges: Connections {
        target: choice.model
        ignoreUnknownSignals: true
        function onRowsInserted() { choice.settleLater() }
        function onRowsRemoved() { choice.settleLater() }
        function onRowsMoved() { choice.settleLater() }
        function onModelReset() { choice.settleLater() }
        function onLayoutChanged() { choice.settleLater() }
        function onDataChanged() { choice.settleLater() }
    }
}
