import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The hunting-tasks tab: one view per hunting-task slot, rebuilt whenever the slots change, and below them the
// explanation of whatever the pointer rests on.
Item {
    id: page

    property var controller: null
    // The slot the pointer came onto last: the panel below explains what the pointer is on there.
    property Item hoverSlot: null
    readonly property string hoverText: hoverSlot ? hoverSlot.hoverText : ""

    ColumnLayout {
        anchors.fill: parent
        spacing: ZarnoStyle.marginRelated

        Row {
            objectName: "huntingTaskSlots"
            Layout.alignment: Qt.AlignHCenter
            spacing: ZarnoStyle.marginRelated
            Repeater {
                model: page.controller ? page.controller.slots : []
                delegate: SingleHuntingTaskView {
                    id: slotView
                    objectName: "singleHuntingTaskView" + index
                    slot: modelData
                    goldRerollPrice: page.controller ? page.controller.goldRerollPrice : -1
                    raceSelectionPrice: page.controller ? page.controller.raceSelectionPrice : -1
                    cancelHuntingTaskPrice: page.controller ? page.controller.cancelHuntingTaskPrice : -1
                    rerollRewardPrice: page.controller ? page.controller.rerollRewardPrice : -1
                    onPointerEntered: page.hoverSlot = slotView
                }
            }
        }

        Rectangle {
            objectName: "hoverTextArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            ZarnoText {
                objectName: "hoverTextShown"
                anchors.fill: parent
                anchors.margins: ZarnoStyle.marginRelated
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: page.hoverText
            }
        }
    }
}
