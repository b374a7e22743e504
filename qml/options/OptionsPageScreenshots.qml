import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The screenshots page: which events take a screenshot automatically.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.screenshotsOptions : null

    ZarnoMenuOptionCheckBox {
        objectName: "onlyGameWindow"
        target: page.optionsSet
        propertyName: "onlyGameWindow"
        text: qsTrId("optionsmenu_only_game_window")
        helpText: qsTrId("optionsmenu_only_game_window_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "useBacklog"
        target: page.optionsSet
        propertyName: "useBacklog"
        text: qsTrId("optionsmenu_use_backlog")
        helpText: qsTrId("optionsmenu_use_backlog_help")
    }
    ZarnoFrame {
        helpText: qsTrId("optionsmenu_auto_screenshots_help")
        ZarnoCheckBox {
            objectName: "autoScreenshotsEnabled"
            target: page.optionsSet
            propertyName: "autoScreenshotsEnabled"
            text: qsTrId("optionsmenu_auto_screenshots_enabled")
        }
        ZarnoText {
            text: qsTrId("optionsmenu_auto_screenshots_select_events_caption")
            enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
            opacity: enabled ? 1 : 0.5
        }
        Row {
            spacing: ZarnoStyle.marginUnrelated
            Column {
                ZarnoCheckBox {
                    objectName: "levelUpEnabled"
                    target: page.optionsSet
                    propertyName: "levelUpEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_level_up")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "skillUpEnabled"
                    target: page.optionsSet
                    propertyName: "skillUpEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_skill_up")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "achievementEnabled"
                    target: page.optionsSet
                    propertyName: "achievementEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_achievement")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "bestiaryPartlyEnabled"
                    target: page.optionsSet
                    propertyName: "bestiaryPartlyEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_bestiary_partly")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "bestiaryFullEnabled"
                    target: page.optionsSet
                    propertyName: "bestiaryFullEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_bestiary_full")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "rewardChestEnabled"
                    target: page.optionsSet
                    propertyName: "rewardChestEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_reward_chest")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "trackedLootEnabled"
                    target: page.optionsSet
                    propertyName: "trackedLootEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_tracked_loot")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "bossKillEnabled"
                    target: page.optionsSet
                    propertyName: "bossKillEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_boss_kill")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
            }
            Column {
                ZarnoCheckBox {
                    objectName: "deathPvEEnabled"
                    target: page.optionsSet
                    propertyName: "deathPvEEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_death_pve")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "deathPvPEnabled"
                    target: page.optionsSet
                    propertyName: "deathPvPEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_death_pvp")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "playerKillFullEnabled"
                    target: page.optionsSet
                    propertyName: "playerKillFullEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_player_kill_full")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "playerKillAssistEnabled"
                    target: page.optionsSet
                    propertyName: "playerKillAssistEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_player_kill_assist")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "pvPAttackEnabled"
                    target: page.optionsSet
                    propertyName: "pvPAttackEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_pvp_attack")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "newMaxDamageEnabled"
                    target: page.optionsSet
                    propertyName: "newMaxDamageEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_new_max_damage")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "newMaxHealingEnabled"
                    target: page.optionsSet
                    propertyName: "newMaxHealingEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_new_max_healing")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "lowHitPointsEnabled"
                    target: page.optionsSet
                    propertyName: "lowHitPointsEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_low_hit_points")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
                ZarnoCheckBox {
                    objectName: "giftOfLifeEnabled"
                    target: page.optionsSet
                    propertyName: "giftOfLifeEnabled"
                    text: qsTrId("optionsmenu_auto_screenshots_gift_of_life")
                    enabled: !!page.optionsSet && page.optionsSet.autoScreenshotsEnabled
                }
            }
        }
        ZarnoButton {
            text: qsTrId("optionsmenu_open_screenshot_directory")
            onClicked: if (page.controller) page.controller.openScreenshotDirectory()
        }
    }
}
