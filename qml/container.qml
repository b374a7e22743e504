import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// One open container: its objects in rows of four slots.
ZarnoSidebarWidget {
    id: containerWidget

    readonly property var controller: widgetController

    function resetScrollView() {
        slots.contentY = 0
    }

    caption: qsTrId("container_caption")
    initialContentHeight: 37 + 4 + 6
    minContentHeight: 37 + 4

    Flickable {
        id: slots
        objectName: "containerSlots"
        anchors.fill: parent
        anchors { leftMargin: 7; topMargin: 4; bottomMargin: 6 }
        clip: true
        interactive: false
    }
}
