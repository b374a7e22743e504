import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One 34 x 34 object slot of a container, the inventory, the depot search and other object views: the frame, the
// object or the slot's background picture, its count text and marks, hover, clicks (left and right together give a
// middle click), a drag of the object, drops and target selection.
Item {
    id: containerSlot

    property int slotID: 0
    property string slotText: ""
    property string slotTooltip: ""
    property string managedContainerTooltipText: ""
    property string slotBackgroundImageSource: ""
    property bool showGoldenBorder: false
    property bool showSelectionBorder: false
    readonly property bool containsDrag: dropArea.containsDrag
    readonly property bool containsMouse: mouseArea.containsMouse
    property int tutorialMarkerID: 0
    property bool mouseAreaEnabled: true
    property bool slotBackgroundVisible: true
    property string lootvalueImageSourceUnderItem: ""
    property string lootvalueImageSourceOverItem: ""
    property int objectAppearanceInstanceTypeId: 0
    property int objectAppearanceInstanceUpgradeTier: 0
    property int objectAppearanceInstanceCumulativeCount: 1
    property int objectAppearanceInstanceLiquidType: 0
    property int objectAppearanceInstanceHookDirection: 0
    property int objectAppearanceInstanceDecoItemObjectID: 0
    property bool acceptsDrop: false
    property bool isUpdatable: true
    property bool showPointingHandCursor: false

    readonly property bool isWrapped: objectAppearanceInstanceDecoItemObjectID !== 0
    // The pixels the pointer must travel with the left button held before the object is dragged.
    readonly property int dragThreshold: 4

    signal clicked(int slotID, int mouseButton, int keyboardModifier)
    signal doubleClicked(int slotID, int mouseButton, int keyboardModifier)
    signal entered(int slotID)
    signal exited(int slotID)
    signal targetSelected(int slotID)
    signal startDrag(int slotID, QtObject source)
    signal dragDropped(int slotID)

    width: 34
    height: 34

    Image {
        objectName: "slotFrame"
        anchors.fill: parent
        visible: containerSlot.slotBackgroundVisible
        source: "/images/containerslot.png"
    }
    Image {
        objectName: "goldenBorder"
        anchors.fill: parent
        visible: containerSlot.showGoldenBorder
        source: containerSlot.showGoldenBorder ? "/images/containerslot-goldenborder.png" : ""
    }
    Image {
        objectName: "lootValueUnder"
        anchors.fill: parent
        visible: source.toString() !== ""
        source: containerSlot.lootvalueImageSourceUnderItem
    }
    SingleObjecAppearanceInstanceRenderer {
        objectName: "slotObject"
        anchors.centerIn: parent
        width: 32
        height: 32
        visible: containerSlot.objectAppearanceInstanceTypeId !== 0
        animated: true
        typeid: containerSlot.objectAppearanceInstanceTypeId
        cumulativeCount: containerSlot.objectAppearanceInstanceCumulativeCount
        liquidType: containerSlot.objectAppearanceInstanceLiquidType
        hookDirection: containerSlot.objectAppearanceInstanceHookDirection
        decoItemObjectID: containerSlot.objectAppearanceInstanceDecoItemObjectID
    }
    Image {
        objectName: "slotBackground"
        anchors.centerIn: parent
        visible: containerSlot.objectAppearanceInstanceTypeId === 0 && source.toString() !== ""
        source: containerSlot.slotBackgroundImageSource !== "" ? containerSlot.slotBackgroundImageSource : ""
    }
    ZarnoText {
        id: countText
        objectName: "slotCountText"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 2; bottomMargin: 1 }
        width: parent.width - 4
        horizontalAlignment: Text.AlignRight
        // Multi-length texts hold their variants longest first: right elision shows the first that fits.
        elide: Text.ElideRight
        text: containerSlot.slotText
        style: Text.Outline
        styleColor: "black"
        color: "#f0f0f0"
        // The tight font when the normal one would cut the first variant.
        font.pixelSize: normalTextMetrics.width > width ? ZarnoStyle.fontPixelSize - 2 : ZarnoStyle.fontPixelSize
    }
    TextMetrics {
        id: normalTextMetrics
        font.pixelSize: ZarnoStyle.fontPixelSize
        text: containerSlot.slotText.split("\u009C")[0]
    }
    Image {
        objectName: "containerMark"
        anchors { right: parent.right; rightMargin: 1 }
        y: containerSlot.slotText !== "" ? 1 : parent.height - height - 1
        visible: containerSlot.managedContainerTooltipText !== "" || containerSlot.isWrapped
        source: visible ? (containerSlot.isWrapped ? "/images/icon-boxed.png" : "/images/icon-loot-container.png") : ""
    }
    Image {
        objectName: "lootValueOver"
        anchors.fill: parent
        visible: source.toString() !== ""
        source: containerSlot.lootvalueImageSourceOverItem
    }
    Image {
        objectName: "upgradeTier"
        anchors { right: parent.right; top: parent.top; margins: 1 }
        visible: containerSlot.objectAppearanceInstanceUpgradeTier > 0
        source: visible ? "image://upgrade-tiers/" + (containerSlot.objectAppearanceInstanceUpgradeTier - 1) : ""
    }
    Rectangle {
        objectName: "selectionBorder"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "white"
        visible: containerSlot.showSelectionBorder
    }
    Rectangle {
        objectName: "dragHighlight"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: containerSlot.isUpdatable ? "white" : "red"
        visible: dropArea.containsDrag
    }
    Loader {
        objectName: "tutorialMarker"
        anchors.fill: parent
        active: containerSlot.tutorialMarkerID !== 0
        sourceComponent: ZarnoTutorialMarker { markerID: containerSlot.tutorialMarkerID }
    }

    MouseArea {
        id: mouseArea
        objectName: "slotMouseArea"
        anchors.fill: parent
        enabled: containerSlot.mouseAreaEnabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: containerSlot.showPointingHandCursor && containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
        property point pressPoint
        property bool dualClick: false
        property bool dragStarted: false

        // A slot's own tooltip names objects and is plain text; the managed container's is rich text of our own.
        Tooltip {
            anchors.fill: parent
            text: containerSlot.slotTooltip !== "" ? containerSlot.slotTooltip
                                                   : containerSlot.managedContainerTooltipText
            useRichText: containerSlot.slotTooltip === ""
        }

        onEntered: containerSlot.entered(containerSlot.slotID)
        onExited: containerSlot.exited(containerSlot.slotID)
        onPressed: {
            if (pressedButtons === (Qt.LeftButton | Qt.RightButton))
                dualClick = true
            if (pressedButtons === mouse.button) {
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragStarted = false
                dualClick = false
            }
        }
        onPositionChanged: {
            if (dragStarted || pressedButtons !== Qt.LeftButton)
                return
            var dx = mouse.x - pressPoint.x
            var dy = mouse.y - pressPoint.y
            if (Math.sqrt(dx * dx + dy * dy) >= containerSlot.dragThreshold) {
                dragStarted = true
                containerSlot.startDrag(containerSlot.slotID, mouseArea)
            }
        }
        onReleased: {
            // One click per press, once every button is up and no drag began.
            if (dragStarted || pressedButtons !== Qt.NoButton)
                return
            if (dualClick) {
                dualClick = false
                containerSlot.clicked(containerSlot.slotID, Qt.MiddleButton, Qt.NoModifier)
            } else {
                containerSlot.clicked(containerSlot.slotID, mouse.button, mouse.modifiers)
            }
        }
        onDoubleClicked: containerSlot.doubleClicked(containerSlot.slotID, mouse.button, mouse.modifiers)
    }

    DropArea {
        id: dropArea
        objectName: "slotDropArea"
        anchors.fill: parent
        enabled: containerSlot.acceptsDrop
        keys: [ZarnoStyle.dragKeyMoveZarnoObject]
        onDropped: {
            drop.accept()
            if (containerSlot.isUpdatable)
                containerSlot.dragDropped(containerSlot.slotID)
        }
    }

    ZarnoTargetSelection {
        objectName: "slotTargetSelection"
        anchors.fill: parent
        onTargetSelected: containerSlot.targetSelected(containerSlot.slotID)
    }
}
