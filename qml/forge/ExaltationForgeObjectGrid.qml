import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A grid of the exaltation forge's objects (fusion objects, resources, transfer sources and targets) with their
// counts and tiers; the chosen object has the selection border. pointerInside tells whether the pointer is on the
// grid, on a cell or between them.
Rectangle {
    id: grid

    property var model: null
    property int selectedTypeId: 0
    property int selectedTier: -1
    property bool compareTier: true
    readonly property int count: view.count
    // The cell under the pointer; a cell that goes takes itself along.
    property Item hoveredCell: null
    readonly property bool pointerInside: hoveredCell !== null || gridArea.containsMouse
    signal objectClicked(int typeId, int upgradeTier)

    color: "#202020"
    border.color: ZarnoStyle.dialogBorderColor
    clip: true

    GridView {
        id: view
        objectName: "objectGrid"
        anchors.fill: parent
        anchors.margins: 2
        cellWidth: 36
        cellHeight: 36
        model: grid.model
        ScrollBar.vertical: ZarnoScrollBar {}
        delegate: ContainerSlot {
            id: cell
            slotID: index
            slotText: model.countString !== undefined ? model.countString : ""
            objectAppearanceInstanceTypeId: model.typeID
            objectAppearanceInstanceUpgradeTier: model.upgradeTier
            isUpdatable: false
            showSelectionBorder: model.typeID === grid.selectedTypeId
                                 && (!grid.compareTier || model.upgradeTier === grid.selectedTier)
            onClicked: grid.objectClicked(model.typeID, model.upgradeTier)
            onEntered: grid.hoveredCell = cell
            onExited: if (grid.hoveredCell === cell) grid.hoveredCell = null
        }
    }
    // Beneath the cells: above them it would take their hover and their tooltips.
    MouseArea {
        id: gridArea
        anchors.fill: parent
        z: -1
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
