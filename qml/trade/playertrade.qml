import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// A trade with another player: the two offers side by side, accept and reject below. The trade counts as active
// while the partner offers anything; only then may it be accepted. Once accepted, the widget waits for the partner
// until it closes, whatever offers still arrive.
ZarnoSidebarWidget {
    id: tradeWidget

    readonly property bool tradeActive: widgetController !== null && widgetController.counterOffer.length > 0
    property bool accepted: false

    caption: qsTrId("player_trade_caption")
    minContentHeight: 120
    initialContentHeight: 160

    lenshelpCaption: qsTrId("player_trade_lenshelp_caption")
    lenshelpContent: qsTrId("player_trade_lenshelp")

    // A side holds up to 255 objects, more than the widget is high: below its name the slots scroll, with a bar
    // while some lie past the edge.
    component OfferColumn: Item {
        id: column
        property string name: ""
        property var offer: []
        property bool counterSide: false
        property var controller: null

        // A long name cut short in the narrow sidebar shows whole while hovered.
        ZarnoText {
            id: nameText
            width: parent.width
            text: column.name
            elide: Text.ElideRight
            Tooltip {
                anchors.fill: parent
                text: parent.truncated ? TextHelper.plainTextAsRichText(parent.text) : ""
                useRichText: true
            }
        }
        Flickable {
            id: slots
            objectName: column.counterSide ? "counterOfferSlots" : "ownOfferSlots"
            anchors { left: parent.left; right: parent.right; top: nameText.bottom; bottom: parent.bottom; topMargin: 2 }
            interactive: false
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: slotGrid.height
            // Two slots leave the bar its room at the side's right edge.
            ScrollBar.vertical: ZarnoScrollBar {}

            Grid {
                id: slotGrid
                columns: 2
                spacing: 2
                Repeater {
                    model: column.offer
                    // Drawn as every object slot is: the object with its fluid, hook side and wrapped look, its count
                    // and its tier mark.
                    delegate: ContainerSlot {
                        objectName: "tradeSlot"
                        slotID: modelData.slotID
                        slotText: modelData.objectCount > 1 ? modelData.objectCount : ""
                        objectAppearanceInstanceTypeId: modelData.appearanceID
                        objectAppearanceInstanceUpgradeTier: modelData.objectUpgradeTier
                        objectAppearanceInstanceCumulativeCount: modelData.objectCount
                        objectAppearanceInstanceLiquidType: modelData.liquidType
                        objectAppearanceInstanceHookDirection: modelData.hookDirection
                        onClicked: {
                            var controller = column.controller
                            if (!controller)
                                return
                            if (mouseButton === Qt.RightButton) {
                                if (column.counterSide)
                                    controller.showContextMenuCounterOfferTradeSide(slotID)
                                else
                                    controller.showContextMenuOwnTradeSide(slotID)
                            } else if (mouseButton === Qt.LeftButton) {
                                if (column.counterSide)
                                    controller.lookCounterOfferTradeSide(slotID)
                                else
                                    controller.lookOwnTradeSide(slotID)
                            }
                        }
                    }
                }
            }
        }

        // The slots do not follow a drag, which moves their objects; the wheel scrolls them.
        ZarnoWheelArea {
            anchors.fill: slots
            flickable: slots
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: offers
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 4 }
            spacing: 4
            OfferColumn {
                width: (offers.width - offers.spacing) / 2
                height: offers.height
                controller: tradeWidget.widgetController
                name: tradeWidget.widgetController ? tradeWidget.widgetController.ownName : ""
                offer: tradeWidget.widgetController ? tradeWidget.widgetController.ownOffer : []
            }
            OfferColumn {
                width: (offers.width - offers.spacing) / 2
                height: offers.height
                counterSide: true
                controller: tradeWidget.widgetController
                name: tradeWidget.widgetController ? tradeWidget.widgetController.tradePartnerName : ""
                offer: tradeWidget.widgetController ? tradeWidget.widgetController.counterOffer : []
            }
        }

        // A sidebar wide: the waiting text takes what the buttons leave and wraps, the buttons are as wide as their
        // words.
        RowLayout {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
            spacing: 4
            ZarnoText {
                objectName: "waitForOfferText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                visible: !tradeWidget.tradeActive && !tradeWidget.accepted
                text: qsTrId("player_trade_wait_for_offer")
            }
            ZarnoText {
                objectName: "waitForPartnerText"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                visible: tradeWidget.accepted
                text: qsTrId("player_trade_wait_for_partner")
            }
            Item {
                Layout.fillWidth: true
                visible: tradeWidget.tradeActive && !tradeWidget.accepted
            }
            ZarnoButton {
                objectName: "acceptButton"
                Layout.preferredWidth: contentItem.implicitWidth + 12
                Layout.preferredHeight: 22
                visible: tradeWidget.tradeActive && !tradeWidget.accepted
                text: qsTrId("accept")
                tooltip: qsTrId("player_trade_accept_tooltip")
                onClicked: {
                    tradeWidget.accepted = true
                    tradeWidget.widgetController.acceptTrade()
                }
            }
            ZarnoButton {
                objectName: "rejectButton"
                Layout.preferredWidth: contentItem.implicitWidth + 12
                Layout.preferredHeight: 22
                text: tradeWidget.tradeActive ? qsTrId("player_trade_reject") : qsTrId("cancel")
                tooltip: tradeWidget.tradeActive ? qsTrId("player_trade_reject_tooltip") : qsTrId("player_trade_cancel_tooltip")
                onClicked: if (tradeWidget.widgetController) tradeWidget.widgetController.rejectTrade()
            }
        }
    }
}
