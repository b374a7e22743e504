import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The impact analyser: a frame for the damage and healing dealt.
ZarnoSidebarWidget {
    caption: qsTrId("impactanalyser_widget_caption")
}
