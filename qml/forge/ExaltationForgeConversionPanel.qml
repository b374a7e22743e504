import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One exchange of the Conversion tab: what is paid, an arrow, what is gained, the action text and the button,
// enabled when the page is not read-only and the balance covers the amount.
Rectangle {
    id: panel

    property string caption: ""
    property int sourceTypeId: 0
    property int amount: 0
    property int balance: 0
    property int targetTypeId: 0
    property bool wideButton: false
    property string actionText: ""
    property bool readOnly: true
    readonly property bool affordable: balance >= amount
    signal clicked()
    signal panelHovered(bool inside)
    signal buttonHovered(bool inside)

    // What the pointer is on: 0 nothing, 1 the panel, 2 the button. A disabled button gets no hover, so the panel's
    // area beneath it keeps the mouse: the button's own pointer tracking decides.
    readonly property int pointerPart: panelButton.pointerOver ? 2 : panelArea.containsMouse ? 1 : 0
    property int reportedPart: 0
    onPointerPartChanged: {
        if (reportedPart === 1)
            panelHovered(false)
        else if (reportedPart === 2)
            buttonHovered(false)
        reportedPart = pointerPart
        if (reportedPart === 1)
            panelHovered(true)
        else if (reportedPart === 2)
            buttonHovered(true)
    }

    implicitWidth: 158
    implicitHeight: 200
    color: "transparent"
    border.color: ZarnoStyle.dialogBorderColor

    MouseArea {
        id: panelArea
        anchors.fill: parent
        hoverEnabled: true
    }

    Column {
        anchors.fill: parent
        anchors.margins: ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "panelCaption"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.caption
            font.bold: true
            wrapMode: Text.Wrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ZarnoStyle.marginRelated
            Column {
                SingleObjecAppearanceInstanceRenderer {
                    width: 32
                    height: 32
                    typeid: panel.sourceTypeId
                    cumulativeCount: 100
                }
                ZarnoText {
                    objectName: "amount"
                    width: 32
                    horizontalAlignment: Text.AlignHCenter
                    text: panel.amount
                    color: panel.affordable ? ZarnoStyle.textColor : ZarnoStyle.negativeTextColor
                }
            }
            ZarnoText {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2192"
                font.pixelSize: 18
            }
            SingleObjecAppearanceInstanceRenderer {
                width: 32
                height: 32
                typeid: panel.targetTypeId
                cumulativeCount: 100
            }
        }
        ZarnoText {
            objectName: "actionText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.actionText
        }
        ZarnoButton {
            id: panelButton
            objectName: "panelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: panel.wideButton ? panel.width - 2 * ZarnoStyle.marginRelated : ZarnoStyle.buttonWidthWider
            implicitHeight: 40
            enabled: !panel.readOnly && panel.affordable
            contentItem: Row {
                spacing: 2
                opacity: !panel.readOnly && panel.affordable ? 1 : 0.5
                Repeater {
                    model: panel.wideButton ? 2 : 1
                    SingleObjecAppearanceInstanceRenderer {
                        width: 32
                        height: 32
                        typeid: panel.targetTypeId
                        cumulativeCount: 100
                    }
                }
            }
            onClicked: panel.clicked()
        }
    }
}
