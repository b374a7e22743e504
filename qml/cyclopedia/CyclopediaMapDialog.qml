import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The map tab of the cyclopedia: the whole world map on the left; on the right the navigation panel, the
// information about the selected area, subarea or passage with its creatures, exploration and donations, and the
// map markers panel. Each panel folds away and the character remembers it. Area, subarea and creature names come
// from the static data and the server: plain text.
Item {
    id: page

    property var controller: null
    // The map takes the keyboard whenever the tab shows: its keys change the floor, zoom and move the camera.
    property Item initialFocusItem: map
    readonly property var selected: controller ? controller.selectedItem : null
    readonly property int selectionType: selected ? selected.selectionType : -1
    readonly property real minimumScale: 1 / 64
    readonly property real maximumScale: 1 / 2
    readonly property int markerKinds: 20
    property int floor: 7

    implicitWidth: 980
    // With the cyclopedia's caption, tabs and bottom bar the dialog stays within the smallest window, 700 px high.
    implicitHeight: 590

    component Caption: ZarnoText { font.bold: true; color: ZarnoStyle.captionTextColor }
    component PanelHeader: ZarnoText {
        property bool expanded: true
        signal toggled(bool expanded)
        font.bold: true
        color: ZarnoStyle.captionTextColor
        text: (expanded ? "\u25be " : "\u25b8 ") + caption
        property string caption: ""
        MouseArea {
            anchors.fill: parent
            onClicked: parent.toggled(!parent.expanded)
            // Toggles once for a double click, which takes the place of the second click.
            onDoubleClicked: {}
        }
    }
    // An inline component sees none of the page's ids: the click goes out as a signal.
    component CreatureList: ColumnLayout {
        id: creatureList
        property string caption: ""
        property var creatures: []
        signal creatureClicked(int raceID)
        spacing: 1
        visible: creatures.length > 0
        ZarnoText { text: caption; font.bold: true }
        Repeater {
            model: creatures
            ZarnoText {
                objectName: "creature"
                text: modelData.raceName
                textFormat: Text.PlainText
                color: modelData.isUnknown ? "#606060" : ZarnoStyle.textColor
                MouseArea {
                    anchors.fill: parent
                    // An unknown race has no bestiary entry to open.
                    enabled: !modelData.isUnknown
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: creatureList.creatureClicked(modelData.raceID)
                    // Opens once for a double click, which takes the place of the second click.
                    onDoubleClicked: {}
                }
            }
        }
    }

    onControllerChanged: if (controller) controller.setMinimapRendererQuickItem(map)

    function clampScale(scale) { return Math.max(minimumScale, Math.min(maximumScale, scale)) }
    function zoomAround(factor, point) {
        map.camera.referencePoint = point
        zoomAnimation.stop()
        zoomAnimation.to = clampScale(map.camera.scaleFactor * factor)
        zoomAnimation.start()
    }
    function setFloor(newFloor) {
        newFloor = Math.max(0, Math.min(15, newFloor))
        if (newFloor !== floor)
            map.camera.changeLayerWithIsometricProjection(newFloor)
    }
    function moveBy(dx, dy) {
        map.camera.referencePoint = Qt.point(0, 0)
        map.camera.moveDistanceRelativeToReferencePoint(Qt.point(dx, dy))
    }
    function donationAllowed(text) {
        var amount = parseInt(text)
        return !isNaN(amount) && amount > 0 && page.controller && amount <= page.controller.totalGoldBalance
    }

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onShowTooltip() { if (page.controller.currentTooltip !== "") mapTooltip.showTooltip() }
        function onCurrentTooltipChanged() { mapTooltip.hideTooltip() }
        function onRequestSetScaleFactor(scaleFactor) {
            zoomAnimation.stop()
            map.camera.scaleFactor = scaleFactor
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.dialogBackgroundColor
    }

    MinimapRenderer {
        id: map
        objectName: "map"
        x: ZarnoStyle.marginUnrelated
        y: ZarnoStyle.marginUnrelated
        width: parent.width - panels.width - 3 * ZarnoStyle.marginUnrelated
        height: parent.height - 2 * ZarnoStyle.marginUnrelated
        clip: true
        focus: true
        // Above ground and on the surface the player's choice of pictures, below it always the own minimap.
        tileType: page.floor <= 7 ? userSelectedTileType : MinimapRenderer.LocalMinimap
        // The chosen area or subarea is outlined on the map.
        showZones: true

        Component.onCompleted: map.camera.scaleFactor = 1 / 16

        NumberAnimation { id: zoomAnimation; target: map.camera; property: "scaleFactor"; duration: 250 }

        Connections {
            target: map.camera
            function onCameraViewportChanged() { page.floor = map.camera.topLeftSubfieldCoordinate.z }
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_PageUp) { page.setFloor(page.floor - 1); event.accepted = true }
            else if (event.key === Qt.Key_PageDown) { page.setFloor(page.floor + 1); event.accepted = true }
            // End and Ctrl+E zoom in, Home out, as the minimap's keys do.
            else if (event.key === Qt.Key_End || (event.key === Qt.Key_E && (event.modifiers & Qt.ControlModifier))) {
                page.zoomAround(2, Qt.point(map.width / 2, map.height / 2)); event.accepted = true
            } else if (event.key === Qt.Key_Home) {
                page.zoomAround(0.5, Qt.point(map.width / 2, map.height / 2)); event.accepted = true
            } else if (event.key === Qt.Key_Left) { page.moveBy(10, 0); event.accepted = true }
            else if (event.key === Qt.Key_Right) { page.moveBy(-10, 0); event.accepted = true }
            else if (event.key === Qt.Key_Up) { page.moveBy(0, 10); event.accepted = true }
            else if (event.key === Qt.Key_Down) { page.moveBy(0, -10); event.accepted = true }
        }

        // Opened by the controller while the pointer is over a marker, not by hover; the marker's words are plain
        // text. It lies beneath the map's mouse area: an open tooltip takes hover, and the pointer over the map stays
        // the map's, so that its moves keep reaching the controller and it is not told the pointer left.
        Tooltip {
            id: mapTooltip
            objectName: "mapTooltip"
            anchors.fill: parent
            autoShow: false
            text: page.controller ? TextHelper.plainTextAsRichText(page.controller.currentTooltip) : ""
            useRichText: true
        }

        MouseArea {
            id: mapMouse
            objectName: "mapMouse"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property point pressPoint
            property bool dragging: false

            onPressed: {
                map.forceActiveFocus()
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragging = false
                map.camera.referencePoint = pressPoint
            }
            onPositionChanged: {
                if (pressed) {
                    // The camera keeps the grabbed map point under the pointer when it is given the way from the
                    // pointer back to the press point.
                    var dx = pressPoint.x - mouse.x
                    var dy = pressPoint.y - mouse.y
                    if (!dragging && (Math.abs(dx) > 3 || Math.abs(dy) > 3))
                        dragging = true
                    if (dragging)
                        map.camera.moveDistanceRelativeToReferencePoint(Qt.point(dx, dy))
                } else if (page.controller) {
                    page.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
                }
            }
            onReleased: {
                if (!dragging && page.controller)
                    page.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                dragging = false
            }
            // The tooltip lies beneath and hears no leave of its own.
            onExited: {
                mapTooltip.hideTooltip()
                if (page.controller)
                    page.controller.onMouseExited()
            }
            onWheel: {
                if (wheel.modifiers & Qt.ShiftModifier)
                    page.setFloor(page.floor + (wheel.angleDelta.y > 0 ? -1 : 1))
                else
                    page.zoomAround(wheel.angleDelta.y > 0 ? 2 : 0.5, Qt.point(wheel.x, wheel.y))
            }
        }
    }

    ZarnoScrollView {
        id: panels
        objectName: "panels"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: ZarnoStyle.marginUnrelated }
        width: 300

        ColumnLayout {
            width: panels.width - 12
            spacing: 6

            // --- Navigation ---
            PanelHeader {
                objectName: "navigationHeader"
                caption: qsTrId("cyclopedia_map_navigation_caption")
                expanded: page.controller ? page.controller.showNavigationPanel : true
                onToggled: if (page.controller) page.controller.showNavigationPanel = expanded
            }
            ColumnLayout {
                objectName: "navigationPanel"
                visible: page.controller ? page.controller.showNavigationPanel : true
                spacing: 2
                RowLayout {
                    ZarnoMapLayersSlider {
                        objectName: "floorSlider"
                        currentLayer: page.floor
                        onCurrentLayerChanged: page.setFloor(currentLayer)
                    }
                    ColumnLayout {
                        ZarnoText { text: qsTrId("cyclopedia_map_floor").arg(page.floor) }
                        ZarnoButton {
                            objectName: "centerOnPlayer"
                            text: qsTrId("cyclopedia_map_center_on_player")
                            onClicked: if (page.controller) page.controller.centerToPlayer()
                        }
                        RowLayout {
                            ZarnoButton { text: "+"; width: 24; onClicked: page.zoomAround(2, Qt.point(map.width / 2, map.height / 2)) }
                            ZarnoButton { text: "-"; width: 24; onClicked: page.zoomAround(0.5, Qt.point(map.width / 2, map.height / 2)) }
                        }
                    }
                }
                ZarnoText {
                    objectName: "currentArea"
                    textFormat: Text.PlainText
                    visible: page.controller ? page.controller.currentPlayerAreaName !== "" : false
                    text: page.controller ? qsTrId("cyclopedia_map_current_area").arg(page.controller.currentPlayerAreaName) : ""
                }
                RowLayout {
                    ZarnoText { text: qsTrId("cyclopedia_map_time_of_day") }
                    ProgressBar {
                        objectName: "timeOfDay"
                        Layout.fillWidth: true
                        from: 0; to: 1
                        value: page.controller ? page.controller.timeOfDayNormalized : 0
                    }
                }
            }

            // --- Area, subarea and passage information ---
            PanelHeader {
                objectName: "informationHeader"
                caption: qsTrId("cyclopedia_map_information_caption")
                expanded: page.controller ? page.controller.showAreaAndSubAreaInfoPanel : true
                onToggled: if (page.controller) page.controller.showAreaAndSubAreaInfoPanel = expanded
            }
            ColumnLayout {
                objectName: "informationPanel"
                visible: page.controller ? page.controller.showAreaAndSubAreaInfoPanel : true
                spacing: 2

                ZarnoText {
                    visible: page.selectionType < 0
                    Layout.preferredWidth: 280
                    wrapMode: Text.Wrap
                    text: qsTrId("cyclopedia_map_no_selection")
                }

                // An area, or the area a subarea belongs to.
                ColumnLayout {
                    objectName: "areaPanel"
                    visible: page.selectionType === 0 || page.selectionType === 1
                    spacing: 2
                    Caption { text: qsTrId("cyclopedia_map_area") }
                    ZarnoText { objectName: "areaName"; textFormat: Text.PlainText; text: page.selected && page.selectionType <= 1 ? page.selected.areaName : "" }
                    ZarnoText {
                        text: qsTrId("cyclopedia_map_explored").arg(
                                  page.selected && page.selectionType <= 1 ? Math.round(Math.min(1, page.selected.percentExplored) * 100) : 0)
                    }
                    ZarnoText {
                        objectName: "donations"
                        textFormat: Text.PlainText
                        text: page.selected && page.selectionType <= 1
                              ? qsTrId("cyclopedia_map_donated").arg(page.selected.areaDonationString).arg(page.selected.areaDonationThreshold) : ""
                        MouseArea {
                            id: donationsMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: page.selected && page.selectionType <= 1
                                      ? page.selected.areaDonationsTooltip
                                      : ""
                                // A table of the areas' donations.
                                useRichText: true
                            }
                        }
                    }
                    ProgressBar {
                        objectName: "donationProgress"
                        Layout.fillWidth: true
                        from: 0; to: 1
                        value: page.selected && page.selectionType <= 1 ? page.selected.percentUnlockedImprovedRespawn : 0
                    }
                    ZarnoText {
                        visible: page.selected && page.selectionType <= 1 ? page.selected.rejectDonations : false
                        text: qsTrId("cyclopedia_map_rejects_donations")
                    }
                    RowLayout {
                        visible: page.selected && page.selectionType <= 1 ? !page.selected.rejectDonations : false
                        ZarnoTextField {
                            id: donationAmount
                            objectName: "donationAmount"
                            Layout.preferredWidth: 120
                            allowSpaces: false
                            maximumLength: 9
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
                            placeholderText: qsTrId("cyclopedia_map_donation_amount_placeholder")
                        }
                        ZarnoButton {
                            objectName: "donateButton"
                            text: qsTrId("cyclopedia_map_donate")
                            enabled: page.donationAllowed(donationAmount.text)
                            onClicked: page.controller.donateMoneyForArea(page.selected.areaID, parseInt(donationAmount.text))
                        }
                    }
                }

                // A subarea: its viewpoints and creatures.
                ColumnLayout {
                    objectName: "subAreaPanel"
                    visible: page.selectionType === 1
                    spacing: 2
                    Caption { text: qsTrId("cyclopedia_map_subarea") }
                    ZarnoText { objectName: "subAreaName"; textFormat: Text.PlainText; text: page.selectionType === 1 ? page.selected.subAreaName : "" }
                    ZarnoText {
                        objectName: "viewpoints"
                        text: page.selectionType === 1
                              ? qsTrId("cyclopedia_map_viewpoints").arg(page.selected.viewpointsFound).arg(page.selected.viewpointsCount) : ""
                    }
                    ZarnoButton {
                        objectName: "exploreButton"
                        visible: page.selectionType === 1 && page.selected.unlockable
                        text: page.selectionType === 1 && page.selected.viewpointsCount > 0
                              ? qsTrId("cyclopedia_map_reset_exploring") : qsTrId("cyclopedia_map_start_exploring")
                        onClicked: page.controller.startExploring(page.selected.subAreaID)
                    }
                    CreatureList {
                        onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID)
                        caption: qsTrId("cyclopedia_map_common_creatures")
                        creatures: page.selectionType === 1 && page.selected.creatureOccurrences ? page.selected.creatureOccurrences.commonCreatures : []
                    }
                    CreatureList {
                        onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID)
                        caption: qsTrId("cyclopedia_map_rare_creatures")
                        creatures: page.selectionType === 1 && page.selected.creatureOccurrences ? page.selected.creatureOccurrences.rareCreatures : []
                    }
                    CreatureList {
                        onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID)
                        caption: qsTrId("cyclopedia_map_dynamic_creatures")
                        creatures: page.selectionType === 1 && page.selected.creatureOccurrences ? page.selected.creatureOccurrences.dynamicCreatures : []
                    }
                }

                // A passage: the creatures of every subarea it leads to.
                ColumnLayout {
                    objectName: "passagePanel"
                    visible: page.selectionType === 2
                    spacing: 2
                    Caption { text: qsTrId("cyclopedia_map_passage") }
                    Repeater {
                        model: page.selectionType === 2 ? page.selected.reachableCreatureOccurrences : []
                        ColumnLayout {
                            spacing: 1
                            ZarnoText { text: modelData.subAreaName; textFormat: Text.PlainText; font.bold: true }
                            CreatureList { caption: qsTrId("cyclopedia_map_common_creatures"); creatures: modelData.commonCreatures
                                           onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID) }
                            CreatureList { caption: qsTrId("cyclopedia_map_rare_creatures"); creatures: modelData.rareCreatures
                                           onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID) }
                            CreatureList { caption: qsTrId("cyclopedia_map_dynamic_creatures"); creatures: modelData.dynamicCreatures
                                           onCreatureClicked: if (page.controller) page.controller.onCreatureClicked(raceID) }
                        }
                    }
                }
            }

            // --- Map markers ---
            PanelHeader {
                objectName: "displayHeader"
                caption: qsTrId("cyclopedia_map_display_caption")
                expanded: page.controller ? page.controller.showMapMarkerPanel : true
                onToggled: if (page.controller) page.controller.showMapMarkerPanel = expanded
            }
            ColumnLayout {
                id: displayPanel
                objectName: "displayPanel"
                visible: page.controller ? page.controller.showMapMarkerPanel : true
                spacing: 2

                readonly property bool allShown: {
                    var filter = map.minimapMarkersFilter
                    for (var kind = 0; kind < page.markerKinds; ++kind)
                        if (!filter[kind])
                            return false
                    return map.showNPCMarkers && map.showPassages && map.showHouses
                }
                function setMarkerKind(kind, shown) {
                    var filter = map.minimapMarkersFilter
                    filter[kind] = shown
                    map.minimapMarkersFilter = filter
                }
                function showAll(shown) {
                    var filter = []
                    for (var kind = 0; kind < page.markerKinds; ++kind)
                        filter.push(shown)
                    map.minimapMarkersFilter = filter
                    map.showNPCMarkers = shown
                    map.showPassages = shown
                    map.showHouses = shown
                }

                ZarnoCheckBox {
                    objectName: "surfaceView"
                    text: qsTrId("cyclopedia_map_surface_view")
                    checked: map.userSelectedTileType === MinimapRenderer.Satellite
                    onToggled: map.userSelectedTileType = checked ? MinimapRenderer.Satellite : MinimapRenderer.Minimap
                }
                ZarnoSlider {
                    objectName: "levelSeparator"
                    Layout.fillWidth: true
                    text: qsTrId("cyclopedia_map_level_separator")
                    target: map
                    propertyName: "levelSeparator"
                    from: 0; to: 100; stepSize: 1
                }
                ZarnoCheckBox {
                    objectName: "showAllMarkers"
                    text: qsTrId("cyclopedia_map_information_panel_show_all")
                    checked: displayPanel.allShown
                    onToggled: displayPanel.showAll(checked)
                }
                ZarnoCheckBox { text: qsTrId("cyclopedia_map_npc_markers"); target: map; propertyName: "showNPCMarkers" }
                ZarnoCheckBox { text: qsTrId("cyclopedia_map_passages"); target: map; propertyName: "showPassages" }
                ZarnoCheckBox { text: qsTrId("cyclopedia_map_houses"); target: map; propertyName: "showHouses" }
                GridLayout {
                    columns: 4
                    Repeater {
                        model: page.markerKinds
                        Row {
                            spacing: 2
                            ZarnoCheckBox {
                                objectName: "markerKind" + index
                                checked: map.minimapMarkersFilter[index] === true
                                onToggled: displayPanel.setMarkerKind(index, checked)
                                helpText: qsTrId("cyclopedia_map_marker_kind").arg(index)
                            }
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                source: "image://minimap-markers/" + index
                                smooth: false
                            }
                        }
                    }
                }
            }
        }
    }
}
