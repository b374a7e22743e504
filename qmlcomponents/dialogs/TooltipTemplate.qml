import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// The text tooltip: created for each showing by the Tooltip item, which sets text, tooltipMaxWidth and
// useRichText before it completes. Its parent is the window's content item.
Rectangle {
    id: tooltip

    property alias text: label.text
    property int tooltipMaxWidth: 0
    property bool useRichText: false
    property int clientWidth: parent ? parent.width : 0

    border.color: "black"
    border.width: 1
    color: ZarnoStyle.tooltipBackgroundColor
    width: column.width + 2 * ZarnoStyle.tooltipBorderMargin
    height: column.height + 2 * ZarnoStyle.tooltipBorderMargin

    Column {
        id: column
        x: ZarnoStyle.tooltipBorderMargin
        y: ZarnoStyle.tooltipBorderMargin
        width: Math.min(label.implicitWidth, label.contentWidth)

        Text {
            id: label
            width: (tooltip.tooltipMaxWidth > 0 ? Math.min(tooltip.clientWidth, tooltip.tooltipMaxWidth)
                                                : tooltip.clientWidth) - 2 * ZarnoStyle.tooltipBorderMargin
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            // Plain text unless the owner asks for rich text: tooltips repeat names from outside.
            textFormat: tooltip.useRichText ? Text.RichText : Text.PlainText
            font.family: ZarnoStyle.tooltipFontFamily
            font.pixelSize: ZarnoStyle.tooltipFontPixelSize
            font.bold: true
            color: ZarnoStyle.tooltipTextColor
        }
    }
}
