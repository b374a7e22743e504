import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One exchange of the Conversion tab: what is paid, an arrow, what is gained, the action text and the button,
// enabled when the page is not read-only and the balance covers the amount. hoverText is the panel's or the button's
// explanation while the pointer is on it, else empty.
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
    property string panelText: ""
    property string buttonText: ""
    signal clicked()

    // Follows the pointer rather than its entries and leaves: a disabled button gets no hover, so the panel's area
    // beneath it keeps the mouse and the button's own pointer tracking decides; that tracking may tell of the pointer
    // before the area under it has heard of it, and only the settled state counts.
    readonly property string hoverText: panelButton.pointerOver ? buttonText : panelArea.containsMouse ? panelText : ""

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
