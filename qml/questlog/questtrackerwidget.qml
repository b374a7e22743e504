import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The quest tracker: the tracked missions with their current texts, a fresh update highlighted, a menu per entry
// and one for the widget. Server texts are shown as plain text.
ZarnoSidebarWidget {
    id: questTracker

    readonly property var controller: widgetController
    readonly property var entries: controller ? controller.questTrackerList : []
    // The "TrackedQuestHighlight" and "Dialog" text styles.
    readonly property color highlightTextColor: "#f0d060"
    readonly property color dialogTextColor: ZarnoStyle.textColor

    caption: qsTrId("quest_tracker_caption")
    initialContentHeight: 150

    extraHeaderButtons: [
        ZarnoIconButton {
            objectName: "questTrackerMenuButton"
            iconSource: "/images/icon-menu.png"
            tooltip: qsTrId("quest_tracker_options_tooltip")
            onClicked: if (questTracker.controller) questTracker.controller.requestConfigurationContextMenu()
        }
    ]

    lenshelpCaption: qsTrId("quest_tracker_widget_lenshelp_caption")
    lenshelpContent: qsTrId("quest_tracker_widget_lenshelp")

    ListView {
        id: entryList
        objectName: "questTrackerList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: trackNewButton.top; margins: 3 }
        clip: true
        model: questTracker.entries
        // A new list keeps the place the player scrolled to.
        property real keptContentY: 0
        ScrollBar.vertical: ScrollBar {
            onPressedChanged: if (!pressed) entryList.keptContentY = entryList.contentY
        }
        onMovementEnded: keptContentY = contentY
        onModelChanged: {
            forceLayout()
            contentY = Math.max(0, Math.min(keptContentY, contentHeight - height))
        }
        delegate: Item {
            width: entryList.width
            height: entryText.implicitHeight + separator.height + 4
            ZarnoText {
                id: entryText
                objectName: "questTrackerEntry"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 2 }
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: modelData.description
                color: modelData.updated ? questTracker.highlightTextColor : questTracker.dialogTextColor
            }
            ZarnoHorizontalSeparator {
                id: separator
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                visible: index < entryList.count - 1
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.RightButton
                onClicked: if (questTracker.controller) questTracker.controller.onShowContextMenuForQuestflag(modelData.questflagID)
                Tooltip {
                    anchors.fill: parent
                    text: TextHelper.plainTextAsRichText(modelData.tooltip)
                    useRichText: true
                }
            }
        }
    }
    DialogTextButton {
        id: trackNewButton
        objectName: "trackNewButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
        text: qsTrId("quest_tracker_track_new")
        onClicked: if (questTracker.controller) questTracker.controller.requestOpenQuestLogDialog()
    }
}
