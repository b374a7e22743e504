import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0
import "qrc:/qmlcomponents/dialogkeys.js" as DialogKeys

// The quest log: the list of quest lines, and after a line was chosen the line's missions with the chosen
// mission's text and whether the quest tracker shows it. Server texts are shown as plain text.
ZarnoDialogFrameWithCaption {
    id: dialog

    property var controller: null
    property bool detailsShown: false
    // The chosen quest line by its identifier: the list is built anew and sorted by name with every answer.
    property var selectedLineId: undefined
    readonly property int selectedLineRow: rowOfLine(selectedLineId)
    property int selectedPartRow: -1
    readonly property var questLines: controller ? controller.questLines : []
    readonly property var parts: controller ? controller.selectedQuestLineParts : []
    readonly property var selectedPart: selectedPartRow >= 0 && selectedPartRow < parts.length ? parts[selectedPartRow] : null
    readonly property bool tracked: controller ? controller.isTracked : false
    readonly property bool trackingEnabled: controller ? (controller.canTrackAdditionalQuestflags || tracked) : false

    caption: detailsShown ? qsTrId("quest_line_caption") : qsTrId("quest_log_caption")
    width: 420
    height: 380
    anchors.centerIn: parent
    focus: true

    function rowOfLine(lineId) {
        for (var row = 0; lineId !== undefined && row < questLines.length; ++row) {
            if (questLines[row].questLineID === lineId)
                return row
        }
        return -1
    }
    function showDetails(row) {
        if (!controller || row < 0 || row >= questLines.length)
            return
        selectedLineId = questLines[row].questLineID
        selectedPartRow = -1
        controller.questLineDetailsRequest(questLines[row].questLineID)
        detailsShown = true
    }
    function selectPart(row) {
        selectedPartRow = row
        if (controller && selectedPart)
            controller.selectedQuestflag(selectedPart.questflagID)
    }
    function close() {
        if (detailsShown) {
            detailsShown = false
            selectedPartRow = -1
        } else if (controller) {
            controller.closeButtonPressed()
        }
    }
    // A new list of missions starts without a selection.
    onPartsChanged: selectedPartRow = -1
    // A line that is no longer in the list is no longer chosen.
    onQuestLinesChanged: if (rowOfLine(selectedLineId) < 0) selectedLineId = undefined

    Keys.onEscapePressed: DialogKeys.answer(event, function() { close() })

    // --- The list of quest lines ---
    Rectangle {
        id: lineTable
        objectName: "questLineTable"
        visible: !dialog.detailsShown
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: ZarnoStyle.marginRelated }
        color: ZarnoStyle.captionBackgroundColor
        border.color: ZarnoStyle.dialogBorderColor
        ListView {
            id: lineList
            objectName: "questLineList"
            anchors { fill: parent; margins: 1 }
            clip: true
            model: dialog.questLines
            ScrollBar.vertical: ZarnoScrollBar { id: lineBar }
            delegate: Item {
                // Beside the bar: its handle lies over neither a long text nor the chosen row's colour.
                width: lineList.width - (lineBar.policy === ScrollBar.AlwaysOn ? lineBar.width + 2 : 0)
                height: 18
                // A highlight that comes and goes rather than a row colour turned transparent: a row left after
                // being chosen was drawn black.
                Rectangle {
                    objectName: "questLineHighlight"
                    anchors.fill: parent
                    visible: index === dialog.selectedLineRow
                    color: ZarnoStyle.selectionBackgroundColor
                }
                ZarnoText {
                    anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: modelData.displayText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.selectedLineId = modelData.questLineID
                    onDoubleClicked: dialog.showDetails(index)
                }
            }
            Keys.onReturnPressed: DialogKeys.answer(event, function() { dialog.showDetails(dialog.selectedLineRow) })
        }
    }

    // --- The details of the chosen line ---
    Item {
        id: details
        objectName: "questLineDetails"
        visible: dialog.detailsShown
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: ZarnoStyle.marginRelated }

        Rectangle {
            id: partTable
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 150
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            ListView {
                id: partList
                objectName: "questLinePartList"
                anchors { fill: parent; margins: 1 }
                clip: true
                model: dialog.parts
                ScrollBar.vertical: ZarnoScrollBar { id: partBar }
                delegate: Item {
                    // Beside the bar: its handle lies over neither a long text nor the chosen row's colour.
                    width: partList.width - (partBar.policy === ScrollBar.AlwaysOn ? partBar.width + 2 : 0)
                    height: 18
                    // A highlight that comes and goes rather than a row colour turned transparent: a row left after
                    // being chosen was drawn black.
                    Rectangle {
                        anchors.fill: parent
                        visible: index === dialog.selectedPartRow
                        color: ZarnoStyle.selectionBackgroundColor
                    }
                    ZarnoText {
                        anchors { left: parent.left; leftMargin: 3; right: parent.right; verticalCenter: parent.verticalCenter }
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: modelData.name
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.selectPart(index) }
                }
            }
        }
        Rectangle {
            anchors {
                left: partTable.right; leftMargin: ZarnoStyle.marginRelated; right: parent.right; top: parent.top
                bottom: trackBox.top; bottomMargin: ZarnoStyle.marginRelated
            }
            color: ZarnoStyle.captionBackgroundColor
            border.color: ZarnoStyle.dialogBorderColor
            Flickable {
                anchors { fill: parent; margins: 4 }
                clip: true
                contentHeight: description.implicitHeight
                ZarnoText {
                    id: description
                    objectName: "questLinePartDescription"
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: dialog.selectedPart ? dialog.selectedPart.description : ""
                }
            }
        }
        ZarnoCheckBox {
            id: trackBox
            objectName: "trackCheckBox"
            text: qsTrId("quest_tracker_show_in_quest_tracker")
            anchors { left: partTable.right; leftMargin: ZarnoStyle.marginRelated; bottom: parent.bottom }
            visible: dialog.selectedPart !== null
            checked: dialog.tracked
            enabled: dialog.trackingEnabled
            onToggled: {
                if (dialog.controller)
                    dialog.controller.setTrackingOfQuestflag(checked)
                // The box follows the server's answer, not the click.
                checked = Qt.binding(function() { return dialog.tracked })
            }
            contentItem: Text {
                text: trackBox.text
                color: ZarnoStyle.textColor
                font.pixelSize: ZarnoStyle.fontPixelSize
                font.family: "Verdana"
                leftPadding: trackBox.indicator.width + trackBox.spacing
                verticalAlignment: Text.AlignVCenter
                opacity: trackBox.enabled ? 1 : 0.5
            }
        }
        ZarnoText {
            objectName: "trackingLimitText"
            visible: trackBox.visible && !trackBox.enabled
            anchors { left: trackBox.right; leftMargin: ZarnoStyle.marginRelated; right: parent.right; verticalCenter: trackBox.verticalCenter }
            wrapMode: Text.Wrap
            text: qsTrId("iteminfo_maximum_number_of_tracked_items")
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: ZarnoStyle.marginRelated
        DialogTextButton {
            objectName: "questTrackerButton"
            text: qsTrId("quest_log_open_quest_tracker")
            onClicked: if (dialog.controller) dialog.controller.questTrackerButtonPressed()
        }
        DialogTextButton {
            objectName: "showButton"
            visible: !dialog.detailsShown
            enabled: dialog.selectedLineRow >= 0
            text: qsTrId("show")
            onClicked: dialog.showDetails(dialog.selectedLineRow)
        }
        DialogTextButton {
            objectName: "closeButton"
            text: dialog.detailsShown ? qsTrId("back") : qsTrId("close")
            onClicked: dialog.close()
        }
    }
}
