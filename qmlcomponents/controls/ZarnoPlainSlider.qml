import QtQuick 2.15
import QtQuick.Controls 2.15
import "pressfocus.js" as PressFocus

// The house's slider without a label, on which the labelled and the amount sliders are built too, so that the views'
// sliders look alike. The style draws a disabled groove and handle as live ones (Qt 5's palette has no disabled
// colours): a disabled slider is dimmed as the house's other controls are.
Slider {
    id: slider

    opacity: enabled ? 1 : 0.5
    // In a dialog a press gives the slider the keyboard for its keys; on the game screen the chat keeps it.
    focusPolicy: Qt.TabFocus
    onPressedChanged: if (pressed) PressFocus.takeInDialog(slider)
}
