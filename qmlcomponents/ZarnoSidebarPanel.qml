import QtQuick 2.15
import com.halvorn.qmlcomponents 1.0

// Root of every fixed sidebar panel: as wide as the sidebar's panel pane, as high as its content.
Item {
    id: panel

    property QtObject panelController: null
    property int identifier: 0

    default property alias content: contentArea.data

    signal positionInSidebarChanged()

    width: ZarnoStyle.sidebarWidth - 2 * ZarnoStyle.sideBarPanelPaneBorderWidth
    height: contentArea.childrenRect.height + ZarnoStyle.sideBarPanelVerticalDistance

    Item {
        id: contentArea
        anchors { left: parent.left; right: parent.right; top: parent.top
                  leftMargin: ZarnoStyle.sideBarPanelHorizontalBorderDistance
                  rightMargin: ZarnoStyle.sideBarPanelHorizontalBorderDistance
                  topMargin: ZarnoStyle.sideBarPanelVerticalDistance / 2 }
        height: childrenRect.height
    }
}
