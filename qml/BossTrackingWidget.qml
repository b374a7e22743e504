import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The boss cooldowns: a frame for the bosses and the time until each can be fought again.
ZarnoSidebarWidget {
    caption: qsTrId("bosstracker_widget_caption")
}
