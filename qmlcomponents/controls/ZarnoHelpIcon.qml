import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A small question mark that shows its help text while hovered.
Rectangle {
    id: icon

    property string helpText: ""
    // Help of the client's own that holds markup; plain text otherwise.
    property bool useRichText: false

    width: 14
    height: 14
    radius: 7
    color: ZarnoStyle.captionBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor

    ZarnoText { anchors.centerIn: parent; text: "?" }
    // The help mark answers at once: the player points at it to read it.
    Tooltip {
        anchors.fill: parent
        showWhileDisabled: true
        text: icon.helpText
        useRichText: icon.useRichText
        delayInMs: ZarnoStyle.guiHelpTooltipDelayInMs
        maxWidth: ZarnoStyle.restrictedTooltipWidth
    }
}
