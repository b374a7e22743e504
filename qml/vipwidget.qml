import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The VIP list: a frame for the player's VIPs.
ZarnoSidebarWidget {
    caption: qsTrId("vip_widget_caption")
}
