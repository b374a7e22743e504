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
    // The imbuement's name comes from the server: shown as typed, never as markup, and inserted last, so that no
    // later arg() takes a "%2" in it for a place of its own.
    readonly property string toolTipText: used ? TextHelper.plainTextAsRichText("%3\n\n%1 %2"
                                                     .arg(qsTrId("imbuing_time_remaining")).arg(layout.remainingTime)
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
        anchors { fill: timeLabel; leftMargin: -1; rightMargin: -1 }
        visible: timeLabel.visible
        color: "#c0000000"
    }
    Text {
        id: timeLabel
        objectName: "remainingTime"
        // The styles of the three stages of an imbuement's life.
        readonly property string timeStyle: layout.visualization === ZarnoEnums.AlmostGone ? "RemainingTimeAlmostGone"
                                          : layout.visualization === ZarnoEnums.Used ? "RemainingTimeUsed"
                                          : "RemainingTimeAlmostNew"
        readonly property bool tight: normalMetrics.advanceWidth > layout.width
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        visible: layout.used
        text: layout.remainingTime
        textFormat: Text.PlainText
        style: Text.Outline
        styleColor: "black"
        color: timeStyle === "RemainingTimeAlmostGone" ? "#ff4040"
             : timeStyle === "RemainingTimeUsed" ? "#f0f040" : "#40ff40"
        font.family: "Verdana"
        font.pixelSize: tight ? ZarnoStyle.fontPixelSize - 2 : ZarnoStyle.fontPixelSize
        font.letterSpacing: tight ? -1 : 0
    }
    TextMetrics {
        id: normalMetrics
        font.family: "Verdana"
        font.pixelSize: ZarnoStyle.fontPixelSize
        text: layout.remainingTime
    }
    MouseArea {
        anchors.fill: parent
        Tooltip { anchors.fill: parent; text: layout.toolTipText }
    }
}
