/*
 * Tests the event calendar's controller, first without a view and then through its QML dialog.
 * Events go into a shared storage and the time comes from a clock set by hand; the controller
 * turns both into a twelve-month range, maps from day to events, and tooltips. The day maps are
 * filled when the calendar is opened and emptied when it is closed, so a test must open it before
 * reading them. The view tests add an engine and a window, and click the month arrows in a window
 * that is really shown.
 */
#include "ClientStageDir.h"
#include "client/RegisterQmlTypes.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "news/TEventQMLEntry.h"
#include "news/TEventsStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

using zarno::gamewindow::TCalendarDialogController;
using zarno::news::TEventInformation;

// Name must be Latin-1. The description is derived from it, which lets the tooltip tests predict
// both parts.
TEventInformation calendarEvent(const char* Name, QDate Start, QDate End, quint32 Priority, bool Seasonal = false)
{
    TEventInformation Event;
    Event.name = QString::fromLatin1(Name);
    Event.description = QStringLiteral("About %1").arg(Event.name);
    Event.startDate = Start;
    Event.endDate = End;
    Event.displayPriority = Priority;
    Event.seasonal = Seasonal;
    Event.primaryColor = QColor("#64c8ff");
    Event.secondaryColor = QColor("#203040");
    return Event;
}

// Gives the titles of one day in the order of the map, with a star before each event that starts
// or ends that day.
QStringList dayTitles(const TCalendarDialogController& Calendar, const char* Date)
{
    QStringList Titles;
    // A date missing from the map yields an invalid variant, which converts to an empty list, so
    // days without events give no titles.
    for (QObject* pObject : Calendar.eventsMap().value(QString::fromLatin1(Date)).value<QList<QObject*>>()) {
        // The cast is unchecked and holds only while the map contains nothing but TEventQMLEntry
        // objects.
        const auto* pEntry = static_cast<zarno::news::TEventQMLEntry*>(pObject);
        Titles.append((pEntry->startsOrEndsThatDay() ? "*" : "") + pEntry->title());
    }
    return Titles;
}

// Gives every test its own dialog stack, clock and event storage. The stack is also installed as
// the global instance, which the destructor takes back before the members go, so no test inherits
// another's stack.
class CalendarDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }
    // m_pStack is initialised before this body runs, so the instance set here is never null.
    CalendarDialogTest() { zarno::gamewindow::TDialogStackController::setInstance(m_pStack); }
    ~CalendarDialogTest() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    void setBerlinTime(QDate Date, QTime Time)
    {
        // The zone is part of the value: the controller converts to Berlin time, so a time in
        // another zone can fall on another server day.
        m_pClock->dateTime = QDateTime(Date, Time, QTimeZone("Europe/Berlin"));
    }

    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::news::TEventsStorage> m_pEvents = std::make_shared<zarno::news::TEventsStorage>();
};

TEST_F(CalendarDialogTest, TwelveMonthsFromTheCurrentServerMonth)
{
    TCalendarDialogController Calendar(m_pClock, m_pEvents, nullptr, nullptr);
    // The range starts on the first of the current month and ends on the last day of the eleventh
    // month after it: March 2026 runs to 28 February 2027.
    const struct
    {
        QDate today;
        QDate minimum;
        QDate maximum;
    } Cases[] = {
        { QDate(2026, 1, 31), QDate(2026, 1, 1), QDate(2026, 12, 31) },
        { QDate(2026, 3, 15), QDate(2026, 3, 1), QDate(2027, 2, 28) },
    };
    for (const auto& Case : Cases) {
        // The controller was built before the loop, so it has to follow the clock and must not
        // keep the date of its construction.
        setBerlinTime(Case.today, QTime(12, 0));
        EXPECT_EQ(Calendar.todayDateServer(), Case.today);
        EXPECT_EQ(Calendar.minimumDate(), Case.minimum);
        EXPECT_EQ(Calendar.maximumDate(), Case.maximum);
    }
    // 23:30 in New York on the 14th is already the 15th in Berlin.
    m_pClock->dateTime = QDateTime(QDate(2026, 12, 14), QTime(23, 30), QTimeZone("America/New_York"));
    EXPECT_EQ(Calendar.todayDateServer(), QDate(2026, 12, 15));
    // New York is five hours behind UTC in December and Berlin one ahead: 23:30 becomes 04:30 UTC
    // and 05:30 CET.
    EXPECT_EQ(Calendar.currentTimeServer(), QStringLiteral("2026-12-15, 05:30 CET"));

    // Without a clock the date falls back to the machine's own, while the time text stays empty.
    TCalendarDialogController Clockless(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Clockless.todayDateServer(), QDate::currentDate());
    EXPECT_TRUE(Clockless.currentTimeServer().isEmpty());
}

