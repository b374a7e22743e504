import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The pointer area of a tab in a tab bar. Pressed with the left button it sounds as a button does; other buttons open
// menus and stay silent.
MouseArea {
    id: area

    ZarnoPressSounds { pressed: area.pressed && (area.pressedButtons & Qt.LeftButton) !== 0 }
}
