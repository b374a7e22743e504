import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One marker over the sidebar minimap: its symbol with the marker's text as tooltip, and for the first fifteen
// seconds after the marker was last changed a highlight behind it that blinks with the overlay's highlightsVisible.
Item {
    id: minimapMarker

    property int highlightShowDurationMillis: 15000
    property var minimapMarkerInfo: null
    readonly property string minimapMarkerInfoSymbol: minimapMarkerInfo !== null ? minimapMarkerInfo.symbol
                                                                                : "image://minimap-markers/0"
    readonly property string minimapMarkerInfoTooltiptext: minimapMarkerInfo !== null
                                                           ? minimapMarkerInfo.tooltiptext : ""
    readonly property var minimapMarkerInfoLastModifiedTimestamp: minimapMarkerInfo !== null
                                                                  ? minimapMarkerInfo.lastModifiedTimestamp : null

    width: symbolImage.width
    height: symbolImage.height

    function restartHighlight() {
        if (parent === null || minimapMarkerInfoLastModifiedTimestamp === null)
            return
        var hideHighlightAfterMillis = minimapMarkerInfoLastModifiedTimestamp.getTime()
            + highlightShowDurationMillis - Date.now()
        if (hideHighlightAfterMillis > 0) {
            highlight.visible = Qt.binding(function() {
                return minimapMarker.parent !== null && minimapMarker.parent.highlightsVisible === true
            })
            highlightTimer.interval = hideHighlightAfterMillis
            highlightTimer.restart()
        }
    }
    onMinimapMarkerInfoLastModifiedTimestampChanged: restartHighlight()
    onParentChanged: restartHighlight()

    Timer {
        id: highlightTimer
        repeat: false
        running: false
        onTriggered: highlight.visible = false
    }

    Image {
        id: highlight
        objectName: "minimapMarkerHighlight"
        source: "/images/minimap/background-for-highlighting-markers.png"
        anchors.centerIn: symbolImage
        smooth: false
        visible: false
    }

    Image {
        id: symbolImage
        objectName: "minimapMarkerSymbol"
        source: minimapMarker.minimapMarkerInfoSymbol
        smooth: false

        Tooltip {
            objectName: "minimapMarkerTooltip"
            anchors.fill: parent
            text: TextHelper.plainTextAsRichText(minimapMarker.minimapMarkerInfoTooltiptext)
            useRichText: true
            onHoverEnter: {
                if (minimapMarker.parent !== null)
                    minimapMarker.parent.infoOfCurrentlyHoveredMinimapMarker = minimapMarker.minimapMarkerInfo
            }
            onHoverLeave: {
                if (minimapMarker.parent !== null)
                    minimapMarker.parent.infoOfCurrentlyHoveredMinimapMarker = null
            }
        }
    }
}
