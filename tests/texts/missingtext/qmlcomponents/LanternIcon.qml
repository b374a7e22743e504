import QtQuick 2.5

Image {
    property string tooltip: qsTrId("lantern_tooltip").arg(3)
}
