import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// The loot or waste analyser, after the controller's mode: a frame for the session's loot or supplies.
ZarnoSidebarWidget {
    caption: widgetController && widgetController.mode === 1 ? qsTrId("wasteanalyser_widget_caption")
                                                            : qsTrId("lootanalyser_widget_caption")
}
