import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The server's success text beside an animated confirm button: idle it rattles, pressed it plays its buy animation
// once and then closes the dialog. The text comes from the server and is plain.
ZarnoDialog {
    id: dialog

    property var controller: null
    property bool confirmed: false
    property int idleFrame: 0
    property int pressedFrame: 0

    function confirm() {
        if (confirmed)
            return
        confirmed = true
        pressedFrame = 0
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_BUY)
        pressedTimer.restart()
    }
    function close() { if (controller) controller.requestClose() }
    // A new success while this one plays its confirmation: idle again, as when it first opened.
    function restart() {
        pressedTimer.stop()
        pressedTimer.interval = 0
        confirmed = false
        pressedFrame = 0
        idleFrame = 0
        SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
    }

    Connections {
        target: dialog.controller
        function onShownAgain() { dialog.restart() }
    }

    caption: qsTrId("store_purchase_success")
    width: 350
    initialFocusItem: confirmButton
    onCancelPressedFunction: close
    onReturnPressedFunction: confirm

    // Idle: six frames of 150 ms, the rattle at the start of every round.
    Timer {
        id: idleTimer
        interval: 150
        repeat: true
        running: !dialog.confirmed
        onTriggered: {
            dialog.idleFrame = (dialog.idleFrame + 1) % 6
            if (dialog.idleFrame === 0)
                SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)
        }
    }
    // Pressed: frame 0 at once, frames 1 to 6 for 150 ms, 7 to 12 for 100 ms, then the dialog closes.
    Timer {
        id: pressedTimer
        objectName: "pressedTimer"
        interval: 0
        onTriggered: {
            if (dialog.pressedFrame >= 12) {
                dialog.close()
                return
            }
            dialog.pressedFrame += 1
            interval = dialog.pressedFrame <= 6 ? 150 : 100
            restart()
        }
    }
    Component.onCompleted: SoundHelper.playSound(SoundHelper.STORE_ANIMATION_RATTLING)

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Image {
            objectName: "dragonHeader"
            Layout.alignment: Qt.AlignHCenter
            source: "/animations/animation-dragonheader.png"
            sourceClipRect: Qt.rect(0, 0, 192, 40)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: ZarnoStyle.successButtonSize
                ZarnoTextArea {
                    objectName: "message"
                    readOnly: true
                    wrapMode: TextEdit.Wrap
                    text: controller ? controller.message : ""
                    background: null
                }
            }
            Item {
                id: confirmButton
                objectName: "confirmButton"
                Layout.preferredWidth: ZarnoStyle.successButtonSize
                Layout.preferredHeight: ZarnoStyle.successButtonSize
                focus: true
                Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.confirm() })
                Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.confirm() })
                Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.close() })
                Image {
                    objectName: "buttonAnimation"
                    anchors.centerIn: parent
                    source: dialog.confirmed ? "image://purchasecomplete-pressed-animation/" + dialog.pressedFrame
                                             : "image://purchasecomplete-idle-animation/" + dialog.idleFrame
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.confirm()
                    // A double click confirms once, as the house buttons do.
                    onDoubleClicked: {}
                }
            }
        }
    }
}
