import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The creatures around the player (or the party members, in a party view), one row each.
ZarnoSidebarWidget {
    id: battleListWidget

    readonly property var controller: widgetController
    readonly property bool partyView: controller ? controller.isPartyView : false

    caption: controller && controller.name !== "" ? controller.name
             : (partyView ? qsTrId("battlelist_party_caption") : qsTrId("battlelist_caption"))
    initialContentHeight: 200
    minContentHeight: 38

    ListView {
        id: rows
        objectName: "battleListRows"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        model: battleListWidget.controller ? battleListWidget.controller.battleListModel : null
        delegate: Item {
            width: rows.width
            height: battleListWidget.partyView ? 26 : 22

            Text {
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24 }
                text: model.creatureName
                elide: Text.ElideRight
                color: model.isTemporarySelected ? "#F7F7F7" : (model.isInViewport ? "#C0C0C0" : "#808080")
                font.pixelSize: 11
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 24; bottomMargin: 2 }
                height: 4
                color: "black"
                Rectangle {
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                    width: parent.width * model.healthProgressbarPercent
                    color: model.healthProgressbarColor
                }
            }
        }
    }
}
