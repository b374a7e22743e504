import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// A minimap marker's text and one of twenty symbols. The controller writes "text" and "symbolID" before it shows
// the view; OK and Return hand both back, Cancel and Escape leave the marker as it was.
ZarnoDialog {
    id: dialog

    property var controller: null
    property alias text: markerText.text
    property int symbolID: 0
    readonly property int symbolCount: 20

    caption: qsTrId("editminimapmark_caption")
    width: 285
    initialFocusItem: markerText
    onReturnPressedFunction: accept
    onCancelPressedFunction: cancel

    function accept() { if (controller) controller.onOkClicked(markerText.text, symbolID) }
    function cancel() { if (controller) controller.onCancelClicked() }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            width: parent.width
            text: qsTrId("editminimapmark_description")
            wrapMode: Text.Wrap
        }
        ZarnoTextField {
            id: markerText
            objectName: "markerText"
            width: parent.width
            maximumLength: 100
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.accept() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.cancel() })
        }
        ZarnoText {
            width: parent.width
            text: qsTrId("editminimapmark_select_type")
            wrapMode: Text.Wrap
        }
        // Two rows of ten symbols; exactly one is chosen.
        Grid {
            objectName: "symbolButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 10
            spacing: 2
            Repeater {
                model: dialog.symbolCount
                Rectangle {
                    objectName: "symbolButton" + index
                    readonly property bool checked: index === dialog.symbolID
                    width: 24
                    height: 24
                    color: checked ? ZarnoStyle.captionBackgroundColor : "transparent"
                    border.color: checked ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
                    Image {
                        anchors.centerIn: parent
                        source: "image://minimap-markers/" + index
                    }
                    MouseArea {
                        id: symbolArea
                        anchors.fill: parent
                        onClicked: dialog.symbolID = index
                        ZarnoPressSounds { pressed: symbolArea.pressed }
                    }
                }
            }
        }
        ZarnoHorizontalSeparator { width: parent.width }
        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: dialog.accept()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancel()
            }
        }
    }
}
