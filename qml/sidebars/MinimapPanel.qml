import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The minimap panel at the top of the first sidebar: the explored map around the player with the player's crosshair
// and the markers, the compass rose with the time of day, the zoom and cyclopedia map buttons and the floor slider.
ZarnoSidebarPanel {
    id: minimapPanel

    property int currentLayer: panelController !== null ? panelController.currentLayer : 0
    onCurrentLayerChanged: layersSlider.currentLayer = currentLayer

    Item {
        id: minimapContent
        width: parent.width
        height: ZarnoStyle.minimapViewportHeight

        ZarnoFrame1PixelDown {
            id: minimapFrame
            anchors { left: parent.left; top: parent.top }
            width: ZarnoStyle.minimapViewportWidth
            height: ZarnoStyle.minimapViewportHeight

            Minimap {
                id: minimap
                objectName: "minimap"
                anchors { fill: parent; margins: 1 }
                clip: true

                property int crosshairX: 0
                property int crosshairY: 0
                property bool crosshairVisible: false
                property bool crosshairIsDark: false

                Item {
                    id: minimapMarkerOverlay
                    objectName: "minimapMarkerOverlay"
                    anchors.fill: parent

                    property var infoOfCurrentlyHoveredMinimapMarker: null
                    property bool highlightsVisible: false

                    Timer {
                        interval: 500
                        repeat: true
                        running: true
                        onTriggered: minimapMarkerOverlay.highlightsVisible = !minimapMarkerOverlay.highlightsVisible
                    }
                }

                Image {
                    id: crosshair
                    objectName: "minimapCrosshair"
                    source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png"
                                                    : "/images/automap-crosshair-light.png"
                    smooth: false
                    visible: minimap.crosshairVisible
                    x: minimap.crosshairX - width / 2
                    y: minimap.crosshairY - height / 2
                }

                // Over the markers: it takes the clicks, the markers' tooltips still see the pointer.
                MouseArea {
                    id: minimapMouseArea
                    objectName: "minimapMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton

                    property int lastX: 0
                    property int lastY: 0
                    property int pressedX: -1
                    property int pressedY: -1
                    property bool dragging: false

                    onPressed: {
                        pressedX = mouse.x
                        pressedY = mouse.y
                        dragging = false
                    }
                    onPositionChanged: {
                        if (minimapPanel.panelController !== null)
                            minimapPanel.panelController.onMinimapMouseMoved(mouse.x, mouse.y)
                        if ((mouse.buttons & Qt.LeftButton) && !dragging
                                && Math.sqrt(Math.pow(mouse.x - pressedX, 2) + Math.pow(mouse.y - pressedY, 2))
                                   >= drag.threshold) {
                            dragging = true
                            lastX = pressedX
                            lastY = pressedY
                        }
                        if (dragging && minimapPanel.panelController !== null)
                            minimapPanel.panelController.onMinimapDragged(lastX - mouse.x, lastY - mouse.y)
                        lastX = mouse.x
                        lastY = mouse.y
                    }
                    onReleased: {
                        if (dragging || minimapPanel.panelController === null)
                            return
                        if (minimapMarkerOverlay.infoOfCurrentlyHoveredMinimapMarker !== null)
                            minimapPanel.panelController.onMinimapMarkerClick(
                                minimapMarkerOverlay.infoOfCurrentlyHoveredMinimapMarker, mouse.button, mouse.modifiers)
                        else
                            minimapPanel.panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                    }
                    onWheel: {
                        if (minimapPanel.panelController === null)
                            return
                        if (wheel.angleDelta.y > 0)
                            minimapPanel.panelController.onZoomInButtonClicked()
                        else if (wheel.angleDelta.y < 0)
                            minimapPanel.panelController.onZoomOutButtonClicked()
                    }
                }
            }
        }

        ZarnoMinimapRose {
            id: rose
            objectName: "minimapRose"
            anchors { top: parent.top; right: parent.right; rightMargin: -1 }
            timeOfDayNormalized: minimapPanel.panelController !== null
                                 ? minimapPanel.panelController.timeOfDayNormalized : 0.0
            onMouseButtonClicked: {
                if (minimapPanel.panelController !== null)
                    minimapPanel.panelController.onMinimapRoseButtonClicked(offsetX, offsetY)
            }
        }

        Column {
            anchors { top: rose.bottom; left: rose.left; topMargin: 1 }
            spacing: 1

            ZarnoIconButton {
                objectName: "minimapZoomOutButton"
                width: 20
                height: 20
                sourceUp: "/images/automap-button-zoomout-up.png"
                sourceDown: "/images/automap-button-zoomout-down.png"
                tooltipText: qsTrId("minimap_zoom_out_tooltip")
                onClicked: if (minimapPanel.panelController !== null) minimapPanel.panelController.onZoomOutButtonClicked()
            }
            ZarnoIconButton {
                objectName: "minimapZoomInButton"
                width: 20
                height: 20
                sourceUp: "/images/automap-button-zoomin-up.png"
                sourceDown: "/images/automap-button-zoomin-down.png"
                tooltipText: qsTrId("minimap_zoom_in_tooltip")
                onClicked: if (minimapPanel.panelController !== null) minimapPanel.panelController.onZoomInButtonClicked()
            }
            ZarnoIconButton {
                objectName: "minimapCyclopediaMapButton"
                width: 20
                height: 20
                sourceUp: "/images/automap-button-cyclopediamap-up.png"
                sourceDown: "/images/automap-button-cyclopediamap-down.png"
                tooltipText: qsTrId("minimap_cyclopedia_map_tooltip")
                onClicked: {
                    if (minimapPanel.panelController !== null)
                        minimapPanel.panelController.onCyclopediaMapButtonClicked()
                }
            }
        }

        ZarnoMapLayersSlider {
            id: layersSlider
            objectName: "minimapLayersSlider"
            anchors { top: rose.bottom; topMargin: 1; right: parent.right; bottom: parent.bottom }
            tooltip: qsTrId("minimap_change_layer_tooltip")
            onCurrentLayerChanged: {
                if (minimapPanel.panelController !== null && minimapPanel.panelController.currentLayer !== currentLayer)
                    minimapPanel.panelController.currentLayer = currentLayer
            }
        }

        // Over the whole panel; it shows only in lens help mode.
        Lenshelp {
            objectName: "minimapLenshelp"
            anchors.fill: parent
            caption: qsTrId("minimap_lenshelp_caption")
            content: qsTrId("minimap_lenshelp")
        }
    }
}
