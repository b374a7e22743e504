import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A wrapped text that scrolls past a greatest height, with the house scroll bar and the wheel. Messages from servers
// and web services have no length limit: in this the dialog around them keeps its buttons in the smallest window.
// Its parts are found by name: `name` is the text, `name` + "Scroller" this area, + "Bar" its bar and + "WheelArea"
// the wheel's area.
Flickable {
    id: scroller

    property string name: "scrollingText"
    property alias text: shownText.text
    property alias textFormat: shownText.textFormat
    property alias horizontalAlignment: shownText.horizontalAlignment
    // Past this height the text scrolls.
    property real maximumHeight: Number.POSITIVE_INFINITY
    // Decided on the text at full width: the bar's room only makes it taller.
    readonly property bool overflows: laidOut.overflows
    // For a dialog that takes its width from its text: the width of the text's longest line unwrapped, measured only
    // when asked (Qt's implicit width of a wrapped text is no such width: it does not break at the text's breaks).
    property bool measuresWidth: false
    readonly property real textImplicitWidth: laidOut.longestLine

    signal linkActivated(string link)

    // The one text item is laid out again on every change, in steps that each finish at once: unwrapped when the
    // width of its longest line is asked, then at the full width to decide whether it scrolls, and at the bar's room
    // when it does. Its width is set here, not bound, so that each step reads the layout of the width it set.
    function layOut() {
        if (!laidOut.ready)
            return
        if (measuresWidth) {
            shownText.wrapMode = Text.NoWrap
            laidOut.longestLine = shownText.implicitWidth
            shownText.wrapMode = Text.Wrap
        } else {
            laidOut.longestLine = 0
        }
        shownText.width = width
        laidOut.overflows = shownText.height > maximumHeight
        if (laidOut.overflows)
            shownText.width = width - bar.width - 2
    }

    objectName: name + "Scroller"
    implicitHeight: Math.min(shownText.height, maximumHeight)
    contentHeight: shownText.height
    interactive: false
    clip: overflows
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZarnoScrollBar { id: bar; objectName: scroller.name + "Bar" }

    onWidthChanged: layOut()
    onMaximumHeightChanged: layOut()
    onMeasuresWidthChanged: layOut()
    Component.onCompleted: {
        laidOut.ready = true
        layOut()
    }

    QtObject {
        id: laidOut
        property bool ready: false
        property bool overflows: false
        property real longestLine: 0
    }
    ZarnoText {
        id: shownText
        objectName: scroller.name
        wrapMode: Text.Wrap
        onTextChanged: scroller.layOut()
        onTextFormatChanged: scroller.layOut()
        onLinkActivated: scroller.linkActivated(link)
    }
    ZarnoWheelArea {
        objectName: scroller.name + "WheelArea"
        parent: scroller
        anchors.fill: parent
        enabled: scroller.overflows
        flickable: scroller
    }
}
