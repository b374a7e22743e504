/*
 * Tests crash reporting from the crash itself to the upload. The handler is exercised in a
 * separate helper process, since the crash ends it; the tests then read the files it left in a
 * temporary directory. The report fields are also tested in-process, and the sender runs against a
 * local fake HTTP server that records what arrives. Uploads are asynchronous, so those tests have
 * to keep the event loop running until a request or a log line shows up.
 */
#include "shared/crash/TCrashHandler.h"
#include "shared/crash/TCrashReportData.h"
#include "shared/crash/TCrashReportSender.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>

namespace {

// A file that cannot be opened reads as empty, so a missing one fails the content checks that
// follow.
QByteArray readAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// One way to crash the helper process, with what it must leave behind.
struct TCrashCase
{
    const char* name;
    // Passed on the helper's command line after the dump directory.
    QStringList options;
    bool withSession;
    // Expected in the first line after the dump's heading and, unless the signal is forwarded, in
    // the exit code.
    int signal;
    // Set when other threads change the report during the crash, so its exact log lines cannot be
    // predicted.
    bool busy = false;
};

class CrashingHelper : public ::testing::TestWithParam<TCrashCase>
{
};

// Given a process that set up the handler, when it crashes, then the dump, the report and (with a provider
// only) the session file are left in the dump directory.
TEST_P(CrashingHelper, LeavesDumpReportAndSessionFile)
{
    const TCrashCase& Case = GetParam();
    QTemporaryDir Directory;
    ASSERT_TRUE(Directory.isValid());
    // Taken before the helper starts, in whole seconds like the report's timestamp, to give that
    // timestamp a lower bound.
    const qint64 Before = QDateTime::currentSecsSinceEpoch();

    QProcess Helper;
    Helper.start(QStringLiteral(CRASH_HELPER_PATH), QStringList { Directory.path() } + Case.options);
    ASSERT_TRUE(Helper.waitForFinished(30000));
    // A forwarded signal ends the process as a crash in the eyes of the system. Otherwise the
    // handler exits in the ordinary way with 128 plus the signal number, which on Linux makes 139
    // for SIGSEGV and 134 for SIGABRT.
    if (Case.options.contains(QStringLiteral("--forward"))) {
        EXPECT_EQ(Helper.exitStatus(), QProcess::CrashExit);
    } else {
        EXPECT_EQ(Helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Helper.exitCode(), 128 + Case.signal);
    }

    const QStringList Dumps = QDir(Directory.path()).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
    // Stops here on any other count, as the paths of the report and the session file are built
    // from this one name.
    ASSERT_EQ(Dumps.size(), 1);
    const QString DumpPath = QDir(Directory.path()).filePath(Dumps.first());
    EXPECT_TRUE(QRegExp(QStringLiteral("[0-9a-f-]{36}\\.dmp")).exactMatch(Dumps.first()));

    const QByteArray Dump = readAll(DumpPath);
    // The newline in front of each section name below ties the match to the start of a line, so
    // the same word inside other text does not count.
    EXPECT_TRUE(Dump.startsWith("Zarno crash dump 1\nsignal " + QByteArray::number(Case.signal)));
    EXPECT_TRUE(Dump.contains("\nregisters\n"));
    EXPECT_TRUE(Dump.contains("\nbacktrace\n0x"));
    EXPECT_TRUE(Dump.contains("\nstack 0x"));
    EXPECT_TRUE(Dump.contains("\nmaps\n"));

    const QByteArray Report = readAll(DumpPath + QStringLiteral(".json"));
    EXPECT_TRUE(Report.contains("\n    \"")) << "indented";
    QJsonParseError Error {};
    const QJsonObject Fields = QJsonDocument::fromJson(Report, &Error).object();
    ASSERT_EQ(Error.error, QJsonParseError::NoError) << Report.toStdString();
    EXPECT_EQ(Fields.value("ProductName").toString(), "Zarno Client");
    EXPECT_EQ(Fields.value("Version").toString(), "13.40.1234");
    EXPECT_EQ(Fields.value("Character").toString(), QStringLiteral("Ürsel Brandholt"));
    EXPECT_EQ(Fields.value("Server").toString(), "Velmora");
    // The timestamp is a string of decimal digits, not a JSON number; a missing or malformed one
    // converts to 0 and fails the lower bound.
    const qint64 Timestamp = Fields.value("Timestamp").toString().toLongLong();
    EXPECT_GE(Timestamp, Before);
    EXPECT_LE(Timestamp, QDateTime::currentSecsSinceEpoch());

    // The log is a JSON array stored as a string inside the JSON report, so it is parsed a second
    // time. A quote in a message is therefore escaped at two levels, which the line with "quoted"
    // puts to the test.
    const QJsonArray Lines = QJsonDocument::fromJson(Fields.value("LogMessages").toString().toUtf8()).array();
    if (Case.busy) {
        // Whatever the other threads were doing, the report is one consistent, complete document.
        EXPECT_GE(Lines.size(), 2);
        EXPECT_TRUE(Fields.value("Position").toString().endsWith(",7]"));
        // The exact checks below need a log that nobody else writes to, so the busy case ends
        // here.
        return;
    }
    ASSERT_EQ(Lines.size(), 2) << "only the lines of the last minute";
    EXPECT_EQ(Lines[0].toObject().value("Message").toString(), "recent \"quoted\" line");
    EXPECT_EQ(Lines[1].toObject().value("Message").toString(), "last line before the crash");
    EXPECT_TRUE(Lines[1].toObject().value("Timestamp").isDouble());

    const QString SessionPath = DumpPath + QStringLiteral(".session");
    // Checked in both directions: without a provider the session file must not exist at all, not
    // even empty.
    EXPECT_EQ(QFile::exists(SessionPath), Case.withSession);
    if (Case.withSession) {
        EXPECT_EQ(readAll(SessionPath), "recorded session bytes");
    }
}

// The lambda turns each case's name into the test's name, so names must be unique and free of
// spaces and punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(CrashHandler, CrashingHelper,
    ::testing::Values(TCrashCase { "SegmentationFaultWithoutSession", {}, false, SIGSEGV },
        TCrashCase { "SegmentationFaultWithSession", { "--provider" }, true, SIGSEGV },
        TCrashCase { "AbortOnWorkerThread", { "--thread", "--provider" }, true, SIGABRT },
        TCrashCase { "ForwardedToTheSystem", { "--forward" }, false, SIGSEGV },
        TCrashCase { "WhileOtherThreadsLog", { "--busy" }, false, SIGSEGV, true }),
    [](const ::testing::TestParamInfo<TCrashCase>& Info) { return std::string(Info.param.name); });

