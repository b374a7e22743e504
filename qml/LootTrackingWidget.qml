import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The loot tracker: a frame for the tracked objects.
ZarnoSidebarWidget {
    caption: qsTrId("loottracker_widget_caption")
}
