/*
 * Checks the event schedule from the web service's JSON to the list that listeners receive. The
 * document tests parse JSON into events, the storage test keeps the latest list, and the uploader
 * tests cover the choice between asking the service and serving the copy on disk. That choice
 * rests on the clock, moved by hand here, and on the timestamp in the copy: a server save around
 * 10:00 Berlin time makes older copies stale. Each requestUpdate in these tests ends in one
 * updated signal, even after a failed reply, so they wait on the signal count before reading a
 * list.
 */
#include "news/EventScheduleJson.h"
#include "news/TEventsStorage.h"
#include "news/TEventsUploader.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

#include <memory>
#include <vector>

namespace {

using zarno::news::TEventInformation;
using zarno::news::TEventsUploader;

// A time on one fixed winter day. Berlin is then one hour ahead of UTC, so berlinTime(10, 1) is
// 09:01 UTC.
QDateTime berlinTime(int Hour, int Minute, int Second = 0)
{
    return QDateTime(QDate(2026, 12, 14), QTime(Hour, Minute, Second), QTimeZone("Europe/Berlin"));
}

// 2026-12-14 00:00 UTC, a winter day.
constexpr qint64 MidnightUtc = 1797206400;

// Extra goes behind the regular members and must start with a comma. Where it repeats a key, the
// tests rely on the parser keeping the last value, which is how they override displaypriority.
// Name is inserted as it is, so it must not contain quotes.
QByteArray eventObject(const QByteArray& Name, qint64 Start, qint64 End, const QByteArray& Extra = QByteArray())
{
    return R"({"startdate": )" + QByteArray::number(Start) + R"(, "enddate": )" + QByteArray::number(End)
        + R"(, "name": ")" + Name + R"(", "description": "<b>Lanterns</b> everywhere", "colorlight": "#64c8ff",
        "colordark": "#203040", "displaypriority": 4, "isseasonal": false)"
        + Extra + "}";
}

// Keeps order and duplicates, so one comparison shows which events are there and in which
// sequence.
std::vector<QString> names(const std::vector<TEventInformation>& Events)
{
    std::vector<QString> Names;
    for (const TEventInformation& Event : Events) {
        Names.push_back(Event.name);
    }
    return Names;
}

TEST(EventScheduleDocument, AValidEventIsReadOnServerDays)
{
    // 23:30 UTC in winter is already the next day in the server's time zone.
    const QByteArray Reply = R"({"eventlist": [)"
        + eventObject("Lantern Night", MidnightUtc + 23 * 3600 + 1800, MidnightUtc + 3 * 86400) + "]}";
    const std::vector<TEventInformation> Events = zarno::news::eventListFromJson(QJsonDocument::fromJson(Reply));

    // Ends the test if the list has the wrong size, because Events[0] would otherwise be read from
    // an empty vector.
    ASSERT_EQ(Events.size(), 1u);
    // 23:30 UTC on the 14th is 00:30 on the 15th in Berlin. The end, midnight UTC on the 17th, is
    // 01:00 there and stays on the same date.
    EXPECT_EQ(Events[0].startDate, QDate(2026, 12, 15));
    EXPECT_EQ(Events[0].endDate, QDate(2026, 12, 17));
    EXPECT_EQ(Events[0].name, QStringLiteral("Lantern Night"));
    EXPECT_EQ(Events[0].description, QStringLiteral("<b>Lanterns</b> everywhere"));
    // Hex 64, c8 and ff are 100, 200 and 255.
    EXPECT_EQ(Events[0].primaryColor, QColor(100, 200, 255));
    EXPECT_EQ(Events[0].secondaryColor, QColor(32, 48, 64));
    EXPECT_EQ(Events[0].displayPriority, 4u);
    EXPECT_FALSE(Events[0].seasonal);
}