// Given a password on the crashed thread's stack, when it crashes, then the dump carries neither the password
// nor any other raw stack byte: the stack part lists only words that point into code, and the return addresses
// of the backtrace are among them.
TEST(CrashHandler, TheDumpKeepsTheReturnAddressesButNoSecretOfTheStack)
{
    QTemporaryDir Directory;
    ASSERT_TRUE(Directory.isValid());
    QProcess Helper;
    Helper.start(QStringLiteral(CRASH_HELPER_PATH), QStringList { Directory.path(), QStringLiteral("--secret") });
    ASSERT_TRUE(Helper.waitForFinished(30000));
    const QStringList Dumps = QDir(Directory.path()).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
    ASSERT_EQ(Dumps.size(), 1);
    const QByteArray Dump = readAll(QDir(Directory.path()).filePath(Dumps.first()));

    const QByteArray Secret("hunter-of-lanterns-7731");
    // Looks for the password as plain text, as hex digits in full, and as the hex of its first
    // eight bytes, the size of one 64-bit stack word. The last catches a dump that prints the
    // stack in pieces, where the full hex string would be broken up.
    EXPECT_FALSE(Dump.contains(Secret));
    EXPECT_FALSE(Dump.contains(Secret.toHex()));
    EXPECT_FALSE(Dump.contains(Secret.left(8).toHex())) << "a part of the password";

    const int StackStart = Dump.indexOf("\nstack 0x");
    const int MapsStart = Dump.indexOf("\nmaps\n");
    ASSERT_GT(StackStart, 0);
    ASSERT_GT(MapsStart, StackStart);
    // Starts after the newline before the heading and stops before the one that leads to the maps,
    // so entry 0 is the heading itself and the loop begins at 1.
    const QList<QByteArray> StackLines = Dump.mid(StackStart + 1, MapsStart - StackStart - 1).split('\n');
    QSet<QByteArray> StackWords;
    for (int Index = 1; Index < StackLines.size(); ++Index) {
        if (StackLines[Index].isEmpty()) {
            continue;
        }
        // A line holds an offset of at least four hex digits and one full 64-bit word. Anything
        // else, such as a column of raw text, fails the match.
        EXPECT_TRUE(QRegExp(QStringLiteral("\\+[0-9a-f]{4,} 0x[0-9a-f]{16}")).exactMatch(QString(StackLines[Index])))
            << StackLines[Index].toStdString();
        // Keeps the word with its 0x prefix, the form in which the backtrace lists its addresses,
        // so that the two can be compared as text.
        StackWords.insert(StackLines[Index].mid(StackLines[Index].indexOf(' ') + 1));
    }
    const int BacktraceStart = Dump.indexOf("\nbacktrace\n");
    // 11 is the length of "\nbacktrace\n", so the slice begins at the first address and ends where
    // the stack section starts.
    const QList<QByteArray> Backtrace = Dump.mid(BacktraceStart + 11, StackStart - BacktraceStart - 11).split('\n');
    int ReturnAddressesOnTheStack = 0;
    for (const QByteArray& Address : Backtrace) {
        ReturnAddressesOnTheStack += StackWords.contains(Address) ? 1 : 0;
    }
    // One match is enough: not every backtrace address has to lie on the stack, as the address of
    // the running instruction, for one, is held in a register.
    EXPECT_GT(ReturnAddressesOnTheStack, 0);
}

