import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// What the tutorial shows at one marker: a blinking border around it and a text bubble at one of twelve places
// around it ("topLeft" is above it, flush with its left edge; "leftTop" left of it, flush with its top edge).
// The bubble stays in its room: it is at most as wide as the room on its side and wraps its text to that width,
// and where the room ends it moves along its side (or, with too little room, towards the marker) to stay inside.
Item {
    id: overlayItem

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topLeft"
    // Where the bubble has to stay, in the parent's coordinates; an empty one stands for the whole parent.
    property rect room: Qt.rect(0, 0, 0, 0)

    // The room in this item's own coordinates.
    readonly property rect ownRoom: {
        var shown = room.width > 0 && room.height > 0 ? room
                  : Qt.rect(0, 0, parent ? parent.width : width, parent ? parent.height : height)
        return Qt.rect(shown.x - x, shown.y - y, shown.width, shown.height)
    }
    // The bubble's distance from the marker: the demonstrating arrow, drawn from a field's middle, reaches up to
    // 8 units beyond the field, and the bubble keeps clear of it.
    readonly property int gap: ZarnoStyle.marginUnrelated
    readonly property int widestBubble: 280

    readonly property string side: {
        if (textAnchor.indexOf("top") === 0) return "top"
        if (textAnchor.indexOf("bottom") === 0) return "bottom"
        if (textAnchor.indexOf("left") === 0) return "left"
        return "right"
    }
    readonly property string alignment: textAnchor.substring(side.length).toLowerCase()

    Rectangle {
        objectName: "border"
        anchors.fill: parent
        color: "transparent"
        border.color: "#f0c040"
        border.width: 2
        visible: overlayItem.showBorder
        SequentialAnimation on opacity {
            running: overlayItem.showBorder
            loops: Animation.Infinite
            NumberAnimation { to: 0.0; duration: 500 }
            NumberAnimation { to: 1.0; duration: 500 }
        }
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        visible: overlayItem.htmlText !== ""
        readonly property int padding: ZarnoStyle.marginUnrelated
        // Beside the marker the room ends at the room's edge on that side; above and below it, the room's width.
        readonly property real widthLimit: {
            var room = overlayItem.ownRoom
            var limit = overlayItem.widestBubble
            if (overlayItem.side === "left")
                limit = Math.min(limit, -overlayItem.gap - room.x)
            else if (overlayItem.side === "right")
                limit = Math.min(limit, room.x + room.width - overlayItem.width - overlayItem.gap)
            else
                limit = Math.min(limit, room.width)
            return Math.floor(Math.max(limit, 4 * padding))
        }
        // Its text's widest line; the wrapped text's own implicit width adds up the lines of a styled text.
        width: Math.min(widthLimit, Math.max(captionText.implicitWidth, bodyLines.implicitWidth) + 2 * padding)
        // Close under its caption, so that a two-line bubble fits the three rows of fields above a marker in the
        // smallest window, clear of the arrow.
        height: captionText.height + bodyText.height + 2 * ZarnoStyle.marginRelated + ZarnoStyle.marginNarrow
        color: ZarnoStyle.dialogBackgroundColor
        border.color: "#f0c040"
        radius: 4

        readonly property real wantedX: {
            if (overlayItem.side === "left") return -width - overlayItem.gap
            if (overlayItem.side === "right") return overlayItem.width + overlayItem.gap
            if (overlayItem.alignment === "center") return (overlayItem.width - width) / 2
            if (overlayItem.alignment === "right") return overlayItem.width - width
            return 0
        }
        readonly property real wantedY: {
            if (overlayItem.side === "top") return -height - overlayItem.gap
            if (overlayItem.side === "bottom") return overlayItem.height + overlayItem.gap
            if (overlayItem.alignment === "center") return (overlayItem.height - height) / 2
            if (overlayItem.alignment === "bottom") return overlayItem.height - height
            return 0
        }
        x: Math.max(overlayItem.ownRoom.x, Math.min(wantedX, overlayItem.ownRoom.x + overlayItem.ownRoom.width - width))
        y: Math.max(overlayItem.ownRoom.y,
                    Math.min(wantedY, overlayItem.ownRoom.y + overlayItem.ownRoom.height - height))

        ZarnoText {
            id: captionText
            x: bubble.padding
            y: ZarnoStyle.marginRelated
            width: bubble.width - 2 * bubble.padding
            text: overlayItem.caption
            font.bold: true
            wrapMode: Text.Wrap
        }
        // Never shown: measures the text's lines unwrapped.
        ZarnoText {
            id: bodyLines
            visible: false
            text: overlayItem.htmlText
            textFormat: Text.StyledText
        }
        ZarnoText {
            id: bodyText
            objectName: "bubbleText"
            x: bubble.padding
            anchors.top: captionText.bottom
            anchors.topMargin: ZarnoStyle.marginNarrow
            width: bubble.width - 2 * bubble.padding
            text: overlayItem.htmlText
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
        }
    }
}
