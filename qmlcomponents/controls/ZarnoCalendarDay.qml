import QtQuick 2.15
import QtQuick.Controls 2.15
import com.halvorn.qmlcomponents 1.0

// One day of a calendar: its number, the seasonal-event mark and one bar per event that covers it, as many as fit.
Rectangle {
    id: day

    property bool isToday: false
    property bool isVisibleMonth: false
    property bool isSelected: false
    property bool isValid: true
    property string dayOfMonthNumber: ""
    property var eventModel: []
    property bool rightFrameVisible: false
    // The event's title comes from the server: only the markup added here may format it.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    // Rich text: the events' underlined titles (escaped) over their descriptions.
    property string tooltip: ""
    property string seasonalTooltip: ""
    // Off the calendar (on the start screen) the day has no number and its mark sits closer to the edge.
    property bool isEntryOfCalendar: true

    readonly property int topMargin: ZarnoStyle.calendarNarrowMargin
    readonly property int visibleEventCount: Math.max(0, Math.floor((height + ZarnoStyle.calendarNarrowMargin - topMargin
        - (topRow.visible ? topRow.height + ZarnoStyle.calendarNarrowMargin : 0))
        / (ZarnoStyle.calendarEventEntryHeight + ZarnoStyle.calendarNarrowMargin)))

    color: isSelected ? ZarnoStyle.calenderSelectedDayBackgroundColor
         : isToday ? ZarnoStyle.calenderCurrentDayBackgroundColor
         : isVisibleMonth ? ZarnoStyle.calenderVisibleMonthBackgroundColor
         : ZarnoStyle.calenderOtherMonthBackgroundColor

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: ZarnoStyle.dialogBorderColor
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        visible: day.rightFrameVisible
        color: ZarnoStyle.dialogBorderColor
    }

    Column {
        anchors { fill: parent; topMargin: day.topMargin; leftMargin: ZarnoStyle.calendarNarrowMargin
                  rightMargin: ZarnoStyle.calendarNarrowMargin }
        spacing: ZarnoStyle.calendarNarrowMargin

        Row {
            id: topRow
            objectName: "dayTopRow"
            visible: day.dayOfMonthNumber !== "" || day.seasonalTooltip !== ""
            spacing: ZarnoStyle.calendarNarrowMargin
            leftPadding: !day.isEntryOfCalendar && day.seasonalTooltip !== "" ? 1 : 0

            ZarnoText {
                objectName: "dayNumber"
                text: day.dayOfMonthNumber
                color: day.isSelected ? ZarnoStyle.calendarSelectedDayTextColor
                     : !day.isValid ? ZarnoStyle.calendarInvalidDayTextColor
                     : day.isToday ? ZarnoStyle.calendarCurrentDayTextColor : ZarnoStyle.textColor
            }
            Image {
                objectName: "seasonalEventIcon"
                visible: day.seasonalTooltip !== ""
                source: "/images/news/icon-seasonalevent.png"
                Tooltip { anchors.fill: parent; text: day.seasonalTooltip; useRichText: true }
            }
        }
        Repeater {
            model: day.eventModel
            delegate: Rectangle {
                width: parent.width
                height: ZarnoStyle.calendarEventEntryHeight
                visible: index < day.visibleEventCount
                color: day.isVisibleMonth ? modelData.primaryColor : modelData.secondaryColor
                ZarnoText {
                    anchors { fill: parent; leftMargin: 2; rightMargin: 2 }
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.StyledText
                    color: day.isVisibleMonth ? ZarnoStyle.textColor : ZarnoStyle.captionTextColor
                    text: "<div>" + (modelData.startsOrEndsThatDay ? "*" : "") + day.escaped(modelData.title) + "</div>"
                }
                Tooltip { anchors.fill: parent; text: day.tooltip; useRichText: true }
            }
        }
    }
}
