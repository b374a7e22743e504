import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import com.halvorn.qmlcomponents 1.0

// The event calendar: twelve months from the current server month, each day with its events, their tooltips and
// the seasonal mark, and the current server time.
ZarnoDialog {
    id: dialog

    property var controller: null
    readonly property date todayDate: controller ? controller.todayDateServer : new Date()
    // Days are compared as calendar dates: the cells' dates and today's need not fall on the same hour.
    readonly property string todayString: dayKey(todayDate)
    readonly property var britishLocale: Qt.locale("en_GB")

    caption: qsTrId("calendar_caption")
    width: 780
    onCancelPressedFunction: function() { if (controller) controller.closeButtonClicked() }

    function firstOfMonth(year, month) { return new Date(year, month, 1) }
    // The controller keys its days in plain digits; Qt.formatDate would write the machine's own.
    function dayKey(date) { return date.toLocaleDateString(Qt.locale("C"), "yyyy-MM-dd") }

    Column {
        width: parent.width
        spacing: ZarnoStyle.marginRelated

        Item {
            width: parent.width
            height: 20
            Row {
                anchors.centerIn: parent
                spacing: ZarnoStyle.marginRelated
                Image {
                    objectName: "previousMonthButton"
                    readonly property bool active: dialog.controller !== null
                        && dialog.controller.minimumDate < dialog.firstOfMonth(calendar.visibleYear, calendar.visibleMonth)
                    anchors.verticalCenter: parent.verticalCenter
                    source: active ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    MouseArea {
                        id: previousMonthArea
                        anchors.fill: parent; enabled: parent.active; onClicked: calendar.showPreviousMonth()
                        ZarnoPressSounds { pressed: previousMonthArea.pressed }
                    }
                }
                ZarnoText {
                    objectName: "monthLabel"
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: dialog.britishLocale.standaloneMonthName(calendar.visibleMonth) + " " + calendar.visibleYear
                }
                Image {
                    objectName: "nextMonthButton"
                    readonly property bool active: dialog.controller !== null
                        && dialog.firstOfMonth(calendar.visibleYear, calendar.visibleMonth)
                           < dialog.firstOfMonth(dialog.controller.maximumDate.getFullYear(),
                                                 dialog.controller.maximumDate.getMonth())
                    anchors.verticalCenter: parent.verticalCenter
                    mirror: true
                    source: active ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                    MouseArea {
                        id: nextMonthArea
                        anchors.fill: parent; enabled: parent.active; onClicked: calendar.showNextMonth()
                        ZarnoPressSounds { pressed: nextMonthArea.pressed }
                    }
                }
            }
            ZarnoText {
                objectName: "serverTime"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: dialog.controller ? dialog.controller.currentTimeServer : ""
            }
        }

        Rectangle {
            width: parent.width
            height: 426
            color: "transparent"
            border.color: ZarnoStyle.dialogBorderColor
            Controls1.Calendar {
                id: calendar
                objectName: "monthCalendar"
                anchors { fill: parent; margins: 1 }
                locale: dialog.britishLocale
                navigationBarVisible: false
                frameVisible: false
                minimumDate: dialog.controller ? dialog.controller.minimumDate : new Date(1970, 0, 1)
                maximumDate: dialog.controller ? dialog.controller.maximumDate : new Date(2100, 11, 31)
                selectedDate: dialog.todayDate
                dayOfWeekFormat: Locale.LongFormat

                // Navigation stays possible: the visible date follows the first of the shown month.
                onVisibleMonthChanged: resetTimer.restart()
                onVisibleYearChanged: resetTimer.restart()
                Timer {
                    id: resetTimer
                    interval: 1
                    onTriggered: calendar.selectedDate = dialog.firstOfMonth(calendar.visibleYear, calendar.visibleMonth)
                }

                style: CalendarStyle {
                    gridVisible: false
                    dayOfWeekDelegate: ZarnoCalendarDayCaption {
                        text: control.locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat)
                        rightFrameVisible: styleData.index < 6
                    }
                    dayDelegate: ZarnoCalendarDay {
                        readonly property string dateString: dialog.dayKey(styleData.date)
                        objectName: "calendarDay"
                        isToday: dateString === dialog.todayString
                        isVisibleMonth: styleData.visibleMonth
                        isSelected: false
                        isValid: styleData.valid
                        dayOfMonthNumber: styleData.date.getDate()
                        eventModel: dialog.controller && dialog.controller.eventsMap[dateString]
                                    ? dialog.controller.eventsMap[dateString] : []
                        rightFrameVisible: styleData.date.getDay() !== 0
                        tooltip: dialog.controller ? dialog.controller.getTooltipForDay(dateString) : ""
                        seasonalTooltip: dialog.controller ? dialog.controller.getSeasonalTooltipForDay(dateString) : ""
                    }
                }
            }
        }

        ZarnoText {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("calendar_serversave_explanation")
        }
        ZarnoHorizontalSeparator { width: parent.width }
        DialogTextButton {
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    }
}
