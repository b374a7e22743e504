import QtQuick 2.15

// The status bar standing at the left edge of the map.
StatusBarColumn {
}
