import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The damage input analyser: a frame for the damage taken.
ZarnoSidebarWidget {
    caption: qsTrId("damageinputanalyser_widget_caption")
}
