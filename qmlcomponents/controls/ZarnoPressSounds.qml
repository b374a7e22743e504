import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The interface's press and release sounds of a button or a tab: "pressed" is bound to the control's own.
QtObject {
    property bool pressed: false

    onPressedChanged: SoundHelper.playSound(pressed ? SoundHelper.BUTTON_PRESS : SoundHelper.BUTTON_RELEASE)
}
