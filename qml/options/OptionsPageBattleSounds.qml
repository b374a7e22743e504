import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The battle-sounds page: own and others' spells and weapons, creatures.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.battleSoundsOptions : null
    // Whether sound can play at all comes from the sound page, so that its master volume acts at once.
    readonly property bool soundEnabled: !!controller && !!controller.soundOptions && controller.soundOptions.soundEnabled

    ZarnoText {
        objectName: "soundDisabledWarning"
        // Wrapped within the column, so that the line ends before the page's scroll bar.
        width: parent.width
        wrapMode: Text.WordWrap
        visible: !page.soundEnabled
        text: qsTrId("optionsmenu_sound_disabled_warning").arg(qsTrId("optionsmenu_sound"))
    }
    ZarnoFrame {
        enabled: page.soundEnabled
        ZarnoSlider {
            objectName: "ownVolume"
            target: page.optionsSet
            propertyName: "ownVolume"
            text: qsTrId("optionsmenu_sound_own_volume")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
        }
        ZarnoCheckBox {
            objectName: "ownSpellsEnabled"
            target: page.optionsSet
            propertyName: "ownSpellsEnabled"
            text: qsTrId("optionsmenu_sound_spells_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.ownVolume > 0
        }
        ZarnoCheckBox {
            objectName: "ownAttackSpellsEnabled"
            target: page.optionsSet
            propertyName: "ownAttackSpellsEnabled"
            text: qsTrId("spell_attack")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.ownVolume > 0 && page.optionsSet.ownSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "ownHealingSpellsEnabled"
            target: page.optionsSet
            propertyName: "ownHealingSpellsEnabled"
            text: qsTrId("spell_healing")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.ownVolume > 0 && page.optionsSet.ownSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "ownSupportSpellsEnabled"
            target: page.optionsSet
            propertyName: "ownSupportSpellsEnabled"
            text: qsTrId("spell_support")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.ownVolume > 0 && page.optionsSet.ownSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "ownWeaponsEnabled"
            target: page.optionsSet
            propertyName: "ownWeaponsEnabled"
            text: qsTrId("optionsmenu_sound_weapons_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.ownVolume > 0
        }
    }
    ZarnoFrame {
        enabled: page.soundEnabled
        ZarnoSlider {
            objectName: "othersVolume"
            target: page.optionsSet
            propertyName: "othersVolume"
            text: qsTrId("optionsmenu_sound_others_volume")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
        }
        ZarnoCheckBox {
            objectName: "othersSpellsEnabled"
            target: page.optionsSet
            propertyName: "othersSpellsEnabled"
            text: qsTrId("optionsmenu_sound_spells_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.othersVolume > 0
        }
        ZarnoCheckBox {
            objectName: "othersAttackSpellsEnabled"
            target: page.optionsSet
            propertyName: "othersAttackSpellsEnabled"
            text: qsTrId("spell_attack")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.othersVolume > 0 && page.optionsSet.othersSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "othersHealingSpellsEnabled"
            target: page.optionsSet
            propertyName: "othersHealingSpellsEnabled"
            text: qsTrId("spell_healing")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.othersVolume > 0 && page.optionsSet.othersSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "othersSupportSpellsEnabled"
            target: page.optionsSet
            propertyName: "othersSupportSpellsEnabled"
            text: qsTrId("spell_support")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.othersVolume > 0 && page.optionsSet.othersSpellsEnabled
        }
        ZarnoCheckBox {
            objectName: "othersWeaponsEnabled"
            target: page.optionsSet
            propertyName: "othersWeaponsEnabled"
            text: qsTrId("optionsmenu_sound_weapons_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.othersVolume > 0
        }
    }
    ZarnoFrame {
        enabled: page.soundEnabled
        ZarnoSlider {
            objectName: "creaturesVolume"
            target: page.optionsSet
            propertyName: "creaturesVolume"
            text: qsTrId("optionsmenu_sound_creatures_volume")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
        }
        ZarnoCheckBox {
            objectName: "creaturesNoisesEnabled"
            target: page.optionsSet
            propertyName: "creaturesNoisesEnabled"
            text: qsTrId("optionsmenu_sound_creatures_noises_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.creaturesVolume > 0
        }
        ZarnoCheckBox {
            objectName: "creaturesDeathEnabled"
            target: page.optionsSet
            propertyName: "creaturesDeathEnabled"
            text: qsTrId("optionsmenu_sound_creatures_death_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.creaturesVolume > 0
        }
        ZarnoCheckBox {
            objectName: "creaturesAttacksEnabled"
            target: page.optionsSet
            propertyName: "creaturesAttacksEnabled"
            text: qsTrId("optionsmenu_sound_creatures_attacks_enabled")
            enabled: page.soundEnabled && !!page.optionsSet && page.optionsSet.creaturesVolume > 0
        }
    }
}
