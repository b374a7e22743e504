import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The supply stash: the stored object types in a grid of fifteen a row, filtered by category, trader and name. The
// controller (the stash dialog controller) builds the content; a click goes to it with the type and the mouse.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property int columns: 15
    readonly property int cellSize: 37

    caption: qsTrId("stash_caption")
    width: columns * cellSize + 40
    // Only Escape closes: a Return typed into the search field must leave the stash open.
    onCancelPressedFunction: closeDialog

    function closeDialog() { if (controller) controller.closeButtonClicked() }

    // A filter the player changes shows the grid from the top; other changes keep the scroll position. The
    // controller's own filter signals cannot tell: it announces the category index with every refresh of the stash.
    property bool filterJustChanged: false
    function setFilter(propertyName, value) {
        if (!controller || controller[propertyName] === value)
            return
        filterJustChanged = true
        controller[propertyName] = value
    }
    // The grid gets its content here rather than through a binding: a new model resets the view to its top, so
    // the place is read before and put back after, never past the end (a shorter content shows from the top).
    function showContent() {
        var top = filterJustChanged
        filterJustChanged = false
        var position = grid.contentY - grid.originY
        grid.model = controller ? controller.stashContent : []
        grid.forceLayout()
        var room = Math.max(0, grid.contentHeight - grid.height)
        grid.contentY = grid.originY + (top ? 0 : Math.min(position, room))
    }
    onControllerChanged: showContent()
    Connections {
        target: dialog.controller
        function onDisplaydStashContentChanged() { dialog.showContent() }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            ZarnoPlainComboBox {
                id: categoryBox
                objectName: "categoryFilter"
                Layout.minimumWidth: 190
                Layout.preferredWidth: 190
                model: dialog.controller ? dialog.controller.categoryFilterModel : []
                currentIndex: dialog.controller ? dialog.controller.categoryFilterIndex : 0
                onActivated: {
                    dialog.setFilter("categoryFilterIndex", index)
                    currentIndex = Qt.binding(function() { return dialog.controller ? dialog.controller.categoryFilterIndex : 0 })
                }
            }
            ZarnoPlainComboBox {
                id: traderBox
                objectName: "traderFilter"
                // At least 180 pixels, and as wide as its longest entry while the search field keeps its room: the
                // entries are longer than the names they filter by.
                readonly property real widestEntry: {
                    var widest = 0
                    var entries = dialog.controller ? dialog.controller.traderFilterModel : []
                    for (var i = 0; i < entries.length; ++i)
                        widest = Math.max(widest, traderMetrics.advanceWidth(entries[i]))
                    return Math.ceil(widest)
                }
                Layout.minimumWidth: 180
                Layout.preferredWidth: Math.max(180, widestEntry + leftPadding + rightPadding
                                                     + contentItem.leftPadding + contentItem.rightPadding)
                FontMetrics {
                    id: traderMetrics
                    font: traderBox.font
                }
                model: dialog.controller ? dialog.controller.traderFilterModel : []
                currentIndex: dialog.controller ? dialog.controller.traderFilterIndex : 0
                onActivated: {
                    dialog.setFilter("traderFilterIndex", index)
                    currentIndex = Qt.binding(function() { return dialog.controller ? dialog.controller.traderFilterIndex : 0 })
                }
                // A trader's name may be longer than the box: it ends in an ellipsis, the whole entry in the tooltip.
                contentItem: Text {
                    objectName: "traderFilterText"
                    // The box's own padding already keeps the indicator clear.
                    leftPadding: 6
                    text: traderBox.displayText
                    textFormat: Text.PlainText
                    font: traderBox.font
                    color: traderBox.palette.buttonText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                Tooltip {
                    anchors.fill: parent
                    text: (traderBox.contentItem.truncated) ? traderBox.displayText : ""
                }
            }
            ZarnoText { text: qsTrId("search") + ":" }
            ZarnoTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.minimumWidth: 120
                placeholderText: qsTrId("type_to_search_placeholder")
                text: dialog.controller ? dialog.controller.nameFilter : ""
                rightPadding: clearButton.width + 4
                onTextEdited: searchTimer.restart()
                Timer {
                    id: searchTimer
                    interval: ZarnoStyle.searchDelayInMs
                    onTriggered: dialog.setFilter("nameFilter", searchField.text)
                }
                ZarnoButton {
                    id: clearButton
                    objectName: "clearSearchButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 2 }
                    width: 18
                    height: 18
                    text: "X"
                    tooltip: qsTrId("clear_search_tooltip")
                    onClicked: {
                        searchField.text = ""
                        searchTimer.restart()
                    }
                }
            }
        }

        ZarnoScrollView {
            objectName: "stashGridView"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(8.5 * dialog.cellSize)
            GridView {
                id: grid
                objectName: "stashGrid"
                cellWidth: dialog.cellSize
                cellHeight: dialog.cellSize
                clip: true
                delegate: ContainerSlot {
                    width: 34
                    height: 34
                    slotID: modelData.typeID
                    slotText: modelData.countString
                    slotTooltip: modelData.tooltipString
                    objectAppearanceInstanceTypeId: modelData.displayTypeID
                    objectAppearanceInstanceCumulativeCount: modelData.cumulativeCount
                    lootvalueImageSourceUnderItem: modelData.lootvalueImageSourceUnderItem
                    lootvalueImageSourceOverItem: modelData.lootvalueImageSourceOverItem
                    isUpdatable: false
                    onClicked: if (dialog.controller) dialog.controller.slotClicked(modelData.typeID, mouseButton, keyboardModifier)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            ZarnoText {
                objectName: "freeSlots"
                visible: dialog.controller ? !dialog.controller.hasUnlimitedSize : false
                text: qsTrId("stash_free_slots").arg(dialog.controller ? dialog.controller.freeSlots : 0)
            }
            Item { Layout.fillWidth: true }
            ZarnoButton {
                objectName: "manageContainersButton"
                text: qsTrId("managecontainer_caption")
                onClicked: if (dialog.controller) dialog.controller.requestOpenManageQuickLootDialog()
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.closeDialog()
            }
        }
    }
}
