import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// A list of the button-bar page, in which the player chooses several rows as on a desktop: a click chooses one
// row, Control adds or takes out one, Shift takes the run of rows from the row last clicked without Shift (with
// Control, in addition to those chosen). The choice is kept by display text, so that it survives the page's new
// lists; the row chosen last leads, and the arrows move it.
ListView {
    id: choiceList

    // The display texts of the buttons, in their order.
    property var texts: []
    property var chosenTexts: []
    property string rangeStart: ""
    readonly property string leadText: chosenTexts.length > 0 ? chosenTexts[chosenTexts.length - 1] : ""

    function choose(Row, Modifiers) {
        var Text = texts[Row]
        var Others = chosenTexts.filter(function(Chosen) { return Chosen !== Text })
        if (Modifiers & Qt.ShiftModifier) {
            var From = texts.indexOf(rangeStart) >= 0 ? texts.indexOf(rangeStart) : Row
            var Range = texts.slice(Math.min(From, Row), Math.max(From, Row) + 1)
            var Kept = (Modifiers & Qt.ControlModifier) ? Others : []
            chosenTexts = Kept.filter(function(Chosen) { return Range.indexOf(Chosen) < 0 })
                .concat(Range.filter(function(Ranged) { return Ranged !== Text }), [Text])
        } else {
            if (Modifiers & Qt.ControlModifier)
                chosenTexts = Others.length < chosenTexts.length ? Others : Others.concat([Text])
            else
                chosenTexts = [Text]
            rangeStart = Text
        }
        currentIndex = texts.indexOf(leadText)
    }
    // The chosen rows in the order of the list, which is the order in which they move to the other one.
    function chosenInListOrder() {
        return texts.filter(function(Text) { return chosenTexts.indexOf(Text) >= 0 })
    }

    clip: true
    model: texts
    onModelChanged: {
        // The rows still listed stay chosen; the leading one is in view.
        chosenTexts = chosenTexts.filter(function(Chosen) { return texts.indexOf(Chosen) >= 0 })
        if (texts.indexOf(rangeStart) < 0)
            rangeStart = ""
        currentIndex = texts.indexOf(leadText)
        if (currentIndex >= 0)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }
    // A row was activated (double clicked): the page moves it to the other list.
    signal activated(string buttonName)

    // One line per button, so that a frame shows as many as it can; the chosen ones are highlighted across the list.
    delegate: Rectangle {
        id: buttonRow
        readonly property string buttonName: modelData
        objectName: "buttonRow"
        width: choiceList.width
               - (choiceList.ScrollBar.vertical.policy === ScrollBar.AlwaysOn ? choiceList.ScrollBar.vertical.width : 0)
        height: 20
        color: "transparent"
        // The highlight comes and goes rather than the colour turning transparent: a row left after being
        // chosen was drawn black.
        Rectangle {
            objectName: "chosenHighlight"
            anchors.fill: parent
            z: -1
            visible: choiceList.chosenTexts.indexOf(buttonRow.buttonName) >= 0
            color: ZarnoStyle.selectionBackgroundColor
        }
        ZarnoText {
            anchors { left: parent.left; right: parent.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: buttonRow.buttonName
        }
        MouseArea {
            anchors.fill: parent
            onClicked: choiceList.choose(index, mouse.modifiers)
            onDoubleClicked: choiceList.activated(buttonRow.buttonName)
        }
    }
}
