import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The minimap panel at the top of the first sidebar: a square map view as wide as the panel.
ZarnoSidebarPanel {
    id: minimapPanel

    Minimap {
        objectName: "minimapView"
        width: parent.width
        height: width
    }
}