// Given threads that change fields and log at the same time, when they have stopped and the process crashes,
// then the report holds every thread's last change: an older report prepared on one thread never replaces a
// newer one prepared on another. Several runs, as the overtaking is a matter of timing.
TEST(CrashHandler, ReportHoldsTheLastChangeOfEveryThread)
{
    for (int Run = 0; Run < 5; ++Run) {
        QTemporaryDir Directory;
        ASSERT_TRUE(Directory.isValid());
        QProcess Helper;
        Helper.start(QStringLiteral(CRASH_HELPER_PATH), QStringList { Directory.path(), QStringLiteral("--racing") });
        // Generous: under the sanitisers every one of the 1,600 report preparations runs ten times slower.
        ASSERT_TRUE(Helper.waitForFinished(300000));

        const QStringList Reports = QDir(Directory.path()).entryList({ QStringLiteral("*.dmp.json") }, QDir::Files);
        ASSERT_EQ(Reports.size(), 1);
        const QJsonObject Fields
            = QJsonDocument::fromJson(readAll(QDir(Directory.path()).filePath(Reports.first()))).object();
        for (int Racer = 0; Racer < 4; ++Racer) {
            // 199 is the value of a racer's last round. An older report that overwrote a newer one
            // would show a lower number for at least one racer.
            EXPECT_EQ(Fields.value(QStringLiteral("Race%1").arg(Racer)).toString(), "199") << "run " << Run;
        }
        const QJsonArray Lines = QJsonDocument::fromJson(Fields.value("LogMessages").toString().toUtf8()).array();
        ASSERT_FALSE(Lines.isEmpty());
        // Whichever thread logged last was in its own last round, so the check does not depend on
        // which one that was.
        EXPECT_TRUE(Lines.last().toObject().value("Message").toString().endsWith(" round 199")) << "run " << Run;
    }
}

TEST(CrashReportData, ReadsReportFilesAndTellsObserversOfChanges)
{
    const shared::TCrashReportData FromFile(QByteArray(R"({"A":"x","B":3,"C":null})"));
    // Values that are not strings keep their key but become empty, for the number 3 as well as for
    // null.
    EXPECT_EQ(FromFile.toMap(), (QMap<QString, QString> { { "A", "x" }, { "B", "" }, { "C", "" } }));
    EXPECT_TRUE(shared::TCrashReportData(QByteArray("not json")).toMap().isEmpty());

    shared::TCrashReportData Data;
    int Changes = 0;
    // The observer runs once for the set and once for the remove that finds its key, which makes
    // 2.
    Data.setChangeObserver([&Changes]() { ++Changes; });
    Data.set("Position", "[1,2,7]");
    EXPECT_EQ(Data.remove("Position"), 1);
    EXPECT_EQ(Data.remove("Position"), 0);
    EXPECT_EQ(Changes, 2) << "removing nothing changes nothing";
}

