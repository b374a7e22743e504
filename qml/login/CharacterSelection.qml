import QtQuick 2.15
import QtQuick.Controls 2.13
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The account's characters after a login. The controller (a character selection controller) sorts, filters and
// pins the rows; the view lists them with their headers and sort indicator, keeps one row selected and confirms it,
// and shows the account's premium state below the list.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property string searchString: ""
    // The sort indicator; it follows the controller's sorting.
    property int sortColumn: controller ? controller.sortColumn : 1
    property int sortOrder: controller ? controller.sortOrder : Qt.AscendingOrder
    readonly property bool showOutfits: controller ? controller.showOutfits : false
    readonly property int rowHeight: showOutfits ? 66 : 29
    readonly property bool freeAccount: controller ? !controller.isPremium : false

    // The table's columns in order; the outfit column shows only with outfits and is not sortable.
    readonly property var columns: [
        { role: "outfit", title: "", width: 66 },
        { role: "characterName", title: qsTrId("characterselection_column_character"), width: -1 },
        { role: "dailyRewardState", title: qsTrId("status"), width: 55 },
        { role: "level", title: qsTrId("level"), width: 50 },
        { role: "vocation", title: qsTrId("vocation"), width: 115 },
        { role: "world", title: qsTrId("characterselection_column_world"), width: 200 }
    ]
    function columnWidth(column) {
        if (column === 0)
            return showOutfits ? 66 : 0
        if (column === 1)
            return list.width - (showOutfits ? 66 : 0) - 55 - 50 - 115 - 200
        return columns[column].width
    }

    caption: qsTrId("characterselection_caption")
    width: 745
    height: content.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.dialogBorderMargin
    anchors.centerIn: parent
    focus: true

    function selectedRows() {
        return list.currentIndex >= 0 && list.currentIndex < list.count ? [list.currentIndex] : []
    }
    function confirm() {
        if (controller && list.count > 0 && list.currentIndex >= 0)
            controller.onCharacterSelectionConfirmed(selectedRows())
    }
    // A header click: the same column turns the order, another one sorts ascending by it.
    function headerClicked(column) {
        var order = column === sortColumn && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        sortColumn = column
        sortOrder = order
        Qt.callLater(applySortIndicator)
    }
    // The outfit column cannot sort: the indicator moves to the names, and turns when the names sort already.
    function applySortIndicator() {
        var column = sortColumn
        var order = sortOrder
        if (column === 0) {
            column = 1
            if (controller && controller.sortColumn === 1)
                order = controller.sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        }
        if (controller)
            controller.setSortOrder(column, order)
        sortColumn = Qt.binding(function() { return controller ? controller.sortColumn : 1 })
        sortOrder = Qt.binding(function() { return controller ? controller.sortOrder : Qt.AscendingOrder })
    }
    function selectLastSelected() {
        if (controller && controller.lastSelectedIndex < list.count)
            list.currentIndex = controller.lastSelectedIndex
    }
    function restoreSelectionLater() { Qt.callLater(selectLastSelected) }
    onControllerChanged: restoreSelectionLater()
    onShowOutfitsChanged: restoreSelectionLater()
    onVisibleChanged: restoreSelectionLater()
    Connections {
        target: dialog.controller
        function onCharacterListChanged() { dialog.restoreSelectionLater() }
    }

    Keys.onReturnPressed: DialogKeys.answer(event, function() { confirm() })
    Keys.onEnterPressed: DialogKeys.answer(event, function() { confirm() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.onCancelClicked() })
    Keys.onPressed: {
        if ((event.key >= Qt.Key_A && event.key <= Qt.Key_Z) || event.key === Qt.Key_Space) {
            searchString += event.text
            searchTimer.restart()
            var index = controller ? controller.getCharacterIndexForSearchString(searchString) : -1
            if (index >= 0)
                list.currentIndex = index
            event.accepted = true
        }
    }

    // A row's outfit, drawn only while the outfits show.
    Component {
        id: outfitRenderer
        AppearanceInstanceRenderer {
            id: renderer
            readonly property var outfit: parent ? parent.outfit : null
            center: true
            shrinkToFit: true
            smoothTextureFiltering: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: renderer.outfit ? renderer.outfit.id : 0
                    headColor: renderer.outfit ? renderer.outfit.headColor : "black"
                    torsoColor: renderer.outfit ? renderer.outfit.torsoColor : "black"
                    legsColor: renderer.outfit ? renderer.outfit.legsColor : "black"
                    detailColor: renderer.outfit ? renderer.outfit.detailColor : "black"
                    firstAddOn: renderer.outfit ? renderer.outfit.firstAddOn : false
                    secondAddOn: renderer.outfit ? renderer.outfit.secondAddOn : false
                }
            ]
        }
    }

    Timer {
        id: searchTimer
        interval: 250
        onTriggered: dialog.searchString = ""
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ZarnoStyle.dialogBorderMargin }
        spacing: ZarnoStyle.marginRelated

        Row {
            id: recoveryWarning
            objectName: "recoveryWarning"
            visible: controller ? !controller.recoverySetupComplete : false
            width: parent.width
            spacing: ZarnoStyle.marginUnrelated
            ZarnoText {
                width: parent.width - manageAccountButton.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("recovery_setup_not_complete_message")
                wrapMode: Text.Wrap
            }
            DialogTextButton {
                id: manageAccountButton
                objectName: "manageAccountButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("manage_account")
                onClicked: if (controller) controller.manageAccountPressed()
            }
        }

        // The column headers; a click sorts by the column.
        Row {
            id: header
            objectName: "characterListHeader"
            width: parent.width
            height: 20
            Repeater {
                model: dialog.columns.length
                delegate: Rectangle {
                    objectName: "header_" + dialog.columns[index].role
                    width: dialog.columnWidth(index)
                    height: header.height
                    visible: width > 0
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    ZarnoText {
                        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                        text: dialog.columns[index].title
                    }
                    // The sort indicator: up for ascending, down for descending.
                    ZarnoText {
                        objectName: "sortIndicator"
                        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                        visible: index === dialog.sortColumn
                        text: dialog.sortOrder === Qt.AscendingOrder ? "\u25B2" : "\u25BC"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.headerClicked(index)
                        // Toggles once for a double click, which takes the place of the second click.
                        onDoubleClicked: {}
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "characterList"
            width: parent.width
            height: 8 * 29
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: controller ? controller.characterList : []
            currentIndex: -1
            onCountChanged: dialog.restoreSelectionLater()
            delegate: Rectangle {
                id: row
                readonly property bool selected: ListView.isCurrentItem
                width: list.width
                height: dialog.rowHeight
                color: "transparent"
                // The highlight comes and goes rather than the colour turning transparent: a row left after being
                // chosen was drawn black. The chosen character wears the selection colour of the other lists.
                Rectangle {
                    objectName: "characterHighlight"
                    anchors.fill: parent
                    z: -1
                    visible: selected
                    color: ZarnoStyle.selectionBackgroundColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: list.currentIndex = index
                    onDoubleClicked: { list.currentIndex = index; dialog.confirm() }
                }
                Row {
                    height: parent.height
                    Item {
                        width: dialog.columnWidth(0)
                        height: parent.height
                        visible: dialog.showOutfits
                        Loader {
                            anchors.fill: parent
                            active: dialog.showOutfits
                            sourceComponent: outfitRenderer
                            property var outfit: modelData.outfit
                        }
                    }
                    Item {
                        width: dialog.columnWidth(1)
                        height: parent.height
                        // A long name leaves room for the marks beside it and shows in whole while hovered.
                        ZarnoText {
                            id: nameText
                            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                            width: Math.min(implicitWidth, parent.width - 48)
                            elide: Text.ElideRight
                            text: modelData.characterName
                            Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : "" }
                        }
                        Image {
                            objectName: "mainCharacterMark"
                            anchors { left: nameText.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                            visible: modelData.isMainCharacter
                            source: "/images/maincharacter.png"
                            MouseArea {
                                id: mainMarkHover
                                anchors.fill: parent
                                hoverEnabled: true
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("characterselection_maincharacter_tooltip")
                                }
                            }
                        }
                        Image {
                            objectName: "pinButton"
                            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                            visible: modelData.isPinned || row.selected
                            opacity: modelData.isPinned ? 1.0 : 0.5
                            source: "/images/icon-pin.png"
                            MouseArea {
                                id: pinHover
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: if (dialog.controller)
                                               dialog.controller.onPinnedChanged(modelData.characterName,
                                                                                 !modelData.isPinned)
                                // Toggles once for a double click, which takes the place of the second click.
                                onDoubleClicked: {}
                                ZarnoPressSounds { pressed: pinHover.pressed }
                                Tooltip {
                                    anchors.fill: parent
                                    text: modelData.isPinned
                                          ? qsTrId("characterselection_unpin_character_tooltip")
                                          : qsTrId("characterselection_pin_character_tooltip")
                                }
                            }
                        }
                    }
                    Item {
                        width: dialog.columnWidth(2)
                        height: parent.height
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            // The daily reward: filled while it waits, hollow once collected, none without one.
                            Rectangle {
                                objectName: "dailyRewardState"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 10
                                height: 10
                                radius: 5
                                // The states' values: 0 collected, 1 not collected, 2 not available.
                                visible: Number(modelData.dailyRewardState) !== 2
                                color: Number(modelData.dailyRewardState) === 1 ? "#40c040" : "transparent"
                                border.color: "#40c040"
                            }
                            Image {
                                objectName: "hiddenMark"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: modelData.isHidden
                                source: "/images/icon-status-hidden.png"
                                MouseArea {
                                    id: hiddenHover
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    Tooltip {
                                        anchors.fill: parent
                                        text: qsTrId("characterselection_hidden_tooltip")
                                    }
                                }
                            }
                        }
                    }
                    ZarnoText {
                        width: dialog.columnWidth(3)
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        text: modelData.level
                    }
                    ZarnoText {
                        width: dialog.columnWidth(4)
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        elide: Text.ElideRight
                        text: modelData.vocation
                    }
                    Column {
                        width: dialog.columnWidth(5)
                        anchors.verticalCenter: parent.verticalCenter
                        ZarnoText { leftPadding: 4; width: parent.width; elide: Text.ElideRight; text: modelData.world }
                        ZarnoText { leftPadding: 4; text: "(" + modelData.worldRules + ")" }
                    }
                }
            }
        }

        Row {
            spacing: ZarnoStyle.marginUnrelated
            ZarnoCheckBox {
                id: showHiddenBox
                objectName: "showHiddenCheckBox"
                text: qsTrId("characterselection_show_hidden_characters")
                checked: dialog.controller ? dialog.controller.showHiddenCharacters : false
                onToggled: if (dialog.controller) dialog.controller.setShowHiddenCharacters(checked)
                contentItem: ZarnoText {
                    leftPadding: showHiddenBox.indicator.width + showHiddenBox.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: showHiddenBox.text
                }
            }
            ZarnoCheckBox {
                id: showOutfitsBox
                objectName: "showOutfitsCheckBox"
                text: qsTrId("characterselection_show_outfits")
                checked: dialog.showOutfits
                onToggled: if (dialog.controller) dialog.controller.setShowOutfits(checked)
                contentItem: ZarnoText {
                    leftPadding: showOutfitsBox.indicator.width + showOutfitsBox.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: showOutfitsBox.text
                }
            }
        }

        // The account's status with its premium picture, and the way to premium time.
        Row {
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("characterselection_accountstatus_caption")
            }
            Image {
                objectName: "premiumPicture"
                anchors.verticalCenter: parent.verticalCenter
                source: dialog.controller && dialog.controller.isPremium ? "/images/premium/icon-premium.png"
                                                                         : "/images/premium/icon-nopremium.png"
            }
            ZarnoText {
                objectName: "accountStatus"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.RichText
                text: dialog.controller ? dialog.controller.accountPremiumStatus : ""
            }
            DialogTextButton {
                objectName: "getPremiumButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: dialog.controller ? dialog.controller.showGetPremiumButton : false
                text: qsTrId("get_premium")
                onClicked: if (dialog.controller) dialog.controller.onGetPremiumClicked()
            }
        }

        // What premium time would add, for accounts without it.
        Column {
            objectName: "premiumFeatures"
            visible: dialog.freeAccount
            width: parent.width
            spacing: ZarnoStyle.marginRelated
            ZarnoText { text: qsTrId("characterselection_premium_benefits_caption") }
            Grid {
                objectName: "premiumFeaturesGrid"
                columns: 3
                spacing: ZarnoStyle.marginRelated
                Repeater {
                    model: dialog.controller ? dialog.controller.premiumFeaturesModel : []
                    delegate: Column {
                        width: (content.width - 2 * ZarnoStyle.marginRelated) / 3
                        spacing: 2
                        Image { anchors.horizontalCenter: parent.horizontalCenter; source: modelData.imageUrl }
                        ZarnoText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: modelData.message
                        }
                    }
                }
            }
            ZarnoText {
                objectName: "morePremiumFeaturesLink"
                text: "<a href=\"more\">" + qsTrId("characterselection_premium_many_more") + "</a>"
                textFormat: Text.RichText
                onLinkActivated: if (dialog.controller) dialog.controller.onMorePremiumFeaturesClicked()
            }
        }

        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            DialogTextButton {
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: list.count > 0 && list.currentIndex >= 0
                onClicked: dialog.confirm()
            }
            DialogTextButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
