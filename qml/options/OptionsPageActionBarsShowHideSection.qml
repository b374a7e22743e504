import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// Which action bars show: per side an "all" box and one box per bar. The bar boxes stay usable while the side is
// hidden; they are only drawn as disabled. Used by the action-bars page and the basic page.
ZarnoFrame {
    id: section

    property var optionsSet: null
    // The side labels share one column, as wide as the widest, so that the boxes after them line up.
    property real labelColumnWidth: 0

    helpText: qsTrId("optionsmenu_show_action_bar_help")

    Repeater {
        model: [{ side: "Bottom", text: qsTrId("bottom") }, { side: "Left", text: qsTrId("left") },
                { side: "Right", text: qsTrId("right") }]
        Row {
            id: sideRow
            readonly property string side: modelData.side
            spacing: ZarnoStyle.marginRelated
            ZarnoText {
                anchors.verticalCenter: parent.verticalCenter
                width: section.labelColumnWidth
                text: qsTrId("optionsmenu_show_action_bar").arg(modelData.text)
                onImplicitWidthChanged: section.labelColumnWidth = Math.max(section.labelColumnWidth, implicitWidth)
                Component.onCompleted: section.labelColumnWidth = Math.max(section.labelColumnWidth, implicitWidth)
            }
            ZarnoCheckBox {
                id: allBox
                objectName: "show" + modelData.side + "ActionBars"
                target: section.optionsSet
                propertyName: "show" + modelData.side + "ActionBars"
                text: qsTrId("all")
            }
            Repeater {
                model: 3
                ZarnoCheckBox {
                    objectName: "show" + sideRow.side + "ActionBar" + (index + 1)
                    target: section.optionsSet
                    propertyName: "show" + sideRow.side + "ActionBar" + (index + 1)
                    text: qsTrId("optionsmenu_bar").arg(index + 1)
                    opacity: allBox.checked ? 1 : 0.5
                }
            }
        }
    }
}
