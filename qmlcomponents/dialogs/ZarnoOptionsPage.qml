import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The root of an options page document: the dialog sets the controller, the document binds optionsSet to its page
// object, and the controls go into the scrolling column. The reset button asks the dialog to reset this page.
Item {
    id: page

    property var controller: null
    property var optionsSet: null
    default property alias content: column.data

    // A document shown for more than one category starts each of them at its top.
    function scrollToTop() { pageArea.contentY = 0 }
    // The height of the column that shows without scrolling: a page with a list fits the list into it, so that the
    // controls after the list show at once.
    readonly property real pageAreaHeight: pageArea.height

    Flickable {
        id: pageArea
        objectName: "pageArea"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: resetButton.top }
        anchors.bottomMargin: ZarnoStyle.marginRelated
        contentHeight: column.implicitHeight
        clip: true
        // A page taller than the page area shows that it scrolls; the controls end before the bar.
        ScrollBar.vertical: ScrollBar {
            id: pageScrollBar
            policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            width: pageArea.width - (pageScrollBar.policy === ScrollBar.AlwaysOn
                                     ? pageScrollBar.width + ZarnoStyle.marginRelated : 0)
            spacing: ZarnoStyle.marginRelated
        }
    }

    ZarnoButton {
        id: resetButton
        objectName: "resetButton"
        anchors { right: parent.right; bottom: parent.bottom }
        text: qsTrId("reset")
        tooltip: qsTrId("optionsmenu_reset_tooltip")
        onClicked: if (page.controller) page.controller.requestResetCurrentPageToDefault()
    }
}
