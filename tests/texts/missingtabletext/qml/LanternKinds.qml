import QtQuick 2.5

Text {
    text: qsTrId(kind === 0 ? "lantern_kind_oil" : "lantern_kind_oil")
}
