import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The party hunt analyser: session length, loot type, the party's totals and one line per member.
ZarnoSidebarWidget {
    id: partyHuntWidget

    readonly property var controller: widgetController

    caption: qsTrId("partyhunt_caption")
    minContentHeight: 60
    initialContentHeight: 160

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "optionsButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            onClicked: if (partyHuntWidget.controller) partyHuntWidget.controller.requestConfigurationContextMenu()
        }
    ]

    Column {
        id: totals
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
        spacing: 1
        ZarnoText { text: qsTrId("huntinganalyser_sessionlength") + ": " + (controller ? controller.sessionLengthString : "") }
        ZarnoText { text: qsTrId("partyhunt_loot_type_label") + ": " + (controller ? controller.lootTypeString : "") }
        ZarnoText { objectName: "totalGain"; text: qsTrId("huntinganalyser_gain") + ": " + TextHelper.formatNumberWithThousandSeparators(controller ? controller.totalGain : 0) }
        ZarnoText { objectName: "totalWaste"; text: qsTrId("huntinganalyser_waste") + ": " + TextHelper.formatNumberWithThousandSeparators(controller ? controller.totalWaste : 0) }
        ZarnoText {
            objectName: "totalBalance"
            text: qsTrId("huntinganalyser_gain_waste_sum") + ": " + TextHelper.formatNumberWithThousandSeparators(controller ? controller.totalBalance : 0)
            color: !controller || controller.totalBalance >= 0 ? ZarnoStyle.modifierPositiveColor : ZarnoStyle.modifierNegativeColor
        }
    }

    ListView {
        id: memberList
        objectName: "memberList"
        anchors { left: parent.left; right: parent.right; top: totals.bottom; bottom: parent.bottom; margins: 3 }
        clip: true
        ScrollBar.vertical: ZarnoScrollBar { id: memberBar }
        model: controller ? controller.partyMemberModel : null
        delegate: Column {
            // Beside the bar the names keep a gap to its handle.
            width: memberList.width - (memberBar.policy === ScrollBar.AlwaysOn ? memberBar.width + 3 : 0)
            opacity: model.isInParty ? 1.0 : 0.5
            ZarnoText {
                id: memberName
                width: parent.width
                elide: Text.ElideRight
                text: model.name
                font.bold: model.isLeader
                MouseArea {
                    id: overLimitArea
                    anchors.fill: parent
                    hoverEnabled: true
                    // A member over the limit is explained; a name cut short shows in whole.
                    Tooltip {
                        anchors.fill: parent
                        text: (model.characterID === 0) ? qsTrId("partyhunt_over_limit_tooltip")
                                                        : (memberName.truncated ? memberName.text : "")
                    }
                }
            }
            ZarnoText { objectName: "memberGain"; text: "  " + qsTrId("huntinganalyser_gain") + ": " + TextHelper.formatNumberWithThousandSeparators(model.gain) }
            ZarnoText { objectName: "memberWaste"; text: "  " + qsTrId("huntinganalyser_waste") + ": " + TextHelper.formatNumberWithThousandSeparators(model.waste) }
            ZarnoText {
                objectName: "memberBalance"
                text: "  " + qsTrId("huntinganalyser_gain_waste_sum") + ": " + TextHelper.formatNumberWithThousandSeparators(model.balance)
                color: model.balance >= 0 ? ZarnoStyle.modifierPositiveColor : ZarnoStyle.modifierNegativeColor
            }
            ZarnoText { objectName: "memberDamage"; text: "  " + qsTrId("damage") + ": " + TextHelper.formatNumberWithThousandSeparators(model.damage) }
            ZarnoText { objectName: "memberHealing"; text: "  " + qsTrId("healing") + ": " + TextHelper.formatNumberWithThousandSeparators(model.healing) }
        }
    }
}
