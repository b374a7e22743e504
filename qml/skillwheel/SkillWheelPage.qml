import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The wheel tab of the skill-wheel dialog: on the left the panels of the selection, the promotion points and the
// information and preset tabs; in the middle the wheel; on the right the summaries, split into four lists or as one.
Item {
    id: page

    property var controller: null
    property bool isPremium: false
    // The preset tab's "apply" runs the dialog's apply.
    signal applyRequested()

    readonly property int totalPoints: controller ? controller.totalSkillPoints : 0
    readonly property int spentPoints: controller ? controller.spentSkillPoints : 0
    readonly property int sideWidth: Math.floor((implicitWidth - 522) / 2) - ZarnoStyle.marginRelated
    property int infoTab: 0

    implicitWidth: 928
    implicitHeight: 522

    function modifiersOf(mouseModifiers) { return mouseModifiers }

    // One row of a summary list: label, effect and help, or a separator line.
    Component {
        id: summaryRow
        Item {
            width: ListView.view ? ListView.view.width : 0
            height: isSeparator ? 7 : Math.max(16, labelText.implicitHeight)
            ZarnoHorizontalSeparator {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: isSeparator
            }
            ZarnoText {
                id: labelText
                anchors.left: parent.left
                anchors.right: effectText.left
                anchors.rightMargin: ZarnoStyle.marginRelated
                visible: !isSeparator
                elide: Text.ElideRight
                text: lable
            }
            ZarnoText {
                id: effectText
                anchors.right: help.visible ? help.left : parent.right
                anchors.rightMargin: 2
                visible: !isSeparator
                text: effekt
            }
            ZarnoHelpIcon {
                id: help
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !isSeparator && additionalInfo !== ""
                helpText: additionalInfo
                useRichText: true
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#262626"
    }

    RowLayout {
        anchors.fill: parent
        spacing: ZarnoStyle.marginRelated

        // Left: the selection, the points and the information and preset tabs.
        ColumnLayout {
            Layout.preferredWidth: page.sideWidth
            Layout.maximumWidth: page.sideWidth
            Layout.fillHeight: true
            spacing: ZarnoStyle.marginRelated

            ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_caption_selection") }
            ZarnoFrame {
                objectName: "selectionFrame"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                SkillWheelLargePerkInformation {
                    width: parent.width
                    visible: informationSet !== null && informationSet.perkName !== ""
                    informationSet: page.controller ? page.controller.selectedLargePerkInformation : null
                }
                SkillWheelTileInformation {
                    objectName: "selectedTilePanel"
                    width: parent.width
                    visible: informationSet !== null && informationSet.maximumSkillPoints > 0
                    informationSet: page.controller ? page.controller.selectedTileInformation : null
                    isLocalPlayer: page.controller ? page.controller.isLocalPlayer : false
                    isPremium: page.isPremium
                    canBeDecreased: page.controller ? page.controller.canBeDecreased : false
                    canBeIncreased: page.controller ? page.controller.canBeIncreased : false
                    spentSkillPoints: page.spentPoints
                    totalSkillPoints: page.totalPoints
                    onClearSkillClicked: page.controller.clearSkill(wheelView.selectedTile)
                    onRemoveFromSkillClicked: page.controller.removeFromSkill(wheelView.selectedTile, modifiers)
                    onAddToSkillClicked: page.controller.addToSkill(wheelView.selectedTile, modifiers)
                    onFillSkillClicked: page.controller.fillSkill(wheelView.selectedTile)
                }
                SkillWheelVesselInformation {
                    width: parent.width
                    visible: informationSet !== null && informationSet.vesselActivation !== ""
                    informationSet: page.controller ? page.controller.selectedVesselInformation : null
                    isLocalPlayer: page.controller ? page.controller.isLocalPlayer : false
                    onChangeGemClicked: page.controller.changedGem(wheelView.selectedVessel)
                }
            }
            ZarnoText {
                objectName: "promotionPoints"
                Layout.fillWidth: true
                text: qsTrId("skill_wheel_skill_promotion_points_captions") + "\n"
                      + qsTrId("count_slash_total").arg(page.totalPoints - page.spentPoints).arg(page.totalPoints)
                MouseArea {
                    anchors.fill: parent
                    Tooltip { anchors.fill: parent; text: parent.parent.pointsTooltip }
                }
                readonly property string pointsTooltip: {
                    if (!page.controller)
                        return ""
                    var text = qsTrId("skill_wheel_skill_promotion_points_header_tooltip")
                                   .arg(page.controller.regularSkillPoints).arg(page.controller.specialSkillPoints)
                    if (page.controller.bonusPointItemNames !== "")
                        text += qsTrId("skill_wheel_skill_promotion_points_bonus_items_tooltip")
                                    .arg(page.controller.bonusPointItemNames)
                    return text
                }
            }
            ZarnoFrame {
                objectName: "infoAndPresetsFrame"
                Layout.fillWidth: true
                Layout.preferredHeight: 267
                Layout.maximumHeight: 267
                clip: true
                Row {
                    spacing: 2
                    Repeater {
                        model: [ qsTrId("skill_wheel_dialog_caption_information"), qsTrId("manage_presets_caption") ]
                        delegate: ZarnoButton {
                            objectName: "infoTab" + index
                            text: modelData
                            implicitWidth: (page.sideWidth - 2 * ZarnoStyle.marginRelated - 4) / 2
                            implicitHeight: 18
                            checkable: true
                            checked: page.infoTab === index
                            enabled: index === 0 || (page.controller !== null && page.controller.isLocalPlayer
                                                     && page.controller.canBeDecreased)
                            tooltip: enabled ? "" : qsTrId("skill_wheel_dialog_no_manage_presets_tooltip")
                            // The shown tab decides which button is checked, also after a click on the shown one.
                            onClicked: {
                                page.infoTab = index
                                checked = Qt.binding(function() { return page.infoTab === index })
                            }
                        }
                    }
                }
                // The information tab: the hovered item, or a hint.
                Column {
                    objectName: "informationTab"
                    width: parent.width
                    visible: page.infoTab === 0
                    spacing: ZarnoStyle.marginRelated
                    readonly property bool anyHovered: hoveredTile.visible || hoveredLargePerk.visible
                                                       || hoveredVessel.visible
                    SkillWheelLargePerkInformation {
                        id: hoveredLargePerk
                        width: parent.width
                        hoverMode: true
                        visible: informationSet !== null && informationSet.perkName !== ""
                        informationSet: page.controller ? page.controller.hoveredLargePerkInformation : null
                    }
                    SkillWheelTileInformation {
                        id: hoveredTile
                        width: parent.width
                        hoverMode: true
                        visible: informationSet !== null && informationSet.maximumSkillPoints > 0
                        informationSet: page.controller ? page.controller.hoveredTileInformation : null
                        canBeDecreased: page.controller ? page.controller.canBeDecreased : false
                    }
                    SkillWheelVesselInformation {
                        id: hoveredVessel
                        width: parent.width
                        hoverMode: true
                        visible: informationSet !== null && informationSet.vesselActivation !== ""
                        informationSet: page.controller ? page.controller.hoveredVesselInformation : null
                    }
                    ZarnoText {
                        objectName: "informationHint"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        visible: !parent.anyHovered
                        textFormat: Text.PlainText
                        text: {
                            if (!page.controller)
                                return ""
                            if (!page.controller.isLocalPlayer)
                                return qsTrId("skill_wheel_dialog_inspecting_info").arg(page.controller.playerName)
                            if (!page.isPremium)
                                return qsTrId("skill_wheel_dialog_no_premim_info")
                            return qsTrId("skill_wheel_dialog_right_click_fillorreset_hint") + "\n\n"
                                   + qsTrId("skill_wheel_dialog_right_click_fillorreset_stepsize_hint")
                        }
                    }
                }
                // The preset tab: its buttons and the table of presets.
                Column {
                    objectName: "presetsTab"
                    width: parent.width
                    visible: page.infoTab === 1
                    spacing: ZarnoStyle.marginRelated
                    Grid {
                        columns: 3
                        spacing: 2
                        readonly property real buttonWidth: (parent.width - 4) / 3
                        ZarnoButton {
                            objectName: "newPresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("new")
                            enabled: page.controller !== null && page.controller.morePresetsPossible
                            tooltip: enabled ? "" : qsTrId("skill_wheel_dialog_max_presets_tooltip")
                            onClicked: page.controller.requestNewPresetClicked()
                        }
                        ZarnoButton {
                            objectName: "renamePresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("rename")
                            enabled: page.controller !== null && !page.controller.isPresetDirty
                            onClicked: page.controller.requestRenamePresetClicked()
                        }
                        ZarnoButton {
                            objectName: "deletePresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("delete")
                            enabled: page.controller !== null && page.controller.deletePresetsPossible
                            tooltip: enabled ? "" : qsTrId("skill_wheel_dialog_last_prest_no_delete_tooltip")
                            onClicked: page.controller.requestDeletePresetClicked()
                        }
                        ZarnoButton {
                            objectName: "applyPresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("apply")
                            enabled: page.controller !== null && page.controller.isPresetDirty
                            tooltip: enabled ? qsTrId("skill_wheel_dialog_save_preset_tooltip")
                                             : qsTrId("skill_wheel_dialog_no_changes")
                            onClicked: page.applyRequested()
                        }
                        ZarnoButton {
                            objectName: "importPresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("import")
                            enabled: page.controller !== null && page.controller.morePresetsPossible
                            tooltip: enabled ? "" : qsTrId("skill_wheel_dialog_max_presets_tooltip")
                            onClicked: page.controller.requestImportPresetClicked()
                        }
                        ZarnoButton {
                            objectName: "exportPresetButton"
                            implicitWidth: parent.buttonWidth
                            text: qsTrId("export")
                            onClicked: page.controller.requestExportPresetClicked()
                        }
                    }
                    Row {
                        width: parent.width
                        ZarnoText { width: parent.width - 48; font.bold: true; text: qsTrId("name") }
                        ZarnoText {
                            width: 48
                            horizontalAlignment: Text.AlignRight
                            font.bold: true
                            elide: Text.ElideRight
                            text: qsTrId("skill_wheel_skill_promotion_available_captions")
                        }
                    }
                    ListView {
                        id: presetTable
                        objectName: "presetTable"
                        width: parent.width
                        height: 10 * 16
                        clip: true
                        model: page.controller ? page.controller.presetsInfoModel : null
                        delegate: Rectangle {
                            readonly property bool current: page.controller !== null
                                                            && name === page.controller.currentPresetName
                            width: presetTable.width
                            height: 16
                            color: "transparent"
                            // The highlight comes and goes rather than the colour turning transparent: a row left after being
                            // chosen was drawn black.
                            Rectangle {
                                anchors.fill: parent
                                z: -1
                                visible: current
                                color: ZarnoStyle.selectionBackgroundColor
                            }
                            ZarnoText {
                                anchors.left: parent.left
                                width: parent.width - 48
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: name
                            }
                            ZarnoText {
                                anchors.right: parent.right
                                width: 48
                                horizontalAlignment: Text.AlignRight
                                text: availablePoints
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.controller.selectPresetByName(name, false)
                            }
                        }
                    }
                }
            }
        }

        // Middle: the wheel.
        SkillWheel {
            id: wheelView
            objectName: "skillWheel"
            Layout.preferredWidth: 522
            Layout.preferredHeight: 522
            useBlending: page.controller ? page.controller.rendererSupportsGraphicEffects : false
            // The vocation is read again whenever the wheel's tiles change.
            vocation: page.controller ? (page.controller.skillParameters, page.controller.vocation) : 0
            skillParameters: page.controller ? page.controller.skillParameters : []
            cornerParameters: page.controller ? page.controller.cornerParameters : []
            onSkillRightClicked: page.controller.onGridTileRightClicked(tile, modifiers)
            onSelectedTileChanged: if (page.controller) page.controller.onGridTileSelected(selectedTile)
            onHoveredTileChanged: if (page.controller) page.controller.onGridTileHovered(hoveredTile)
            onSelectedLargePerkChanged: if (page.controller) page.controller.onLargePerkSelected(selectedLargePerk)
            onHoveredLargePerkChanged: if (page.controller) page.controller.onLargePerkHovered(hoveredLargePerk)
            onSelectedVesselChanged: if (page.controller) page.controller.onVesselSelected(selectedVessel)
            onHoveredVesselChanged: if (page.controller) page.controller.onVesselHovered(hoveredVessel)
        }

        // Right: the summaries.
        ColumnLayout {
            objectName: "summaries"
            Layout.preferredWidth: page.sideWidth
            Layout.maximumWidth: page.sideWidth
            Layout.fillHeight: true
            spacing: ZarnoStyle.marginRelated

            ColumnLayout {
                objectName: "fullSummary"
                visible: page.controller !== null && page.controller.showFullSummary
                Layout.fillWidth: true
                Layout.fillHeight: true
                RowLayout {
                    ZarnoText { Layout.fillWidth: true; font.bold: true; text: qsTrId("skill_wheel_summary") }
                    ZarnoButton {
                        implicitWidth: 20
                        implicitHeight: 16
                        text: "\u21c4"
                        tooltip: qsTrId("skill_wheel_show_split_summary_info")
                        onClicked: page.controller.setShowFullSummary(false)
                    }
                }
                ListView {
                    objectName: "fullSummaryList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    interactive: contentHeight > height
                    delegate: summaryRow
                    model: page.controller ? page.controller.fullSummaryModel : null
                }
            }
            ColumnLayout {
                objectName: "splitSummary"
                visible: page.controller === null || !page.controller.showFullSummary
                Layout.fillWidth: true
                Layout.fillHeight: true
                RowLayout {
                    ZarnoText {
                        Layout.fillWidth: true
                        font.bold: true
                        text: qsTrId("skill_wheel_dialog_small_perk") + "s"
                    }
                    ZarnoButton {
                        implicitWidth: 20
                        implicitHeight: 16
                        text: "\u21c4"
                        tooltip: qsTrId("skill_wheel_show_full_summary_info")
                        onClicked: page.controller.setShowFullSummary(true)
                    }
                }
                ListView {
                    objectName: "smallPerkList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    clip: true
                    interactive: contentHeight > height
                    delegate: summaryRow
                    model: page.controller ? page.controller.smallPerkSummaryModel : null
                }
                ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_medium_perk") + "s" }
                ListView {
                    objectName: "mediumPerkList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    interactive: contentHeight > height
                    delegate: summaryRow
                    model: page.controller ? page.controller.mediumPerkSummaryModel : null
                }
                ZarnoText { font.bold: true; text: qsTrId("skill_wheel_vessel") + "s" }
                ListView {
                    objectName: "vesselsList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    interactive: contentHeight > height
                    delegate: summaryRow
                    model: page.controller ? page.controller.vesselsSummaryModel : null
                }
                ZarnoText { font.bold: true; text: qsTrId("skill_wheel_dialog_large_perk") + "s" }
                ListView {
                    objectName: "largePerkList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80
                    clip: true
                    interactive: contentHeight > height
                    delegate: summaryRow
                    model: page.controller ? page.controller.largePerkSummaryModel : null
                }
            }
        }
    }
}
