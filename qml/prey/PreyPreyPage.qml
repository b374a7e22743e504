import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The prey creatures tab: one slot view per prey slot, separated by fillers, and below them the explanation of
// whatever the pointer rests on.
Item {
    id: page

    property var controller: null
    // The slot the pointer came onto last: the area below explains what the pointer is on there.
    property Item hoverSlot: null
    readonly property string hoverText: hoverSlot ? hoverSlot.hoverText : ""
    readonly property var slotViews: controller ? controller.preyList : []

    ColumnLayout {
        anchors.fill: parent
        spacing: ZarnoStyle.marginRelated

        RowLayout {
            objectName: "preySlots"
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: page.slotViews
                delegate: RowLayout {
                    spacing: 0
                    Item { Layout.fillWidth: true; Layout.preferredWidth: index === 0 ? 0 : ZarnoStyle.marginRelated }
                    SinglePreyView {
                        id: slotView
                        objectName: "singlePreyView" + index
                        preyInfo: modelData
                        clientSettingSmoothFiltering: page.controller ? page.controller.clientSettingSmoothFiltering : false
                        listRerollPrice: page.controller ? page.controller.listRerollPrice : ""
                        bonusRerollPrice: page.controller ? page.controller.bonusRerollPrice : ""
                        choosePreyPrice: page.controller ? page.controller.choosePreyPrice : ""
                        listRerollTooExpensive: page.controller ? page.controller.listRerollTooExpensive : false
                        bonusRerollTooExpensive: page.controller ? page.controller.bonusRerollTooExpensive : false
                        choosePreyTooExpensive: page.controller ? page.controller.choosePreyTooExpensive : false
                        onPointerEntered: page.hoverSlot = slotView
                    }
                }
            }
            Item { Layout.fillWidth: true }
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
