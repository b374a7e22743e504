import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A page of a highscore list: the filters, the table and the paging row. While a request runs the loading picture
// stands in for the table and the filters and buttons are disabled.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool loading: controller ? controller.showLoadingComponent : true
    readonly property bool available: controller ? controller.dataAvailable : false
    readonly property bool ownCharacterNotListed: controller ? controller.ownCharacterNotListed : false

    caption: qsTrId("highscores_dialog_caption")
    width: 700
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { if (controller) controller.requestClose() }

    // A filter's combo box over one list and one index of the controller.
    component FilterBox: ZarnoPlainComboBox {
        property string listName: ""
        property string indexName: ""
        width: 235
        enabled: !dialog.loading
        model: dialog.controller ? dialog.controller[listName] : []
        currentIndex: dialog.controller ? dialog.controller[indexName] : -1
        // A new list keeps the controller's choice.
        onModelChanged: currentIndex = Qt.binding(function() {
            return dialog.controller ? dialog.controller[indexName] : -1 })
        onActivated: if (dialog.controller) dialog.controller[indexName] = index
    }

    // A filter's label fades with its boxes while a page loads: a bright label beside a greyed box reads as a filter
    // to change.
    component FilterLabel: ZarnoText {
        enabled: !dialog.loading
        opacity: enabled ? 1 : 0.5
    }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Rectangle {
            objectName: "filterPanel"
            width: parent.width
            height: filterColumn.height + 2 * ZarnoStyle.marginRelated
            visible: dialog.available
            color: "transparent"
            border.color: ZarnoStyle.dialogBorderColor

            Column {
                id: filterColumn
                x: ZarnoStyle.marginRelated
                y: ZarnoStyle.marginRelated
                width: parent.width - 2 * ZarnoStyle.marginRelated
                spacing: ZarnoStyle.marginRelated

                ZarnoText { text: qsTrId("highscores_page_caption"); font.bold: true }
                // Label and box side by side, two pairs to a row.
                Grid {
                    objectName: "filterGrid"
                    columns: 4
                    columnSpacing: ZarnoStyle.marginRelated
                    rowSpacing: ZarnoStyle.marginRelated
                    verticalItemAlignment: Grid.AlignVCenter
                    FilterLabel { objectName: "selectWorldLabel"; text: qsTrId("highscores_selectworld_caption") }
                    FilterBox { objectName: "indexOfSelectedWorldBox"; listName: "availableWorlds"; indexName: "indexOfSelectedWorld" }
                    FilterLabel { text: qsTrId("highscores_selectvocation_caption") }
                    FilterBox { objectName: "indexOfSelectedVocationBox"; listName: "availableVocations"; indexName: "indexOfSelectedVocation" }
                    FilterLabel { text: qsTrId("highscores_selectcategory_caption") }
                    FilterBox { objectName: "indexOfSelectedCategoryBox"; listName: "availableCategories"; indexName: "indexOfSelectedCategory" }
                }
                FilterLabel { text: qsTrId("highscores_selectworldtype_caption") }
                Item {
                    width: parent.width
                    height: 2 * 17
                    Grid {
                        columns: 3
                        columnSpacing: ZarnoStyle.marginUnrelated
                        Repeater {
                            model: dialog.controller ? dialog.controller.worldTypeModel : null
                            delegate: Row {
                                height: 17
                                spacing: ZarnoStyle.marginRelated
                                enabled: !dialog.loading
                                ZarnoCheckBox {
                                    objectName: "worldTypeCheckBox"
                                    anchors.verticalCenter: parent.verticalCenter
                                    padding: 0
                                    checked: model.checked
                                    onClicked: if (dialog.controller) dialog.controller.toggleSelectedWorldType(model.worldType)
                                }
                                ZarnoText {
                                    objectName: "worldTypeName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: model.name
                                    opacity: enabled ? 1 : 0.5
                                }
                            }
                        }
                    }
                    DialogTextButton {
                        objectName: "submitButton"
                        anchors { right: parent.right; bottom: parent.bottom }
                        text: qsTrId("highscores_submit_button")
                        enabled: !dialog.loading
                        onClicked: if (enabled && dialog.controller) dialog.controller.applyFilters()
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 342
            visible: dialog.controller !== null

            Controls1.TableView {
                id: table
                objectName: "highscoresTable"
                anchors.fill: parent
                visible: dialog.available && !dialog.loading
                model: dialog.controller && dialog.controller.highscoreData
                       ? dialog.controller.highscoreData.highscoreEntryModel : null
                horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
                verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
                selectionMode: Controls1.SelectionMode.NoSelection
                frameVisible: false
                // The dialog's own dark background and colours, not the desktop style's white table: the cells'
                // text colours are made for the dark background.
                backgroundVisible: false
                alternatingRowColors: false
                rowDelegate: Rectangle {
                    height: 17
                    color: styleData.selected ? ZarnoStyle.selectionBackgroundColor : "transparent"
                }
                headerDelegate: Rectangle {
                    height: 20
                    color: ZarnoStyle.captionBackgroundColor
                    ZarnoText {
                        anchors { fill: parent; leftMargin: 3; rightMargin: 4 }
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: styleData.textAlignment
                        elide: Text.ElideRight
                        font.bold: true
                        text: styleData.value
                    }
                    Rectangle {
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: 1
                        color: ZarnoStyle.dialogBorderColor
                    }
                }

                function selectOwnRow() {
                    table.selection.clear()
                    if (table.rowCount > 0 && dialog.controller && dialog.controller.selectedIndex !== -1)
                        table.selection.select(dialog.controller.selectedIndex)
                }
                Timer { id: selectTimer; interval: 0; onTriggered: table.selectOwnRow() }
                onModelChanged: selectTimer.restart()

                itemDelegate: HighscoreColumnContent {
                    cellText: styleData.value !== undefined ? String(styleData.value) : ""
                    cellElideMode: styleData.elideMode
                    cellAlignment: styleData.textAlignment
                    isOwnCharacter: table.model && styleData.row >= 0 ? !!table.model.data(table.model.index(styleData.row, 0), 264) : false
                }

                Controls1.TableViewColumn { role: "rank"; title: qsTrId("highscores_rank_column_title"); width: 42; movable: false; resizable: false }
                Controls1.TableViewColumn {
                    role: "character"; title: qsTrId("highscores_character_column_title")
                    width: dialog.controller && dialog.controller.showLoyaltyTitle ? 152 : 227; movable: false; resizable: false
                }
                Controls1.TableViewColumn { role: "vocation"; title: qsTrId("highscores_vocation_column_title"); width: 118; horizontalAlignment: Text.AlignHCenter; movable: false; resizable: false }
                Controls1.TableViewColumn { role: "world"; title: qsTrId("highscores_world_column_title"); width: 86; horizontalAlignment: Text.AlignHCenter; movable: false; resizable: false }
                Controls1.TableViewColumn { role: "level"; title: qsTrId("highscores_level_column_title"); width: 42; horizontalAlignment: Text.AlignHCenter; movable: false; resizable: false }
                Controls1.TableViewColumn {
                    role: "loyaltyTitle"; title: qsTrId("highscores_loyaltytitle_column_title"); width: 142
                    horizontalAlignment: Text.AlignHCenter; movable: false; resizable: false
                    visible: dialog.controller ? dialog.controller.showLoyaltyTitle : false
                }
                Controls1.TableViewColumn {
                    role: "score"
                    title: !dialog.controller ? ""
                        : dialog.controller.valueType === HighscoresDialogController.Skill ? qsTrId("highscores_score_column_title_level")
                        : dialog.controller.valueType === HighscoresDialogController.Score ? qsTrId("highscores_score_column_title_score")
                        : qsTrId("highscores_score_column_title_points")
                    width: table.viewport.width - 42 - (dialog.controller && dialog.controller.showLoyaltyTitle ? 152 + 142 : 227)
                           - 118 - 86 - 42
                    horizontalAlignment: Text.AlignRight; movable: false; resizable: false
                }
            }
            Image {
                objectName: "loadingImage"
                anchors.centerIn: parent
                visible: dialog.available && dialog.loading && !dialog.ownCharacterNotListed
                source: "/images/dynamic/dynamic-image-loading.png"
            }
            // No reply is coming for a list without the character: the waiting view says why.
            ZarnoText {
                objectName: "ownCharacterNotListedText"
                anchors.centerIn: parent
                visible: dialog.available && dialog.loading && dialog.ownCharacterNotListed
                text: qsTrId("highscores_own_character_not_listed")
            }
            ZarnoText {
                objectName: "noDataText"
                anchors.centerIn: parent
                visible: !dialog.available
                text: qsTrId("highscores_no_data")
            }
        }

        Row {
            objectName: "pagingRow"
            visible: dialog.available
            spacing: ZarnoStyle.marginRelated
            readonly property bool backEnabled: dialog.controller ? dialog.controller.selectedPage > 1 && !dialog.loading : false
            readonly property bool forwardEnabled: dialog.controller
                ? dialog.controller.selectedPage < dialog.controller.totalPages && !dialog.loading : false

            DialogTextButton {
                width: 100
                text: qsTrId("highscores_showme_button_title")
                enabled: !dialog.loading
                onClicked: if (enabled && dialog.controller) dialog.controller.onClickedShowMyPlaceButton()
            }
            Repeater {
                model: [
                    { name: "firstPageButton", icon: "icon-arrowskip", mirrored: false, forward: false, call: "onClickedFirstPage" },
                    { name: "previousPageButton", icon: "icon-arrow", mirrored: false, forward: false, call: "onClickedPreviousPage" }
                ]
                delegate: Image {
                    objectName: modelData.name
                    readonly property bool active: parent.backEnabled
                    anchors.verticalCenter: parent.verticalCenter
                    source: "/images/" + modelData.icon + (active ? "" : "-disabled") + ".png"
                    MouseArea {
                        id: arrowArea
                        anchors.fill: parent; enabled: parent.active; onClicked: dialog.controller[modelData.call]()
                        ZarnoPressSounds { pressed: arrowArea.pressed }
                    }
                }
            }
            ZarnoText {
                objectName: "pageText"
                width: 80
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("count_slash_total").arg(dialog.controller ? dialog.controller.selectedPage : 0)
                                                 .arg(dialog.controller ? dialog.controller.totalPages : 0)
            }
            Repeater {
                model: [
                    { name: "nextPageButton", icon: "icon-arrow", call: "onClickedNextPage" },
                    { name: "lastPageButton", icon: "icon-arrowskip", call: "onClickedLastPage" }
                ]
                delegate: Image {
                    objectName: modelData.name
                    readonly property bool active: parent.forwardEnabled
                    anchors.verticalCenter: parent.verticalCenter
                    mirror: true
                    source: "/images/" + modelData.icon + (active ? "" : "-disabled") + ".png"
                    MouseArea {
                        id: arrowArea
                        anchors.fill: parent; enabled: parent.active; onClicked: dialog.controller[modelData.call]()
                        ZarnoPressSounds { pressed: arrowArea.pressed }
                    }
                }
            }
            ZarnoText {
                width: 200
                anchors.verticalCenter: parent.verticalCenter
                color: ZarnoStyle.captionTextColor
                text: dialog.controller ? dialog.controller.dataActualisationText : ""
            }
        }

        ZarnoHorizontalSeparator { width: parent.width }
        DialogTextButton {
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
