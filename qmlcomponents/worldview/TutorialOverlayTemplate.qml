import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// What the tutorial shows at one marker: a blinking border around it and a text bubble at one of twelve places
// around it ("topLeft" is above it, flush with its left edge; "leftTop" left of it, flush with its top edge).
Item {
    id: overlayItem

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topLeft"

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
        width: Math.min(280, Math.max(captionText.implicitWidth, bodyText.implicitWidth) + 2 * ZarnoStyle.marginUnrelated)
        height: captionText.height + bodyText.height + 3 * ZarnoStyle.marginRelated
        color: ZarnoStyle.dialogBackgroundColor
        border.color: "#f0c040"
        radius: 4
        x: {
            if (overlayItem.side === "left") return -width - ZarnoStyle.marginRelated
            if (overlayItem.side === "right") return overlayItem.width + ZarnoStyle.marginRelated
            if (overlayItem.alignment === "center") return (overlayItem.width - width) / 2
            if (overlayItem.alignment === "right") return overlayItem.width - width
            return 0
        }
        y: {
            if (overlayItem.side === "top") return -height - ZarnoStyle.marginRelated
            if (overlayItem.side === "bottom") return overlayItem.height + ZarnoStyle.marginRelated
            if (overlayItem.alignment === "center") return (overlayItem.height - height) / 2
            if (overlayItem.alignment === "bottom") return overlayItem.height - height
            return 0
        }

        ZarnoText {
            id: captionText
            x: ZarnoStyle.marginUnrelated
            y: ZarnoStyle.marginRelated
            text: overlayItem.caption
            font.bold: true
        }
        ZarnoText {
            id: bodyText
            x: ZarnoStyle.marginUnrelated
            anchors.top: captionText.bottom
            anchors.topMargin: ZarnoStyle.marginRelated
            width: Math.min(implicitWidth, 280 - 2 * ZarnoStyle.marginUnrelated)
            text: overlayItem.htmlText
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
        }
    }
}
