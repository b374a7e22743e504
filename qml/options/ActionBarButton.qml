import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One action button of an action bar: "modelData" is the button's controller, "controller" the bar's. Shows what is
// assigned, its amount, key, cooldown and enabled state; a left click triggers it (again while held, between
// cooldowns), a right click opens its menu; buttons swap by dragging, spells and objects are dropped on it.
Item {
    id: actionButton

    // A dark plate under the words of a figure drawn over the icon, a pixel wider on each side: the icon shows through
    // it dimmed, and the words read on it on a light icon as on a dark one.
    component FigurePlate: Rectangle {
        required property Text figure
        readonly property real wordsLeft: figure.horizontalAlignment === Text.AlignRight
                                          ? figure.width - figure.contentWidth
                                          : figure.horizontalAlignment === Text.AlignHCenter
                                            ? (figure.width - figure.contentWidth) / 2 : 0
        x: figure.x + wordsLeft - 1
        y: figure.y
        width: figure.contentWidth + 2
        height: figure.height
        visible: figure.visible
        color: "#cc000000"
    }

    required property var modelData
    property var controller: null
    readonly property var displayOptions: controller ? controller.buttonsDisplayOptions : null
    readonly property bool showCooldown: displayOptions !== null && displayOptions.showCooldown
    readonly property bool showCooldownNumber: displayOptions !== null && displayOptions.showCooldownNumber
    readonly property bool barLocked: controller !== null && controller.locked
    readonly property int buttonType: modelData ? modelData.type : ActionButton.EMPTY
    readonly property int cooldownPercent: modelData ? modelData.cooldownRemainingPercent : 0
    // Set while a held button has triggered again: releasing it then starts no drag.
    property bool repeating: false
    property bool equipPending: false

    // The name a drop target knows a dragged button by.
    objectName: "actionButton"
    width: ZarnoStyle.actionBarSlotSize
    height: ZarnoStyle.actionBarSlotSize

    // A dragged button leaves the bar's clipped list: its face is drawn on the game window item while dragged.
    ZarnoDragLift {
        id: faceLift
        item: buttonFace
        home: actionButton
        dragParent: actionButton.controller ? actionButton.controller.gameWindowQuickItem : null
        active: mouseArea.drag.active
    }

    function trigger() {
        if (modelData)
            modelData.onTriggered()
        if (modelData && modelData.isEquipeAction) {
            equipPending = true
            equipTimer.restart()
        }
    }
    // Repeats wait for the cooldown only while a cooldown is shown at all.
    function waitsForCooldown() { return (showCooldown || showCooldownNumber) && cooldownPercent > 0 }

    // A held button whose cooldown ends triggers at once, also before its first repeat: the repeat timer runs from
    // the press of a button that triggers until the release or a drag. The next repeat counts from that trigger, so
    // a timer about to fire does not ask for the same action again before the server can answer.
    onCooldownPercentChanged: {
        if (cooldownPercent === 0 && repeatTimer.running && (showCooldown || showCooldownNumber)) {
            repeating = true
            trigger()
            repeatTimer.interval = repeatDelay()
            repeatTimer.repeat = true
            repeatTimer.restart()
        }
    }
    function repeatDelay() {
        return buttonType === ActionButton.TEXT ? ZarnoStyle.actionBarReapeatTextDelay : ZarnoStyle.actionBarReapeatDealy
    }

    Timer {
        id: repeatTimer
        interval: ZarnoStyle.actionBarPressedTriggerDelay
        repeat: false
        onTriggered: {
            actionButton.repeating = true
            if (!actionButton.waitsForCooldown())
                actionButton.trigger()
            interval = actionButton.repeatDelay()
            repeat = true
            start()
        }
    }
    Timer {
        id: equipTimer
        interval: ZarnoStyle.actionBarServerEquipDelay
        onTriggered: actionButton.equipPending = false
    }
    property bool equippedShown: modelData ? modelData.objectIsEquiped : false
    // The server's answer ends the wait at once. Compared in the handler of "changed", the binding above could
    // already hold the new value, and the wait would run its full time.
    onEquippedShownChanged: {
        if (equipTimer.running) {
            equipTimer.stop()
            equipPending = false
        }
    }
    readonly property bool checkedLook: modelData !== null && modelData.isEquipeAction && (equippedShown || equipPending)

    // What the button shows. While the button is dragged this face is lifted onto the game window, so that it
    // follows the pointer over the whole window with its content; it returns to its place when the drag ends.
    Item {
        id: buttonFace
        objectName: "buttonFace"
        width: actionButton.width
        height: actionButton.height
        // Beneath the button's frame, input and drop areas in its place, whichever order they were added in;
        // above the game window's panes while lifted.
        z: parent === actionButton ? -1 : 1
        Drag.active: mouseArea.drag.active
        Drag.keys: [ ZarnoStyle.dragKeyActionButton ]
        Drag.source: actionButton
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        Rectangle {
            id: slotFrame
            objectName: "slotFrame"
            anchors.fill: parent
            color: "#1c1c1c"
            border.color: actionButton.checkedLook ? ZarnoStyle.captionTextColor : ZarnoStyle.dialogBorderColor
            border.width: 1
        }
        Image {
            objectName: "emptySlot"
            anchors.fill: parent
            visible: actionButton.buttonType === ActionButton.EMPTY || actionButton.buttonType === ActionButton.PASSIVEABILITY
            source: "/images/1pixel-down-frame.png"
        }
        Image {
            objectName: "assignedSpellIcon"
            anchors.centerIn: parent
            width: 32; height: 32
            visible: actionButton.buttonType === ActionButton.SPELL
            source: visible && modelData ? modelData.spellIconUrl : ""
        }
        Image {
            objectName: "passiveAbilityIcon"
            anchors.centerIn: parent
            width: 32; height: 32
            visible: actionButton.buttonType === ActionButton.PASSIVEABILITY
            source: visible && modelData ? modelData.passiveAbilityIconUrl : ""
        }
        SingleObjecAppearanceInstanceRenderer {
            objectName: "objectRenderer"
            anchors.centerIn: parent
            width: 32; height: 32
            visible: actionButton.buttonType === ActionButton.OBJECT
            animated: true
            typeid: modelData ? modelData.objectID : 0
            cumulativeCount: modelData ? modelData.objectCount : 1
            liquidType: modelData ? modelData.liquidType : 0
            hookDirection: modelData ? modelData.hookDirection : 0
        }
        ZarnoText {
            id: textLabel
            objectName: "textLabel"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 1 }
            anchors.verticalCenterOffset: lineCount > 1 && hotkeyLabel.visible ? font.pixelSize : 0
            visible: actionButton.buttonType === ActionButton.TEXT
            text: modelData ? modelData.text : ""
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 9
        }
        ZarnoText {
            objectName: "spellParameters"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 1 }
            visible: actionButton.buttonType === ActionButton.SPELL && displayOptions !== null
                     && displayOptions.showSpellParameters
            text: modelData ? modelData.spellParameters : ""
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 9
        }
        FigurePlate { figure: amountLabel }
        ZarnoText {
            id: amountLabel
            objectName: "amount"
            anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
            visible: actionButton.buttonType === ActionButton.OBJECT && displayOptions !== null && displayOptions.showAmount
            text: modelData ? "" + modelData.objectCount : ""
            font.pixelSize: 9
        }
        Rectangle {
            objectName: "disabledOverlay"
            anchors.fill: parent
            visible: modelData !== null && !modelData.isEnabled
            color: "#a0000000"
        }
        Image {
            objectName: "cooldownOverlay"
            anchors.centerIn: parent
            width: 32; height: 32
            visible: actionButton.showCooldown && actionButton.cooldownPercent > 0
            source: visible ? "image://action-bar-cooldown/" + actionButton.cooldownPercent : ""
        }
        // The cooldown number and the hotkey, as the amount above, stand on dark plates of their own: on a light icon
        // an outline of a pixel is all that would part their strokes from it.
        FigurePlate { figure: cooldownText }
        ZarnoText {
            id: cooldownText
            objectName: "cooldownText"
            anchors.centerIn: parent
            visible: actionButton.showCooldownNumber && text !== "" && text !== "0.0"
            text: modelData ? modelData.cooldownText : ""
            // In the size of the hotkey's label and with the same tight line, so that it stands clear of the hotkey
            // at the top of a 34-pixel button.
            font.pixelSize: 9
            lineHeightMode: Text.FixedHeight
            lineHeight: 9
            font.bold: true
        }
        FigurePlate { figure: hotkeyLabel }
        ZarnoText {
            id: hotkeyLabel
            objectName: "hotkey"
            anchors { right: parent.right; top: parent.top; margins: 1 }
            width: parent.width - 2
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            visible: displayOptions !== null && displayOptions.showHotkey && text !== ""
            text: modelData ? modelData.hotkeyShort : ""
            font.pixelSize: 9
            // One tight line, whatever the font's own spacing, so that the centred cooldown number stays clear of it.
            lineHeightMode: Text.FixedHeight
            lineHeight: 9
        }
        ZarnoTutorialMarker {
            objectName: "tutorialMarker"
            anchors.fill: parent
            visible: modelData !== null && modelData.tutorialMarkerID !== 0
            markerID: modelData ? modelData.tutorialMarkerID : 0
        }
    }

    Rectangle {
        objectName: "dropFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: "white"
        border.width: 1
        visible: dropArea.containsDrag
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: !actionButton.barLocked && !actionButton.repeating && actionButton.buttonType !== ActionButton.EMPTY
                     ? buttonFace : null
        drag.threshold: 4
        // The face stays under the pointer, also by the pixels of the threshold.
        drag.smoothed: false
        onPressed: {
            actionButton.repeating = false
            if (mouse.button === Qt.RightButton) {
                if (modelData)
                    modelData.contextMenuRequested()
                return
            }
            if (actionButton.buttonType !== ActionButton.EMPTY && actionButton.buttonType !== ActionButton.PASSIVEABILITY) {
                actionButton.trigger()
                repeatTimer.interval = ZarnoStyle.actionBarPressedTriggerDelay
                repeatTimer.repeat = false
                repeatTimer.restart()
            }
        }
        onReleased: {
            repeatTimer.stop()
            actionButton.repeating = false
            buttonFace.Drag.drop()
            faceLift.putBack()
        }
        onCanceled: {
            repeatTimer.stop()
            actionButton.repeating = false
            faceLift.putBack()
        }
        onPositionChanged: if (drag.active) repeatTimer.stop()

        // A press ends it, so a drag never carries it along.
        Tooltip {
            id: tooltip
            objectName: "tooltip"
            anchors.fill: parent
            text: actionButton.displayOptions !== null && actionButton.displayOptions.allowTooltip && modelData
                  ? modelData.tooltip : ""
            useRichText: true
            maxWidth: ZarnoStyle.restrictedTooltipWidth
        }
    }


    DropArea {
        id: dropArea
        anchors.fill: parent
        enabled: !actionButton.barLocked
        keys: [ ZarnoStyle.dragKeyMoveZarnoObject, ZarnoStyle.dragKeyActionButton, ZarnoStyle.dragKeySpell ]
        onDropped: {
            if (!controller || !modelData)
                return
            var source = drop.source
            if (source && source.objectName === "actionButton" && source.modelData) {
                controller.onSwapActions(source.modelData.actionBarID, source.modelData.actionButtonID,
                                         modelData.actionBarID, modelData.actionButtonID)
            } else if (source && source.objectName === "spellIcon") {
                controller.onSpellIconDropped(modelData.actionButtonID, source.spellId)
            } else {
                controller.onDropped(modelData.actionButtonID)
            }
            drop.accept()
        }
    }
}
