import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The quest tracker: a frame for the tracked quests.
ZarnoSidebarWidget {
    caption: qsTrId("questtracker_widget_caption")
}
