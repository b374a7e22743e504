import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The news: one tab per category, the page's entries with their opening bodies, and the page buttons. Links in an
// entry's text go to the controller, which opens web pages only.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property int headlineHeight: 17
    // The tabs in their fixed order: GameContents, ClientFeatures, UsefulInfo, MajorUpdates, Support.
    readonly property var tabModel: [
        { tabId: NewsDialogController.GameContents, caption: qsTrId("news_category_gamecontents"),
          tooltip: qsTrId("news_category_gamecontents_tooltip"), icon: "/images/news/icon-news-game-content.png" },
        { tabId: NewsDialogController.ClientFeatures, caption: qsTrId("news_category_clientfeatures"),
          tooltip: qsTrId("news_category_clientfeatures_tooltip"), icon: "/images/news/icon-news-client-features.png" },
        { tabId: NewsDialogController.UsefulInfo, caption: qsTrId("news_category_usefulinfo"),
          tooltip: qsTrId("news_category_usefulinfo_tooltip"), icon: "/images/news/icon-news-useful-info.png" },
        { tabId: NewsDialogController.MajorUpdates, caption: qsTrId("news_category_majorupdates"),
          tooltip: qsTrId("news_category_majorupdates_tooltip"), icon: "/images/news/icon-news-major-updates.png" },
        { tabId: NewsDialogController.Support, caption: qsTrId("news_category_support"),
          tooltip: qsTrId("news_category_support_tooltip"), icon: "/images/news/icon-news-support.png" }
    ]
    // The entry that opened itself, until the column has placed it: its place is known only then.
    property Item autoOpenedBox: null
    readonly property int pageCount: controller ? Math.ceil(controller.maxEntryCount / controller.maxEntriesPerPage) : 0
    readonly property int currentPage: controller
        ? Math.ceil((controller.queriedEntriesBegin + 1) / controller.maxEntriesPerPage) : 0

    caption: qsTrId("news_dialog_caption")
    width: 753
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: function() { if (controller) controller.requestClose() }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Row {
            id: tabBar
            objectName: "newsTabBar"
            width: parent.width
            height: ZarnoStyle.tabBarHeight + 8
            spacing: 2
            Repeater {
                model: dialog.tabModel
                delegate: Rectangle {
                    objectName: "newsTab"
                    readonly property bool active: dialog.controller && dialog.controller.dialogTab === modelData.tabId
                    width: Math.floor((tabBar.width - 4 * tabBar.spacing) / 5)
                    height: tabBar.height
                    color: active ? ZarnoStyle.dialogBackgroundColor : ZarnoStyle.captionBackgroundColor
                    border.color: ZarnoStyle.dialogBorderColor
                    Row {
                        anchors.centerIn: parent
                        spacing: ZarnoStyle.marginRelated
                        Image { source: modelData.icon; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                        ZarnoTabCaption {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.caption
                            color: active ? ZarnoStyle.captionTextColor : ZarnoStyle.textColor
                        }
                    }
                    ZarnoTabMouseArea {
                        id: tabMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: if (dialog.controller) dialog.controller.requestTabSwitch(modelData.tabId)
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltip
                        }
                    }
                }
            }
        }

        ScrollView {
            id: scrollView
            objectName: "newsEntryView"
            width: parent.width
            height: ZarnoStyle.defaultTextFont.pixelSize + ZarnoStyle.marginRelated + ZarnoStyle.newsMainContentViewHeight
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            Component.onCompleted: contentItem.interactive = false

            NumberAnimation {
                id: scrollAnimation
                target: scrollView.contentItem
                property: "contentY"
                duration: 400
                easing.type: Easing.OutCubic
            }

            Column {
                width: scrollView.availableWidth
                spacing: 2
                onPositioningComplete: {
                    if (dialog.autoOpenedBox)
                        dialog.autoOpenedBox.scrollIntoView()
                    dialog.autoOpenedBox = null
                }
                Repeater {
                    model: dialog.controller ? dialog.controller.entryList : []
                    delegate: BorderImage {
                        id: entryBox
                        objectName: "newsEntry"
                        readonly property var entry: modelData
                        property bool expanded: false
                        width: parent.width
                        height: headline.height + body.height + 8
                        source: "/images/skin/classic/widget-borderimage.png"
                        border { left: 4; right: 4; top: 4; bottom: 4 }

                        function setExpanded(open) {
                            if (open === expanded)
                                return
                            expanded = open
                            if (open && dialog.controller)
                                dialog.controller.openedNewsEntry(entry.id)
                        }

                        Item {
                            id: headline
                            objectName: "newsHeadline"
                            x: 4; y: 4
                            width: parent.width - 8
                            height: dialog.headlineHeight
                            Rectangle {
                                anchors.fill: parent
                                visible: !entryBox.entry.isRead
                                color: "#30F0F0F0"
                            }
                            Image {
                                id: expandButton
                                objectName: "newsEntryExpandButton"
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                width: 12; height: 12
                                source: entryBox.expanded ? "/images/skin/classic/button-expand-12x12-down.png"
                                                          : "/images/skin/classic/button-expand-12x12-up.png"
                            }
                            Text {
                                objectName: "newsHeadlineText"
                                anchors { left: expandButton.right; right: parent.right; verticalCenter: parent.verticalCenter }
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.RichText
                                wrapMode: Text.NoWrap
                                clip: true
                                font: ZarnoStyle.defaultTextFont
                                color: entryBox.entry.isRead ? ZarnoStyle.captionTextColor : "white"
                                text: entryBox.entry.stylesheet + entryBox.entry.headline
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: entryBox.setExpanded(!entryBox.expanded)
                                // Toggles once for a double click, which takes the place of the second click.
                                onDoubleClicked: {}
                                onEntered: if (dialog.controller) dialog.controller.linkHoverChanged(true)
                                onExited: if (dialog.controller) dialog.controller.linkHoverChanged(false)
                            }
                        }
                        Item {
                            id: body
                            objectName: "newsBody"
                            anchors { top: headline.bottom; left: headline.left; right: headline.right }
                            height: entryBox.expanded ? bodyText.contentHeight : 0
                            clip: true
                            Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                            ZarnoText {
                                id: bodyText
                                objectName: "newsBodyText"
                                width: parent.width
                                textFormat: Text.RichText
                                wrapMode: Text.WordWrap
                                text: entryBox.entry.stylesheet + entryBox.entry.text
                                onLinkActivated: if (dialog.controller) dialog.controller.linkClicked(link)
                                onLinkHovered: if (dialog.controller) dialog.controller.linkHoverChanged(link !== "")
                            }
                        }
                        function scrollIntoView() {
                            var visibleHeight = Math.min(dialog.headlineHeight + bodyText.contentHeight, scrollView.height)
                            scrollAnimation.to = Math.max(0, y - (scrollView.height - visibleHeight) / 4)
                            scrollAnimation.restart()
                        }
                        Component.onCompleted: {
                            if (dialog.controller && entry.id === dialog.controller.autoOpenNewsEntryID) {
                                setExpanded(true)
                                dialog.autoOpenedBox = entryBox
                            }
                        }
                    }
                }
            }
        }

        // The entries do not follow a drag of the pointer; the wheel scrolls them. It lies over the view rather than
        // in the column, which would place it.
        ZarnoWheelArea {
            objectName: "newsWheelArea"
            parent: scrollView
            anchors.fill: parent
            flickable: scrollView.contentItem
        }

        Item {
            width: parent.width
            height: 22
            Row {
                anchors.centerIn: parent
                spacing: ZarnoStyle.marginUnrelated
                DialogTextButton {
                    objectName: "previousPageButton"
                    oneClickPerDoubleClick: false
                    text: qsTrId("previous_page")
                    enabled: dialog.controller ? dialog.controller.queriedEntriesBegin > 0 : false
                    onClicked: if (enabled) dialog.controller.showNewsWithLowerIndex()
                }
                ZarnoText {
                    objectName: "pageText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.currentPage + " / " + dialog.pageCount
                }
                DialogTextButton {
                    objectName: "nextPageButton"
                    oneClickPerDoubleClick: false
                    width: 100
                    text: qsTrId("next_page")
                    enabled: dialog.controller ? dialog.controller.queriedEntriesEnd < dialog.controller.maxEntryCount : false
                    onClicked: if (enabled) dialog.controller.showNewsWithHigherIndex()
                }
            }
        }

        ZarnoHorizontalSeparator { width: parent.width }

        DialogTextButton {
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
