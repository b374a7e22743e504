import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The History tab: one page of the forge's history, newest first, and the paging below. A highlighted action shows
// in its colour (the text itself is escaped); the details are plain text.
Item {
    id: page

    property var controller: null
    readonly property int pageNumber: controller ? controller.currentPageId + 1 : 1
    readonly property int pageCount: controller ? controller.numberOfPages : 0
    readonly property bool hasPrevious: pageNumber > 1
    readonly property bool hasNext: pageNumber < pageCount

    implicitWidth: 488
    implicitHeight: 313

    Row {
        id: header
        width: parent.width
        height: 18
        Repeater {
            model: [ { title: qsTrId("date_column_header"), width: 130 },
                     { title: qsTrId("action_column_header"), width: 95 },
                     { title: qsTrId("details"), width: page.width - 225 } ]
            delegate: Rectangle {
                width: modelData.width
                height: header.height
                color: ZarnoStyle.captionBackgroundColor
                border.color: ZarnoStyle.dialogBorderColor
                ZarnoText {
                    anchors.fill: parent
                    anchors.leftMargin: ZarnoStyle.marginRelated
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.title
                    font.bold: true
                }
            }
        }
    }

    ListView {
        id: table
        objectName: "historyTable"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: paging.top }
        anchors.bottomMargin: ZarnoStyle.marginRelated
        clip: true
        model: page.controller ? page.controller.exaltationHistoryModel : null
        ScrollBar.vertical: ZarnoScrollBar { id: tableBar }
        delegate: Rectangle {
            // Beside the bar: its handle lies over no description.
            width: table.width - (tableBar.policy === ScrollBar.AlwaysOn ? tableBar.width + 2 : 0)
            height: 30
            color: index % 2 === 0 ? "#2c2c2c" : "#323232"
            Row {
                anchors.fill: parent
                ZarnoText {
                    width: 130
                    height: parent.height
                    leftPadding: ZarnoStyle.marginRelated
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: model.dateString
                }
                ZarnoText {
                    width: 95
                    height: parent.height
                    leftPadding: ZarnoStyle.marginRelated
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.StyledText
                    text: model.actionString
                }
                ZarnoText {
                    width: parent.width - 225
                    height: parent.height
                    leftPadding: ZarnoStyle.marginRelated
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: model.detailsString
                }
            }
        }
    }

    Item {
        id: paging
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 24
        ZarnoButton {
            objectName: "previousPageButton"
            anchors.left: parent.left
            text: qsTrId("previous_page")
            visible: page.hasPrevious
            enabled: page.hasPrevious
            onClicked: page.controller.requestPreviousPage()
        }
        ZarnoText {
            objectName: "pageText"
            anchors.centerIn: parent
            visible: page.hasPrevious || page.hasNext
            text: qsTrId("page_current_and_max").arg(page.pageNumber).arg(page.pageCount)
        }
        ZarnoButton {
            objectName: "nextPageButton"
            anchors.right: parent.right
            text: qsTrId("next_page")
            visible: page.hasNext
            enabled: page.hasNext
            onClicked: page.controller.requestNextPage()
        }
    }
}
