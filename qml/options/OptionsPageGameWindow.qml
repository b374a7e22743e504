import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The game-window page: messages and effects on the map, combat frames and the target marker.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.gameWindowOptions : null
    readonly property int targetMarkerIndex: !optionsSet ? 0
        : optionsSet.showTargetFrame ? (optionsSet.showTargetHighlight ? 0 : 1)
        : (optionsSet.showTargetHighlight ? 2 : 3)

    ZarnoMenuOptionCheckBox {
        objectName: "showTextualEffects"
        target: page.optionsSet
        propertyName: "showTextualEffects"
        text: qsTrId("optionsmenu_show_text_effects")
        helpText: qsTrId("optionsmenu_show_text_effects_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showMessages"
        target: page.optionsSet
        propertyName: "showMessages"
        text: qsTrId("optionsmenu_show_messages")
        helpText: qsTrId("optionsmenu_show_messages_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showPrivateMessages"
        target: page.optionsSet
        propertyName: "showPrivateMessages"
        text: qsTrId("optionsmenu_show_private_messages")
        helpText: qsTrId("optionsmenu_show_private_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showPotionMessages"
        target: page.optionsSet
        propertyName: "showPotionMessages"
        text: qsTrId("optionsmenu_show_potion_messages")
        helpText: qsTrId("optionsmenu_show_potion_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showOwnSpells"
        target: page.optionsSet
        propertyName: "showOwnSpells"
        text: qsTrId("optionsmenu_show_own_spells")
        helpText: qsTrId("optionsmenu_show_own_spells_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showOthersSpells"
        target: page.optionsSet
        propertyName: "showOthersSpells"
        text: qsTrId("optionsmenu_show_others_spells")
        helpText: qsTrId("optionsmenu_show_others_spells_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showHotkeyUsageMessages"
        target: page.optionsSet
        propertyName: "showHotkeyUsageMessages"
        text: qsTrId("optionsmenu_show_hotkey_usage")
        helpText: qsTrId("optionsmenu_show_hotkey_usage_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showLootMessages"
        target: page.optionsSet
        propertyName: "showLootMessages"
        text: qsTrId("optionsmenu_show_loot_messages")
        helpText: qsTrId("optionsmenu_show_loot_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showLootHighlighting"
        target: page.optionsSet
        propertyName: "showLootHighlighting"
        text: qsTrId("optionsmenu_show_loot_highlighting")
        helpText: qsTrId("optionsmenu_show_loot_highlighting_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showBoostedCreatureMessages"
        target: page.optionsSet
        propertyName: "showBoostedCreatureMessages"
        text: qsTrId("optionsmenu_show_boosted_creature_messages")
        helpText: qsTrId("optionsmenu_show_boosted_creature_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showOfflineTrainingMessages"
        target: page.optionsSet
        propertyName: "showOfflineTrainingMessages"
        text: qsTrId("optionsmenu_show_offline_training_messages")
        helpText: qsTrId("optionsmenu_show_offline_training_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showStoreMessages"
        target: page.optionsSet
        propertyName: "showStoreMessages"
        text: qsTrId("optionsmenu_show_store_messages")
        helpText: qsTrId("optionsmenu_show_store_messages_help")
        enabled: !!page.optionsSet && page.optionsSet.showMessages
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showFrames"
        target: page.optionsSet
        propertyName: "showFrames"
        text: qsTrId("optionsmenu_show_frames")
        helpText: qsTrId("optionsmenu_show_frames_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showFramesPvp"
        target: page.optionsSet
        propertyName: "showFramesPvp"
        text: qsTrId("optionsmenu_show_frames_pvp")
        helpText: qsTrId("optionsmenu_show_frames_pvp_help")
    }
    ZarnoComboBox {
        objectName: "targetMarker"
        text: qsTrId("optionsmenu_show_target_frame")
        helpText: qsTrId("optionsmenu_show_target_frame_help")
        model: [qsTrId("optionsmenu_show_target_frame_and_highlight"), qsTrId("optionsmenu_show_target_frame_only"),
                qsTrId("optionsmenu_show_target_highlight_only"), qsTrId("optionsmenu_show_target_nothing")]
        // The entry follows the two flags; entry 0 while there is no page object.
        target: page
        propertyName: "targetMarkerIndex"
        writesTarget: false
        onActivated: if (page.optionsSet) page.optionsSet.setShowTargetFrameHighlight(index === 0 || index === 1,
                                                                                     index === 0 || index === 2)
    }
}
