import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The console page: which messages the console shows and how.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.consoleOptions : null

    ZarnoMenuOptionCheckBox {
        objectName: "showInfoMessages"
        target: page.optionsSet
        propertyName: "showInfoMessages"
        text: qsTrId("optionsmenu_show_info_messagese")
        helpText: qsTrId("optionsmenu_show_info_messages_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showEventMessages"
        target: page.optionsSet
        propertyName: "showEventMessages"
        text: qsTrId("optionsmenu_show_event_messages")
        helpText: qsTrId("optionsmenu_show_event_messages_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showStatusMessages"
        target: page.optionsSet
        propertyName: "showStatusMessages"
        text: qsTrId("optionsmenu_show_status_messages")
        helpText: qsTrId("optionsmenu_show_status_messages_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showStatusMessagesOfOthers"
        target: page.optionsSet
        propertyName: "showStatusMessagesOfOthers"
        text: qsTrId("optionsmenu_show_other_status_messages")
        helpText: qsTrId("optionsmenu_show_other_status_messages_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "openNewPrivateMessagesInNewTab"
        target: page.optionsSet
        propertyName: "openNewPrivateMessagesInNewTab"
        text: qsTrId("optionsmenu_open_new_private_messages_in_new_tab")
        helpText: qsTrId("optionsmenu_open_new_private_messages_in_new_tab_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showTimestamps"
        target: page.optionsSet
        propertyName: "showTimestamps"
        text: qsTrId("optionsmenu_show_timestamps")
        helpText: qsTrId("optionsmenu_show_timestamps_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showTimestampsSeconds"
        target: page.optionsSet
        propertyName: "showTimestampsSeconds"
        text: qsTrId("optionsmenu_show_timestamps_seconds")
        helpText: qsTrId("optionsmenu_show_timestamps_seconds_help")
        enabled: !!page.optionsSet && page.optionsSet.showTimestamps
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showLevels"
        target: page.optionsSet
        propertyName: "showLevels"
        text: qsTrId("optionsmenu_show_levels")
        helpText: qsTrId("optionsmenu_show_levels_help")
    }
}
