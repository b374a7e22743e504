import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The action-bars page: which bars show, what a button displays, and which bars are cleared on Apply.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.actionBarsOptions : null

    OptionsPageActionBarsShowHideSection {
        objectName: "showHideSection"
        optionsSet: page.optionsSet
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showHotkey"
        target: page.optionsSet
        propertyName: "showHotkey"
        text: qsTrId("optionsmenu_show_hotkey")
        helpText: qsTrId("optionsmenu_show_hotkey_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showAmount"
        target: page.optionsSet
        propertyName: "showAmount"
        text: qsTrId("optionsmenu_show_amount")
        helpText: qsTrId("optionsmenu_show_amount_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showSpellParameters"
        target: page.optionsSet
        propertyName: "showSpellParameters"
        text: qsTrId("optionsmenu_show_spell_parameters")
        helpText: qsTrId("optionsmenu_show_spell_parameters_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showCooldown"
        target: page.optionsSet
        propertyName: "showCooldown"
        text: qsTrId("optionsmenu_show_coldown")
        helpText: qsTrId("optionsmenu_show_coldown_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "showCooldownNumber"
        target: page.optionsSet
        propertyName: "showCooldownNumber"
        text: qsTrId("optionsmenu_show_cooldown_number")
        helpText: qsTrId("optionsmenu_show_cooldown_number_help")
    }
    ZarnoMenuOptionCheckBox {
        objectName: "allowTooltip"
        target: page.optionsSet
        propertyName: "allowTooltip"
        text: qsTrId("optionsmenu_allow_tooltip")
        helpText: qsTrId("optionsmenu_allow_tooltip_help")
    }
    ZarnoFrame {
        id: clearSection
        // The side labels share one column, as wide as the widest, so that the buttons after them line up.
        property real labelColumnWidth: 0
        helpText: qsTrId("optionsmenu_clear_actionbar_help")
        Repeater {
            model: [{ side: "Bottom", text: qsTrId("bottom") }, { side: "Left", text: qsTrId("left") },
                    { side: "Right", text: qsTrId("right") }]
            Row {
                id: clearRow
                readonly property string side: modelData.side
                spacing: ZarnoStyle.marginRelated
                ZarnoText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: clearSection.labelColumnWidth
                    text: qsTrId("optionsmenu_clear_action_bar").arg(modelData.text)
                    onImplicitWidthChanged: clearSection.labelColumnWidth
                        = Math.max(clearSection.labelColumnWidth, implicitWidth)
                    Component.onCompleted: clearSection.labelColumnWidth
                        = Math.max(clearSection.labelColumnWidth, implicitWidth)
                }
                Repeater {
                    model: 3
                    ZarnoButton {
                        readonly property string barName: clearRow.side + "ActionBar" + (index + 1)
                        objectName: "clear" + barName
                        text: qsTrId("optionsmenu_bar").arg(index + 1)
                        checkable: false
                        down: !!page.optionsSet && page.optionsSet["clear" + barName]
                        onClicked: if (page.optionsSet) page.optionsSet["onClear" + barName + "Clicked"]()
                    }
                }
            }
        }
    }
}
