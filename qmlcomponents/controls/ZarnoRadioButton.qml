import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A radio button of the theme: its words in "text", drawn in the house's text colour beside the indicator.
RadioButton {
    id: radio

    // The style draws a disabled indicator as a live one (Qt 5's palette has no disabled colours): a disabled button
    // is dimmed whole, words and indicator, whatever words item a document gives it.
    opacity: enabled ? 1 : 0.5
    // A press leaves the keyboard where it is, as on the house check box; Tab still reaches the button.
    focusPolicy: Qt.TabFocus

    // Plain text unless the view says otherwise: labels may come from a server or name a group.
    property int textFormat: Text.PlainText
    // Shown as a tooltip while the pointer is over the button, as the check box shows its own.
    property string helpText: ""

    contentItem: Text {
        text: radio.text
        textFormat: radio.textFormat
        color: ZarnoStyle.textColor
        font.pixelSize: ZarnoStyle.fontPixelSize
        font.family: "Verdana"
        leftPadding: radio.indicator.width + radio.spacing
        verticalAlignment: Text.AlignVCenter
    }
    Tooltip {
        anchors.fill: parent
        showWhileDisabled: true
        text: radio.helpText
        maxWidth: ZarnoStyle.restrictedTooltipWidth
    }
}
