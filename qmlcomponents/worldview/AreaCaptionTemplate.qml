import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// One area caption over the cyclopedia map; its controller sets the text, colour and marks, and places and sizes
// the label over the area.
Item {
    id: areaCaption

    property QtObject controller: null

    Row {
        anchors.centerIn: parent
        spacing: 2

        Text {
            id: captionText
            objectName: "areaCaptionText"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            width: Math.min(implicitWidth, 70)
            // A link in rich text; the area's name from the map data reads as written inside it.
            text: areaCaption.controller !== null
                  ? "<a href=\"area\">" + TextHelper.plainTextAsRichText(areaCaption.controller.caption) + "</a>" : ""
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            linkColor: color
            color: areaCaption.controller !== null ? areaCaption.controller.captionColor : "white"
            style: Text.Outline
            styleColor: "black"
            font.family: "Verdana"
            font.pixelSize: 10
            font.bold: true

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                propagateComposedEvents: true
                onEntered: if (areaCaption.controller !== null) areaCaption.controller.onHovered()
                onClicked: {
                    if (areaCaption.controller !== null)
                        areaCaption.controller.onClicked()
                    mouse.accepted = false
                }
            }
        }
        Image {
            objectName: "imminentRaidIcon"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            visible: areaCaption.controller !== null && areaCaption.controller.numberOfImminentRaids > 0
            source: "/images/icon-imminentraid.png"
            Tooltip {
                anchors.fill: parent
                text: areaCaption.controller === null ? ""
                    : (areaCaption.controller.numberOfImminentRaids === 1
                        ? qsTrId("imminent_raids_tooltip_singular") : qsTrId("imminent_raids_tooltip_plural"))
                          .arg(areaCaption.controller.caption).arg(areaCaption.controller.numberOfImminentRaids)
            }
        }
        Image {
            objectName: "improvedRespawnIcon"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            visible: areaCaption.controller !== null && areaCaption.controller.isImprovedRespawnActive
            source: "/images/icon-map-improvedrespawn.png"
            Tooltip {
                anchors.fill: parent
                text: qsTrId("improved_respawn_tooltip")
            }
        }
    }
}
