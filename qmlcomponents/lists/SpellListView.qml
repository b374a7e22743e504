import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A list of spells with icons; the spell list widget and the dialog that puts spells on action buttons both use
// it. A filter change or a new model selects the first row again. A row can be dragged onto an action button.
ListView {
    id: spellList

    // The item a dragged icon is moved into while it is dragged (the game window).
    property Item dragParent: null

    clip: true
    focus: true
    currentIndex: count > 0 ? 0 : -1
    highlightFollowsCurrentItem: true
    keyNavigationEnabled: true

    onCountChanged: selectFirstRow()
    onModelChanged: selectFirstRow()
    onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

    // The first row is shown too when it was current already: the list may have been scrolled away from it.
    function selectFirstRow() {
        currentIndex = count > 0 ? 0 : -1
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    Keys.onUpPressed: if (currentIndex > 0) currentIndex = currentIndex - 1
    Keys.onDownPressed: if (currentIndex < count - 1) currentIndex = currentIndex + 1

    highlight: Rectangle { color: ZarnoStyle.selectionBackgroundColor }
    ScrollBar.vertical: ZarnoScrollBar { id: spellBar }

    delegate: Item {
        id: row
        // Beside the bar: its handle lies over neither a long name nor the chosen row's colour.
        width: spellList.width - (spellBar.policy === ScrollBar.AlwaysOn ? spellBar.width + 2 : 0)
        height: 34

        // A dragged icon leaves the clipped list for the drag parent while it is dragged.
        ZarnoDragLift {
            id: iconLift
            item: icon
            home: row
            homePosition: Qt.point(1, 1)
            dragParent: spellList.dragParent
            active: dragArea.drag.active
        }

        // The dragged icon: a drop target knows it by its name and reads the spell from it.
        Image {
            id: icon
            objectName: "spellIcon"
            readonly property int spellId: model.enumId
            x: 1
            y: 1
            // Above the drag parent's panes while lifted.
            z: parent === row ? 0 : 1
            width: 32; height: 32
            source: model.iconUrl

            Drag.active: dragArea.drag.active
            Drag.keys: [ ZarnoStyle.dragKeySpell ]
            Drag.source: icon
            Drag.hotSpot.x: width / 2
            Drag.hotSpot.y: height / 2

            Rectangle {
                objectName: "notCastableOverlay"
                anchors.fill: parent
                visible: !model.castPossible
                color: "#80000000"
            }
        }
        ZarnoText {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 37 }
            text: model.name
            elide: Text.ElideRight
        }
        MouseArea {
            id: dragArea
            anchors.fill: parent
            drag.target: icon
            // The icon stays under the pointer, also by the pixels of the threshold.
            drag.smoothed: false
            onPressed: row.ListView.view.currentIndex = index
            onReleased: {
                icon.Drag.drop()
                iconLift.putBack()
            }
            onCanceled: iconLift.putBack()
        }
    }
}
