import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The bestiary or bosstiary tracker, after the controller's mode: a frame for the tracked creatures.
ZarnoSidebarWidget {
    caption: widgetController && widgetController.widgetMode === 1 ? qsTrId("bosstiarytracker_widget_caption")
                                                                  : qsTrId("bestiarytracker_widget_caption")
}
