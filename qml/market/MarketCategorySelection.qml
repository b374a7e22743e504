import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Picks an object type the way the market does: a category list or a name typed into the search field, the level,
// vocation and hand filters, the classification, tier and trader boxes and the owned-only box, over a list of the
// matching types. The owner turns its signals into filter calls on its type list.
Item {
    id: selection

    property var categories: []
    property var itemModel: null
    property bool showLockerOnly: false
    property bool showObjectCounts: true
    property bool showNpcBox: true
    // An owner that does not pass the locker switch on hides it, so that no box springs back when ticked.
    property bool showLockerBox: true
    property bool widgetLayout: true
    property bool enableTierAndClassificationSelection: false
    property bool enableTierSelection: false
    property var availableClassifications: []
    property int indexOfSelectedClassification: -1
    property var availableTiers: []
    property int indexOfSelectedTier: -1
    property var availableNPCs: []
    property int indexOfSelectedNPC: 0
    property int selectedItemId: 0
    property int selectedItemTier: 0
    readonly property bool hasSelectedItem: selectedItemId !== 0
    readonly property string nameFilter: searchField.text
    readonly property Item searchTextField: searchField
    readonly property int minimumHeight: 260
    // A dialog cancels on an Escape typed into the search field as anywhere else in it; the depot search widget
    // only gives up the keyboard and keeps the key.
    property bool escapeReachesOwner: false

    signal categorySelected(int categoryId, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
                            bool onlyTwoHandWeapons, bool showLockerOnly)
    signal filterSelected(string nameFilter, bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
                          bool onlyTwoHandWeapons, bool showLockerOnly)
    signal itemSelected(int appearanceId, int upgradeTier)
    signal itemChosen(int appearanceId, int upgradeTier)
    signal itemClicked(int appearanceId, int upgradeTier, int mouseButton, int keyboardModifiers)
    signal focusEnteredTextInput()
    signal focusLeftTextInput()
    signal acceptedTextInput()
    signal escPressedInSearchTextField()
    signal classificationFilterWasSelected(int selectedIndex, string nameFilter, bool filterByLevel,
                                           bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons,
                                           bool showLockerOnly)
    signal tierFilterWasSelected(int selectedIndex, string nameFilter, bool filterByLevel, bool filterByVocation,
                                 bool onlyOneHandWeapons, bool onlyTwoHandWeapons, bool showLockerOnly)
    signal npcFilterWasSelected(int selectedIndex, string nameFilter, bool filterByLevel, bool filterByVocation,
                                bool onlyOneHandWeapons, bool onlyTwoHandWeapons, bool showLockerOnly)

    function selectCategoryIndex(index) {
        categoryList.currentIndex = index
    }
    function setFocusToSearchTextField() {
        searchField.forceActiveFocus()
    }
    // An owner that restores a remembered state sets the switches, the search text and the chosen row; each
    // announces itself as the user's own choice would.
    function setFilterSwitches(level, vocation, oneHand, twoHand) {
        levelBox.checked = level
        vocationBox.checked = vocation
        oneHandBox.checked = oneHand
        twoHandBox.checked = twoHand
    }
    function setSearchText(text) {
        searchField.text = text
        categoryList.currentIndex = -1
        emitFilter()
    }
    function selectCategoryAndFilter(index) {
        categoryList.currentIndex = index
        searchField.text = ""
        emitFilter()
    }
    function selectItemRow(row) {
        itemList.currentIndex = row
        if (itemList.currentItem)
            itemList.currentItem.choose()
    }
    function selectedCategoryId() {
        var category = categoryList.currentIndex >= 0 && categoryList.currentIndex < categories.length
                       ? categories[categoryList.currentIndex] : null
        return category ? category.categoryIdentifier : -1
    }
    function emitFilter() {
        if (searchField.text !== "")
            selection.filterSelected(searchField.text, levelBox.checked, vocationBox.checked, oneHandBox.checked,
                                     twoHandBox.checked, lockerBox.checked)
        else if (categoryList.currentIndex >= 0)
            selection.categorySelected(selectedCategoryId(), levelBox.checked, vocationBox.checked,
                                       oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
    }

    // Compact boxes and combo boxes: in a sidebar widget the filters leave room for the list of types.
    component FilterBox: ZarnoCheckBox {
        padding: 1
    }
    component FilterComboBox: ZarnoPlainComboBox {
        Layout.fillWidth: true
        Layout.preferredHeight: 24
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        ZarnoTextField {
            id: searchField
            objectName: "searchTextField"
            Layout.fillWidth: true
            placeholderText: qsTrId("market_search_placeholder")
            onActiveFocusChanged: activeFocus ? selection.focusEnteredTextInput() : selection.focusLeftTextInput()
            onTextEdited: {
                if (text !== "")
                    categoryList.currentIndex = -1
                selection.emitFilter()
            }
            // Return goes on as the field's own Return always did; only an unmodified one searches.
            Keys.onReturnPressed: {
                if (DialogKeys.unmodified(event)) selection.acceptedTextInput()
                event.accepted = false
            }
            Keys.onEnterPressed: {
                if (DialogKeys.unmodified(event)) selection.acceptedTextInput()
                event.accepted = false
            }
            Keys.onEscapePressed: {
                if (!DialogKeys.unmodified(event)) {
                    event.accepted = false
                    return
                }
                selection.escPressedInSearchTextField()
                event.accepted = !selection.escapeReachesOwner
            }
        }

        ListView {
            id: categoryList
            objectName: "categoryList"
            Layout.fillWidth: true
            Layout.preferredHeight: selection.widgetLayout ? 60 : 120
            clip: true
            currentIndex: -1
            model: selection.categories
            // A new model makes the list choose its first row on its own; no filter was asked for that row, so it
            // would read as chosen above an empty object list. Nothing is chosen until the player or the owner
            // chooses.
            onModelChanged: currentIndex = -1
            // The chosen category stands in the selection colour, as the chosen row of every other list does.
            delegate: ZarnoText {
                id: categoryRow
                // Beside the bar, so that its handle does not lie over the chosen row's colour.
                width: categoryList.width - (categoryBar.policy === ScrollBar.AlwaysOn ? categoryBar.width + 1 : 0)
                text: modelData ? modelData.text : ""
                color: ListView.isCurrentItem ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                font.bold: ListView.isCurrentItem
                Rectangle {
                    objectName: "categoryHighlight"
                    anchors.fill: parent
                    z: -1
                    visible: categoryRow.ListView.isCurrentItem
                    color: ZarnoStyle.selectionBackgroundColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        categoryList.currentIndex = index
                        searchField.text = ""
                        selection.emitFilter()
                    }
                }
            }
            ScrollBar.vertical: ZarnoScrollBar { id: categoryBar }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 2
            FilterBox { id: levelBox; objectName: "filterByLevel"; text: qsTrId("market_filter_level"); onToggled: selection.emitFilter() }
            FilterBox { id: vocationBox; objectName: "filterByVocation"; text: qsTrId("market_filter_vocation"); onToggled: selection.emitFilter() }
            FilterBox { id: oneHandBox; objectName: "onlyOneHanded"; text: qsTrId("market_filter_one_handed"); onToggled: selection.emitFilter() }
            FilterBox { id: twoHandBox; objectName: "onlyTwoHanded"; text: qsTrId("market_filter_two_handed"); onToggled: selection.emitFilter() }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 2
            FilterComboBox {
                id: classificationBox
                objectName: "classificationBox"
                Layout.fillWidth: true
                enabled: selection.enableTierAndClassificationSelection
                model: selection.availableClassifications
                currentIndex: selection.indexOfSelectedClassification
                onActivated: selection.classificationFilterWasSelected(index, searchField.text, levelBox.checked,
                                 vocationBox.checked, oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
            }
            FilterComboBox {
                id: tierBox
                objectName: "tierBox"
                Layout.fillWidth: true
                enabled: selection.enableTierSelection
                model: selection.availableTiers
                currentIndex: selection.indexOfSelectedTier
                onActivated: selection.tierFilterWasSelected(index, searchField.text, levelBox.checked,
                                 vocationBox.checked, oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
            }
        }

        FilterComboBox {
            id: traderBox
            objectName: "traderBox"
            Layout.fillWidth: true
            visible: selection.showNpcBox
            model: selection.availableNPCs
            currentIndex: selection.indexOfSelectedNPC
            onActivated: selection.npcFilterWasSelected(index, searchField.text, levelBox.checked,
                             vocationBox.checked, oneHandBox.checked, twoHandBox.checked, lockerBox.checked)
        }

        // As wide as the column, its words wrapped: a box wider than the column would widen every row of it.
        FilterBox {
            id: lockerBox
            objectName: "showLockerOnly"
            Layout.fillWidth: true
            visible: selection.showLockerBox
            text: qsTrId("market_show_locker_only")
            contentItem: ZarnoText {
                text: lockerBox.text
                wrapMode: Text.WordWrap
                leftPadding: lockerBox.indicator.width + lockerBox.spacing
                verticalAlignment: Text.AlignVCenter
                opacity: lockerBox.enabled ? 1 : 0.5
            }
            checked: selection.showLockerOnly
            onToggled: {
                selection.emitFilter()
                checked = Qt.binding(function() { return selection.showLockerOnly })
            }
        }

        ListView {
            id: itemList
            objectName: "itemList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: selection.itemModel
            delegate: Item {
                width: itemList.width
                height: 36
                function choose() {
                    selection.selectedItemId = model.typeID
                    selection.selectedItemTier = model.upgradeTier
                    selection.itemSelected(model.typeID, model.upgradeTier)
                }
                Rectangle {
                    anchors.fill: parent
                    color: ZarnoStyle.selectionBackgroundColor
                    visible: model.typeID === selection.selectedItemId && model.upgradeTier === selection.selectedItemTier
                }
                ContainerSlot {
                    id: itemSlot
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    slotID: model.typeID
                    slotText: selection.showObjectCounts ? model.countString : ""
                    slotTooltip: model.countAndNameTooltip
                    objectAppearanceInstanceTypeId: model.displayTypeID
                    objectAppearanceInstanceUpgradeTier: model.upgradeTier
                    lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem
                    lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem
                    isUpdatable: false
                    onClicked: {
                        selection.selectedItemId = model.typeID
                        selection.selectedItemTier = model.upgradeTier
                        selection.itemSelected(model.typeID, model.upgradeTier)
                        selection.itemClicked(model.typeID, model.upgradeTier, mouseButton, keyboardModifier)
                    }
                    onDoubleClicked: selection.itemChosen(model.typeID, model.upgradeTier)
                }
                ZarnoText {
                    anchors { left: itemSlot.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 4 }
                    text: model.typeName
                    elide: Text.ElideRight
                    font.bold: model.highlightText
                }
            }
            ScrollBar.vertical: ZarnoScrollBar {}
        }
    }
}