// Gives each test a listening server with a route for uploads and a report of two fields, one of
// them with a space and non-ASCII letters to exercise the encoding of names.
class CrashReportSender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Server.listen());
        m_Server.setRoute("POST", "/crash", testsupport::TFakeHttpResponse());
        m_pData = std::make_shared<shared::TCrashReportData>();
        m_pData->set("Version", "13.40");
        m_pData->set(QStringLiteral("Zeit der Äpfel"), QStringLiteral("grün"));
    }

    // Sends one report and returns the parts the server received. If no request arrives, the list
    // is empty, so the caller's size check fails before any part is accessed.
    QList<testsupport::TFakeHttpRequest::TPart> sendAndReceive(bool Full, const QByteArray& Session)
    {
        shared::TCrashReportSender Sender(QStringLiteral("/tmp/crash dumps/abc def.dmp"),
            QStringLiteral("/tmp/crash dumps/abc def.dmp.session"), m_pData);
        // Counted from the requests already there, so a test can call this more than once and
        // still wait for its own upload.
        const int Count = m_Server.requests().size() + 1;
        // The line break followed by two dashes resembles the start of a multipart boundary; the
        // dump must come back whole all the same.
        Sender.send(m_Server.url("/crash"), Full, QByteArray("\x00dump\r\n--", 9), Session);
        EXPECT_TRUE(m_Server.waitForRequests(Count));
        // The sender is local to this function, so the event loop runs on briefly to let the
        // answer reach it before it is destroyed.
        testsupport::processEventsFor(50);
        return m_Server.requests().size() < Count ? QList<testsupport::TFakeHttpRequest::TPart>()
                                                  : m_Server.requests().last().multipartParts();
    }

    testsupport::TFakeHttpServer m_Server;
    std::shared_ptr<::shared::TCrashReportData> m_pData;
};

TEST_F(CrashReportSender, FullReportCarriesDumpSessionAndFields)
{
    const auto Parts = sendAndReceive(true, "session");
    ASSERT_EQ(Parts.size(), 4);
    EXPECT_EQ(Parts[0].name, "minidump");
    // The part carries the last component of the path, not the directory, with its space
    // percent-encoded.
    EXPECT_EQ(Parts[0].fileName, "abc%20def.dmp");
    EXPECT_EQ(Parts[0].headers.value("content-type"), "application/octet-stream");
    EXPECT_EQ(Parts[0].body, QByteArray("\x00dump\r\n--", 9));
    EXPECT_EQ(Parts[1].name, "sessiondump");
    EXPECT_EQ(Parts[1].fileName, "abc%20def.dmp.session");
    EXPECT_EQ(Parts[1].body, "session");
    EXPECT_EQ(Parts[2].name, "Version");
    EXPECT_EQ(Parts[2].headers.value("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(Parts[2].body, "13.40");
    // The field name is percent-encoded as UTF-8, where the umlaut takes two bytes, while the body
    // below is sent as plain UTF-8.
    EXPECT_EQ(Parts[3].name, "Zeit%20der%20%C3%84pfel");
    EXPECT_EQ(Parts[3].body, QStringLiteral("grün").toUtf8());
}

TEST_F(CrashReportSender, EmptySessionIsLeftOutAndMinimalReportHasNoFiles)
{
    auto Parts = sendAndReceive(true, QByteArray());
    ASSERT_EQ(Parts.size(), 3);
    EXPECT_EQ(Parts[0].name, "minidump");
    EXPECT_EQ(Parts[1].name, "Version");

    // The session is passed in here too, but a report that is not full starts with the fields and
    // has neither file in front.
    Parts = sendAndReceive(false, "session");
    ASSERT_GE(Parts.size(), 2);
    EXPECT_EQ(Parts[0].name, "Version");
}

// The log quotes Qt's error text, which names the server's reason phrase, with the numbers; never the reply's body.
TEST(CrashReportSenderFailure, FailedUploadIsLoggedWithQtsErrorTextButNotTheBody)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    // The reason and the body use made-up words that occur nowhere else, so finding one in the log
    // shows exactly where it came from.
    testsupport::TFakeHttpResponse Refusal;
    Refusal.status = 503;
    Refusal.reason = "Orvalline-maintenance-7Q";
    Refusal.body = "Quillmere-body-words";
    Server.setRoute("POST", "/busy", Refusal);
    struct TCase
    {
        const char* pPath;
        const char* pReason;
        const char* pNumbers;
    };
    // No route exists for /missing, so the server answers 404. The numbers 203 and 403 are Qt's
    // ContentNotFoundError and ServiceUnavailableError, its translations of HTTP 404 and 503.
    const TCase Cases[] = {
        { "/missing", "server replied: Not Found\"", "(network error 203, HTTP status 404)" },
        { "/busy", "server replied: Orvalline-maintenance-7Q\"", "(network error 403, HTTP status 503)" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pPath);
        testsupport::TLogCapture Log;
        shared::TCrashReportSender Sender(QString(), QString(), std::make_shared<shared::TCrashReportData>());
        Sender.send(Server.url(Case.pPath), false, {}, {});
        // The upload finishes on the event loop, so the sender has to stay alive while this waits
        // for the log line.
        EXPECT_TRUE(testsupport::waitUntil([&Log]() { return Log.contains("Uploading crash report failed:"); }));
        const QStringList Lines = Log.messages().filter(QStringLiteral("Uploading crash report failed: \""));
        ASSERT_EQ(Lines.size(), 1) << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Lines[0].contains(QLatin1String(Case.pReason))) << Lines[0].toStdString();
        EXPECT_TRUE(Lines[0].endsWith(QLatin1String(Case.pNumbers))) << Lines[0].toStdString();
        EXPECT_FALSE(Log.contains("Quillmere"));
    }
}

