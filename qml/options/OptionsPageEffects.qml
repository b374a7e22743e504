import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The effects page: light effects and light levels.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.effectsOptions : null

    ZarnoFrame {
        ZarnoCheckBox {
            objectName: "lightEffects"
            target: page.optionsSet
            propertyName: "lightEffects"
            text: qsTrId("optionsmenu_show_light_effects")
            enabled: !page.optionsSet || !page.optionsSet.rendererLimitationsActive
            helpText: (!!page.optionsSet && page.optionsSet.rendererLimitationsActive ? qsTrId("optionsmenu_option_not_available_for_active_renderer") + "\n" : "")
                      + qsTrId("optionsmenu_light_effects_help")
        }
        ZarnoSlider {
            objectName: "ambientLightLevel"
            target: page.optionsSet
            propertyName: "ambientLightLevel"
            text: qsTrId("optionsmenu_ambient_light")
            unit: "%"
            from: 0
            to: 100
            enabled: !!page.optionsSet && page.optionsSet.lightEffects
        }
        ZarnoSlider {
            objectName: "levelSeparatorLevel"
            target: page.optionsSet
            propertyName: "levelSeparatorLevel"
            text: qsTrId("optionsmenu_level_separator")
            unit: "%"
            from: 0
            to: 100
            enabled: !!page.optionsSet && page.optionsSet.lightEffects
        }
        ZarnoSlider {
            objectName: "lightAttenuationCloudsIndoor"
            target: page.optionsSet
            propertyName: "lightAttenuationCloudsIndoor"
            text: qsTrId("optionsmenu_light_attenuation_clouds")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
            enabled: !!page.optionsSet && page.optionsSet.lightEffects
        }
    }
}
