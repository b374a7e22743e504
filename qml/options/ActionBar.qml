import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// One action bar: its fifty buttons in a row (bottom) or column (sides) that scrolls by whole buttons, with the
// scroll buttons before and after. The bar places itself in the row or column of its id, so bars stay in id order.
GridLayout {
    id: actionBar

    property var controller: null
    readonly property bool vertical: controller !== null && controller.vertical
    readonly property int slotSize: ZarnoStyle.actionBarSlotSize
    readonly property int slotMargin: ZarnoStyle.actionBarSlotMargin
    readonly property int halfSlot: Math.round(slotSize * 0.5)
    // Whole buttons that fit the length the place leaves the list.
    readonly property real availableLength: vertical ? (parent ? parent.height : 0) - 2 * halfSlot * 2 - 4 * columnSpacing
                                                     : (parent ? parent.width : 0) - 2 * halfSlot * 2 - 4 * rowSpacing
    readonly property int visibleSlots: Math.max(1, Math.floor((availableLength + slotMargin) / (slotSize + slotMargin)))
    readonly property int lastFirstIndex: Math.max(0, buttonList.count - visibleSlots)

    objectName: "actionBar"
    Layout.row: vertical ? 0 : (controller ? controller.actionBarId : 0)
    Layout.column: vertical ? (controller ? controller.actionBarId : 0) : 0
    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rows: vertical ? -1 : 1
    columns: vertical ? 1 : -1
    rowSpacing: ZarnoStyle.marginNarrow
    columnSpacing: ZarnoStyle.marginNarrow

    function showIndex(Index) {
        var Clamped = Math.max(0, Math.min(Index, lastFirstIndex))
        buttonList.currentIndex = Clamped
        buttonList.positionViewAtIndex(Clamped, ListView.Beginning)
        if (controller && controller.firstVisibleButtonId !== Clamped)
            controller.firstVisibleButtonId = Clamped
    }
    function scrollBy(Step) { showIndex(buttonList.currentIndex + Step) }

    // A half-slot scroll button; its picture has a "-disabled" form, mirrored for the forward buttons of a row.
    component ActionBarScrollButton: AbstractButton {
        id: scrollButton
        property bool vertical: false
        property string iconName: ""
        property bool mirroredPicture: false
        property string tooltip: ""
        Layout.preferredWidth: vertical ? ZarnoStyle.actionBarSlotSize : Math.round(ZarnoStyle.actionBarSlotSize * 0.5)
        Layout.preferredHeight: vertical ? Math.round(ZarnoStyle.actionBarSlotSize * 0.5) : ZarnoStyle.actionBarSlotSize
        // A press leaves the keyboard with the chat, as on the house buttons.
        focusPolicy: Qt.TabFocus
        hoverEnabled: true
        autoRepeatDelay: ZarnoStyle.actionBarPressedTriggerDelay
        contentItem: Image {
            source: "/images/icon-" + scrollButton.iconName + (scrollButton.enabled ? "" : "-disabled") + ".png"
            mirror: scrollButton.mirroredPicture
            // At its own size where it fits, as the house icon button draws its picture: stretched by a pixel it
            // blurs.
            fillMode: implicitWidth <= width && implicitHeight <= height ? Image.Pad : Image.PreserveAspectFit
        }
        background: Rectangle {
            color: scrollButton.down ? "#303030" : ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
        }
        // Disabled at the bar's end it gets no hover; its tooltip follows the pointer through the window then.
        Tooltip {
            anchors.fill: parent
            showWhileDisabled: true
            text: scrollButton.tooltip
        }
        ZarnoPressSounds { pressed: scrollButton.pressed }
    }

    onVisibleSlotsChanged: if (buttonList.currentIndex > lastFirstIndex) showIndex(lastFirstIndex)

    Timer {
        id: applyStoredIndex
        interval: 0
        onTriggered: if (actionBar.controller) actionBar.showIndex(actionBar.controller.firstVisibleButtonId)
    }
    Connections {
        target: actionBar.controller
        function onFirstVisibleButtonIdChanged() { applyStoredIndex.restart() }
    }

    ActionBarScrollButton {
        objectName: "scrollBackButton"
        vertical: actionBar.vertical
        iconName: actionBar.vertical ? "uparrow" : "arrow"
        mirroredPicture: false
        autoRepeat: true
        enabled: buttonList.currentIndex > 0
        tooltip: enabled ? qsTrId("actionbar_button_left_tooltip") : qsTrId("actionbar_button_no_scroll")
        onClicked: actionBar.scrollBy(-1)
    }
    ActionBarScrollButton {
        objectName: "scrollBeginButton"
        vertical: actionBar.vertical
        iconName: actionBar.vertical ? "uparrowskip" : "arrowskip"
        mirroredPicture: false
        enabled: buttonList.currentIndex > 0
        tooltip: enabled ? qsTrId("actionbar_button_begin_tooltip") : qsTrId("actionbar_button_no_scroll")
        onClicked: actionBar.showIndex(0)
    }

    ListView {
        id: buttonList
        objectName: "buttonList"
        orientation: actionBar.vertical ? ListView.Vertical : ListView.Horizontal
        Layout.preferredWidth: actionBar.vertical ? actionBar.slotSize
                                                  : actionBar.visibleSlots * (actionBar.slotSize + actionBar.slotMargin) - actionBar.slotMargin
        Layout.preferredHeight: actionBar.vertical ? actionBar.visibleSlots * (actionBar.slotSize + actionBar.slotMargin) - actionBar.slotMargin
                                                   : actionBar.slotSize
        clip: true
        spacing: actionBar.slotMargin
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: actionBar.slotSize
        highlightMoveDuration: 0
        model: actionBar.controller ? actionBar.controller.actionButtonModel : []
        delegate: ActionBarButton {
            controller: actionBar.controller
        }
    }

    ActionBarScrollButton {
        objectName: "scrollForwardButton"
        vertical: actionBar.vertical
        iconName: actionBar.vertical ? "downarrow" : "arrow"
        mirroredPicture: !actionBar.vertical
        autoRepeat: true
        enabled: buttonList.currentIndex < actionBar.lastFirstIndex
        tooltip: enabled ? qsTrId("actionbar_button_right_tooltip") : qsTrId("actionbar_button_no_scroll")
        onClicked: actionBar.scrollBy(1)
    }
    ActionBarScrollButton {
        objectName: "scrollEndButton"
        vertical: actionBar.vertical
        iconName: actionBar.vertical ? "downarrowskip" : "arrowskip"
        mirroredPicture: !actionBar.vertical
        enabled: buttonList.currentIndex < actionBar.lastFirstIndex
        tooltip: enabled ? qsTrId("actionbar_button_end_tooltip") : qsTrId("actionbar_button_no_scroll")
        onClicked: actionBar.showIndex(actionBar.lastFirstIndex)
    }
}
