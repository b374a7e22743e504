import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The imbuement tracker: a frame for the imbued objects and their remaining time.
ZarnoSidebarWidget {
    caption: qsTrId("imbuementtracker_widget_caption")
}