// The report holds personal data: a plain-http address that is not this machine's loopback name (here an
// IPv4-mapped one, which reaches the same local service) gets nothing. A service that never answers ends the upload
// after a minute on the clock; an endless answer ends at the size cap.
TEST(CrashReportSenderFailure, AnUploadGoesOnlyOverHttpsOrToThisMachineAndEndsWithinItsBounds)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    testsupport::TFakeHttpResponse Silent;
    Silent.hold = true;
    Server.setRoute("POST", "/silent", Silent);
    testsupport::TFakeHttpResponse Endless;
    Endless.body = QByteArray(4096, 'p');
    Endless.endless = true;
    Server.setRoute("POST", "/endless", Endless);
    Server.setRoute("POST", "/crash", testsupport::TFakeHttpResponse());
    // Each row gives the address, the number of requests that may reach the server, and a part of
    // the log line expected. The refused address must produce no request at all, not one that
    // fails.
    const struct
    {
        const char* name;
        QUrl url;
        int sent;
        const char* line;
    } Cases[] = {
        { "mapped address", QUrl(QStringLiteral("http://[::ffff:127.0.0.1]:%1/crash").arg(Server.port())), 0,
            "Crash report not sent: the report service is not reached over https" },
        { "silent service", Server.url("/silent"), 1,
            "Uploading crash report failed: \"Request timed out\" (network error 4, HTTP status 0)" },
        { "endless answer", Server.url("/endless"), 1, "Uploading crash report failed: \"Reply too large\" (network error 299" },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The server is shared by the rows, so requests are counted from here and not from zero.
        const int Before = Server.requests().size();
        const auto pClock = std::make_shared<testsupport::TManualClock>();
        testsupport::TLogCapture Log;
        shared::TCrashReportSender Sender(QString(), QString(), std::make_shared<shared::TCrashReportData>());
        // With a clock moved by hand, the one-minute limit can be tested without waiting a minute.
        Sender.setClock(pClock);
        Sender.send(Case.url, false, {}, {});
        // Where nothing may be sent, this wait is meant to run out, so it is kept to half a second
        // and its result is not checked; the comparison below decides.
        Server.waitForRequests(Before + 1, Case.sent == 0 ? 500 : testsupport::PatientWaitMs);
        EXPECT_EQ(Server.requests().size(), Before + Case.sent);
        if (Case.url.path() == QLatin1String("/silent")) {
            // One millisecond short of the minute the upload must still be pending. The 300 ms of
            // real time let the sender react to the moved clock, so ending too early would be
            // noticed. The last millisecond then completes 60000 and brings the timeout.
            pClock->advanceMilliseconds(59999);
            testsupport::processEventsFor(300);
            EXPECT_FALSE(Log.contains("Uploading crash report failed")) << "ended before its minute";
            pClock->advanceMilliseconds(1);
        }
        EXPECT_TRUE(testsupport::waitUntil([&Log, &Case]() { return Log.contains(Case.line); }))
            << Log.messages().join('|').toStdString();
    }
}

} // namespace
