import QtQuick 2.5

// The lens-help box: the lens-help manager creates it inside the game window's main frame, sets its controller and
// places it beside what it explains.
Rectangle {
    id: lenshelpBox

    property QtObject controller: null
    // Corner radius plus border width.
    readonly property int contentMargin: 7

    color: "#80000000"
    radius: 5
    border.color: "grey"
    border.width: 2
    width: 440
    height: column.height + 2 * contentMargin
    z: 9999
    visible: controller !== null && controller.lenshelpVisible

    Column {
        id: column
        x: lenshelpBox.contentMargin
        y: lenshelpBox.contentMargin
        width: lenshelpBox.width - 2 * lenshelpBox.contentMargin
        spacing: 5

        Text {
            objectName: "lenshelpCaption"
            width: parent.width
            text: lenshelpBox.controller !== null ? lenshelpBox.controller.caption : ""
            textFormat: Text.PlainText
            color: "#F75F5F"
            style: Text.Outline
            styleColor: "black"
            font.family: "Verdana"
            font.pixelSize: 12
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "lenshelpContent"
            width: parent.width
            text: lenshelpBox.controller !== null ? lenshelpBox.controller.content : ""
            textFormat: Text.RichText
            color: "#DFDFDF"
            style: Text.Outline
            styleColor: "black"
            font.family: "Verdana"
            font.pixelSize: 11
            wrapMode: Text.Wrap
            lineHeight: 1.1
        }
    }
}
