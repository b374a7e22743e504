import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// A plain labelled button of the login dialogs.
Rectangle {
    id: button

    property alias text: label.text
    // A double click is one click, as on the house buttons: a button that opens a dialog or whose page changes
    // under it (the quest log's Back, which becomes its Close) would act twice. A button that steps (the page
    // arrows) turns it off, and then each click of a double click counts.
    property bool oneClickPerDoubleClick: true
    signal clicked()

    width: Math.max(80, label.implicitWidth + 2 * ZarnoStyle.marginUnrelated)
    height: 22
    color: ZarnoStyle.captionBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor
    opacity: enabled ? 1.0 : 0.5

    ZarnoText { id: label; anchors.centerIn: parent }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
        // A handled double click takes the place of its second click.
        onDoubleClicked: {
            if (!button.oneClickPerDoubleClick)
                button.clicked()
        }
        ZarnoPressSounds { pressed: area.pressed }
    }
}
