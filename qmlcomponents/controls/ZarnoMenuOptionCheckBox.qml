import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A framed option check box with its help text.
ZarnoFrame {
    id: option

    property alias target: box.target
    property alias propertyName: box.propertyName
    property alias text: box.text
    property alias checked: box.checked
    property alias box: box

    ZarnoCheckBox {
        id: box
        helpText: option.helpText
        enabled: option.enabled
    }
}
