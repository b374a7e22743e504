import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One open container: its current page as a grid of slots in rows of four, the container's own object in the title,
// the parent, depot search and view filter buttons, and the page buttons below.
ZarnoSidebarWidget {
    id: containerWidget

    readonly property var controller: widgetController
    readonly property int slotSize: 34
    readonly property int slotMargin: 3
    readonly property int cellSize: slotSize + slotMargin
    readonly property int slotsPerRow: 4
    readonly property int contentTopMargin: 4
    readonly property int contentBottomMargin: 6
    readonly property int contentLeftMargin: 7
    readonly property bool hasPages: controller ? controller.numberOfPages > 0 : false
    readonly property int footerHeight: hasPages ? 24 : 0
    readonly property bool updatable: controller ? controller.isUpdatable : false
    readonly property int filledSlots: controller ? controller.numberOfFilledContainerSlots : 0
    readonly property int slotCount: controller ? controller.numberOfContainerSlots : 0
    readonly property var markers: controller ? controller.tutorialMarkerIDs : []

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal slotStartDrag(int slotId, QtObject source)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal nextPageClicked()
    signal previousPageClicked()
    signal searchButtonClicked()

    function resetScrollView() {
        slotsView.contentItem.contentY = 0
    }

    // A drag holds the mouse, so no hover reaches the slots meanwhile: a slot that the drag enters or leaves counts
    // as entered or left, and the border shows over it as over the free area.
    property bool dragOverSlot: false
    function slotDragChanged(slotId, over) {
        dragOverSlot = over
        if (over)
            slotEntered(slotId)
        else
            slotExited(slotId)
    }

    caption: controller ? controller.caption : qsTrId("container_caption")
    levelUpButtonVisible: controller ? controller.levelUpButtonVisible : false
    initialContentHeight: Math.ceil(filledSlots / slotsPerRow) * cellSize + footerHeight + contentTopMargin
                          + contentBottomMargin
    minContentHeight: cellSize + footerHeight + contentTopMargin
    maxContentHeight: Math.ceil(slotCount / slotsPerRow) * cellSize + footerHeight + contentTopMargin
                      + contentBottomMargin
    maxHeightIsLazilyEnforced: true

    iconComponent: Component {
        SingleObjecAppearanceInstanceRenderer {
            objectName: "containerIcon"
            width: 12
            height: 12
            visible: typeid !== 0
            typeid: containerWidget.controller ? containerWidget.controller.objectID : 0
            cumulativeCount: containerWidget.controller ? containerWidget.controller.objectCount : 1
            liquidType: containerWidget.controller ? containerWidget.controller.liquidType : 0
            hookDirection: containerWidget.controller ? containerWidget.controller.hookDirection : 0
            decoItemObjectID: containerWidget.controller ? containerWidget.controller.decoItemObjectID : 0
        }
    }

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "searchButton"
            visible: containerWidget.controller ? containerWidget.controller.searchButtonVisible : false
            iconSource: "/images/icon-search.png"
            tooltip: qsTrId("container_depot_search_tooltip")
            onClicked: containerWidget.searchButtonClicked()
        },
        ZarnoIconButton {
            objectName: "configButton"
            visible: containerWidget.controller ? containerWidget.controller.configButtonVisible : false
            iconSource: "/images/icon-menu.png"
            tooltip: containerWidget.controller && containerWidget.controller.hasViewFilterOptions
                     ? qsTrId("container_filteroptions_tooltip") : ""
            onClicked: if (containerWidget.controller) containerWidget.controller.onShowConfigurationMenu()
        }
    ]

    // Under everything: drags never leave the slots for the widget behind.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
    }

    ZarnoObjectDropArea {
        id: freeArea
        objectName: "containerFreeArea"
        anchors.fill: parent
        acceptsDrop: containerWidget.updatable
        onEntered: containerWidget.slotEntered(-1)
        onExited: containerWidget.slotExited(-1)
        onDropped: containerWidget.slotDragDropped(-1)
    }

    ZarnoScrollView {
        id: slotsView
        objectName: "containerScrollView"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top
                  leftMargin: containerWidget.contentLeftMargin; topMargin: containerWidget.contentTopMargin }

        GridView {
            id: slotGrid
            objectName: "containerSlots"
            width: slotsView.width
            cellWidth: containerWidget.cellSize
            cellHeight: containerWidget.cellSize
            interactive: false
            cacheBuffer: 0
            model: containerWidget.controller ? containerWidget.controller.appearanceTypeListModel : null
            delegate: ContainerSlot {
                readonly property bool wrapped: model.decoItemObjectID !== 0
                slotID: index + (containerWidget.controller ? containerWidget.controller.indexOfFirstVisibleObject : 0)
                slotText: model.alternativeSlotString !== "" ? model.alternativeSlotString
                          : (model.cumulativeCount > 1 ? String(model.cumulativeCount) : "")
                managedContainerTooltipText: model.managedContainerTooltip !== "" ? model.managedContainerTooltip
                                             : (wrapped ? qsTrId("container_slot_wrappeditem_marker_tooltip") : "")
                acceptsDrop: model.typeID !== 0
                isUpdatable: containerWidget.updatable
                tutorialMarkerID: index < containerWidget.markers.length ? containerWidget.markers[index] : 0
                objectAppearanceInstanceTypeId: model.typeID
                objectAppearanceInstanceUpgradeTier: model.upgradeTier
                objectAppearanceInstanceCumulativeCount: model.cumulativeCount
                objectAppearanceInstanceLiquidType: model.liquideType
                objectAppearanceInstanceHookDirection: model.hookDirection
                objectAppearanceInstanceDecoItemObjectID: model.decoItemObjectID
                lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                onClicked: containerWidget.slotClicked(slotID, mouseButton, keyboardModifier)
                onEntered: containerWidget.slotEntered(slotID)
                onExited: containerWidget.slotExited(slotID)
                onStartDrag: containerWidget.slotStartDrag(slotID, source)
                onDragDropped: containerWidget.slotDragDropped(slotID)
                onTargetSelected: containerWidget.slotTargetSelected(slotID)
                onContainsDragChanged: containerWidget.slotDragChanged(slotID, containsDrag)
            }
        }
    }
    // The slots are dragged to elsewhere, so the grid does not follow the pointer; the wheel still scrolls it.
    ZarnoWheelArea {
        objectName: "containerWheelArea"
        anchors.fill: slotsView
        flickable: slotGrid
    }

    Item {
        id: footer
        objectName: "containerFooter"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: containerWidget.footerHeight
        visible: containerWidget.hasPages

        ZarnoIconButton {
            objectName: "previousPageButton"
            anchors { left: parent.left; top: parent.top; leftMargin: 3; topMargin: 3 }
            visible: containerWidget.controller ? containerWidget.controller.currentPage > 1 : false
            iconSource: "/images/skin/classic/icon-left-arrow.png"
            onClicked: containerWidget.previousPageClicked()
        }
        ZarnoText {
            objectName: "pageInformation"
            anchors.centerIn: parent
            text: containerWidget.controller
                  ? qsTrId("container_page_information").arg(containerWidget.controller.currentPage)
                        .arg(containerWidget.controller.numberOfPages)
                    + (containerWidget.controller.hasPossiblyMorePages ? "+" : "")
                  : ""
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                Tooltip {
                    anchors.fill: parent
                    text: containerWidget.controller
                          ? qsTrId("container_more_pages_tooltip").arg(containerWidget.controller.numberOfPages)
                          : ""
                }
            }
        }
        ZarnoIconButton {
            objectName: "nextPageButton"
            anchors { right: parent.right; top: parent.top; rightMargin: 3; topMargin: 3 }
            visible: containerWidget.controller
                     ? containerWidget.controller.currentPage < containerWidget.controller.numberOfPages : false
            iconSource: "/images/skin/classic/icon-right-arrow.png"
            onClicked: containerWidget.nextPageClicked()
        }
    }

    // While a drag is over the widget or a slot: white for a container that takes objects, red otherwise.
    Rectangle {
        objectName: "dragBorder"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: containerWidget.updatable ? "white" : "red"
        visible: freeArea.containsDrag || containerWidget.dragOverSlot
    }

    lenshelpCaption: qsTrId("container_lenshelp_caption")
    lenshelpContent: qsTrId("container_lenshelp")
}
