import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The button-bar page: the enabled buttons in their order and the disabled ones; buttons move between the lists
// by their display texts.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.buttonBarOptions : null

    // The tool buttons beside the lists: narrow, each naming its deed in its tooltip.
    component ListToolButton: ZarnoButton {
        implicitWidth: 28
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: 240
        caption: qsTrId("optionsmenu_buttonbar_enabled_buttons")
        OptionsPageButtonBarList {
            id: enabledList
            objectName: "enabledButtons"
            anchors { left: parent.left; right: enabledTools.left; top: parent.top; bottom: parent.bottom }
            texts: page.optionsSet ? page.optionsSet.enabledButtons : []
            ScrollBar.vertical: ZarnoScrollBar { objectName: "enabledButtonsScrollBar" }
            onActivated: if (page.optionsSet) page.optionsSet.disableButton(buttonName)
        }
        Column {
            id: enabledTools
            anchors { right: parent.right; top: parent.top }
            spacing: 2
            ListToolButton {
                objectName: "disableChosenButtons"
                text: "x"
                enabled: enabledList.chosenTexts.length > 0
                tooltip: qsTrId("optionsmenu_buttonbar_disable_button_tooltip")
                onClicked: {
                    if (!page.optionsSet)
                        return
                    var Chosen = enabledList.chosenInListOrder()
                    for (var Step = 0; Step < Chosen.length; ++Step)
                        page.optionsSet.disableButton(Chosen[Step])
                }
            }
            ListToolButton {
                objectName: "moveChosenButtonUp"
                text: "\u25b2"
                enabled: enabledList.chosenTexts.length > 0 && enabledList.count > 1
                tooltip: qsTrId("optionsmenu_buttonbar_move_button_up_tooltip")
                onClicked: if (page.optionsSet) page.optionsSet.moveEnabledButtonUp(enabledList.leadText)
            }
            ListToolButton {
                objectName: "moveChosenButtonDown"
                text: "\u25bc"
                enabled: enabledList.chosenTexts.length > 0 && enabledList.count > 1
                tooltip: qsTrId("optionsmenu_buttonbar_move_button_down_tooltip")
                onClicked: if (page.optionsSet) page.optionsSet.moveEnabledButtonDown(enabledList.leadText)
            }
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: 160
        caption: qsTrId("optionsmenu_buttonbar_disabled_buttons")
        OptionsPageButtonBarList {
            id: disabledList
            objectName: "disabledButtons"
            anchors { left: parent.left; right: addButton.left; top: parent.top; bottom: parent.bottom }
            texts: page.optionsSet ? page.optionsSet.disabledButtons : []
            ScrollBar.vertical: ZarnoScrollBar { objectName: "disabledButtonsScrollBar" }
            onActivated: if (page.optionsSet) page.optionsSet.enableButton(buttonName)
        }
        ListToolButton {
            id: addButton
            objectName: "enableChosenButtons"
            anchors { right: parent.right; top: parent.top }
            text: "+"
            enabled: disabledList.chosenTexts.length > 0
            tooltip: qsTrId("optionsmenu_buttonbar_enable_button_tooltip")
            onClicked: {
                if (!page.optionsSet)
                    return
                var Chosen = disabledList.chosenInListOrder()
                for (var Step = 0; Step < Chosen.length; ++Step)
                    page.optionsSet.enableButton(Chosen[Step])
            }
        }
    }
}
