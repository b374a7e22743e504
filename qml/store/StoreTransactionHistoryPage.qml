import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The store's coin transaction history, a page at a time, with the details of an entry on request. Descriptions
// come from the server: plain text.
Item {
    id: page

    property var controller: null
    property Item parentFocusItem: null
    property Item initialFocusItem: null
    readonly property var history: controller ? controller.transactionPage : null
    readonly property bool loading: controller ? controller.transactionHistoryLoading : false
    // The page buttons wait for the page they asked for.
    property bool pageRequested: false
    onHistoryChanged: pageRequested = false

    function changeColor(Type) {
        return Type === THistoryEntry.TRANSACTION_TYPE_POSITIVE ? ZarnoStyle.green1
             : Type === THistoryEntry.TRANSACTION_TYPE_NEGATIVE ? ZarnoStyle.negativeTextColor : ZarnoStyle.textColor
    }

    implicitWidth: 580
    implicitHeight: 450

    Row {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        ZarnoText { width: 150; font.bold: true; text: qsTrId("date_column_header") }
        ZarnoText {
            width: 90
            horizontalAlignment: Text.AlignRight
            font.bold: true
            text: qsTrId("store_history_caption_balance")
        }
        ZarnoText {
            width: header.width - 150 - 90 - 50
            leftPadding: 8
            font.bold: true
            text: qsTrId("store_history_caption_description")
        }
    }
    ListView {
        id: entries
        objectName: "historyEntries"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: pager.top; bottomMargin: 4 }
        clip: true
        ScrollBar.vertical: ZarnoScrollBar {}
        model: page.history ? page.history.transactionEntries : []
        delegate: Row {
            objectName: "historyEntry"
            height: 15
            ZarnoText { width: 150; text: modelData.dateString }
            // Right aligned: the icon's place at the end stays where no icon shows, so that every figure ends on
            // one line.
            Row {
                width: 90
                height: parent.height
                layoutDirection: Qt.RightToLeft
                spacing: 3
                Item {
                    width: 12
                    height: parent.height
                    Image {
                        objectName: "historyCurrency"
                        anchors.centerIn: parent
                        visible: source.toString() !== ""
                        source: modelData.transactionType === THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND
                                || modelData.changeValue === 0
                                ? "" : ZarnoStyle.storeBalanceChangeIcon(modelData.currencyType)
                    }
                }
                ZarnoText {
                    objectName: "historyChange"
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.changeText
                    color: page.changeColor(modelData.transactionType)
                }
            }
            ZarnoText {
                objectName: "historyDescription"
                width: entries.width - 150 - 90 - 50
                leftPadding: 8
                elide: Text.ElideRight
                // The description arrives escaped; styled text turns its escapes back into the characters and, unlike
                // rich text, still elides.
                textFormat: Text.StyledText
                text: modelData.description
                Tooltip { anchors.fill: parent; text: parent.truncated ? parent.text : ""; useRichText: true }
            }
            ZarnoButton {
                objectName: "detailsButton"
                width: 50
                height: 15
                visible: modelData.detailsAvailable
                text: qsTrId("details")
                onClicked: if (page.controller) page.controller.requestTransactionDetailsAndShowPage(modelData.transactionID)
            }
        }
    }
    Image {
        anchors.centerIn: entries
        visible: page.loading
        source: "/images/dynamic/dynamic-image-loading.png"
    }
    Row {
        id: pager
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: ZarnoStyle.marginUnrelated
        ZarnoButton {
            objectName: "previousPage"
            visible: page.history ? page.history.canLoadPreviousPage : false
            enabled: !page.pageRequested
            text: qsTrId("previous_page")
            onClicked: {
                page.pageRequested = true
                if (page.controller)
                    page.controller.previousTransactionPage()
            }
        }
        ZarnoText {
            objectName: "pageNumber"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("page_current_and_max").arg(page.history ? page.history.currentPage + 1 : 1)
                                                .arg(page.history ? page.history.numberOfPages : 0)
        }
        ZarnoButton {
            objectName: "nextPage"
            visible: page.history ? page.history.canLoadNextPage : false
            enabled: !page.pageRequested
            text: qsTrId("next_page")
            onClicked: {
                page.pageRequested = true
                if (page.controller)
                    page.controller.nextTransactionPage()
            }
        }
    }
}
