import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The blessings: their charges, what premium status spares, the death penalties and, in place of those three, the
// history of blessing changes.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property var blessings: controller ? controller.blessingsData : null
    property bool historyShown: false

    function close() {
        if (controller)
            controller.requestClose()
    }
    // The frames go before the history comes and the history before they return, so the dialog never holds both.
    function toggleHistory() {
        if (historyShown) {
            historyShown = false
            overview.visible = true
        } else {
            overview.visible = false
            historyShown = true
        }
    }
    function bulletList(lines) {
        var items = ""
        for (var index = 0; index < lines.length; ++index)
            items += "<li>" + lines[index] + "</li>"
        return "<ul>" + items + "</ul>"
    }

    caption: qsTrId("blessings_dialog_caption")
    width: 615
    onReturnPressedFunction: close
    onCancelPressedFunction: close

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Column {
            id: overview
            objectName: "overview"
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            ZarnoText {
                font.bold: true
                text: qsTrId("blessings_dialog_inventory_header")
            }
            ZarnoFrame {
                objectName: "inventory"
                Flow {
                    width: parent.width
                    spacing: ZarnoStyle.marginRelated
                    Repeater {
                        model: dialog.blessings ? dialog.blessings.blessingsWithCharges : []
                        delegate: Column {
                            objectName: "blessing" + modelData.blessingId
                            spacing: 2
                            Item {
                                width: 66
                                height: 66
                                Image {
                                    anchors.fill: parent
                                    source: modelData.blessingImage
                                }
                                Image {
                                    objectName: "dither"
                                    anchors.fill: parent
                                    visible: modelData.blessingCharges === 0
                                    source: "/images/ditherpattern.png"
                                }
                                ZarnoIconButton {
                                    objectName: "storeButton"
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    visible: modelData.blessingCharges === 0
                                    sourceUp: "/images/button-store-small-up.png"
                                    sourceDown: "/images/button-store-small-down.png"
                                    onClicked: dialog.controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                                }
                                Tooltip {
                                    anchors.fill: parent
                                    text: modelData.blessingName
                                }
                            }
                            ZarnoText {
                                objectName: "charges"
                                width: 66
                                horizontalAlignment: Text.AlignHCenter
                                visible: modelData.blessingCharges > 0
                                text: qsTrId("blessings_dialog_charges_value").arg(modelData.blessingCharges)
                                                                              .arg(modelData.blessingChargesFromStore)
                                Tooltip {
                                    anchors.fill: parent
                                    text: qsTrId("blessings_dialog_charges_tooltip").arg(modelData.blessingCharges)
                                              .arg(modelData.blessingChargesFromStore)
                                }
                            }
                        }
                    }
                }
            }

            ZarnoText {
                font.bold: true
                text: qsTrId("blessings_dialog_promotion_header")
            }
            ZarnoFrame {
                objectName: "promotion"
                Item {
                    width: parent.width
                    height: Math.max(promotionText.implicitHeight, premiumButton.height)
                    ZarnoText {
                        id: promotionText
                        objectName: "promotionText"
                        anchors.left: parent.left
                        anchors.right: premiumButton.left
                        anchors.rightMargin: ZarnoStyle.marginRelated
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        text: dialog.blessings ? dialog.blessings.promotionLossReductionText : ""
                    }
                    ZarnoIconButton {
                        id: premiumButton
                        objectName: "premiumButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        // The 20-pixel premium pictures shown whole inside a padding of one pixel on every side.
                        implicitWidth: 22
                        implicitHeight: 22
                        readonly property bool premium: dialog.blessings ? dialog.blessings.isPremium : false
                        checkable: true
                        checked: premium
                        enabled: !premium
                        iconSource: premium ? "/images/imbuing/imbuing-icon-premium.png"
                                            : "/images/imbuing/imbuing-icon-nopremium.png"
                        onClicked: {
                            checked = Qt.binding(function() { return premium })
                            dialog.controller.requestOpenStoreWithPremiumCategory()
                        }
                    }
                }
            }

            ZarnoText {
                font.bold: true
                text: qsTrId("blessings_dialog_death_penalty_header")
            }
            ZarnoFrame {
                objectName: "deathPenalty"
                ZarnoText {
                    objectName: "deathPenaltyText"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    text: dialog.blessings ? dialog.bulletList(dialog.blessings.deathPenaltyText) : ""
                }
            }
        }

        Column {
            objectName: "history"
            visible: dialog.historyShown
            width: parent.width
            spacing: ZarnoStyle.marginRelated

            ZarnoText {
                font.bold: true
                text: qsTrId("blessings_dialog_history_header")
            }
            ZarnoFrame {
                Row {
                    spacing: ZarnoStyle.marginRelated
                    ZarnoText {
                        width: 150
                        font.bold: true
                        text: qsTrId("date_column_header")
                    }
                    ZarnoText {
                        width: 395
                        font.bold: true
                        text: qsTrId("blessings_dialog_history_event_header")
                    }
                }
                ListView {
                    objectName: "historyList"
                    width: parent.width
                    height: 260
                    clip: true
                    model: dialog.blessings ? dialog.blessings.blessingHistory : []
                    delegate: Row {
                        spacing: ZarnoStyle.marginRelated
                        ZarnoText {
                            width: 150
                            text: modelData.timestamp
                        }
                        ZarnoText {
                            width: 395
                            wrapMode: Text.Wrap
                            // The server's words, never markup.
                            textFormat: Text.PlainText
                            color: modelData.blessingWasGained ? ZarnoStyle.textColor : ZarnoStyle.negativeTextColor
                            text: modelData.description
                        }
                    }
                }
            }
        }

        ZarnoHorizontalSeparator { width: parent.width }

        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "historyButton"
                text: dialog.historyShown ? qsTrId("back") : qsTrId("history")
                onClicked: dialog.toggleHistory()
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
