import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The graphics page: renderer, antialiasing, window, scaling, vertical sync and the frame-rate limit.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.graphicsOptions : null

    ZarnoComboBox {
        objectName: "rendererIndex"
        text: qsTrId("optionsmenu_engine")
        labelToolTip: qsTrId("optionsmenu_engine_tooltip")
        helpMarkText: page.optionsSet ? page.optionsSet.tooltipTextDisabledRenderers : ""
        model: page.optionsSet ? page.optionsSet.rendererListModel : []
        target: page.optionsSet
        propertyName: "rendererIndex"
    }
    ZarnoComboBox {
        objectName: "antialiasingModeIndex"
        text: qsTrId("optionsmenu_antialiasing_mode")
        labelToolTip: qsTrId("optionsmenu_antialiasing_mode_help")
        helpText: qsTrId("optionsmenu_antialiasing_mode_help")
        helpMarkText: qsTrId("optionsmenu_antialiasing_mode_help")
        model: page.optionsSet ? page.optionsSet.antialiasingModeListModel : []
        target: page.optionsSet
        propertyName: "antialiasingModeIndex"
    }
    ZarnoMenuOptionCheckBox {
        objectName: "borderlessWindow"
        target: page.optionsSet
        propertyName: "borderlessWindow"
        text: qsTrId("optionsmenu_fullscreen")
        helpText: qsTrId("optionsmenu_fullscreen_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "scaleOnlyByEvenMultiples"
        target: page.optionsSet
        propertyName: "scaleOnlyByEvenMultiples"
        text: qsTrId("optionsmenu_game_window_scale_only_by_even_multiples")
        helpText: qsTrId("optionsmenu_game_window_scale_only_by_even_multiples_help")
    }
    ZarnoFrame {
        ZarnoCheckBox {
            objectName: "vSync"
            target: page.optionsSet
            propertyName: "vSync"
            text: qsTrId("optionsmenu_vsync")
            enabled: !page.optionsSet || !page.optionsSet.rendererLimitationsActive
            helpText: (!!page.optionsSet && page.optionsSet.rendererLimitationsActive ? qsTrId("optionsmenu_option_not_available_for_active_renderer") + "\n" : "")
                      + qsTrId("optionsmenu_vsync_help")
        }
        ZarnoCheckBox {
            objectName: "noFpsLimitEnabled"
            target: page.optionsSet
            propertyName: "noFpsLimitEnabled"
            text: qsTrId("optionsmenu_disable_fps_limit")
            helpText: qsTrId("optionsmenu_disable_fps_limit_help")
            enabled: !page.optionsSet || page.optionsSet.canChangeFpsLimitCheckbox
        }
        ZarnoSlider {
            objectName: "fpsLimit"
            target: page.optionsSet
            propertyName: "fpsLimit"
            text: qsTrId("optionsmenu_framerate_limit")
            unit: ""
            from: 10
            to: 200
            enabled: !(!!page.optionsSet && page.optionsSet.noFpsLimitEnabled)
            fallbackValue: 60
            helpText: qsTrId("optionsmenu_framerate_limit_help")
        }
        ZarnoText {
            objectName: "fpsDisplay"
            text: qsTrId("optionsmenu_fps_display") + " " + (page.controller ? page.controller.currentFrameRate : "-")
            Tooltip {
                anchors.fill: parent
                text: qsTrId("optionsmenu_fps_display_help")
                maxWidth: ZarnoStyle.restrictedTooltipWidth
            }
        }
    }
}
