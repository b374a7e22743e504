import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Names a hireling bought in the store and chooses its sex (1 male, 2 female).
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property int chosenSex: female.checked ? 2 : 1
    // A name of one character is not a name.
    readonly property bool canBuy: hirelingName.text.length > 1

    function buy() {
        if (canBuy && controller)
            controller.requestHireling(hirelingName.text, chosenSex)
    }
    function close() { if (controller) controller.requestClose() }

    caption: qsTrId("hirelingconfiguration_caption")
    width: 350
    initialFocusItem: hirelingName
    onCancelPressedFunction: close
    onReturnPressedFunction: buy

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("hirelingconfiguration_description")
        }
        ZarnoText { text: qsTrId("hirelingconfiguration_hireling_name") }
        ZarnoTextField {
            id: hirelingName
            objectName: "hirelingName"
            Layout.fillWidth: true
            focus: true
            maximumLength: controller ? controller.maximumNameLength : 29
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.buy() })
            Keys.onEnterPressed: DialogKeys.answer(event, function() { dialog.buy() })
            Keys.onEscapePressed: DialogKeys.answer(event, function() { dialog.close() })
        }
        ZarnoText { text: qsTrId("hirelingconfiguration_hireling_sex") }
        RowLayout {
            spacing: ZarnoStyle.marginUnrelated
            ButtonGroup { id: sexGroup }
            ZarnoRadioButton {
                id: male
                objectName: "male"
                ButtonGroup.group: sexGroup
                text: qsTrId("hirelingconfiguration_sex_male")
                checked: true
            }
            ZarnoRadioButton {
                id: female
                objectName: "female"
                ButtonGroup.group: sexGroup
                text: qsTrId("hirelingconfiguration_sex_female")
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "buyButton"
                text: qsTrId("store_buy_now")
                enabled: dialog.canBuy
                highlighted: true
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
