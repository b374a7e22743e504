import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// Who made the client, which version it is, and the notes of the toolkit it is built with.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null

    caption: qsTrId("aboutdialog_caption")
    width: 250
    // From the top: the border, the caption, the content's margin, the notes, a gap as wide as the one below the
    // separator, the separator, that gap, the Ok button and the content's margin, which holds the bottom border.
    height: border.width + ZarnoStyle.captionHeight + frame.implicitHeight + bottomSeparator.height + okButton.height
            + 4 * ZarnoStyle.marginRelated
    anchors.centerIn: parent
    focus: true

    Keys.onReturnPressed: DialogKeys.answer(event, function() { if (controller) controller.requestClose() })
    Keys.onEscapePressed: DialogKeys.answer(event, function() { if (controller) controller.requestClose() })

    // The framed column of notes, centred.
    Rectangle {
        id: frame
        objectName: "aboutFrame"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        implicitHeight: column.implicitHeight + 2 * ZarnoStyle.marginRelated
        color: "transparent"
        border.color: ZarnoStyle.dialogBorderColor

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ZarnoStyle.marginRelated }
        spacing: ZarnoStyle.marginRelated

        ZarnoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.controller ? dialog.controller.clientType : qsTrId("dummy_unknown")
        }
        ZarnoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("aboutdialog_clientversion").arg(dialog.controller ? dialog.controller.zarnoVersion : "")
        }
        ZarnoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("aboutdialog_copyright").arg(dialog.controller ? dialog.controller.copyrightPeriod : "")
        }
        ZarnoText { anchors.horizontalCenter: parent.horizontalCenter; text: "Halvorn Games" }
        ZarnoText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId("aboutdialog_allrightsreserved") }
        Rectangle { width: parent.width; height: 1; color: ZarnoStyle.dialogBorderColor }
        ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("aboutdialog_qt_attribution") }
        ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("aboutdialog_qt_license") }
        ZarnoText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("aboutdialog_qt_source") }
        Rectangle { width: parent.width; height: 1; color: ZarnoStyle.dialogBorderColor }
        // Each label stands on the line of the words of the button beside it.
        Grid {
            columns: 2
            spacing: ZarnoStyle.marginRelated
            verticalItemAlignment: Grid.AlignVCenter
            ZarnoText { objectName: "websiteLabel"; text: qsTrId("aboutdialog_website") }
            DialogTextButton {
                objectName: "websiteButton"
                text: "www.zarno.example"
                onClicked: if (dialog.controller) dialog.controller.requestOpenWebsite()
            }
            ZarnoText { objectName: "licensesLabel"; text: qsTrId("aboutdialog_licenses") }
            DialogTextButton {
                objectName: "licensesButton"
                text: qsTrId("show")
                onClicked: if (dialog.controller) dialog.controller.requestShowLicensesDialog()
            }
        }
    }
    }
    ZarnoHorizontalSeparator {
        id: bottomSeparator
        objectName: "bottomSeparator"
        anchors { left: parent.left; right: parent.right; bottom: okButton.top; bottomMargin: ZarnoStyle.marginRelated }
    }
    DialogTextButton {
        id: okButton
        objectName: "okButton"
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("ok")
        onClicked: if (dialog.controller) dialog.controller.requestClose()
    }
}
