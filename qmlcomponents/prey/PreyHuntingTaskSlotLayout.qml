import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The frame of one hunting-task slot: a caption, an upper area three grid cells wide with a column beside it, a
// middle strip and a row of buttons at the bottom. Its height is fixed.
Rectangle {
    id: layout

    property string caption: ""
    property alias upper: upperArea.data
    property alias upperRight: upperRightArea.data
    property alias middle: middleArea.data
    property alias lower: lowerArea.data

    // Room beside the grid for the reward column: three slots still fit the prey dialog side by side.
    width: 3 * 66 + 26
    height: 354
    color: "transparent"
    border.color: ZarnoStyle.dialogBorderColor

    ZarnoText {
        id: captionText
        objectName: "huntingTaskCaption"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: layout.caption
    }
    Item {
        id: upperArea
        anchors { left: parent.left; top: captionText.bottom; margins: 4 }
        width: 3 * 66
        height: 200
    }
    Item {
        id: upperRightArea
        objectName: "upperRightArea"
        anchors { left: upperArea.right; right: parent.right; rightMargin: 4 }
        anchors { top: upperArea.top; bottom: upperArea.bottom }
    }
    Item {
        id: middleArea
        anchors { left: parent.left; right: parent.right; top: upperArea.bottom; margins: 4 }
        height: 50
    }
    Item {
        id: lowerArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        height: 60
    }
}
