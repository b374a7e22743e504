import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The HUD page: bars and arcs over the player, marks over creatures, status bar and panel.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.hudOptions : null
    readonly property int arcSizeIndex: !optionsSet ? 0
        : optionsSet.playerHudArcWidth === 10 ? 1 : optionsSet.playerHudArcWidth === 16 ? 2 : 0

    ZarnoFrame {
        helpText: qsTrId("optionsmenu_player_hud_help")
        ZarnoCheckBox {
            objectName: "playerHudEnabled"
            target: page.optionsSet
            propertyName: "playerHudEnabled"
            text: qsTrId("optionsmenu_player_hud_enabled")
        }
        ZarnoCheckBox {
            objectName: "playerHudShowBars"
            target: page.optionsSet
            propertyName: "playerHudShowBars"
            text: qsTrId("optionsmenu_show_bars")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
        ZarnoCheckBox {
            objectName: "playerHudShowArcs"
            target: page.optionsSet
            propertyName: "playerHudShowArcs"
            text: qsTrId("optionsmenu_show_arcs")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
        ZarnoComboBox {
            objectName: "arcSize"
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled && page.optionsSet.playerHudShowArcs
            text: qsTrId("optionsmenu_hud_arc_size_caption")
            model: [qsTrId("optionsmenu_hud_arc_size_small"), qsTrId("optionsmenu_hud_arc_size_default"),
                    qsTrId("optionsmenu_hud_arc_size_large")]
            // The entry follows the width; width and height are written together.
            target: page
            propertyName: "arcSizeIndex"
            writesTarget: false
            onActivated: {
                if (!page.optionsSet)
                    return
                var Widths = [6, 10, 16]
                var Heights = [0.35 * 0.6, 0.35, 0.35 * 1.6]
                page.optionsSet.playerHudArcWidth = Widths[index]
                page.optionsSet.playerHudArcHeight = Heights[index]
            }
        }
        ZarnoSlider {
            objectName: "playerHudArcDistance"
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled && page.optionsSet.playerHudShowArcs
            target: page.optionsSet
            propertyName: "playerHudArcDistance"
            text: qsTrId("optionsmenu_hud_arc_distance")
            unit: " %"
            from: 0
            to: 100
            displayFactor: 100
            fallbackValue: 30
        }
        ZarnoSlider {
            objectName: "playerHudArcOpacity"
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled && page.optionsSet.playerHudShowArcs
            target: page.optionsSet
            propertyName: "playerHudArcOpacity"
            text: qsTrId("optionsmenu_hud_arc_opacity")
            unit: " %"
            from: 20
            to: 100
            displayFactor: 100
            fallbackValue: 30
        }
        ZarnoCheckBox {
            objectName: "playerShowName"
            target: page.optionsSet
            propertyName: "playerShowName"
            text: qsTrId("optionsmenu_show_name")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
        ZarnoCheckBox {
            objectName: "playerShowHealth"
            target: page.optionsSet
            propertyName: "playerShowHealth"
            text: qsTrId("optionsmenu_show_health")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
        ZarnoCheckBox {
            objectName: "playerShowMana"
            target: page.optionsSet
            propertyName: "playerShowMana"
            text: qsTrId("optionsmenu_show_mana")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
        ZarnoCheckBox {
            objectName: "playerShowMarks"
            target: page.optionsSet
            propertyName: "playerShowMarks"
            text: qsTrId("optionsmenu_show_marks")
            enabled: !!page.optionsSet && page.optionsSet.playerHudEnabled
        }
    }
    ZarnoFrame {
        helpText: qsTrId("optionsmenu_creatures_hud_help")
        ZarnoCheckBox {
            objectName: "creatureHudEnabled"
            target: page.optionsSet
            propertyName: "creatureHudEnabled"
            text: qsTrId("optionsmenu_creatures_hud_enabled")
        }
        ZarnoCheckBox {
            objectName: "creatureShowName"
            target: page.optionsSet
            propertyName: "creatureShowName"
            text: qsTrId("optionsmenu_show_name")
            enabled: !!page.optionsSet && page.optionsSet.creatureHudEnabled
        }
        ZarnoCheckBox {
            objectName: "creatureShowHealth"
            target: page.optionsSet
            propertyName: "creatureShowHealth"
            text: qsTrId("optionsmenu_show_health")
            enabled: !!page.optionsSet && page.optionsSet.creatureHudEnabled
        }
        ZarnoCheckBox {
            objectName: "creatureShowMarks"
            target: page.optionsSet
            propertyName: "creatureShowMarks"
            text: qsTrId("optionsmenu_show_marks")
            enabled: !!page.optionsSet && page.optionsSet.creatureHudEnabled
        }
        ZarnoCheckBox {
            objectName: "creatureNpcShowIcon"
            target: page.optionsSet
            propertyName: "creatureNpcShowIcon"
            text: qsTrId("optionsmenu_npc_show_icon")
            enabled: !!page.optionsSet && page.optionsSet.creatureHudEnabled
        }
    }
    ZarnoMenuOptionCheckBox {
        objectName: "statusBarEnabled"
        target: page.optionsSet
        propertyName: "statusBarEnabled"
        text: qsTrId("optionsmenu_statusbar_enabled")
        helpText: qsTrId("optionsmenu_statusbar_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "statusPanelEnabled"
        target: page.optionsSet
        propertyName: "statusPanelEnabled"
        text: qsTrId("optionsmenu_statuspanel_enabled")
        helpText: qsTrId("optionsmenu_statuspanel_help")
    }
}
