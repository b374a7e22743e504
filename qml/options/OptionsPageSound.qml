import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The sound page: master volume and the volumes of music, ambience, item sounds and events.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.soundOptions : null

    enabled: !!page.optionsSet && page.optionsSet.soundEngineInitialized
    ZarnoFrame {
        ZarnoSlider {
            objectName: "masterVolume"
            target: page.optionsSet
            propertyName: "masterVolume"
            text: qsTrId("optionsmenu_sound_master_volume")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
        }
    }
    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated
        opacity: !!page.optionsSet && page.optionsSet.soundEnabled ? 1 : 0.5
        ZarnoFrame {
            ZarnoSlider {
                objectName: "musicVolume"
                target: page.optionsSet
                propertyName: "musicVolume"
                text: qsTrId("optionsmenu_sound_music_volume")
                unit: "%"
                from: 0
                to: 100
                offAtMinimum: true
            }
            ZarnoCheckBox {
                objectName: "anthemEnabled"
                target: page.optionsSet
                propertyName: "anthemEnabled"
                text: qsTrId("optionsmenu_sound_anthem_enabled")
                enabled: !!page.optionsSet && page.optionsSet.soundEnabled && page.optionsSet.musicVolume > 0
            }
        }
        ZarnoFrame {
            ZarnoSlider {
                objectName: "ambienceVolume"
                target: page.optionsSet
                propertyName: "ambienceVolume"
                text: qsTrId("optionsmenu_sound_ambience_volume")
                unit: "%"
                from: 0
                to: 100
                offAtMinimum: true
            }
        }
        ZarnoFrame {
            ZarnoSlider {
                objectName: "itemsVolume"
                target: page.optionsSet
                propertyName: "itemsVolume"
                text: qsTrId("optionsmenu_sound_items_volume")
                unit: "%"
                from: 0
                to: 100
                offAtMinimum: true
            }
            ZarnoCheckBox {
                objectName: "eatingEnabled"
                target: page.optionsSet
                propertyName: "eatingEnabled"
                text: qsTrId("optionsmenu_sound_eating_enabled")
                enabled: !!page.optionsSet && page.optionsSet.soundEnabled && page.optionsSet.itemsVolume > 0
            }
            ZarnoCheckBox {
                objectName: "moveItemEnabled"
                target: page.optionsSet
                propertyName: "moveItemEnabled"
                text: qsTrId("optionsmenu_sound_move_item_enabled")
                enabled: !!page.optionsSet && page.optionsSet.soundEnabled && page.optionsSet.itemsVolume > 0
            }
        }
        ZarnoFrame {
            ZarnoSlider {
                objectName: "eventsVolume"
                target: page.optionsSet
                propertyName: "eventsVolume"
                text: qsTrId("optionsmenu_sound_events_volume")
                unit: "%"
                from: 0
                to: 100
                offAtMinimum: true
                helpText: qsTrId("optionsmenu_sound_events_volume_info")
            }
        }
    }
}
