import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Leads to the web page where coins are bought.
ZarnoButton {
    text: qsTrId("store_get_coins")
    tooltip: qsTrId("store_get_coins_tooltip")
}
