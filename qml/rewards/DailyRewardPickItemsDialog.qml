import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The choice of the objects of a pick-items daily reward: an amount per object, the count still to pick, the
// weight against the free capacity. Object names come from the server and show as plain text.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property int totalPickCount: controller ? controller.totalPickCount : 0
    readonly property int pickCountLeft: controller ? controller.pickCountLeft : 0
    readonly property bool tooHeavy: controller ? controller.isTooHeavy : false
    readonly property bool canAccept: controller !== null && pickCountLeft === 0 && !tooHeavy

    width: 450
    caption: qsTrId("pickitems_caption")
    onReturnPressedFunction: accept
    onCancelPressedFunction: close

    function accept() { if (canAccept) controller.okButtonClicked() }
    function close() { if (controller) controller.closeButtonClicked() }
    function okTooltip() {
        var Lines = []
        if (pickCountLeft !== 0)
            Lines.push(qsTrId("pickitems_exact_amount_tooltip").arg(totalPickCount))
        if (tooHeavy)
            Lines.push(qsTrId("pickitems_too_heavy_tooltip"))
        return Lines.join("\n")
    }

    component AmountButton: ZarnoButton {
        implicitWidth: 22
        implicitHeight: 20
    }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            objectName: "pickCountTracker"
            Layout.fillWidth: true
            textFormat: Text.StyledText
            text: qsTrId("pickitems_pick_count_tracker").arg(controller ? controller.currentPickCount : 0)
                  .arg(dialog.totalPickCount).arg(dialog.pickCountLeft === 0 ? ZarnoStyle.green1 : ZarnoStyle.red2)
        }

        // More objects than the box holds: the bar shows there are more, and the wheel and the bar reach them. The
        // rows hold buttons and fields, so the list does not follow a drag.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 265
            ZarnoScrollView {
                id: objectScroll
                objectName: "objectScroll"
                anchors.fill: parent
                ListView {
                    id: objectList
                    objectName: "objectList"
                    interactive: false
                    clip: true
                    model: controller ? controller.objectToPickModel : []
                    delegate: Rectangle {
                        id: row
                        objectName: "objectRow"
                        readonly property var object: modelData
                        width: objectList.width
                        height: 38
                        color: index % 2 === 0 ? "#2e2e2e" : "#414141"

                        // The field's text as an amount: empty counts as 0, the rest is held to the reward's pick
                        // count.
                        function typedAmount() {
                            var Value = amountField.text === "" ? 0 : parseInt(amountField.text, 10)
                            return Math.max(0, Math.min(dialog.totalPickCount, isNaN(Value) ? 0 : Value))
                        }
                        // The field shows the object's amount again, also when the amount stayed as it was.
                        function applyAmount(Value) {
                            var Clamped = Math.max(0, Math.min(dialog.totalPickCount, Value))
                            if (Clamped !== row.object.amount)
                                row.object.setAmount(Clamped)
                            amountField.text = Qt.binding(function() { return row.object.amount.toString() })
                        }
                        function commitField() { applyAmount(typedAmount()) }
                        function changeBy(Step) { commitField(); applyAmount(row.object.amount + Step) }

                        RowLayout {
                            anchors { fill: parent; leftMargin: 2; rightMargin: ZarnoStyle.marginRelated }
                            spacing: ZarnoStyle.marginRelated
                            ContainerSlot {
                                objectAppearanceInstanceTypeId: row.object.objectID
                                objectAppearanceInstanceCumulativeCount: 1
                                mouseAreaEnabled: false
                            }
                            ZarnoText {
                                objectName: "objectName"
                                Layout.fillWidth: true
                                text: row.object.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            AmountButton {
                                objectName: "toZeroButton"
                                text: "\u00AB"
                                enabled: row.object.amount > 0
                                onClicked: { row.commitField(); row.applyAmount(0) }
                            }
                            AmountButton {
                                objectName: "minusButton"
                                text: "-"
                                autoRepeat: true
                                enabled: row.object.amount > 0
                                onClicked: row.changeBy(-1)
                            }
                            ZarnoTextField {
                                id: amountField
                                objectName: "amountField"
                                implicitWidth: 30
                                horizontalAlignment: Text.AlignRight
                                maximumLength: 2
                                // The list makes a row again when it scrolls back: the field starts from the amount.
                                text: row.object.amount.toString()
                                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                                onTextEdited: typingTimer.restart()
                                onEditingFinished: row.commitField()
                                onActiveFocusChanged: row.commitField()
                                Timer {
                                    id: typingTimer
                                    interval: 500
                                    onTriggered: row.commitField()
                                }
                            }
                            AmountButton {
                                objectName: "plusButton"
                                text: "+"
                                autoRepeat: true
                                enabled: dialog.pickCountLeft > 0
                                onClicked: row.changeBy(1)
                            }
                            AmountButton {
                                objectName: "toMaximumButton"
                                text: "\u00BB"
                                enabled: dialog.pickCountLeft > 0
                                onClicked: {
                                    row.commitField()
                                    row.applyAmount(row.object.amount + dialog.pickCountLeft)
                                }
                            }
                            ZarnoText {
                                objectName: "rowWeight"
                                Layout.preferredWidth: ZarnoStyle.pickItemWeightWith
                                horizontalAlignment: Text.AlignRight
                                text: row.object.totalWeight + " " + qsTrId("ounce_short")
                                MouseArea {
                                    id: weightArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    Tooltip {
                                        anchors.fill: parent
                                        text: qsTrId("pickitems_single_weight").arg(row.object.singleWeight)
                                    }
                                }
                            }
                        }
                    }
                }
            }
            ZarnoWheelArea {
                objectName: "objectWheelArea"
                anchors.fill: objectScroll
                flickable: objectList
            }
        }

        RowLayout {
            Layout.fillWidth: true
            ZarnoText {
                objectName: "capacity"
                Layout.fillWidth: true
                text: qsTrId("pickitems_free_capacity") + " " + (controller ? controller.capacity : "0.00") + " "
                      + qsTrId("ounce_short")
            }
            ZarnoText { text: qsTrId("pickitems_total_weight") }
            ZarnoText {
                objectName: "totalWeight"
                text: (controller ? controller.currentTotalWeight : "0.00") + " " + qsTrId("ounce_short")
                color: dialog.tooHeavy ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
            }
        }

        ZarnoHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            ZarnoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                enabled: dialog.canAccept
                tooltip: dialog.okTooltip()
                onClicked: dialog.accept()
                // A disabled button still tells why.
                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.enabled
                    hoverEnabled: true
                    Tooltip {
                        anchors.fill: parent
                        text: dialog.okTooltip()
                    }
                }
            }
            ZarnoButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
