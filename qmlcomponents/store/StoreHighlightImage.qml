import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The flag of a quantity's highlight: new, sale or timed sale; nothing for none. The tooltip is given by the user.
Image {
    id: flag

    property int highlightState: TOffer.STATE_NONE
    property string tooltip: ""
    // The pointer rests on the flag: its tooltip area takes the hover from whatever lies beneath the flag.
    readonly property bool pointerOver: flagTooltip.pointerOn

    visible: highlightState !== TOffer.STATE_NONE
    source: highlightState === TOffer.STATE_NEW ? "/images/store/store-highlight-new.png"
          : highlightState === TOffer.STATE_SALE ? "/images/store/store-highlight-sale.png"
          : highlightState === TOffer.STATE_TIMED ? "/images/store/store-highlight-timed.png" : ""

    Tooltip {
        id: flagTooltip
        objectName: "flagTooltip"
        property bool pointerOn: false
        anchors.fill: parent
        text: flag.tooltip
        onHoverEnter: pointerOn = true
        onHoverLeave: pointerOn = false
    }
}
