import QtQuick 2.8
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import com.halvorn.qmlcomponents 1.0

// The world map with its overlays. Mouse input goes to the map window controller through the four signals of
// "mapWindow"; coordinates are in that item's system.
Item {
    id: mapWindowRoot

    // The pane's controller, set by the map window controller.
    readonly property var controller: parent !== null && parent.mapWindowController !== undefined
                                      ? parent.mapWindowController : null
    // The pane's scale of the map; the camera the controller feeds uses the same one for the mouse.
    readonly property real scaleFactor: parent !== null && parent.mapWindowScaleFactor !== undefined
                                        && parent.mapWindowScaleFactor > 0 ? parent.mapWindowScaleFactor : 1.0

    Item {
        id: mapWindow
        objectName: "mapWindow"

        signal mapWindowClicked(int mouseX, int mouseY, int mouseButton, int keyboardModifiers)
        signal mapWindowStartDrag(int mouseX, int mouseY, QtObject source)
        signal mapWindowDragDropped(int mouseX, int mouseY)
        signal mapWindowTargetSelected(int mouseX, int mouseY)

        anchors.fill: parent
        clip: true

        // The world is drawn at its own size, the classic view of 15 by 11 fields, and scaled as a whole to the
        // map window; the light map is placed in the same unscaled units.
        Item {
            objectName: "unscaledWorld"
            width: 15 * 32
            height: 11 * 32
            transformOrigin: Item.TopLeft
            scale: mapWindowRoot.scaleFactor

            WorldMap {
                id: worldMap
                objectName: "worldmap"
                anchors.fill: parent
                // While the light is blended in, the blend shows the map and this item only feeds it.
                visible: !lightBlendLoader.active
                // The options' antialiasing mode is the filter of the scaled map: smooth only for antialiasing, the
                // sharp pixels of the sprites otherwise.
                smoothTextureFiltering: mapWindowRoot.controller !== null
                                        && mapWindowRoot.controller.antialiasingMode === ZarnoEnums.AntialiasingModeAntialiasing
            }

            // Never shown itself: it cuts the light map to the world's area as the blend's foreground. The light
            // map has one unit per field, scaled by 32 to the fields and filtered smoothly, so the light fades from
            // field to field; the map window controller moves it under the visible fields every frame.
            Item {
                id: lightMapContainer
                objectName: "lightmapContainer"
                anchors.fill: parent
                clip: true
                visible: false

                LightMap {
                    objectName: "lightmap"
                    scale: 32
                }
            }

            // Night, caves and lamps: the light map multiplies the drawn world. Inactive, nothing of it is built.
            // The blend is a shader effect: on the software scene graph it would draw the map black, whatever
            // renderer the options name, and before the item is in a window the scene graph is not known yet.
            Loader {
                id: lightBlendLoader
                objectName: "lightBlendLoader"
                anchors.fill: parent
                active: mapWindowRoot.controller !== null && mapWindowRoot.controller.useLightMap
                        && GraphicsInfo.api !== GraphicsInfo.Unknown && GraphicsInfo.api !== GraphicsInfo.Software
                sourceComponent: Blend {
                    objectName: "lightBlend"
                    source: shownWorld
                    foregroundSource: lightMapContainer
                    mode: "multiply"

                    // The world map at the pixels it covers on the screen: blended at its own size and scaled
                    // afterwards, every sprite's edge would be smeared across the scaled pixels. Each screen pixel
                    // takes its one texel unfiltered, so no edge is softened on the way.
                    ShaderEffectSource {
                        id: shownWorld
                        readonly property real pixelsPerUnit: mapWindowRoot.scaleFactor * Screen.devicePixelRatio
                        sourceItem: worldMap
                        visible: false
                        smooth: false
                        textureSize: Qt.size(Math.round(worldMap.width * pixelsPerUnit),
                                             Math.round(worldMap.height * pixelsPerUnit))
                    }
                }
            }
        }

        Item {
            objectName: "worldmapCreatureHUDOverlay"
            anchors.fill: parent
        }

        SpeechBubbleOvelay {
            objectName: "speechBubbleOvelay"
            anchors.fill: parent
        }

        // The rising numbers lie above the speech bubbles; the option to show them hides them all at once.
        NumericalEffectOverlay {
            objectName: "numericalEffectOverlay"
            anchors.fill: parent
            clip: true
            visible: mapWindowRoot.controller !== null && mapWindowRoot.controller.showNumericalEffects
        }

        MouseArea {
            id: mouseArea
            objectName: "mapWindowMouseArea"

            // A press must move this far before it becomes a drag.
            readonly property int dragThreshold: 4
            property point pressPoint: Qt.point(0, 0)
            property bool dragStarted: false
            property bool dualButtonClick: false

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: true

            onEntered: if (mapWindowRoot.controller !== null) mapWindowRoot.controller.onMapWindowEntered()
            onExited: if (mapWindowRoot.controller !== null) mapWindowRoot.controller.onMapWindowExited()
            onPressed: {
                if (pressedButtons === (Qt.LeftButton | Qt.RightButton)) {
                    dualButtonClick = true
                    return
                }
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragStarted = false
                dualButtonClick = false
            }
            onPositionChanged: {
                if (pressedButtons !== Qt.LeftButton || dragStarted || dualButtonClick)
                    return
                var dx = mouse.x - pressPoint.x
                var dy = mouse.y - pressPoint.y
                if (Math.sqrt(dx * dx + dy * dy) >= dragThreshold) {
                    dragStarted = true
                    mapWindow.mapWindowStartDrag(pressPoint.x, pressPoint.y, mouseArea)
                }
            }
            onReleased: {
                // The click counts when the last held button goes up.
                if (pressedButtons !== Qt.NoButton)
                    return
                if (!dragStarted) {
                    if (dualButtonClick)
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, Qt.MiddleButton, Qt.NoModifier)
                    else
                        mapWindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
                dragStarted = false
                dualButtonClick = false
            }
            onCanceled: {
                dragStarted = false
                dualButtonClick = false
            }
        }

        // The point the player picks while a target selection runs.
        ZarnoTargetSelection {
            objectName: "mapWindowTargetSelection"
            anchors.fill: parent
            onTargetSelected: function(selectedX, selectedY) { mapWindow.mapWindowTargetSelected(selectedX, selectedY) }
        }

        DropArea {
            objectName: "mapWindowDropArea"
            anchors.fill: parent
            keys: [ ZarnoStyle.dragKeyMoveZarnoObject ]
            onDropped: {
                drop.accept()
                mapWindow.mapWindowDragDropped(drop.x, drop.y)
            }
        }

        // The tutorial's markers lie above everything of the map; they take no input, so the map's areas beneath
        // them keep theirs.
        Item {
            objectName: "tutorialMarkerOverlay"
            anchors.fill: parent
        }
    }
}
