import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The left or right place of the action bars: their columns in id order (from the map outwards), the lock button
// below them and a frame line on the map's side. "controller" is the place's action-bar manager.
Item {
    id: container

    property var controller: null
    property bool leftActionBars: false
    // False on the start screen, so that scrolling the layout does there is not stored.
    property bool firstVisibleButtonIdCanBeSaved: true
    // Where the bars start, below the sidebar's top.
    property int topMargin: 0

    // The bars belong to the game screen: the start screen shows none of them.
    property bool inGame: true

    visible: inGame && controller !== null && controller.actionBarCount > 0
    // Columns of one slot each and the frame line; counted here rather than read from the layout, whose size
    // follows the bars' heights.
    implicitWidth: visible ? controller.actionBarCount * (ZarnoStyle.actionBarSlotSize + grid.columnSpacing) - grid.columnSpacing + 1 : 0
    width: implicitWidth

    onFirstVisibleButtonIdCanBeSavedChanged: if (controller) controller.setFirstVisibleButtonIdCanBeSaved(firstVisibleButtonIdCanBeSaved)
    onControllerChanged: if (controller) controller.setFirstVisibleButtonIdCanBeSaved(firstVisibleButtonIdCanBeSaved)

    Image {
        anchors.fill: parent
        source: "/images/background.png"
        fillMode: Image.Tile
    }

    GridLayout {
        id: grid
        objectName: "actionBarContainer"
        anchors { top: parent.top; bottom: lockButton.top; topMargin: container.topMargin }
        x: container.leftActionBars ? 0 : 1
        rows: 1
        columnSpacing: ZarnoStyle.marginNarrow
        layoutDirection: container.leftActionBars ? Qt.RightToLeft : Qt.LeftToRight
    }

    ActionBarLockButton {
        id: lockButton
        objectName: "lockButton"
        anchors { bottom: parent.bottom }
        x: grid.x
        width: container.width - 1
        height: ZarnoStyle.actionBarLockButtonHeight
        controller: container.controller
    }

    Image {
        objectName: "frameLine"
        anchors { top: parent.top; bottom: parent.bottom }
        x: container.leftActionBars ? parent.width - 1 : 0
        width: 1
        source: container.leftActionBars ? "/images/skin/classic/vertical-line-dark.png"
                                         : "/images/skin/classic/vertical-line-bright.png"
        fillMode: Image.TileVertically
    }

    Lenshelp {
        objectName: "actionBarLenshelp"
        anchors.fill: parent
        caption: qsTrId("actionbar_lenshelp_caption")
        content: qsTrId("actionbar_lenshelp")
    }
}
