import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A dark framed slot that shows one object; what it shows is set on `object`.
Rectangle {
    property alias object: slotObject

    implicitWidth: 34
    implicitHeight: 34
    color: "#202020"
    border.color: "#404040"

    SingleObjecAppearanceInstanceRenderer {
        id: slotObject
        anchors.centerIn: parent
        width: 32; height: 32
    }
}
