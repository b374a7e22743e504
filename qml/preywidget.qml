import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The prey widget: a frame for the prey slots.
ZarnoSidebarWidget {
    caption: qsTrId("prey_widget_caption")
}
