import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The button-bar page: the enabled buttons in their order and the disabled ones; buttons move between the lists
// by their display texts.
ZarnoOptionsPage {
    id: page
    optionsSet: controller ? controller.buttonBarOptions : null

    // One line per button, so that a frame shows as many as it can; the current one is highlighted across the list.
    component ButtonRow: Rectangle {
        id: buttonRow
        property ListView list: null
        property string buttonName: ""
        property int rowIndex: -1
        signal chosen()
        signal activated()
        objectName: "buttonRow"
        width: list ? list.width - (list.ScrollBar.vertical.policy === ScrollBar.AlwaysOn ? list.ScrollBar.vertical.width : 0) : 0
        height: 20
        color: "transparent"
        // The highlight comes and goes rather than the colour turning transparent: a row left after being
        // chosen was drawn black.
        Rectangle {
            anchors.fill: parent
            z: -1
            visible: list && list.currentIndex === rowIndex
            color: ZarnoStyle.selectionBackgroundColor
        }
        ZarnoText {
            anchors { left: parent.left; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: buttonRow.buttonName
        }
        MouseArea {
            anchors.fill: parent
            onClicked: buttonRow.chosen()
            onDoubleClicked: buttonRow.activated()
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: 240
        caption: qsTrId("optionsmenu_buttonbar_enabled_buttons")
        ListView {
            id: enabledList
            objectName: "enabledButtons"
            anchors { left: parent.left; right: enabledTools.left; top: parent.top; bottom: parent.bottom }
            clip: true
            model: page.optionsSet ? page.optionsSet.enabledButtons : []
            property string selectedText: ""
            onModelChanged: {
                // The row with the previously selected text stays selected and in view.
                var Row = model.indexOf ? model.indexOf(selectedText) : -1
                currentIndex = Row
                if (Row >= 0)
                    positionViewAtIndex(Row, ListView.Contain)
            }
            ScrollBar.vertical: ZarnoScrollBar { objectName: "enabledButtonsScrollBar" }
            delegate: ButtonRow {
                list: enabledList
                rowIndex: index
                buttonName: modelData
                onChosen: { enabledList.currentIndex = index; enabledList.selectedText = modelData }
                onActivated: if (page.optionsSet) page.optionsSet.disableButton(modelData)
            }
        }
        Column {
            id: enabledTools
            anchors { right: parent.right; top: parent.top }
            Button {
                text: "x"
                enabled: enabledList.currentIndex >= 0
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("optionsmenu_buttonbar_disable_button_tooltip")
                onClicked: if (page.optionsSet) page.optionsSet.disableButton(enabledList.selectedText)
            }
            Button {
                text: "\u25b2"
                enabled: enabledList.currentIndex >= 0 && enabledList.count > 1
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_up_tooltip")
                onClicked: if (page.optionsSet) page.optionsSet.moveEnabledButtonUp(enabledList.selectedText)
            }
            Button {
                text: "\u25bc"
                enabled: enabledList.currentIndex >= 0 && enabledList.count > 1
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("optionsmenu_buttonbar_move_button_down_tooltip")
                onClicked: if (page.optionsSet) page.optionsSet.moveEnabledButtonDown(enabledList.selectedText)
            }
        }
    }

    ZarnoDialogFrameWithCaption {
        width: parent.width
        height: 160
        caption: qsTrId("optionsmenu_buttonbar_disabled_buttons")
        ListView {
            id: disabledList
            objectName: "disabledButtons"
            anchors { left: parent.left; right: addButton.left; top: parent.top; bottom: parent.bottom }
            clip: true
            model: page.optionsSet ? page.optionsSet.disabledButtons : []
            ScrollBar.vertical: ZarnoScrollBar { objectName: "disabledButtonsScrollBar" }
            delegate: ButtonRow {
                list: disabledList
                rowIndex: index
                buttonName: modelData
                onChosen: disabledList.currentIndex = index
                onActivated: if (page.optionsSet) page.optionsSet.enableButton(modelData)
            }
        }
        Button {
            id: addButton
            anchors { right: parent.right; top: parent.top }
            text: "+"
            enabled: disabledList.currentIndex >= 0
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("optionsmenu_buttonbar_enable_button_tooltip")
            onClicked: if (page.optionsSet && disabledList.currentItem)
                           page.optionsSet.enableButton(disabledList.currentItem.buttonName)
        }
    }
}
