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
    readonly property bool overflows: measure.height > maximumHeight
    // For a dialog that takes its width from its text: the width of the text's longest line unwrapped, measured only
    // when asked (Qt's implicit width of a wrapped text is no such width: it does not break at the text's breaks).
    property bool measuresWidth: false
    readonly property real textImplicitWidth: widthMeasure.implicitWidth

    signal linkActivated(string link)

    objectName: name + "Scroller"
    implicitHeight: Math.min(shownText.height, maximumHeight)
    contentHeight: shownText.height
    interactive: false
    clip: overflows
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ZarnoScrollBar { id: bar; objectName: scroller.name + "Bar" }

    ZarnoText {
        id: shownText
        objectName: scroller.name
        width: scroller.width - (scroller.overflows ? bar.width + 2 : 0)
        wrapMode: Text.Wrap
        onLinkActivated: scroller.linkActivated(link)
    }
    ZarnoText {
        id: measure
        parent: scroller
        visible: false
        width: scroller.width
        text: shownText.text
        textFormat: shownText.textFormat
        wrapMode: Text.Wrap
    }
    ZarnoText {
        id: widthMeasure
        parent: scroller
        visible: false
        text: scroller.measuresWidth ? shownText.text : ""
        textFormat: shownText.textFormat
    }
    ZarnoWheelArea {
        objectName: scroller.name + "WheelArea"
        parent: scroller
        anchors.fill: parent
        enabled: scroller.overflows
        flickable: scroller
    }
}
