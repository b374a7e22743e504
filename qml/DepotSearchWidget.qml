import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The depot search: a frame for the search in the depot, the supply stash and the store inbox.
ZarnoSidebarWidget {
    caption: qsTrId("depotsearch_widget_caption")
}
