import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One imbuement slot of a worn object in the imbuement tracker: its icon in a sunken frame and the time left, or a
// raised empty frame for a free slot.
Item {
    id: layout

    property int iconID: 0
    property string name: ""
    property string remainingTime: ""
    property int visualization: ZarnoEnums.AlmostNew
    readonly property bool used: iconID > 0
    // The long form of the time: only the elided label below picks between the two.
    readonly property string longTime: layout.remainingTime.split("\u009c")[0]
    // The imbuement's name comes from the server: shown as typed, never as markup, and inserted last, so that no
    // later arg() takes a "%2" in it for a place of its own.
    readonly property string toolTipText: used ? TextHelper.plainTextAsRichText("%3\n\n%1 %2"
                                                     .arg(qsTrId("imbuing_time_remaining")).arg(layout.longTime)
                                                     .arg(layout.name))
                                               : qsTrId("imbuement_tracker_empty_slot")

    implicitWidth: 34
    implicitHeight: 34

    Image {
        anchors.fill: parent
        source: layout.used ? "/images/1pixel-down-frame.png" : "/images/1pixel-up-frame.png"
    }
    Image {
        objectName: "imbuementIcon"
        anchors { fill: parent; margins: 1 }
        visible: layout.used
        source: layout.used ? "image://imbuement-icons/" + layout.iconID : ""
    }
    // A dark strip behind the time: the stage colours stay readable on icons of any colour.
    Rectangle {
        objectName: "remainingTimeBacking"
        anchors { top: timeLabel.top; bottom: timeLabel.bottom; horizontalCenter: timeLabel.horizontalCenter }
        width: Math.min(timeLabel.contentWidth + 2, layout.width - 2)
        visible: timeLabel.visible
        color: "#c0000000"
    }
    // The time holds a long and a compact form: the elided label shows the long one where it fits inside the frame
    // and the compact one otherwise ("1 h 30 min" becomes "1h30"), in the tighter font only where even that would be
    // cut.
    Text {
        id: timeLabel
        objectName: "remainingTime"
        // The styles of the three stages of an imbuement's life.
        readonly property string timeStyle: layout.visualization === ZarnoEnums.AlmostGone ? "RemainingTimeAlmostGone"
                                          : layout.visualization === ZarnoEnums.Used ? "RemainingTimeUsed"
                                          : "RemainingTimeAlmostNew"
        // The compact form is the last of the two.
        readonly property string compactTime: layout.remainingTime.split("\u009c").pop()
        readonly property bool tight: compactMetrics.advanceWidth > width
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: layout.width - 2
        visible: layout.used
        text: layout.remainingTime
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        style: Text.Outline
        styleColor: "black"
        color: timeStyle === "RemainingTimeAlmostGone" ? "#ff4040"
             : timeStyle === "RemainingTimeUsed" ? "#f0f040" : "#40ff40"
        font.family: "Verdana"
        font.pixelSize: tight ? ZarnoStyle.fontPixelSize - 2 : ZarnoStyle.fontPixelSize
        font.letterSpacing: tight ? -1 : 0
    }
    TextMetrics {
        id: compactMetrics
        font.family: "Verdana"
        font.pixelSize: ZarnoStyle.fontPixelSize
        text: timeLabel.compactTime
    }
    MouseArea {
        anchors.fill: parent
        Tooltip { anchors.fill: parent; text: layout.toolTipText; useRichText: layout.used }
    }
}
