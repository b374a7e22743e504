import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The flag of a quantity's highlight: new, sale or timed sale; nothing for none. The tooltip is given by the user.
Image {
    id: flag

    property int highlightState: TOffer.STATE_NONE
    property string tooltip: ""

    visible: highlightState !== TOffer.STATE_NONE
    source: highlightState === TOffer.STATE_NEW ? "/images/store/store-highlight-new.png"
          : highlightState === TOffer.STATE_SALE ? "/images/store/store-highlight-sale.png"
          : highlightState === TOffer.STATE_TIMED ? "/images/store/store-highlight-timed.png" : ""

    Tooltip { anchors.fill: parent; text: flag.tooltip }
}
