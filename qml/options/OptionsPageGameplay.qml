import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The gameplay page: inspection by other players, automatic chasing and quick loot.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.gameplayOptions : null

    ZarnoMenuOptionCheckBox {
        objectName: "allowAllToInspectPlayer"
        target: page.optionsSet
        propertyName: "allowAllToInspectPlayer"
        text: qsTrId("optionsmenu_allow_all_to_inspect_player")
        helpText: qsTrId("optionsmenu_allow_all_to_inspect_player_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "autoChaseOff"
        target: page.optionsSet
        propertyName: "autoChaseOff"
        text: qsTrId("optionsmenu_auto_chase_off")
        helpText: qsTrId("optionsmenu_auto_chase_off_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "quickLootAllCorpsesOnCoordinate"
        target: page.optionsSet
        propertyName: "quickLootAllCorpsesOnCoordinate"
        text: qsTrId("optionsmenu_quick_loot_all_corpses_on_coordinate")
        helpText: qsTrId("optionsmenu_quick_loot_all_corpses_on_coordinate_help")
    }
}
