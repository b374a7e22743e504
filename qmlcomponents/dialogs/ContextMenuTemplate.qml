import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0

// The one right-click menu. The controller owns the entries and places this item at the cursor; the menu only
// draws them and reports picks. Its size follows the entries, so the controller re-places it when they change.
Rectangle {
    id: menu

    property var controller: null
    readonly property int rowHeight: 20
    readonly property int separatorHeight: 7
    readonly property int checkBoxSize: 12

    width: entryColumn.implicitWidth + 2 * border.width
    height: entryColumn.implicitHeight + 2 * border.width
    color: ZarnoStyle.dialogBackgroundColor
    border.color: ZarnoStyle.dialogBorderColor
    border.width: 1

    Column {
        id: entryColumn
        x: menu.border.width
        y: menu.border.width

        Repeater {
            model: menu.controller ? menu.controller.entries : []

            delegate: Item {
                id: entry
                objectName: modelData.isSeparator ? "contextMenuSeparator" : "contextMenuEntry"
                readonly property var entryItem: modelData

                implicitWidth: modelData.isSeparator ? 0 : entryRow.implicitWidth + 2 * ZarnoStyle.marginUnrelated
                width: implicitWidth
                height: modelData.isSeparator ? menu.separatorHeight : menu.rowHeight

                Rectangle {
                    visible: modelData.isSeparator
                    x: ZarnoStyle.marginRelated
                    width: menu.width - 2 * menu.border.width - 2 * ZarnoStyle.marginRelated
                    height: 1
                    anchors.verticalCenter: parent.verticalCenter
                    color: ZarnoStyle.dialogBorderColor
                }

                Rectangle {
                    visible: !modelData.isSeparator && rowArea.containsMouse
                    width: menu.width - 2 * menu.border.width
                    height: parent.height
                    color: ZarnoStyle.captionBackgroundColor
                }

                MouseArea {
                    id: rowArea
                    enabled: !modelData.isSeparator
                    width: menu.width - 2 * menu.border.width
                    height: parent.height
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: modelData.toggleAndTrigger(!modelData.checked)
                }

                Row {
                    id: entryRow
                    visible: !modelData.isSeparator
                    x: ZarnoStyle.marginUnrelated
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ZarnoStyle.marginUnrelated

                    Rectangle {
                        visible: modelData.checkable
                        width: menu.checkBoxSize
                        height: menu.checkBoxSize
                        anchors.verticalCenter: parent.verticalCenter
                        color: modelData.checked ? ZarnoStyle.textColor : "transparent"
                        border.color: ZarnoStyle.dialogBorderColor

                        MouseArea {
                            anchors.fill: parent
                            onClicked: modelData.toggleAndTrigger(!modelData.checked)
                        }
                    }
                    // Entries name characters and groups as the server spells them: never read as markup. The menu is
                    // as wide as its words: an entry of a long and a short form (parted by U+009C) shows the long one.
                    ZarnoText {
                        text: modelData.text.split("\u009c")[0]
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    // Keeps room for the hint, which stands right-aligned at the menu's edge.
                    Item {
                        visible: hint.visible
                        width: hint.implicitWidth
                        height: 1
                    }
                }

                ZarnoText {
                    id: hint
                    visible: !modelData.isSeparator && modelData.shortcutString !== ""
                    text: modelData.shortcutString
                    x: menu.width - 2 * menu.border.width - ZarnoStyle.marginUnrelated - implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
