import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The interface-sounds page: interface, party and VIP notices and chat messages.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.uiSoundsOptions : null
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
        opacity: page.soundEnabled ? 1 : 0.5
        ZarnoSlider {
            objectName: "uiVolume"
            target: page.optionsSet
            propertyName: "uiVolume"
            text: qsTrId("optionsmenu_sound_ui_volume")
            unit: "%"
            from: 0
            to: 100
            offAtMinimum: true
        }
    }
    ZarnoMenuOptionCheckBox {
        objectName: "uiInteractionsEnabled"
        target: page.optionsSet
        propertyName: "uiInteractionsEnabled"
        text: qsTrId("optionsmenu_sound_ui_interactions_enabled")
        helpText: qsTrId("optionsmenu_sound_ui_interactions_enabled_help")
        enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0
    }
    ZarnoFrame {
        enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0
        ZarnoCheckBox {
            objectName: "partyEnabled"
            target: page.optionsSet
            propertyName: "partyEnabled"
            text: qsTrId("optionsmenu_sound_party_enabled")
        }
        ZarnoCheckBox {
            objectName: "vipEnabled"
            target: page.optionsSet
            propertyName: "vipEnabled"
            text: qsTrId("optionsmenu_sound_vip_enabled")
        }
    }
    ZarnoFrame {
        enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0
        ZarnoCheckBox {
            objectName: "chatEnabled"
            target: page.optionsSet
            propertyName: "chatEnabled"
            text: qsTrId("optionsmenu_sound_chat_enabled")
        }
        ZarnoCheckBox {
            objectName: "partyMessagesEnabled"
            target: page.optionsSet
            propertyName: "partyMessagesEnabled"
            text: qsTrId("optionsmenu_sound_party_messages_enabled")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "guildMessagesEnabled"
            target: page.optionsSet
            propertyName: "guildMessagesEnabled"
            text: qsTrId("optionsmenu_sound_guild_messages_enabled")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "privateMessagesWithoutTabEnabled"
            target: page.optionsSet
            propertyName: "privateMessagesWithoutTabEnabled"
            text: qsTrId("optionsmenu_sound_private_messages_without_tab_enabled").arg(qsTrId("chat_channel_name_local_chat"))
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "privateMessagesEnabled"
            target: page.optionsSet
            propertyName: "privateMessagesEnabled"
            text: qsTrId("optionsmenu_sound_private_messages_enabled")
            helpText: qsTrId("optionsmenu_sound_private_messages_info")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "npcMessageseEnabled"
            target: page.optionsSet
            propertyName: "npcMessageseEnabled"
            text: qsTrId("chat_channel_name_npcs")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "globalMessagesEnabled"
            target: page.optionsSet
            propertyName: "globalMessagesEnabled"
            text: qsTrId("optionsmenu_sound_global_messages_enabled")
            helpText: qsTrId("optionsmenu_sound_global_message_info")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "teamFinderMessagesEnabled"
            target: page.optionsSet
            propertyName: "teamFinderMessagesEnabled"
            text: qsTrId("optionsmenu_sound_team_finder_messages_enabled")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "raidMessagesEnabled"
            target: page.optionsSet
            propertyName: "raidMessagesEnabled"
            text: qsTrId("optionsmenu_sound_raid_messages_enabled")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
        ZarnoCheckBox {
            objectName: "systemMessagesEnabled"
            target: page.optionsSet
            propertyName: "systemMessagesEnabled"
            text: qsTrId("optionsmenu_sound_system_messages_enabled")
            helpText: qsTrId("optionsmenu_sound_system_messages_info")
            enabled: !!page.optionsSet && page.optionsSet.uiVolume > 0 && page.optionsSet.chatEnabled
        }
    }
}
