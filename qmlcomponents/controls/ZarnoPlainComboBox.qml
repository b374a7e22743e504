import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The house's combo box without a label, on which the labelled one is built too, so that the views' combo boxes look
// alike. The style draws a disabled box and its value as live ones (Qt 5's palette has no disabled colours): a
// disabled box is dimmed as the house's other controls are, whatever value item a document gives it.
ComboBox {
    opacity: enabled ? 1 : 0.5
    // While its list is open the style fills the box with the palette's mid grey, on which the light value no longer
    // reads: the box takes the house's pressed colour instead.
    palette.mid: ZarnoStyle.buttonPressedColor
}
