import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.halvorn.qmlcomponents 1.0

// The welcome popup of a new character: three pages (the four vocations, combat, loot) of animated cards, paged
// with Back and Next; the last page's button reads OK and closes it. Centred on the map window.
ZarnoDialog {
    id: popup

    property var controller: null
    readonly property Item pane: controller ? controller.mapWindowPane() : null
    property int page: 0
    readonly property var pages: [
        { title: "tutorial_title_vocations", cards: [ "tutorial_text_vocation_knight", "tutorial_text_vocation_paladin",
              "tutorial_text_vocation_sorcerer", "tutorial_text_vocation_druid" ] },
        { title: "tutorial_title_combat", cards: [ "tutorial_text_combat_attacking", "tutorial_text_combat_healing",
              "tutorial_text_combat_experience" ] },
        { title: "tutorial_title_loot", cards: [ "tutorial_text_loot_looting", "tutorial_text_loot_selling",
              "tutorial_text_loot_bank" ] }
    ]
    readonly property bool lastPage: page === pages.length - 1

    width: 960
    captionVisible: false
    movable: false
    x: pane && parent ? Math.round(pane.mapToItem(parent, 0, 0).x + (pane.width - width) / 2)
                      : (parent ? Math.round((parent.width - width) / 2) : 0)
    y: pane && parent ? Math.round(pane.mapToItem(parent, 0, 0).y + (pane.height - height) / 2)
                      : (parent ? Math.round((parent.height - height) / 2) : 0)
    onReturnPressedFunction: next
    onCancelPressedFunction: close

    function close() { if (controller) controller.requestClose() }
    function next() { if (lastPage) close(); else page = page + 1 }

    ColumnLayout {
        width: parent.width
        spacing: ZarnoStyle.marginUnrelated

        ZarnoText {
            objectName: "pageTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId(popup.pages[popup.page].title)
            font.bold: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: ZarnoStyle.marginUnrelated
            Repeater {
                model: popup.pages[popup.page].cards
                delegate: Rectangle {
                    objectName: "card"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 220
                    color: ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    opacity: 0
                    // Each card slides in a little after the one before it.
                    SequentialAnimation on opacity {
                        running: true
                        PauseAnimation { duration: 150 * index }
                        NumberAnimation { to: 1.0; duration: 400; easing.type: Easing.OutQuad }
                    }
                    ZarnoText {
                        anchors { fill: parent; margins: ZarnoStyle.marginUnrelated }
                        text: qsTrId(modelData)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        ZarnoHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: ZarnoStyle.marginRelated
            ZarnoButton {
                objectName: "backButton"
                text: qsTrId("back")
                enabled: popup.page > 0
                onClicked: popup.page = popup.page - 1
            }
            ZarnoButton {
                objectName: "nextButton"
                text: popup.lastPage ? qsTrId("ok") : qsTrId("next")
                highlighted: true
                onClicked: popup.next()
            }
        }
    }
}
