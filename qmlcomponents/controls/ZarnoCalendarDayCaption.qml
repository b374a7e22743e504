import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The caption above a calendar column or an event list.
Rectangle {
    id: caption

    property alias text: label.text
    property bool rightFrameVisible: false

    implicitWidth: 100
    implicitHeight: ZarnoStyle.calendarDayCaptionHeight
    color: ZarnoStyle.calendarDayCaptionBackgroundColor

    ZarnoText {
        id: label
        anchors.centerIn: parent
        text: qsTrId("calendar_current_events_caption")
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        visible: caption.rightFrameVisible
        color: ZarnoStyle.dialogBorderColor
    }
}