TEST_F(CalendarDialogTest, DaysListTheirEventsMarkedOnFirstAndLastDayInDisplayOrder)
{
    // The events cover a span of three days, two events on one shared day with different
    // priorities, a seasonal event, and one that ends before it starts.
    m_pEvents->onEventsUpdated({
        calendarEvent("Lantern Night", QDate(2026, 5, 3), QDate(2026, 5, 5), 3),
        calendarEvent("Amber Fair", QDate(2026, 5, 4), QDate(2026, 5, 4), 3),
        calendarEvent("Bell Week", QDate(2026, 5, 4), QDate(2026, 5, 4), 1),
        calendarEvent("Snow Season", QDate(2026, 5, 1), QDate(2026, 5, 30), 0, true),
        calendarEvent("Backwards", QDate(2026, 5, 9), QDate(2026, 5, 8), 0),
    });
    TCalendarDialogController Calendar(m_pClock, m_pEvents, nullptr, nullptr);
    // An action meant for something else must leave the calendar untouched; the maps stay empty
    // although the storage already holds events.
    Calendar.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_ShowDialogCreateMinimapMarker));
    EXPECT_TRUE(Calendar.eventsMap().isEmpty());

    Calendar.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenEventCalendar));
    EXPECT_EQ(dayTitles(Calendar, "2026-05-03"), QStringList { "*Lantern Night" });
    // The lower priority number comes first, so Bell Week with 1 leads. Amber Fair and Lantern
    // Night both have 3, and Amber Fair goes first although it was stored later. Lantern Night has
    // no star because the 4th is neither its first nor its last day.
    EXPECT_EQ(dayTitles(Calendar, "2026-05-04"), (QStringList { "*Bell Week", "*Amber Fair", "Lantern Night" }));
    EXPECT_EQ(dayTitles(Calendar, "2026-05-05"), QStringList { "*Lantern Night" });
    EXPECT_TRUE(dayTitles(Calendar, "2026-05-08").isEmpty());
    // The keys are 3, 4 and 5 May. This also rules out a day for Backwards, and shows that the
    // seasonal event stays out of this map.
    EXPECT_EQ(Calendar.eventsMap().size(), 3);
    // Snow Season covers 1 to 30 May, both ends included.
    EXPECT_EQ(Calendar.seasonalEventsMap().size(), 30);

    // Entries follow the display order of the day, with the break between them and none after the
    // last.
    EXPECT_EQ(Calendar.getTooltipForDay("2026-05-04"),
        QStringLiteral("<u>Bell Week:</u><br>\nAbout Bell Week<br><br>\n<u>Amber Fair:</u><br>\nAbout Amber Fair"
                       "<br><br>\n<u>Lantern Night:</u><br>\nAbout Lantern Night"));
    EXPECT_EQ(
        Calendar.getSeasonalTooltipForDay("2026-05-17"), QStringLiteral("<u>Snow Season:</u><br>\nAbout Snow Season"));
    EXPECT_TRUE(Calendar.getTooltipForDay("2026-06-01").isEmpty());

    Calendar.closeButtonClicked();
    EXPECT_TRUE(Calendar.eventsMap().isEmpty());
    EXPECT_TRUE(Calendar.seasonalEventsMap().isEmpty());
}

// An event's name is the web service's plain text and goes into the day's tooltip escaped; its description is rich
// text and keeps its markup.
TEST_F(CalendarDialogTest, TheTooltipShowsTheEventNameAsTypedAndFormatsTheDescription)
{
    TEventInformation Event = calendarEvent("x", QDate(2026, 5, 4), QDate(2026, 5, 4), 0);
    // This replaces the name given above; it holds tags and a bare ampersand, since both need
    // escaping.
    Event.name = QStringLiteral("<b>Tide</b> & <img src=http://example.org/a.png>");
    Event.description = QStringLiteral("<i>Double</i> catch");
    m_pEvents->onEventsUpdated({ Event });
    TCalendarDialogController Calendar(m_pClock, m_pEvents, nullptr, nullptr);
    Calendar.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenEventCalendar));
    // Only the name is escaped: the underline around it belongs to the tooltip and must remain a
    // tag.
    EXPECT_EQ(Calendar.getTooltipForDay("2026-05-04"),
        QStringLiteral("<u>&lt;b&gt;Tide&lt;/b&gt; &amp; &lt;img src=http://example.org/a.png&gt;:</u><br>\n"
                       "<i>Double</i> catch"));
}

