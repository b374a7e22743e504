import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The summary page over seven page objects: the most used settings of gameplay, interface, graphics and sound.
ZarnoOptionsPage {
    id: page

    readonly property var controlsOptions: controller ? controller.controlsOptions : null
    readonly property var gameplayOptions: controller ? controller.gameplayOptions : null
    readonly property var hudOptions: controller ? controller.hudOptions : null
    readonly property var actionBarsOptions: controller ? controller.actionBarsOptions : null
    readonly property var graphicsOptions: controller ? controller.graphicsOptions : null
    readonly property var interfaceOptions: controller ? controller.interfaceOptions : null
    readonly property var soundOptions: controller ? controller.soundOptions : null

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: gameplayColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
        caption: qsTrId("optionsmenu_gameplay")
        Column {
            id: gameplayColumn
            width: parent.width
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoComboBox {
                    objectName: "controlSchemeIndex"
                    text: qsTrId("optionsmenu_mouse_preset")
                    model: page.controlsOptions ? page.controlsOptions.controlSchemeListModel : []
                    target: page.controlsOptions
                    propertyName: "controlSchemeIndex"
                }
                ZarnoComboBox {
                    objectName: "lootSchemeIndex"
                    // Beside the scheme box, not beside its label above it.
                    anchors.bottom: parent.bottom
                    visible: !page.controlsOptions || page.controlsOptions.controlSchemeIndex === 0
                    model: page.controlsOptions ? page.controlsOptions.lootSchemeListModel : []
                    target: page.controlsOptions
                    propertyName: "lootSchemeIndex"
                }
            }
            ZarnoCheckBox {
                objectName: "allowAllToInspectPlayer"
                target: page.gameplayOptions
                propertyName: "allowAllToInspectPlayer"
                text: qsTrId("optionsmenu_allow_all_to_inspect_player")
            }
            ZarnoCheckBox {
                objectName: "autoChaseOff"
                target: page.gameplayOptions
                propertyName: "autoChaseOff"
                text: qsTrId("optionsmenu_auto_chase_off")
            }
            ZarnoCheckBox {
                objectName: "quickLootAllCorpsesOnCoordinate"
                target: page.gameplayOptions
                propertyName: "quickLootAllCorpsesOnCoordinate"
                text: qsTrId("optionsmenu_quick_loot_all_corpses_on_coordinate")
            }
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: interfaceColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
        caption: qsTrId("optionsmenu_interface")
        Column {
            id: interfaceColumn
            width: parent.width
            Row {
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("optionsmenu_hud_style")
                }
                ZarnoCheckBox {
                    objectName: "playerHudShowBars"
                    target: page.hudOptions
                    propertyName: "playerHudShowBars"
                    text: qsTrId("optionsmenu_show_bars")
                }
                ZarnoCheckBox {
                    objectName: "playerHudShowArcs"
                    target: page.hudOptions
                    propertyName: "playerHudShowArcs"
                    text: qsTrId("optionsmenu_show_arcs")
                }
            }
            OptionsPageActionBarsShowHideSection {
                optionsSet: page.actionBarsOptions
            }
            ZarnoComboBox {
                objectName: "colorizeLootStyleIndex"
                text: qsTrId("optionsmenu_colorize_loot")
                model: page.interfaceOptions ? page.interfaceOptions.colorizeLootStyleListModel : []
                target: page.interfaceOptions
                propertyName: "colorizeLootStyleIndex"
            }
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: graphicsColumn.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
        caption: qsTrId("optionsmenu_graphics")
        Column {
            id: graphicsColumn
            width: parent.width
            ZarnoComboBox {
                objectName: "antialiasingModeIndex"
                text: qsTrId("optionsmenu_antialiasing_mode")
                model: page.graphicsOptions ? page.graphicsOptions.antialiasingModeListModel : []
                target: page.graphicsOptions
                propertyName: "antialiasingModeIndex"
            }
            ZarnoCheckBox {
                objectName: "borderlessWindow"
                target: page.graphicsOptions
                propertyName: "borderlessWindow"
                text: qsTrId("optionsmenu_fullscreen")
            }
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: soundSlider.implicitHeight + ZarnoStyle.captionHeight + 2 * ZarnoStyle.marginRelated
        caption: qsTrId("optionsmenu_sound")
        ZarnoSlider {
            id: soundSlider
            objectName: "masterVolume"
            target: page.soundOptions
            propertyName: "masterVolume"
            text: qsTrId("optionsmenu_sound_master_volume")
            unit: "%"
        }
    }
}
