import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// Per object category the loot and the obtain container, the main-backpack fallback and the quick-loot filter list.
// The controller (the manage-loot-containers dialog controller) does the work; the view only binds and forwards.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property bool premium: controller ? controller.isPremium : false
    readonly property bool whitelist: controller ? controller.blackWhiteListType === 1 : false

    caption: qsTrId("managecontainer_caption")
    width: 640
    onCancelPressedFunction: closeDialog
    onReturnPressedFunction: closeDialog

    function closeDialog() { if (controller) controller.closeButtonClicked() }

    Connections {
        target: dialog.controller
        function onScrollDown() { categoryList.positionViewAtEnd() }
    }

    // One container of a row: its picture (a click opens it when set), the premium banner, clear and select.
    component ContainerCell: RowLayout {
        id: cell
        property var row: null
        property bool loot: true
        readonly property bool isSet: row ? (loot ? row.isLootContainerSet : row.isObtainContainerSet) : false
        readonly property int typeId: row ? (loot ? row.lootContainerAppearanceTypeID
                                                  : row.obtainContainerAppearanceTypeID) : 0
        readonly property bool locked: row ? row.isLockedByPremium && !dialog.premium : false
        spacing: 2

        ContainerSlot {
            objectName: cell.loot ? "lootContainerPicture" : "obtainContainerPicture"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            slotID: cell.typeId
            objectAppearanceInstanceTypeId: cell.typeId
            isUpdatable: false
            onClicked: if (cell.isSet && cell.row) { if (cell.loot) cell.row.onOpenLootContainerClicked(); else cell.row.onOpenObtainContainerClicked() }
        }
        // The banner sits beside the picture, so a container set before the category was locked can still be
        // opened by a click on it.
        Item {
            objectName: cell.loot ? "lootPremiumBanner" : "obtainPremiumBanner"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 34
            Image {
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: cell.locked
                source: visible ? "/images/premium/icon-nopremium.png" : ""
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: qsTrId("managecontainer_only_premium_category_tooltip")
                    }
                }
            }
        }
        ZarnoButton {
            objectName: cell.loot ? "clearLootButton" : "clearObtainButton"
            text: "X"
            implicitWidth: 22
            height: 20
            enabled: cell.isSet
            tooltip: qsTrId("managecontainer_clear_button_tooltip").arg(cell.row ? cell.row.categoryName : "")
            onClicked: if (cell.row) { if (cell.loot) cell.row.onClearLootContainerClicked(); else cell.row.onClearObtainContainerClicked() }
        }
        ZarnoButton {
            objectName: cell.loot ? "selectLootButton" : "selectObtainButton"
            text: "+"
            implicitWidth: 22
            height: 20
            tooltip: qsTrId("managecontainer_select_button_tooltip")
            onClicked: if (cell.row) { if (cell.loot) cell.row.onSelectLootContainerClicked(); else cell.row.onSelectObtainContainerClicked() }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginRelated

            // The categories with their two containers.
            ColumnLayout {
                Layout.preferredWidth: 330
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginNarrow

                ZarnoCheckBox {
                    id: fallbackBox
                    objectName: "useMainBackpackAsFallback"
                    text: qsTrId("managecontainer_use_main_backpack_as_fallback")
                    checked: dialog.controller ? dialog.controller.useMainBackpackAsFallback : false
                    onToggled: {
                        if (dialog.controller)
                            dialog.controller.useMainBackpackAsFallback = checked
                        checked = Qt.binding(function() { return dialog.controller ? dialog.controller.useMainBackpackAsFallback : false })
                    }
                    hoverEnabled: true
                    helpText: qsTrId("managecontainer_use_main_backpack_as_fallback_tooltip")
                    contentItem: ZarnoText {
                        text: fallbackBox.text
                        leftPadding: fallbackBox.indicator.width + fallbackBox.spacing
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    ZarnoText { Layout.preferredWidth: 110; text: "" }
                    ZarnoText { objectName: "lootColumn"; Layout.preferredWidth: 100; text: qsTrId("managecontainer_group_loot") }
                    ZarnoText { objectName: "obtainColumn"; Layout.preferredWidth: 100; text: qsTrId("managecontainer_group_obtain") }
                }
                ListView {
                    id: categoryList
                    objectName: "categoryList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 320
                    clip: true
                    spacing: 2
                    model: dialog.controller ? dialog.controller.lootContainers : []
                    ScrollBar.vertical: ZarnoScrollBar { objectName: "categoryScrollBar" }
                    delegate: RowLayout {
                        width: categoryList.width - 12
                        ZarnoText {
                            Layout.preferredWidth: 110
                            elide: Text.ElideRight
                            text: modelData.categoryName
                        }
                        ContainerCell { Layout.preferredWidth: 100; row: modelData; loot: true }
                        ContainerCell { Layout.preferredWidth: 100; row: modelData; loot: false }
                    }
                }
                ZarnoText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTrId(dialog.premium ? "managecontainer_loot_container_for_premium"
                                                : "managecontainer_loot_container_for_free")
                }
            }

            // The quick-loot filter list of the character.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginNarrow

                ZarnoText { font.bold: true; text: qsTrId("managecontainer_blacklist_whitelist_caption") }
                ColumnLayout {
                    ZarnoRadioButton {
                        id: blacklistButton
                        objectName: "blacklistButton"
                        text: qsTrId("managecontainer_blacklist")
                        checked: !dialog.whitelist
                        onClicked: if (dialog.controller) dialog.controller.requestLootBlackWhitelistSwitch(0)
                    }
                    ZarnoRadioButton {
                        id: whitelistButton
                        objectName: "whitelistButton"
                        text: qsTrId("managecontainer_whitelist")
                        checked: dialog.whitelist
                        onClicked: if (dialog.controller) dialog.controller.requestLootBlackWhitelistSwitch(1)
                    }
                }
                ZarnoTextField {
                    objectName: "filterField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("type_to_search_placeholder")
                    text: dialog.controller ? dialog.controller.filterString : ""
                    onTextEdited: if (dialog.controller) dialog.controller.filterString = text
                }
                ListView {
                    id: itemList
                    objectName: "listItems"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    clip: true
                    model: dialog.controller ? dialog.controller.listItems : null
                    ScrollBar.vertical: ZarnoScrollBar {}
                    delegate: RowLayout {
                        width: itemList.width - 12
                        ContainerSlot {
                            width: 34
                            height: 34
                            slotID: model.typeID
                            objectAppearanceInstanceTypeId: model.displayTypeID
                            objectAppearanceInstanceCumulativeCount: 1
                            isUpdatable: false
                        }
                        ZarnoText { Layout.fillWidth: true; elide: Text.ElideRight; text: model.typeName }
                        ZarnoButton {
                            objectName: "showItemDetailsButton"
                            text: "?"
                            implicitWidth: 22
                            height: 20
                            onClicked: if (dialog.controller) dialog.controller.showItemDetails(model.displayTypeID)
                        }
                        ZarnoButton {
                            objectName: "removeItemButton"
                            text: "X"
                            implicitWidth: 22
                            height: 20
                            tooltip: qsTrId(dialog.whitelist ? "managecontainer_remove_from_loot_whitelist_button_tooltip"
                                                             : "managecontainer_remove_from_loot_blacklist_button_tooltip")
                            onClicked: if (dialog.controller) dialog.controller.removeItemFromList(model.typeID)
                        }
                    }
                }
                RowLayout {
                    ZarnoButton {
                        objectName: "clearListButton"
                        text: qsTrId(dialog.whitelist ? "managecontainer_delete_loot_whitelist"
                                                      : "managecontainer_delete_loot_blacklist")
                        onClicked: if (dialog.controller) dialog.controller.requestClearItemBlackWhitelist()
                    }
                    ZarnoButton {
                        objectName: "addToListButton"
                        text: qsTrId(dialog.whitelist ? "managecontainer_add_to_loot_whitelist"
                                                      : "managecontainer_add_to_loot_blacklist")
                        onClicked: if (dialog.controller) dialog.controller.requestAddItemBlackWhitelist()
                    }
                }
                ZarnoText {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTrId(dialog.premium ? "managecontainer_filter_options_for_premium"
                                                : "managecontainer_filter_options_for_free")
                }
                RowLayout {
                    visible: !dialog.premium
                    ZarnoButton {
                        objectName: "getPremiumButton"
                        text: qsTrId("get_premium")
                        onClicked: if (dialog.controller) dialog.controller.getPremiumClicked()
                    }
                }
            }
        }

        ZarnoButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: dialog.closeDialog()
        }
    }
}