TEST_F(CalendarDialogTest, TheViewShowsTheMonthAndTheDays)
{
    setBerlinTime(QDate(2026, 5, 10), QTime(9, 0));
    m_pEvents->onEventsUpdated({ calendarEvent("Lantern Night", QDate(2026, 5, 3), QDate(2026, 5, 5), 3) });
    // Engine and window are declared before the controller so that they are destroyed after it and
    // outlive its view.
    QQmlEngine Engine;
    QQuickWindow Window;
    TCalendarDialogController Calendar(m_pClock, m_pEvents, &Engine, Window.contentItem());
    Calendar.showDialog();
    ASSERT_NE(Calendar.dialogItem(), nullptr);
    EXPECT_TRUE(Calendar.isDialogOnStack());
    auto* pMonth = Calendar.dialogItem()->findChild<QQuickItem*>("monthLabel");
    ASSERT_NE(pMonth, nullptr);
    EXPECT_EQ(pMonth->property("text").toString(), QStringLiteral("May 2026"));
    auto* pPrevious = Calendar.dialogItem()->findChild<QQuickItem*>("previousMonthButton");
    ASSERT_NE(pPrevious, nullptr);
    // May is the month of minimumDate, so there is no earlier month to turn to.
    EXPECT_FALSE(pPrevious->property("active").toBool());
    // The server's today, and only that day, is marked as today.
    QStringList Today;
    // Counting every day item shows that the search really found the grid. May fills 31 of the 42
    // items, so the rest lie outside the month.
    int Days = 0;
    for (const QQuickItem* pDay :
        zarno::qmlcomponents::findDescendantItems(Calendar.dialogItem(), QStringLiteral("calendarDay"))) {
        ++Days;
        if (pDay->property("isToday").toBool()) {
            Today << pDay->property("dateString").toString();
        }
    }
    EXPECT_EQ(Days, 42) << "six weeks of days";
    EXPECT_EQ(Today, QStringList { "2026-05-10" });
    Calendar.closeButtonClicked();
    // Closing also drops the view, so item pointers taken from it must not be used after this
    // point.
    EXPECT_EQ(Calendar.dialogItem(), nullptr);
}

// The month arrows stay where they are while the month changes: each click of a double click turns a month.
TEST_F(CalendarDialogTest, EachClickOfADoubleClickOnAMonthArrowTurnsAMonth)
{
    // The arrows take their size from their pictures.
    const QString Pictures = QStringLiteral(CLIENT_STAGE_DIR "/bin/graphics_resources.rcc");
    // The pictures must be registered before the view loads them; arrows without a size could not
    // be hit by a click.
    ASSERT_TRUE(QResource::registerResource(Pictures));
    // Serves as a scope guard: its deleter unregisters the pictures when the test ends, also when
    // a fatal check leaves early. Calendar and Window are declared later and so are gone by then.
    const std::unique_ptr<const QString, bool (*)(const QString*)> Unregister(
        &Pictures, [](const QString* pPictures) { return QResource::unregisterResource(*pPictures); });
    setBerlinTime(QDate(2026, 5, 10), QTime(9, 0));
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(800, 700);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    TCalendarDialogController Calendar(m_pClock, m_pEvents, &Engine, Window.contentItem());
    Calendar.showDialog();
    ASSERT_NE(Calendar.dialogItem(), nullptr);
    // Rendering a frame settles the layout, so the arrows have their final places before the first
    // click.
    Window.grabWindow();
    auto* pMonth = Calendar.dialogItem()->findChild<QQuickItem*>("monthLabel");
    ASSERT_NE(pMonth, nullptr);

    // The rows build on each other: May plus two months is July, and two back is May again.
    const struct
    {
        const char* arrow;
        const char* month;
    } Arrows[] = { { "nextMonthButton", "July 2026" }, { "previousMonthButton", "May 2026" } };
    for (const auto& Arrow : Arrows) {
        SCOPED_TRACE(Arrow.arrow);
        auto* pArrow = Calendar.dialogItem()->findChild<QQuickItem*>(Arrow.arrow);
        ASSERT_NE(pArrow, nullptr);
        // The previous arrow is inactive in May, the first month, and can be clicked only because
        // the first row has moved on to July.
        ASSERT_TRUE(pArrow->property("active").toBool());
        testsupport::heldDoubleClickOn(Window, *pArrow);
        EXPECT_EQ(pMonth->property("text").toString(), QString::fromLatin1(Arrow.month));
        Window.grabWindow();
    }
    Calendar.closeButtonClicked();
}

} // namespace
