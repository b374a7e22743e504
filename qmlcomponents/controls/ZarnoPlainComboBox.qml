import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "pressfocus.js" as PressFocus

// The house's combo box without a label, on which the labelled one is built too, so that the views' combo boxes look
// alike. The style draws a disabled box and its value as live ones (Qt 5's palette has no disabled colours): a
// disabled box is dimmed as the house's other controls are, whatever value item a document gives it.
ComboBox {
    id: box

    opacity: enabled ? 1 : 0.5
    // In a dialog a press gives the box the keyboard for its list's keys; on the game screen the chat keeps it, and
    // a box that loses the keyboard closes its list.
    focusPolicy: Qt.TabFocus
    onPressedChanged: if (pressed) PressFocus.takeInDialog(box)
    // While its list is open the style fills the box with the palette's mid grey, on which the light value no longer
    // reads: the box takes the house's pressed colour instead.
    palette.mid: ZarnoStyle.buttonPressedColor

    // The list's entries as the style draws them, but always as plain text: they may be names from outside (worlds,
    // regions, groups), which show as written.
    delegate: ItemDelegate {
        id: entry
        width: ListView.view ? ListView.view.width : 0
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        contentItem: Text {
            text: box.textRole ? (Array.isArray(box.model) ? modelData[box.textRole] : model[box.textRole]) : modelData
            textFormat: Text.PlainText
            font: entry.font
            color: entry.highlighted ? entry.palette.highlightedText : entry.palette.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
