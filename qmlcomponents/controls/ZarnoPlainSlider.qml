import QtQuick 2.15
import QtQuick.Controls 2.15

// The house's slider without a label, on which the labelled and the amount sliders are built too, so that the views'
// sliders look alike. The style draws a disabled groove and handle as live ones (Qt 5's palette has no disabled
// colours): a disabled slider is dimmed as the house's other controls are.
Slider {
    opacity: enabled ? 1 : 0.5
}