TEST(EventScheduleDocument, BadEventsAreLeftOutOneByOne)
{
    struct TCase
    {
        const char* name;
        QByteArray document;
        std::vector<QString> expected;
    };
    // The good event stands after a bad one in some cases, so a loop that stops at the first bad
    // element is caught as well as one that gives up the whole list.
    const QByteArray Good = eventObject("Mossfen Fair", MidnightUtc, MidnightUtc);
    // A wrong type is not converted: 2.5 is no whole number, 1 is no boolean, and a quoted
    // timestamp is no number. Faults in the document itself, such as a missing list, give an empty
    // result and no exception.
    const TCase Cases[] = {
        { "fractional priority",
            R"({"eventlist": [)" + Good + ","
                + eventObject("Bad", MidnightUtc, MidnightUtc, R"(, "displaypriority": 2.5)") + "]}",
            { QStringLiteral("Mossfen Fair") } },
        { "seasonal flag as number",
            R"({"eventlist": [)" + eventObject("Bad", MidnightUtc, MidnightUtc, R"(, "isseasonal": 1)") + "," + Good
                + "]}",
            { QStringLiteral("Mossfen Fair") } },
        { "date as text", R"({"eventlist": [{"startdate": "1797206400", "enddate": 1797206400, "name": "Bad",
              "description": "", "colorlight": "red", "colordark": "red", "displaypriority": 1, "isseasonal": true}]})",
            {} },
        { "missing key", R"({"eventlist": [{"startdate": 1797206400, "enddate": 1797206400, "name": "Bad"}]})", {} },
        { "element not an object", R"({"eventlist": [7, )" + Good + "]}", { QStringLiteral("Mossfen Fair") } },
        { "no event list", R"({"events": [)" + Good + "]}", {} },
        { "event list not an array", R"({"eventlist": {"a": 1}})", {} },
        { "not an object", R"([1, 2])", {} },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(names(zarno::news::eventListFromJson(QJsonDocument::fromJson(Case.document))), Case.expected)
            << Case.name;
    }
}

TEST(EventScheduleDocument, NumbersAreClampedToTheNonNegative32BitRange)
{
    const QByteArray Reply = R"({"eventlist": [)"
        + eventObject("Old Times", -86400, 4102444800LL, R"(, "displaypriority": -3, "colorlight": "no colour")")
        + "]}";
    const std::vector<TEventInformation> Events = zarno::news::eventListFromJson(QJsonDocument::fromJson(Reply));

    ASSERT_EQ(Events.size(), 1u);
    // -86400 is one day before 1970 and is raised to 0. Without that the date would be 31 December
    // 1969.
    EXPECT_EQ(Events[0].startDate, QDate(1970, 1, 1));
    // 2^31 - 1 seconds: 2038-01-19 04:14:07 in the server's time zone.
    EXPECT_EQ(Events[0].endDate, QDate(2038, 1, 19));
    // -3 is raised to 0. A number out of range keeps its event, unlike a number that is not whole.
    EXPECT_EQ(Events[0].displayPriority, 0u);
    // An unreadable colour does not drop the event either, so code that uses the colours has to
    // expect an invalid one.
    EXPECT_FALSE(Events[0].primaryColor.isValid());
}

TEST(EventsStorage, KeepsTheLastScheduleAndAnEmptyOneEmptiesIt)
{
    zarno::news::TEventsStorage Storage;
    EXPECT_TRUE(Storage.events().empty());

    TEventInformation Event;
    Event.name = QStringLiteral("Mossfen Fair");
    // The same event twice: the list is stored as given, with duplicates.
    Storage.onEventsUpdated({ Event, Event });
    EXPECT_EQ(Storage.events().size(), 2u);

    // An empty list counts as a schedule of its own and not as a sign to keep the last one.
    Storage.onEventsUpdated({});
    EXPECT_TRUE(Storage.events().empty());
}

