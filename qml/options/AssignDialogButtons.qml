import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The answers of an assign dialog: Ok and Apply while it has something to assign, and Cancel. The three buttons
// share the 275 pixels of the frame.
RowLayout {
    id: buttons

    // Whether Ok and Apply may assign.
    property bool canAssign: false

    signal okClicked()
    signal applyClicked()
    signal cancelClicked()

    spacing: ZarnoStyle.marginRelated

    ZarnoButton {
        objectName: "okButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 80
        text: qsTrId("ok")
        enabled: buttons.canAssign
        onClicked: buttons.okClicked()
    }
    ZarnoButton {
        objectName: "applyButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 80
        text: qsTrId("apply")
        enabled: buttons.canAssign
        onClicked: buttons.applyClicked()
    }
    ZarnoButton {
        objectName: "cancelButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 80
        text: qsTrId("cancel")
        onClicked: buttons.cancelClicked()
    }
}
