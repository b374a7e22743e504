import QtQuick 2.15
import QtQuick.Controls 2.15

// A list's vertical scroll bar that stays in sight, at rest too, while the content is taller than the list, so that
// rows below the frame are seen to be there; none while everything fits.
ScrollBar {
    policy: size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
