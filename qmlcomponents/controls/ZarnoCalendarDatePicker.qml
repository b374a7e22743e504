import QtQuick 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4
import com.halvorn.qmlcomponents 1.0

// A month calendar to pick a day from: weeks start on Monday, the days are the calendar's own day cells, and the
// arrows beside the month's title page through the months between the minimum and maximum date.
Controls1.Calendar {
    id: picker

    locale: Qt.locale("en_GB")
    dayOfWeekFormat: Locale.ShortFormat
    frameVisible: false

    style: CalendarStyle {
        gridVisible: false

        navigationBar: Rectangle {
            height: 20
            color: ZarnoStyle.calenderNavigationBarBackgroundColor

            Image {
                objectName: "previousMonthButton"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: parent.width / 7
                fillMode: Image.PreserveAspectFit
                source: "/images/skin/classic/icon-left-arrow.png"
                MouseArea {
                    id: previousMonthArea
                    anchors.fill: parent; onClicked: control.showPreviousMonth()
                    ZarnoPressSounds { pressed: previousMonthArea.pressed }
                }
            }
            ZarnoText {
                anchors.centerIn: parent
                color: ZarnoStyle.captionTextColor
                text: styleData.title
            }
            Image {
                objectName: "nextMonthButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: parent.width / 7
                fillMode: Image.PreserveAspectFit
                source: "/images/skin/classic/icon-right-arrow.png"
                MouseArea {
                    id: nextMonthArea
                    anchors.fill: parent; onClicked: control.showNextMonth()
                    ZarnoPressSounds { pressed: nextMonthArea.pressed }
                }
            }
        }

        dayOfWeekDelegate: Rectangle {
            implicitHeight: ZarnoStyle.calendarDayCaptionHeight
            color: ZarnoStyle.calendarDayCaptionBackgroundColor
            ZarnoText {
                anchors.centerIn: parent
                text: control.locale.dayName(styleData.dayOfWeek, control.dayOfWeekFormat)
            }
        }

        dayDelegate: ZarnoCalendarDay {
            isToday: false
            isSelected: styleData.selected
            isValid: styleData.valid
            isVisibleMonth: styleData.visibleMonth
            dayOfMonthNumber: styleData.date.getDate()
            rightFrameVisible: styleData.date.getDay() !== 0

            // Hovering only: the calendar takes the clicks.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onContainsMouseChanged: {
                    if (typeof zarnoMouseCursorController !== "undefined" && zarnoMouseCursorController)
                        zarnoMouseCursorController.setPointingHand(containsMouse && styleData.valid)
                }
            }
        }
    }
}
