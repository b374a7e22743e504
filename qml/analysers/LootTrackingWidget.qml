import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The loot tracker: per tracked item its picture, name, value and drops since tracking began, and below it the
// drops of the last minute with the creature that dropped them. Items to track are picked in the cyclopedia.
ZarnoSidebarWidget {
    id: lootTracker

    readonly property var controller: widgetController
    readonly property var trackedItems: controller ? controller.trackedItems : []

    caption: qsTrId("loottracker_caption")
    iconSource: "/images/skin/classic/icon-loottracker-widget.png"
    minContentHeight: 40
    initialContentHeight: 140

    extraHeaderButtons: [
        ZarnoButton {
            objectName: "optionsButton"
            width: 16; height: 16
            text: "..."
            tooltip: qsTrId("loottracker_configure_tooltip")
            onClicked: if (lootTracker.controller) lootTracker.controller.requestConfigurationMenu()
        }
    ]

    lenshelpCaption: qsTrId("loottracker_lenshelp_caption")
    lenshelpContent: qsTrId("loottracker_lenshelp")

    ListView {
        id: itemList
        objectName: "trackedItemList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: trackButton.top; margins: 3 }
        clip: true
        spacing: 3
        model: lootTracker.trackedItems
        ScrollBar.vertical: ZarnoScrollBar { id: trackedItemBar }

        delegate: Column {
            id: trackedEntry
            readonly property var item: modelData
            // Beside the bar the names keep a gap to its handle.
            width: itemList.width - (trackedItemBar.policy === ScrollBar.AlwaysOn ? trackedItemBar.width + 3 : 0)
            spacing: 1

            Item {
                width: parent.width
                height: 34

                ObjectSlot {
                    id: slot
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 34; height: 34
                    object.typeid: trackedEntry.item ? trackedEntry.item.objectID : 0
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        Tooltip {
                            anchors.fill: parent
                            text: trackedEntry.item
                                  ? qsTrId("loottracker_item_value").arg(trackedEntry.item.itemValueString)
                                  : ""
                        }
                    }
                }
                Column {
                    anchors { left: slot.right; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    ZarnoText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: trackedEntry.item ? trackedEntry.item.itemName : ""
                    }
                    // The count in its long form: the elided line would otherwise fall back to a short form of the
                    // count alone.
                    ZarnoText {
                        objectName: "dropCount"
                        width: parent.width
                        elide: Text.ElideRight
                        text: trackedEntry.item ? qsTrId("loottracker_drops")
                                                      .arg(trackedEntry.item.dropCountString.split("\u009c")[0]) : ""
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                            Tooltip {
                                anchors.fill: parent
                                text: trackedEntry.item
                                      ? qsTrId("loottracker_tracked_since").arg(trackedEntry.item.trackingStartTime)
                                      : ""
                            }
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (lootTracker.controller && trackedEntry.item)
                                   lootTracker.controller.requestContextMenu(trackedEntry.item.appearanceTypeID)
                }
            }

            Repeater {
                model: trackedEntry.item ? trackedEntry.item.lootDrops : []
                Item {
                    width: trackedEntry.width
                    height: 20
                    AppearanceInstanceRenderer {
                        id: outfit
                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        width: 20; height: 20
                        center: true
                        shrinkToFit: true
                        animated: false
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: modelData.creatureOutfitId
                                headColor: modelData.creatureHeadColor
                                torsoColor: modelData.creatureTorsoColor
                                legsColor: modelData.creatureLegsColor
                                detailColor: modelData.creatureDetailColor
                                firstAddOn: modelData.creatureFirstAddOn
                                secondAddOn: modelData.creatureSecondAddOn
                            }
                        ]
                    }
                    ZarnoText {
                        anchors { left: outfit.right; right: parent.right; leftMargin: 3; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        font.pixelSize: 9
                        text: qsTrId("loottracker_monster_loot").arg(modelData.monsterName).arg(modelData.dropCountString)
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        Tooltip {
                            anchors.fill: parent
                            text: qsTrId("loottracker_drop_time").arg(modelData.dropTimestamp)
                        }
                    }
                }
            }
        }
    }

    ZarnoButton {
        id: trackButton
        objectName: "trackNewButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
        height: 20
        text: qsTrId("loottracker_track_new")
        onClicked: if (lootTracker.controller) lootTracker.controller.requestOpenItemInfoDialog()
    }
}
