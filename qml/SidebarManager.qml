import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The narrow column beside one side's sidebars with the buttons that add a sidebar and remove the one nearest the
// game view. Its controller is the sidebar manager; "position" names the side ("left" or "right").
Item {
    id: sidebarManager

    property QtObject controller: null
    property string position: "right"

    readonly property bool leftSide: position.toLowerCase() === "left"
    readonly property bool canAdd: controller !== null && controller.canOpenSidebar
    readonly property bool canRemove: controller !== null
                                      && (leftSide ? controller.canCloseLeftSidebar : controller.canCloseRightSidebar)
    readonly property string addSymbol: "+"
    readonly property string removeSymbol: "\u2212"

    // A button that also explains, while it cannot be used, why not: a disabled control would show no tooltip.
    component SidebarManagerButton: Item {
        id: button

        property string text: ""
        property string tooltip: ""
        property bool active: true
        // A double click is one click: the remove button stays in place for the next sidebar, which the second
        // click would close too. A button that steps (the add button, each click of which opens one more sidebar)
        // turns it off, and then each click of a double click counts.
        property bool oneClickPerDoubleClick: true

        signal clicked()

        width: 12
        height: 12

        Rectangle {
            anchors.fill: parent
            color: button.active ? ZarnoStyle.captionBackgroundColor : "grey"
            border.color: ZarnoStyle.dialogBorderColor
        }
        Text {
            anchors.centerIn: parent
            text: button.text
            color: ZarnoStyle.captionTextColor
            opacity: button.active ? 1 : 0.5
            font.pixelSize: ZarnoStyle.fontPixelSize
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (button.active) button.clicked()
            // A handled double click takes the place of its second click.
            onDoubleClicked: if (button.active && !button.oneClickPerDoubleClick) button.clicked()
            // A button that cannot be used stays silent, as a disabled one does.
            ZarnoPressSounds { pressed: buttonArea.pressed && button.active }
            Tooltip {
                anchors.fill: parent
                text: button.tooltip
            }
        }
    }

    implicitWidth: 14
    width: implicitWidth

    Rectangle {
        anchors.fill: parent
        color: ZarnoStyle.captionBackgroundColor
    }

    Column {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 2 }
        spacing: 2

        SidebarManagerButton {
            objectName: "addSidebarButton"
            oneClickPerDoubleClick: false
            text: sidebarManager.addSymbol
            active: sidebarManager.canAdd
            tooltip: active ? qsTrId("sidebar_manager_add_tooltip") : qsTrId("sidebar_manager_add_not_possible_tooltip")
            onClicked: if (sidebarManager.controller !== null) sidebarManager.controller.openAdditionalSidebar(sidebarManager.position)
        }
        SidebarManagerButton {
            objectName: "removeSidebarButton"
            text: sidebarManager.removeSymbol
            active: sidebarManager.canRemove
            tooltip: active ? qsTrId("sidebar_manager_remove_tooltip")
                             : qsTrId("sidebar_manager_remove_not_possible_tooltip")
            onClicked: if (sidebarManager.controller !== null) sidebarManager.controller.closeSidebarClosestToGamewindow(sidebarManager.position)
        }
    }

    Lenshelp {
        objectName: "sidebarManagerLenshelp"
        anchors.fill: parent
        caption: qsTrId("sidebar_manager_lenshelp_caption")
        content: qsTrId("sidebar_manager_lenshelp").replace("%1", sidebarManager.addSymbol)
                                                    .replace("%2", sidebarManager.removeSymbol)
    }
}