// The client web service, a clock and a fresh installation.
class EventsUploaderTest : public ::testing::Test
{
protected:
    EventsUploaderTest()
        : m_pClock(std::make_shared<testsupport::TManualClock>())
        , m_pFileSystem(std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
              m_Base.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()))
    {
        // EXPECT is used because the ASSERT macros return from the function and cannot stand in a
        // constructor. The server listens before its URL is handed to the uploader below.
        EXPECT_TRUE(m_Server.listen());
        // Just after the day's save, so a copy stored now stays fresh until the save of the next
        // day.
        m_pClock->dateTime = berlinTime(10, 1);
        m_pUploader = std::make_shared<TEventsUploader>(m_Server.url("/clientservice"),
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), m_pFileSystem, m_pClock);
    }

    // Sets the reply for the requests that follow, so it has to be called before requestUpdate.
    void answer(const QByteArray& Body, int Status = 200)
    {
        testsupport::TFakeHttpResponse Response;
        Response.status = Status;
        Response.body = Body;
        m_Server.setRoute("POST", "/clientservice", Response);
    }

    // Reads the file anew on each call. An empty object means that nothing has been stored.
    QJsonObject storedSchedule() const
    {
        return m_pFileSystem->readJsonDocumentOrEmptyObject(m_pFileSystem->getEventSchedulePath()).object();
    }

    int requestCount() const { return m_Server.requestCount("/clientservice"); }

    // Index counts the signals from 0 and must be below Spy.count(). The list is the signal's
    // first argument, kept by the spy as a QVariant.
    static std::vector<QString> listOf(const QSignalSpy& Spy, int Index)
    {
        return names(Spy.at(Index).at(0).value<std::vector<TEventInformation>>());
    }

    // The directory and the server are declared first, so they exist before the members that use
    // them and are destroyed after them.
    testsupport::TTemporaryBaseDirectory m_Base;
    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<testsupport::TManualClock> m_pClock;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystem;
    std::shared_ptr<TEventsUploader> m_pUploader;
};

TEST_F(EventsUploaderTest, AsksOncePerServerSaveAndServesTheStoredCopyInBetween)
{
    answer(R"({"eventlist": [)" + eventObject("Lantern Night", MidnightUtc, MidnightUtc + 86400) + "]}");
    QSignalSpy Updated(m_pUploader.get(), &TEventsUploader::updated);

    // No copy on disk yet: the web service is asked.
    m_pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 1; }));
    ASSERT_EQ(requestCount(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(m_Server.requests().first().body).object(),
        (QJsonObject { { "type", "eventschedule" } }));
    EXPECT_EQ(listOf(Updated, 0), std::vector<QString> { QStringLiteral("Lantern Night") });
    const QJsonObject Stored = storedSchedule();
    // The timestamp comes from the clock passed in, not from the system time. It is read as a
    // 64-bit number.
    EXPECT_EQ(Stored.value("lastupdatetimestamp").toVariant().toLongLong(), berlinTime(10, 1).toSecsSinceEpoch());
    EXPECT_TRUE(Stored.value("eventlist").isArray());

    // Later the same server day the stored copy answers at once.
    m_pClock->dateTime = berlinTime(23, 59);
    m_pUploader->requestUpdate();
    // There is no wait here: with a fresh copy, updated is raised before requestUpdate returns,
    // and a request over the network would not have finished yet.
    ASSERT_EQ(Updated.count(), 2);
    EXPECT_EQ(listOf(Updated, 1), std::vector<QString> { QStringLiteral("Lantern Night") });
    EXPECT_EQ(requestCount(), 1);

    // After the next server save the web service is asked again.
    m_pClock->dateTime = berlinTime(10, 0, 1).addDays(1);
    answer(R"({"eventlist": []})");
    m_pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 3; }));
    EXPECT_EQ(requestCount(), 2);
    EXPECT_TRUE(listOf(Updated, 2).empty());
}

TEST_F(EventsUploaderTest, WithoutAFileSystemHelperEveryUpdateAsksAndNothingIsStored)
{
    answer(R"({"eventlist": [)" + eventObject("Lantern Night", MidnightUtc, MidnightUtc + 86400) + "]}");
    // A null file system helper turns storing off. Both updates must reach the service although
    // the clock stands still between them.
    TEventsUploader Uploader(
        m_Server.url("/clientservice"), std::make_shared<shared::TJsonDocumentHttpPostSender>(), nullptr, m_pClock);
    QSignalSpy Updated(&Uploader, &TEventsUploader::updated);

    for (int Update = 1; Update <= 2; ++Update) {
        Uploader.requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil([&Updated, Update] { return Updated.count() == Update; }));
        EXPECT_EQ(requestCount(), Update);
        EXPECT_EQ(listOf(Updated, Update - 1), std::vector<QString> { QStringLiteral("Lantern Night") });
    }
    // Read through the fixture's own helper, which shows that the uploader left no schedule in the
    // base directory.
    EXPECT_TRUE(storedSchedule().isEmpty());
}

