import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The NPC trade: a frame for a trader's goods, opened on the server's request.
ZarnoSidebarWidget {
    caption: qsTrId("npctrade_widget_caption")
}
