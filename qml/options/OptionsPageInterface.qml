import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The interface page: mouse cursor, cooldown bar, link warning, loot colouring and expiry display.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.interfaceOptions : null

    ZarnoMenuOptionCheckBox {
        objectName: "highlightMouseTarget"
        target: page.optionsSet
        propertyName: "highlightMouseTarget"
        text: qsTrId("optionsmenu_highlight_object_mouse_target")
        helpText: qsTrId("optionsmenu_highlight_object_mouse_target_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "systemCursor"
        target: page.optionsSet
        propertyName: "systemCursor"
        text: qsTrId("optionsmenu_system_cursor")
        helpText: qsTrId("optionsmenu_system_cursor_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "animatedMouseCursor"
        target: page.optionsSet
        propertyName: "animatedMouseCursor"
        text: qsTrId("optionsmenu_animated_mouse_cursor")
        helpText: qsTrId("optionsmenu_animated_mouse_cursor_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "bigMouseCursor"
        target: page.optionsSet
        propertyName: "bigMouseCursor"
        text: qsTrId("optionsmenu_big_mouse_cursor")
        helpText: qsTrId("optionsmenu_big_mouse_cursor_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showCooldownBar"
        target: page.optionsSet
        propertyName: "showCooldownBar"
        text: qsTrId("optionsmenu_show_cooldown_bar")
        helpText: qsTrId("optionsmenu_show_cooldown_bar_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showLinkCopyWarning"
        target: page.optionsSet
        propertyName: "showLinkCopyWarning"
        text: qsTrId("optionsmenu_show_link_copy_warning")
        helpText: qsTrId("optionsmenu_show_link_copy_warning_help")
    }
    ZarnoFrame {
        ZarnoComboBox {
            objectName: "colorizeLootStyleIndex"
            text: qsTrId("optionsmenu_colorize_loot")
            helpText: qsTrId("optionsmenu_colorize_loot_help")
            model: page.optionsSet ? page.optionsSet.colorizeLootStyleListModel : []
            target: page.optionsSet
            propertyName: "colorizeLootStyleIndex"
        }
        ZarnoCheckBox {
            objectName: "showExpireInInventory"
            target: page.optionsSet
            propertyName: "showExpireInInventory"
            text: qsTrId("optionsmenu_expireininventory_enabled")
            helpText: qsTrId("optionsmenu_expireininventory_help")
        }
        ZarnoCheckBox {
            objectName: "showExpireInContainers"
            target: page.optionsSet
            propertyName: "showExpireInContainers"
            text: qsTrId("optionsmenu_expireincontainers_enabled")
            helpText: qsTrId("optionsmenu_expireincontainers_help")
        }
        ZarnoCheckBox {
            objectName: "showExpireWhenUnused"
            target: page.optionsSet
            propertyName: "showExpireWhenUnused"
            text: qsTrId("optionsmenu_expirewhenunused_enabled")
            helpText: qsTrId("optionsmenu_expirewhenunused_help")
            enabled: !!page.optionsSet && page.optionsSet.showExpireInInventory || !!page.optionsSet && page.optionsSet.showExpireInContainers
        }
    }
}
