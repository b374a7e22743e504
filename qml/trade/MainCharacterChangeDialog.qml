import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// Picks the account's new main character among the candidates the store sent.
ZarnoDialog {
    id: dialog

    property var controller: null
    property string chosenCharacter: ""
    // After a new model the first selection is cleared, so the dialog opens with nobody chosen.
    property bool ignoreFirstSelection: true
    readonly property bool hasCandidates: table.count > 0

    function buy() {
        if (buyButton.enabled && controller)
            controller.requestMainCharChange(chosenCharacter)
    }
    function close() { if (controller) controller.requestClose() }

    caption: qsTrId("maincharacterchange_caption")
    width: 650
    movable: false
    onCancelPressedFunction: close
    onReturnPressedFunction: buy

    Column {
        x: ZarnoStyle.marginUnrelated
        width: dialog.width - 2 * ZarnoStyle.marginUnrelated - 2 * ZarnoStyle.marginRelated
        spacing: ZarnoStyle.marginUnrelated

        Row {
            visible: dialog.hasCandidates
            ZarnoText { width: table.width - 310; font.bold: true; text: qsTrId("maincharacterchange_column_character") }
            ZarnoText { width: 150; font.bold: true; text: qsTrId("maincharacterchange_column_world") }
            ZarnoText { width: 115; font.bold: true; text: qsTrId("vocation") }
            ZarnoText { width: 45; font.bold: true; text: qsTrId("level") }
        }
        ListView {
            id: table
            objectName: "candidateTable"
            width: parent.width
            height: 200
            clip: true
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            visible: dialog.hasCandidates
            model: controller ? controller.mainCharInfos : []
            currentIndex: -1
            onModelChanged: { dialog.ignoreFirstSelection = true; currentIndex = -1; dialog.chosenCharacter = "" }
            onCurrentIndexChanged: {
                if (currentIndex >= 0 && dialog.ignoreFirstSelection) {
                    dialog.ignoreFirstSelection = false
                    currentIndex = -1
                    return
                }
                dialog.chosenCharacter = (currentIndex >= 0 && currentItem) ? currentItem.name : ""
            }
            delegate: Rectangle {
                property string name: modelData.characterName
                width: table.width
                height: 18
                color: "transparent"
                // The highlight comes and goes rather than the colour turning transparent: a row left after being
                // chosen was drawn black. The chosen character wears the selection colour of the other lists.
                Rectangle {
                    objectName: "characterHighlight"
                    anchors.fill: parent
                    z: -1
                    visible: parent.ListView.isCurrentItem
                    color: ZarnoStyle.selectionBackgroundColor
                }
                Row {
                    ZarnoText { width: table.width - 310; text: modelData.characterName }
                    ZarnoText { width: 150; text: modelData.worldName }
                    ZarnoText { width: 115; text: modelData.vocation }
                    ZarnoText { width: 45; text: modelData.level }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { dialog.ignoreFirstSelection = false; table.currentIndex = index }
                }
            }
        }
        ZarnoText {
            objectName: "noCharacterText"
            visible: !dialog.hasCandidates
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("maincharacterchange_message_nocharacteravailable")
        }
        Row {
            anchors.right: parent.right
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                id: buyButton
                objectName: "buyButton"
                visible: dialog.hasCandidates
                enabled: dialog.chosenCharacter !== ""
                buttonColor: "#2060c0"
                text: qsTrId("store_buy_now")
                onClicked: dialog.buy()
            }
            ZarnoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.close()
            }
        }
    }
}
