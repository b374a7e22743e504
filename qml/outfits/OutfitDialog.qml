import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "outfitdialog.js" as OutfitDialog

// The outfit dialog: choose an outfit with colours and add-ons, a mount and a summon, or a hireling's or a
// show-off socket's look. The controller's values are read once, when the view is made; names come from the server
// and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    property bool clientSettingSmoothFiltering: false

    readonly property int mode: controller ? controller.dialogMode : OutfitDialogController.SelectOutfit
    readonly property var tabs: OutfitDialog.tabs(mode)
    property string currentTab: tabs[0]
    property int lookDirection: controller ? controller.direction : 2
    property bool mountCharacter: controller ? controller.isMounted : false
    property bool socketShown: controller ? controller.showSocket : false
    // 0 head, 1 torso, 2 legs, 3 detail.
    property int colorPart: 0
    property bool colorsOfMount: false
    property bool firstAddOnAvailable: false
    property bool secondAddOnAvailable: false
    // Whether the look being coloured has a colour layer: without one the palette hides and the colour parts and
    // Copy stand disabled, as there is nothing to colour. Paste stays, as it also takes a whole preset.
    readonly property bool outfitColorable: lookCanBeColoured(controller ? controller.outfitsModel : null,
                                                              look.outfitID)
    readonly property bool mountColorable: lookCanBeColoured(controller ? controller.mountsModel : null, look.mountID)
    readonly property bool lookColorable: colorsOfMount ? mountColorable : outfitColorable
    property int selectedPresetRow: -1
    readonly property bool presetSelected: controller !== null && selectedPresetRow >= 0
                                           && selectedPresetRow < controller.presetsModel.count
    // Read once: whether any look of a list is owned decides whether its own-only box can be used.
    property var ownedCounts: ({})

    readonly property var currentModel: {
        if (!controller) return null
        if (currentTab === "mounts") return controller.mountsModel
        if (currentTab === "summons") return controller.summonsModel
        if (currentTab === "presets") return controller.presetsModel
        return controller.outfitsModel
    }
    readonly property var currentColors: colorsOfMount ? look.mountColor : look.outfitColor

    caption: OutfitDialog.caption(mode)
    width: 640
    initialFocusItem: searchField
    onCancelPressedFunction: cancel
    onReturnPressedFunction: accept

    function accept() {
        if (controller && OutfitDialog.hasOkButton(mode))
            controller.setCharacterConfiguration(look, lookDirection, socketShown, mountCharacter)
    }
    function cancel() { if (controller) controller.onCancelClicked() }
    // Read from the whole list behind the filters, by either look of a pair; a look the list does not hold has
    // nothing to colour.
    function lookCanBeColoured(list, id) {
        var rows = list ? list.sourceModel : null
        if (!rows || id === 0)
            return false
        for (var row = 0; row < rows.rowCount(); ++row) {
            var entry = rows.index(row, 0)
            if (rows.data(entry, 257) === id || rows.data(entry, 266) === id)
                return rows.data(entry, 263) === true
        }
        return false
    }
    function chooseRow(tab, id, firstAddOn, secondAddOn) {
        if (tab === "mounts") {
            look.mountID = id
        } else if (tab === "summons") {
            look.summonID = id
        } else {
            look.outfitID = id
            firstAddOnAvailable = firstAddOn
            secondAddOnAvailable = secondAddOn
            if (!firstAddOn) look.outfitFirstAddOn = false
            if (!secondAddOn) look.outfitSecondAddOn = false
        }
    }
    function isChosen(tab, id, otherGenderId) {
        if (tab === "mounts") return id === look.mountID
        if (tab === "summons") return id === look.summonID
        return id === look.outfitID || otherGenderId === look.outfitID
    }
    // The selected preset as the list holds it now: a rename or an overwrite since the click counts.
    function selectedPreset() {
        var presets = controller.presetsModel
        return presets.data(presets.index(selectedPresetRow, 0), 257)
    }
    function newPreset() {
        var preset = look.toJsonObject()
        preset.name = "Preset"
        return preset
    }

    OutfitPreset { id: look }

    onControllerChanged: {
        if (!controller)
            return
        look.copyFrom(controller.selectedOutfitPreset)
        ownedCounts = { "outfits": controller.outfitsModel.numberOfOwnedOutfits,
                        "mounts": controller.mountsModel.numberOfOwnedOutfits }
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated

            // The preview with its direction and display choices.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginRelated

                Rectangle {
                    objectName: "preview"
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 160
                    color: controller && controller.showFloor ? "#4b5e3a" : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    AppearanceInstanceRenderer {
                        anchors.fill: parent
                        center: true
                        shrinkToFit: true
                        smoothTextureFiltering: dialog.clientSettingSmoothFiltering
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: dialog.mountCharacter ? look.mountID : 0
                                headColor: look.mountColor.headColor
                                torsoColor: look.mountColor.torsoColor
                                legsColor: look.mountColor.legsColor
                                detailColor: look.mountColor.detailColor
                                lookDirection: dialog.lookDirection
                                moving: controller ? controller.showMovement : false
                            },
                            OutfitAppearanceInstance {
                                typeid: controller && controller.showOutfit ? look.outfitID : 0
                                headColor: look.outfitColor.headColor
                                torsoColor: look.outfitColor.torsoColor
                                legsColor: look.outfitColor.legsColor
                                detailColor: look.outfitColor.detailColor
                                firstAddOn: look.outfitFirstAddOn
                                secondAddOn: look.outfitSecondAddOn
                                lookDirection: dialog.lookDirection
                                mounted: dialog.mountCharacter && look.mountID !== 0
                                moving: controller ? controller.showMovement : false
                            }
                        ]
                    }
                }
                Row {
                    spacing: 2
                    Repeater {
                        model: OutfitDialog.directionOrder
                        delegate: ZarnoButton {
                            objectName: "direction" + modelData
                            implicitWidth: 38
                            text: OutfitDialog.directionName(modelData)
                            checkable: true
                            // One direction is on: a click on it keeps it on.
                            autoExclusive: true
                            checked: dialog.lookDirection === modelData
                            onClicked: dialog.lookDirection = modelData
                        }
                    }
                }
                ZarnoCheckBox {
                    text: qsTrId("outfitdialog_show_movement"); target: dialog.controller; propertyName: "showMovement"
                }
                ZarnoCheckBox {
                    text: qsTrId("outfitdialog_show_floor"); target: dialog.controller; propertyName: "showFloor"
                }
                ZarnoCheckBox {
                    visible: dialog.mode === OutfitDialogController.SelectOutfit
                    text: qsTrId("outfitdialog_show_summon"); target: dialog.controller; propertyName: "showSummon"
                }
                ZarnoCheckBox {
                    objectName: "mountCheckBox"
                    visible: dialog.mode === OutfitDialogController.SelectOutfit
                             || dialog.mode === OutfitDialogController.ConfigureShowOffSocket
                    text: qsTrId("outfitdialog_mount"); target: dialog; propertyName: "mountCharacter"
                }
                ZarnoCheckBox {
                    visible: dialog.mode === OutfitDialogController.SelectOutfit
                    text: qsTrId("outfitdialog_random_mount"); target: dialog.controller; propertyName: "randomMount"
                }
                ZarnoCheckBox {
                    visible: dialog.mode === OutfitDialogController.ConfigureShowOffSocket
                    text: qsTrId("outfitdialog_show_socket"); target: dialog; propertyName: "socketShown"
                }
            }

            // The lists, the colours and the presets.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: ZarnoStyle.marginRelated

                Row {
                    spacing: 2
                    Repeater {
                        model: dialog.tabs
                        delegate: ZarnoButton {
                            objectName: "tab_" + modelData
                            text: OutfitDialog.tabName(modelData)
                            checkable: true
                            autoExclusive: true
                            checked: dialog.currentTab === modelData
                            onClicked: dialog.currentTab = modelData
                        }
                    }
                }
                RowLayout {
                    visible: dialog.currentTab !== "presets"
                    Layout.fillWidth: true
                    ZarnoTextField {
                        id: searchField
                        objectName: "searchField"
                        Layout.fillWidth: true
                        placeholderText: qsTrId("outfitdialog_search")
                        onTextChanged: if (dialog.currentModel && dialog.currentTab !== "presets")
                                           dialog.currentModel.outfitNameFilter = text
                    }
                    ZarnoCheckBox {
                        objectName: "ownOnlyCheckBox"
                        visible: dialog.currentTab === "outfits" || dialog.currentTab === "mounts"
                        enabled: (dialog.ownedCounts[dialog.currentTab] || 0) > 0
                        text: qsTrId("outfitdialog_only_own")
                        target: dialog.controller
                        propertyName: dialog.currentTab === "mounts" ? "showOnlyOwnMounts" : "showOnlyOwnOutfits"
                        onToggled: if (dialog.currentModel) dialog.currentModel.showOnlyOwnOutfits = checked
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor

                    ListView {
                        id: lookList
                        objectName: "lookList"
                        visible: dialog.currentTab !== "presets"
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        model: visible ? dialog.currentModel : null
                        ScrollBar.vertical: ZarnoScrollBar { id: lookScrollBar }
                        delegate: Rectangle {
                            objectName: "lookRow" + outfitID
                            width: lookList.width - (lookScrollBar.policy === ScrollBar.AlwaysOn ? lookScrollBar.width : 0)
                            height: 20
                            color: dialog.isChosen(dialog.currentTab, outfitID, otherGenderOutfitID)
                                   ? ZarnoStyle.selectionBackgroundColor : "transparent"
                            Component.onCompleted: if (dialog.currentTab === "outfits" && outfitID === look.outfitID) {
                                dialog.firstAddOnAvailable = firstAddOn
                                dialog.secondAddOnAvailable = secondAddOn
                            }
                            ZarnoText {
                                objectName: "lookName"
                                anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                                text: outfitName
                                textFormat: Text.PlainText
                                color: outfitType === ZarnoEnums.OutfitTypeOwned ? ZarnoStyle.textColor
                                                                                 : ZarnoStyle.dimmedTextColor
                            }
                            MouseArea {
                                objectName: "lookChooser"
                                anchors.fill: parent
                                enabled: outfitType === ZarnoEnums.OutfitTypeOwned
                                onClicked: dialog.chooseRow(dialog.currentTab, outfitID, firstAddOn, secondAddOn)
                            }
                            ZarnoButton {
                                objectName: "storeButton"
                                visible: outfitType === ZarnoEnums.OutfitTypeStoreSold && offerID !== 0
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                implicitWidth: 60
                                height: 18
                                text: qsTrId("outfitdialog_store")
                                tooltip: qsTrId("outfitdialog_store_tooltip")
                                onClicked: if (dialog.controller) dialog.controller.onClickedOpenStoreOffer(offerID)
                            }
                        }
                    }
                    ListView {
                        id: presetList
                        objectName: "presetList"
                        visible: dialog.currentTab === "presets"
                        anchors { fill: parent; margins: 1 }
                        clip: true
                        model: visible && dialog.controller ? dialog.controller.presetsModel : null
                        ScrollBar.vertical: ZarnoScrollBar { id: presetScrollBar }
                        delegate: Rectangle {
                            objectName: "presetRow"
                            width: presetList.width - (presetScrollBar.policy === ScrollBar.AlwaysOn ? presetScrollBar.width : 0)
                            height: 20
                            color: everythingowned ? "grey" : "darkgrey"
                            border.color: index === dialog.selectedPresetRow ? ZarnoStyle.captionTextColor : "transparent"
                            // Dark words: the light text colour would hardly read on the presets' grey.
                            ZarnoText {
                                anchors { left: parent.left; leftMargin: 3; verticalCenter: parent.verticalCenter }
                                text: jsondata.name !== undefined ? jsondata.name : ""
                                textFormat: Text.PlainText
                                color: ZarnoStyle.captionBackgroundColor
                            }
                            ZarnoHelpIcon {
                                visible: !everythingowned
                                anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
                                helpText: qsTrId("outfit_preset_outfits_unavailable_tooltip")
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: dialog.selectedPresetRow = index
                                onDoubleClicked: look.fromJsonObject(jsondata)
                            }
                        }
                    }
                }
                Row {
                    visible: dialog.currentTab === "presets"
                    spacing: 2
                    ZarnoButton {
                        objectName: "presetNewButton"
                        text: qsTrId("outfitdialog_preset_new")
                        onClicked: if (dialog.controller) dialog.controller.outfitPresetsSaveIndex(dialog.newPreset(), -1)
                    }
                    ZarnoButton {
                        objectName: "presetOverwriteButton"
                        text: qsTrId("outfitdialog_preset_overwrite")
                        enabled: dialog.presetSelected
                        onClicked: {
                            var preset = look.toJsonObject()
                            preset.name = dialog.selectedPreset().name
                            dialog.controller.outfitPresetsSaveIndex(preset, dialog.selectedPresetRow)
                        }
                    }
                    ZarnoButton {
                        objectName: "presetApplyButton"
                        text: qsTrId("outfitdialog_preset_apply")
                        enabled: dialog.presetSelected
                        onClicked: look.fromJsonObject(dialog.selectedPreset())
                    }
                    ZarnoButton {
                        objectName: "presetRenameButton"
                        text: qsTrId("outfitdialog_preset_rename")
                        enabled: dialog.presetSelected
                        onClicked: dialog.controller.outfitPresetsRenameIndex(dialog.selectedPresetRow)
                    }
                    ZarnoButton {
                        objectName: "presetDeleteButton"
                        text: qsTrId("outfitdialog_preset_delete")
                        enabled: dialog.presetSelected
                        onClicked: {
                            dialog.controller.outfitPresetsDeleteIndex(dialog.selectedPresetRow)
                            dialog.selectedPresetRow = -1
                        }
                    }
                }
                RowLayout {
                    visible: dialog.currentTab === "outfits" || dialog.currentTab === "mounts"
                    spacing: 2
                    Repeater {
                        model: [qsTrId("outfitdialog_color_head"), qsTrId("outfitdialog_color_torso"),
                                qsTrId("outfitdialog_color_legs"), qsTrId("outfitdialog_color_detail")]
                        delegate: ZarnoButton {
                            objectName: "colorPart" + index
                            implicitWidth: 60
                            text: modelData
                            checkable: true
                            autoExclusive: true
                            // With nothing to colour no part is on, so none reads as the one being coloured.
                            checked: dialog.lookColorable && dialog.colorPart === index
                            enabled: dialog.lookColorable
                            onClicked: dialog.colorPart = index
                        }
                    }
                    ZarnoButton {
                        objectName: "copyColorsButton"
                        implicitWidth: 50
                        text: qsTrId("outfitdialog_copy")
                        tooltip: qsTrId("outfitdialog_copy_colors_tooltip")
                        enabled: dialog.lookColorable
                        onClicked: if (dialog.controller) dialog.controller.copyToClipboard(dialog.currentColors)
                    }
                    ZarnoButton {
                        objectName: "pasteColorsButton"
                        implicitWidth: 50
                        text: qsTrId("outfitdialog_paste")
                        tooltip: qsTrId("outfitdialog_paste_tooltip")
                        onClicked: {
                            var pasted = dialog.controller ? dialog.controller.createFromClipboard() : null
                            if (pasted && pasted.headColorIndex !== undefined)
                                dialog.currentColors.copyFrom(pasted)
                            else if (pasted)
                                look.copyFrom(pasted)
                        }
                    }
                }
                Grid {
                    objectName: "palette"
                    visible: (dialog.currentTab === "outfits" || dialog.currentTab === "mounts") && dialog.lookColorable
                    columns: 19
                    spacing: 1
                    Repeater {
                        model: dialog.controller ? dialog.controller.hsvColors : []
                        delegate: Rectangle {
                            width: 14
                            height: 14
                            color: modelData
                            border.color: dialog.currentColors[OutfitDialog.colorIndexName(dialog.colorPart)] === index
                                          ? "white" : "black"
                            MouseArea {
                                anchors.fill: parent
                                onClicked: dialog.currentColors[OutfitDialog.colorIndexName(dialog.colorPart)] = index
                            }
                        }
                    }
                }
                Row {
                    visible: dialog.currentTab === "outfits"
                    spacing: ZarnoStyle.marginRelated
                    ZarnoCheckBox {
                        objectName: "firstAddOnCheckBox"
                        enabled: dialog.firstAddOnAvailable
                        text: qsTrId("outfitdialog_first_addon"); target: look; propertyName: "outfitFirstAddOn"
                    }
                    ZarnoCheckBox {
                        objectName: "secondAddOnCheckBox"
                        enabled: dialog.secondAddOnAvailable
                        text: qsTrId("outfitdialog_second_addon"); target: look; propertyName: "outfitSecondAddOn"
                    }
                }
                Binding {
                    target: dialog
                    property: "colorsOfMount"
                    value: dialog.currentTab === "mounts"
                }
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        Row {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                visible: OutfitDialog.hasOkButton(dialog.mode)
                text: qsTrId("ok")
                highlighted: true
                onClicked: dialog.accept()
            }
            ZarnoButton { objectName: "cancelButton"; text: qsTrId("cancel"); onClicked: dialog.cancel() }
        }
    }
}
