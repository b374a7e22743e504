import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// One of the game server's numbered tutorial hints: its caption and picture, centred on the map window. OK, Return
// and Escape close it.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property Item pane: controller ? controller.mapWindowPane() : null

    caption: controller ? controller.caption : ""
    width: picture.implicitWidth + 2 * ZarnoStyle.marginRelated + 2
    x: pane && parent ? Math.round(pane.mapToItem(parent, 0, 0).x + (pane.width - width) / 2)
                      : (parent ? Math.round((parent.width - width) / 2) : 0)
    y: pane && parent ? Math.round(pane.mapToItem(parent, 0, 0).y + (pane.height - height) / 2)
                      : (parent ? Math.round((parent.height - height) / 2) : 0)
    onReturnPressedFunction: close
    onCancelPressedFunction: close

    function close() { if (controller) controller.requestClose() }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Image {
            id: picture
            objectName: "picture"
            Layout.alignment: Qt.AlignHCenter
            source: controller && controller.imagePath !== "" ? "qrc:" + controller.imagePath : ""
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        ZarnoButton {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            highlighted: true
            onClicked: dialog.close()
        }
    }
}
