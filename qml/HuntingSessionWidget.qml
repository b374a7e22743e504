import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The hunting session analyser: a frame for the session's gains and losses.
ZarnoSidebarWidget {
    caption: qsTrId("huntinganalyser_widget_caption")
}
