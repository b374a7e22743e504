import QtQuick 2.5

Text {
    text: qsTrId("lantern_title")
}
