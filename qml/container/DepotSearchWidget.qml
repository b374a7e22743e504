import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The depot search. Its search face picks an object type by category or name with the market's filters and asks
// where it lies; its detail face shows the answer: the pieces in the depot, the supply stash and the store inbox,
// the depot and inbox objects as slots and the stash entry to retrieve from.
ZarnoSidebarWidget {
    id: depotSearch

    readonly property var controller: widgetController
    readonly property bool detailShown: controller ? controller.showDetailList : false
    readonly property int depotCount: controller ? controller.totalCountDepot : 0
    readonly property int stashCount: controller ? controller.totalCountStash : 0
    readonly property int inboxCount: controller ? controller.totalCountInbox : 0
    // The depot first, then the stash, then the inbox: the first that holds anything; the depot when none does.
    readonly property int preferredLocation: depotCount > 0 ? 0 : (stashCount > 0 ? 1 : (inboxCount > 0 ? 2 : 0))
    property int selectedLocation: preferredLocation
    readonly property var locationWords: ["depot", "stash", "inbox"]
    readonly property int searchFaceMinimumHeight: 110
    readonly property int detailFaceMinimumHeight: 100

    function countOf(location) {
        return location === 0 ? depotCount : (location === 1 ? stashCount : inboxCount)
    }
    function countTextOf(location) {
        if (!controller)
            return ""
        return location === 0 ? controller.totalCountDepotString
             : (location === 1 ? controller.totalCountStashString : controller.totalCountInboxString)
    }
    function countTooltipOf(location) {
        var count = countOf(location)
        return count === 1 ? qsTrId("depot_search_storage_location_count_tooltip_singular").arg(locationWords[location])
                           : qsTrId("depot_search_storage_location_count_tooltip")
                                 .arg(TextHelper.formatNumberWithThousandSeparators(count))
                                 .arg(locationWords[location])
    }
    function selectCategoryIfAny(index) {
        if (index > -1)
            categorySelection.selectCategoryIndex(index)
    }

    caption: qsTrId("depot_search_caption")
    initialContentHeight: 350
    maxContentHeight: 392
    minContentHeight: Math.max(searchFaceMinimumHeight, detailFaceMinimumHeight)
    levelUpButtonVisible: detailShown
    highlightFocus: controller ? controller.hasFocus : false
    // Hidden with the search face.
    keyboardField: categorySelection.searchTextField

    onDetailShownChanged: selectedLocation = Qt.binding(function() { return preferredLocation })

    Connections {
        target: depotSearch.controller
        ignoreUnknownSignals: true
        function onCategoryListSelectionRequest(index) { depotSearch.selectCategoryIfAny(index) }
    }

    // --- Search face ---
    Item {
        id: searchFace
        objectName: "searchFace"
        anchors.fill: parent
        anchors.margins: 3
        visible: !depotSearch.detailShown

        MarketCategorySelection {
            id: categorySelection
            objectName: "categorySelection"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: searchButtons.top; bottomMargin: 2 }
            widgetLayout: true
            showObjectCounts: true
            showNpcBox: true
            categories: depotSearch.controller ? depotSearch.controller.categories : []
            itemModel: depotSearch.controller ? depotSearch.controller.appearanceTypeListModel : null
            showLockerOnly: depotSearch.controller ? depotSearch.controller.showLockerOnly : false
            enableTierAndClassificationSelection: depotSearch.controller
                                                  ? depotSearch.controller.enableTierAndClassificationSelection : false
            enableTierSelection: depotSearch.controller ? depotSearch.controller.enableTierSelection : false
            availableClassifications: depotSearch.controller ? depotSearch.controller.availableClassifications : []
            indexOfSelectedClassification: depotSearch.controller ? depotSearch.controller.indexOfSelectedClassification : -1
            availableTiers: depotSearch.controller ? depotSearch.controller.availableTiers : []
            indexOfSelectedTier: depotSearch.controller ? depotSearch.controller.indexOfSelectedTier : -1
            availableNPCs: depotSearch.controller ? depotSearch.controller.availableNPCs : []
            indexOfSelectedNPC: depotSearch.controller ? depotSearch.controller.indexOfSelectedNPC : 0

            onCategorySelected: if (depotSearch.controller) depotSearch.controller.requestCategorySelect(
                                    categoryId, filterByLevel, filterByVocation, onlyOneHandWeapons,
                                    onlyTwoHandWeapons, showLockerOnly)
            onFilterSelected: if (depotSearch.controller) depotSearch.controller.requestNameSelect(
                                  nameFilter, filterByLevel, filterByVocation, onlyOneHandWeapons,
                                  onlyTwoHandWeapons, showLockerOnly)
            onItemSelected: if (depotSearch.controller) depotSearch.controller.requestItemSelect(appearanceId, upgradeTier)
            onItemChosen: if (depotSearch.controller) depotSearch.controller.requestItemChosen(appearanceId, upgradeTier)
            onItemClicked: if (depotSearch.controller) depotSearch.controller.onSearchedItemClicked(
                               appearanceId, upgradeTier, mouseButton, keyboardModifiers)
            onFocusEnteredTextInput: depotSearch.holdKeyboardWhile(true)
            onFocusLeftTextInput: depotSearch.holdKeyboardWhile(false)
            onClassificationFilterWasSelected: if (depotSearch.controller)
                depotSearch.controller.onClassificationFilterWasSelected(selectedIndex, nameFilter, filterByLevel,
                    filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
            onTierFilterWasSelected: if (depotSearch.controller)
                depotSearch.controller.onTierFilterWasSelected(selectedIndex, nameFilter, filterByLevel,
                    filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
            onNpcFilterWasSelected: if (depotSearch.controller)
                depotSearch.controller.onNpcFilterWasSelected(selectedIndex, nameFilter, filterByLevel,
                    filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, showLockerOnly)
            onAcceptedTextInput: if (depotSearch.controller && hasSelectedItem) depotSearch.controller.requestSearch()
            onEscPressedInSearchTextField: if (depotSearch.controller) depotSearch.controller.releaseFocus()
        }

        Row {
            id: searchButtons
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: 2
            ZarnoButton {
                objectName: "refreshButton"
                text: "\u21bb"
                width: 24; height: 20
                tooltip: qsTrId("depot_search_refresh_tooltip")
                onClicked: if (depotSearch.controller) depotSearch.controller.requestRefresh()
            }
            ZarnoButton {
                objectName: "showResultsButton"
                text: "\u2192"
                width: 24; height: 20
                enabled: categorySelection.hasSelectedItem
                tooltip: qsTrId("depot_search_search_tooltip")
                onClicked: if (depotSearch.controller) depotSearch.controller.requestSearch()
            }
        }
    }

    // --- Detail face ---
    Item {
        id: detailFace
        objectName: "detailFace"
        anchors.fill: parent
        anchors.margins: 3
        visible: depotSearch.detailShown

        ZarnoText {
            id: detailName
            objectName: "detailObjectName"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            elide: Text.ElideRight
            font.bold: true
            text: depotSearch.controller ? depotSearch.controller.detailListObjectName : "unknown"
        }

        GridLayout {
            id: locations
            objectName: "locationButtons"
            anchors { left: parent.left; right: parent.right; top: detailName.bottom; topMargin: 2 }
            columns: 3
            rowSpacing: 1
            columnSpacing: 2
            Repeater {
                model: 3
                ZarnoButton {
                    objectName: "locationButton-" + depotSearch.locationWords[index]
                    Layout.fillWidth: true
                    height: 20
                    text: depotSearch.locationWords[index]
                    checkable: true
                    autoExclusive: true
                    checked: depotSearch.selectedLocation === index
                    enabled: depotSearch.countOf(index) > 0
                    tooltip: qsTrId("depot_search_storage_location_tooltip").arg(depotSearch.locationWords[index])
                    onClicked: depotSearch.selectedLocation = index
                }
            }
            Repeater {
                model: 3
                ZarnoText {
                    objectName: "locationCount-" + depotSearch.locationWords[index]
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: depotSearch.countTextOf(index)
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        Tooltip {
                            anchors.fill: parent
                            text: depotSearch.countTooltipOf(index)
                        }
                    }
                }
            }
        }

        // The free area of the face: hover for the cursor, a red border while a drag passes (nothing is dropped).
        ZarnoObjectDropArea {
            id: detailArea
            objectName: "detailFreeArea"
            acceptsDrop: false
            anchors { left: parent.left; right: parent.right; top: locations.bottom; bottom: retrieveRow.top; topMargin: 2 }
            onEntered: if (depotSearch.controller) depotSearch.controller.emptySlotAreaEntered()
            onExited: if (depotSearch.controller) depotSearch.controller.emptySlotAreaExited()
        }
        Rectangle {
            anchors.fill: detailArea
            color: "transparent"
            border.width: 1
            border.color: "red"
            visible: detailArea.containsDrag
        }

        ListView {
            id: stashList
            objectName: "stashList"
            anchors.fill: detailArea
            visible: depotSearch.selectedLocation === 1
            clip: true
            model: depotSearch.controller ? depotSearch.controller.stashAppearanceTypeListModel : null
            delegate: Item {
                width: stashList.width
                height: 36
                ContainerSlot {
                    id: stashSlot
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    slotID: model.typeID
                    slotText: model.countString
                    slotTooltip: model.countAndNameTooltip
                    objectAppearanceInstanceTypeId: model.displayTypeID
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                    acceptsDrop: true
                    isUpdatable: false
                    onClicked: if (depotSearch.controller)
                                   depotSearch.controller.slotClicked(1, model.typeID, mouseButton, keyboardModifier)
                    // Its drop area hides the free area from a drag that passes, so it tells the drag's way itself.
                    onContainsDragChanged: if (depotSearch.controller) {
                        if (containsDrag)
                            depotSearch.controller.emptySlotAreaEntered()
                        else
                            depotSearch.controller.emptySlotAreaExited()
                    }
                }
                ZarnoButton {
                    objectName: "retrieveFromStashButton"
                    anchors { left: stashSlot.right; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    height: 20
                    text: qsTrId("selectamount_retrieve_caption")
                    onClicked: if (depotSearch.controller) depotSearch.controller.requestRetrieveFromStash(model.typeID)
                }
            }
        }

        ZarnoScrollView {
            id: detailSlotsView
            objectName: "detailSlotsView"
            anchors.fill: detailArea
            visible: depotSearch.selectedLocation !== 1
            GridView {
                id: detailGrid
                objectName: "detailSlots"
                cellWidth: 37
                cellHeight: 37
                interactive: false
                model: !depotSearch.controller ? null
                       : (depotSearch.selectedLocation === 2 ? depotSearch.controller.inboxAppearanceTypeListModel
                                                             : depotSearch.controller.depotAppearanceTypeListModel)
                delegate: ContainerSlot {
                    slotID: index
                    slotText: model.cumulativeCount > 1 ? String(model.cumulativeCount) : ""
                    managedContainerTooltipText: model.managedContainerTooltip
                    isUpdatable: false
                    objectAppearanceInstanceTypeId: model.typeID
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier
                    objectAppearanceInstanceCumulativeCount: model.cumulativeCount
                    objectAppearanceInstanceLiquidType: model.liquideType
                    objectAppearanceInstanceHookDirection: model.hookDirection
                    objectAppearanceInstanceDecoItemObjectID: model.decoItemObjectID
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                    onClicked: if (depotSearch.controller)
                                   depotSearch.controller.slotClicked(depotSearch.selectedLocation, slotID, mouseButton,
                                                                      keyboardModifier)
                    onEntered: if (depotSearch.controller)
                                   depotSearch.controller.slotEntered(depotSearch.selectedLocation, slotID)
                    onExited: if (depotSearch.controller) {
                        depotSearch.controller.slotExited(depotSearch.selectedLocation, slotID)
                        // The row a drag starts from is left while the drag lies over the face, whose region stays.
                        if (detailArea.containsDrag)
                            depotSearch.controller.emptySlotAreaEntered()
                    }
                    onStartDrag: if (depotSearch.controller)
                                     depotSearch.controller.slotStartDrag(depotSearch.selectedLocation, slotID, source)
                    onTargetSelected: if (depotSearch.controller)
                                          depotSearch.controller.slotTargetSelected(depotSearch.selectedLocation, slotID)
                }
            }
        }
        // The slots are dragged to elsewhere, so the grid does not follow the pointer; the wheel still scrolls it.
        ZarnoWheelArea {
            objectName: "detailWheelArea"
            anchors.fill: detailSlotsView
            visible: detailSlotsView.visible
            flickable: detailGrid
        }

        Item {
            id: retrieveRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 22
            visible: depotSearch.selectedLocation !== 1
            ZarnoButton {
                id: retrieveButton
                objectName: "retrieveDisplayedButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                height: 20
                text: qsTrId("depot_search_retrieve_displayed")
                enabled: depotSearch.controller !== null && depotSearch.controller.isAppearanceAllowedToRetrieve
                         && depotSearch.countOf(depotSearch.selectedLocation) > 0
                onClicked: if (depotSearch.controller)
                               depotSearch.controller.requestRetrieveFromDepotInbox(depotSearch.selectedLocation)
            }
            MouseArea {
                objectName: "noContainersTooltipArea"
                anchors.fill: retrieveButton
                visible: depotSearch.controller !== null && !depotSearch.controller.isAppearanceAllowedToRetrieve
                hoverEnabled: true
                Tooltip {
                    anchors.fill: parent
                    text: qsTrId("depot_search_no_containers_tooltip")
                }
            }
        }
    }

    lenshelpCaption: qsTrId("depot_search_lenshelp_caption")
    lenshelpContent: qsTrId("depot_search_lenshelp")
}
