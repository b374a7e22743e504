import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The word of a quantity's highlight: new, sale or timed sale; empty for none.
ZarnoText {
    property int highlightState: TOffer.STATE_NONE

    visible: text !== ""
    font.bold: true
    color: highlightState === TOffer.STATE_NEW ? ZarnoStyle.green1 : ZarnoStyle.negativeTextColor
    text: highlightState === TOffer.STATE_NEW ? qsTrId("store_offer_state_new")
        : highlightState === TOffer.STATE_SALE ? qsTrId("store_offer_state_sale")
        : highlightState === TOffer.STATE_TIMED ? qsTrId("store_offer_state_time") : ""
}
