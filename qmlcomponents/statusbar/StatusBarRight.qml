import QtQuick 2.15

// The status bar standing at the right edge of the map.
StatusBarColumn {
}
