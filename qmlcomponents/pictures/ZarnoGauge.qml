import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// A bar that compares a current value with a target: filled up to value / targetValue (full at or above the target),
// with the two texts over it.
Rectangle {
    id: gauge

    property real value: 0
    property real targetValue: 0
    property string valueText: ""
    property string targetValueText: ""

    // Either text may hold shorter forms after U+009C. They pair up form by form into one text of several lengths,
    // so that the elided words keep both numbers in the longest forms that fit.
    function pairedForms(first, second) {
        var firsts = first.split("\u009c")
        var seconds = second.split("\u009c")
        var pairs = []
        for (var i = 0; i < Math.max(firsts.length, seconds.length); ++i)
            pairs.push(firsts[Math.min(i, firsts.length - 1)] + " / " + seconds[Math.min(i, seconds.length - 1)])
        return pairs.join("\u009c")
    }

    implicitHeight: 14
    color: "#202020"
    border.color: ZarnoStyle.dialogBorderColor

    Rectangle {
        objectName: "gaugeFill"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
        width: gauge.targetValue <= 0 ? parent.width - 2 : (parent.width - 2) * Math.min(gauge.value / gauge.targetValue, 1)
        color: gauge.targetValue > 0 && gauge.value >= gauge.targetValue ? "#308030" : "#3070b0"
    }
    ZarnoText {
        objectName: "gaugeText"
        anchors.centerIn: parent
        font.pixelSize: ZarnoStyle.fontPixelSize - 2
        // White reads on the blue and the green fill as well as on the empty bar.
        color: "#ffffff"
        elide: Text.ElideRight
        width: Math.min(implicitWidth, parent.width - 4)
        textFormat: Text.PlainText
        text: gauge.pairedForms(gauge.valueText, gauge.targetValueText)
    }
}
