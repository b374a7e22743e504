import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The misc page: confirmations, login and connection behaviour.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.miscOptions : null

    ZarnoMenuOptionCheckBox {
        objectName: "askBeforeBuyingStoreProducts"
        target: page.optionsSet
        propertyName: "askBeforeBuyingStoreProducts"
        text: qsTrId("optionsmenu_ask_before_buying")
        helpText: qsTrId("optionsmenu_ask_before_buying_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "askBeforeStowContainerContent"
        target: page.optionsSet
        propertyName: "askBeforeStowContainerContent"
        text: qsTrId("optionsmenu_ask_before_stow_container_content")
        helpText: qsTrId("optionsmenu_ask_before_stow_container_content_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "stayLoggedInByDefault"
        target: page.optionsSet
        propertyName: "stayLoggedInByDefault"
        text: qsTrId("optionsmenu_stay_logged_in")
        helpText: qsTrId("optionsmenu_stay_logged_in_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "optimizeConnectionStability"
        target: page.optionsSet
        propertyName: "optimizeConnectionStability"
        text: qsTrId("optionsmenu_optimize_connection_stability")
        helpText: qsTrId("optionsmenu_optimize_connection_stability_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "quickLogin"
        target: page.optionsSet
        propertyName: "quickLogin"
        text: qsTrId("optionsmenu_quicklogin")
        helpText: qsTrId("optionsmenu_quicklogin_help")
    }
}