TEST_F(EventsUploaderTest, AStoredCopyFromBeforeTheLastSaveIsStale)
{
    // Has the same shape as a copy stored by the uploader: the list and the time of the update,
    // here one minute before the save.
    QJsonObject Old {
        { "eventlist", QJsonDocument::fromJson("[" + eventObject("Old Fair", MidnightUtc, MidnightUtc) + "]").array() },
        { "lastupdatetimestamp", berlinTime(9, 59).toSecsSinceEpoch() }
    };
    m_pFileSystem->writeEventSchedule(QJsonDocument(Old));
    answer(R"({"eventlist": [)" + eventObject("New Fair", MidnightUtc, MidnightUtc) + "]}");
    QSignalSpy Updated(m_pUploader.get(), &TEventsUploader::updated);

    // The last save is still that of the day before, so the copy from 09:59 is fresh and is served
    // at once.
    m_pClock->dateTime = berlinTime(9, 59, 30);
    m_pUploader->requestUpdate();
    ASSERT_EQ(Updated.count(), 1);
    EXPECT_EQ(listOf(Updated, 0), std::vector<QString> { QStringLiteral("Old Fair") });

    // Only 61 seconds after the copy was made, but the save now lies between the two times. What
    // counts is the save, not the age.
    m_pClock->dateTime = berlinTime(10, 0, 1);
    m_pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 2; }));
    EXPECT_EQ(requestCount(), 1);
    EXPECT_EQ(listOf(Updated, 1), std::vector<QString> { QStringLiteral("New Fair") });
}

TEST_F(EventsUploaderTest, AFailedRequestRepeatsTheKeptListLeavesTheCopyAndLogsNoReply)
{
    answer(R"({"eventlist": [)" + eventObject("Lantern Night", MidnightUtc, MidnightUtc) + "]}");
    QSignalSpy Updated(m_pUploader.get(), &TEventsUploader::updated);
    // A successful update first, so that there is a list to repeat and a stored copy that must
    // stay unchanged.
    m_pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 1; }));
    const QJsonObject StoredBefore = storedSchedule();

    struct TCase
    {
        const char* name;
        QByteArray body;
        int status;
    };
    // The first two failures come with status 200, so the status alone does not tell whether a
    // reply is usable.
    const TCase Cases[] = {
        { "error code", R"({"errorCode": 3, "errorMessage": "secret-server-words"})", 200 },
        { "not JSON", "secret-server-words", 200 },
        { "server error", "secret-server-words", 500 },
    };
    for (const TCase& Case : Cases) {
        // Moving on by a day makes the copy stale, so the service is really asked. A failure
        // leaves the stored time alone, and the copy stays stale.
        m_pClock->dateTime = m_pClock->dateTime.addDays(1);
        answer(Case.body, Case.status);
        testsupport::TLogCapture Log;
        // The count before the request is also the index of the signal it will cause.
        const int Before = Updated.count();
        m_pUploader->requestUpdate();
        ASSERT_TRUE(testsupport::waitUntil([&Updated, Before] { return Updated.count() == Before + 1; })) << Case.name;
        EXPECT_EQ(listOf(Updated, Before), std::vector<QString> { QStringLiteral("Lantern Night") }) << Case.name;
        EXPECT_EQ(storedSchedule(), StoredBefore) << Case.name;
        // Neither the error message nor the raw body of a failed reply may reach the log.
        EXPECT_FALSE(Log.contains(QStringLiteral("secret-server-words"))) << Case.name;
    }
}

TEST_F(EventsUploaderTest, AFailedFirstRequestGivesAnEmptySchedule)
{
    answer(R"({"errorCode": 1})");
    QSignalSpy Updated(m_pUploader.get(), &TEventsUploader::updated);
    m_pUploader->requestUpdate();
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 1; }));
    // With nothing kept yet there is no list to repeat, but listeners still get their signal.
    EXPECT_TRUE(listOf(Updated, 0).empty());
    // A failure must not leave a file: an empty schedule stamped with the current time would be
    // served until the next save.
    EXPECT_FALSE(QFile::exists(m_pFileSystem->getEventSchedulePath()));
}

} // namespace
