import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// The player's skills and combat values, one row each; the configure button and a right click open the menu that
// hides single progress bars.
ZarnoSidebarWidget {
    id: skillsWidget

    signal requestContextMenu()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    caption: qsTrId("skills_caption")

    // A value above its base is green, below it red, and nothing left grey, in the status bar's style colours.
    function valueColor(colorType) {
        return colorType === SkillsWidgetEntryData.MODIFIER_POSITIVE ? ZarnoStyle.skillValueAboveBaseColor
             : colorType === SkillsWidgetEntryData.MODIFIER_NEGATIVE ? ZarnoStyle.modifierNegativeColor
             : colorType === SkillsWidgetEntryData.MODIFIER_ZERO ? ZarnoStyle.dimmedTextColor
             : ZarnoStyle.textColor
    }
    initialContentHeight: 200
    maxContentHeight: rows.implicitHeight

    // In the title bar beside the widget's own buttons, clear of the rows' values.
    extraHeaderButtons: ZarnoButton {
        objectName: "configureButton"
        width: ZarnoStyle.widgetHeaderLineHeight; height: width
        text: "..."
        tooltip: qsTrId("skills_configure_tooltip")
        onClicked: skillsWidget.requestContextMenu()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: skillsWidget.requestContextMenu()
    }

    // Lower than its rows, the widget shows a bar and scrolls them with the wheel; the rows do not follow a drag.
    Flickable {
        id: scroller
        objectName: "skillsScroller"
        anchors.fill: parent
        interactive: false
        clip: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZarnoScrollBar { id: skillsBar }

        Column {
            id: rows
            x: 3
            width: scroller.width - 6 - (skillsBar.policy === ScrollBar.AlwaysOn ? skillsBar.width : 0)
            Repeater {
                model: skillsWidget.widgetController ? skillsWidget.widgetController.skillsModel : []
                delegate: Item {
                    objectName: "skillRow"
                    width: rows.width
                    // A combat bonus worth nothing has no row.
                    height: !modelData.entryVisible ? 0
                          : modelData.separatorType === 2 ? 5
                          : modelData.separatorType === 1 ? 8
                          : modelData.separatorType === 4 ? (modelData.showButton ? 18 : 0)
                          : (modelData.progressBarVisible ? 20 : 14)
                    visible: height > 0

                    // The experience gain lights up for one update after it changed.
                    Rectangle {
                        objectName: "changeHighlight"
                        anchors.fill: parent
                        visible: modelData.changeHighlight
                        color: "#40ffffff"
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                        height: 1
                        visible: modelData.separatorType === 2
                        color: ZarnoStyle.dialogBorderColor
                    }
                    ZarnoButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: modelData.separatorType === 4 && modelData.showButton
                        height: 16
                        text: qsTrId("skills_xp_boost_button")
                        onClicked: skillsWidget.openStoreWithXpBoost()
                    }
                    Image {
                        id: skillIcon
                        objectName: "skillIcon"
                        // Above the row's tooltip area, so that the icon has a tooltip of its own.
                        z: 1
                        anchors { left: parent.left; top: parent.top; topMargin: 1 }
                        width: visible ? 12 : 0
                        height: 12
                        visible: modelData.separatorType === 0 && modelData.iconSource !== ""
                        source: visible ? modelData.iconSource : ""
                        MouseArea {
                            id: iconArea
                            anchors.fill: parent
                            hoverEnabled: true
                            Tooltip {
                                anchors.fill: parent
                                text: modelData.iconTooltip
                            }
                        }
                    }
                    // A caption may hold a short form after U+009C ("Experience", "XP"): up to the value, the elided
                    // label shows the longest form that fits.
                    ZarnoText {
                        objectName: "skillCaption"
                        anchors {
                            left: skillIcon.right; leftMargin: skillIcon.visible ? 2 : 0; top: parent.top
                            right: modelData.separatorType === 0 ? skillValue.left : parent.right; rightMargin: 4
                        }
                        visible: modelData.separatorType === 0 || modelData.separatorType === 3
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: modelData.caption
                    }
                    ZarnoText {
                        id: skillValue
                        objectName: "skillValue"
                        anchors { right: parent.right; top: parent.top }
                        visible: modelData.separatorType === 0
                        text: modelData.valueString
                        color: skillsWidget.valueColor(modelData.valueStringColor)
                    }
                    Rectangle {
                        objectName: "progressBar"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 1 }
                        height: 4
                        visible: modelData.separatorType === 0 && modelData.progressBarVisible
                        color: "#202020"
                        // The value is the filled part, 0 to 1.
                        Rectangle {
                            objectName: "progressBarFill"
                            height: parent.height
                            width: parent.width * Math.min(Math.max(modelData.progressBarValue, 0), 1)
                            color: modelData.progressBarColor
                        }
                    }
                    MouseArea {
                        id: tooltipArea
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        hoverEnabled: true
                        onContainsMouseChanged: if (containsMouse) skillsWidget.beforeTooltipShow()
                        Tooltip {
                            anchors.fill: parent
                            text: modelData.tooltip
                        }
                    }
                }
            }
        }
    }

    ZarnoWheelArea {
        objectName: "skillsWheelArea"
        anchors.fill: scroller
        flickable: scroller
    }
}
