/*
 * Runs a test client against a fake HTTP server and checks when frame-rate history and crash
 * reports are sent and what remains afterwards. The fixture writes a configuration that points
 * both uploads at the server, then starts the client on it. Tests switch tracking on and off
 * through the client's slots, fire its timers by hand and read its tracking members directly. The
 * server's request count runs through a whole test, so each wait names the total expected so far.
 */
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsUploader.h"
#include "config/TZarnoConfig.h"
#include "game/session/FPSDropsLogger.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "shared/crash/TCrashReportSender.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"
#include "systemsurvey/TFPSHistory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The client without sound device or asset files, its tracking members open to the test.
class TTrackingTestClient : public testsupport::TTestGameClient
{
public:
    TTrackingTestClient(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
        : TTestGameClient(nullptr, nullptr, std::move(pHelper), std::make_shared<zarno::config::TClientOptions>(),
            std::move(pConfig))
    {
    }

    void setFpsTracking(bool Active)
    {
        // invokeMethod returns false when no slot matches the name and argument. ASSERT_TRUE then
        // leaves just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // the test as well.
        ASSERT_TRUE(QMetaObject::invokeMethod(this, "onFpsTrackingActiveChanged", Q_ARG(bool, Active)));
    }
    void setOptionsTracking(bool Active)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(this, "onOptionsTrackingActiveChanged", Q_ARG(bool, Active)));
    }
    void sendCrashReport(bool Full)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(this, "onSendCrashReportRequested", Q_ARG(bool, Full)));
    }
    // A timer's period, run once now.
    static void elapse(QTimer& Timer) { ASSERT_TRUE(QMetaObject::invokeMethod(&Timer, "timeout")); }

    using TGameClient::m_fpsSampleTimer;
    using TGameClient::m_fpsUploadTimer;
    using TGameClient::m_pClientOptionsUploader;
    using TGameClient::m_pCrashReportSender;
    using TGameClient::m_pFpsDropsLogger;
    using TGameClient::m_pFpsHistory;
    using TGameClient::offerPendingCrashReport;

protected:
    bool probeAudioDevice() override { return false; }
    void startLoadingAssets() override { }
};

class TrackingAndCrashReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the configuration contains the server's addresses, so the server
        // listens first, and the file must be written before TZarnoConfig is made from the helper
        // and the client started with it.
        ASSERT_TRUE(m_Server.listen());
        m_Server.setRoute("POST", "/fps", { 200, {}, "{}" });
        m_Server.setRoute("POST", "/crash", { 200, {}, "" });
        m_Base.writeFile(QStringLiteral("conf/config.ini"),
            "[URLS]\nfpsHistoryRecipient=" + m_Server.url("/fps").toEncoded()
                + "\ncrashReportUrl=" + m_Server.url("/crash").toEncoded()
                + "\n[FPSHISTORY]\nsampleRateMsec=250\nuploadRateSec=90\n");
        m_pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        m_pClient = std::make_unique<TTrackingTestClient>(
            m_pHelper, std::make_shared<zarno::config::TZarnoConfig>(m_pHelper));
        m_pClient->start(0);
    }

    // The client's tracking periods, from now on passed by hand only: the real timers would add a sample whenever
    // a wait for the fake server spins the event loop past a period (seen under the sanitisers).
    void holdTrackingTimers()
    {
        // Stopping a timer keeps its connections, so a timeout emitted through elapse still
        // reaches the client.
        m_pClient->m_fpsSampleTimer.stop();
        m_pClient->m_fpsUploadTimer.stop();
    }
    // One sample of the frame rate as the sampling timer takes it.
    void sample() { ASSERT_NO_FATAL_FAILURE(TTrackingTestClient::elapse(m_pClient->m_fpsSampleTimer)); }
    int fpsUploads() const { return m_Server.requestCount("/fps"); }

    void writeCrashFile(const QString& Name, const QByteArray& Data) const
    {
        QFile File(m_pHelper->getCrashDumpDirectory().filePath(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }
    QStringList crashFiles() const
    {
        // QDir::Hidden is included so that a leftover file with a hidden name would also be
        // noticed.
        return m_pHelper->getCrashDumpDirectory().entryList(QDir::Files | QDir::Hidden);
    }

    testsupport::TFakeHttpServer m_Server;
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper;
    // Declared last and so destroyed first, while the server, the directory and the helper still
    // exist.
    std::unique_ptr<TTrackingTestClient> m_pClient;
};

TEST_F(TrackingAndCrashReportTest, FrameRateHistoryIsSampledAndUploadedByPeriodAtSessionEndAndAtClose)
{
    ASSERT_NO_FATAL_FAILURE(m_pClient->setFpsTracking(true));

    ASSERT_TRUE(m_pClient->m_fpsSampleTimer.isActive());
    // The sample rate is configured in milliseconds and taken as it is; the upload rate is in
    // seconds, so 90 becomes an interval of 90 * 1000 = 90000.
    EXPECT_EQ(m_pClient->m_fpsSampleTimer.interval(), 250);
    ASSERT_TRUE(m_pClient->m_fpsUploadTimer.isActive());
    EXPECT_EQ(m_pClient->m_fpsUploadTimer.interval(), 90000);
    ASSERT_NE(m_pClient->m_pFpsDropsLogger, nullptr);
    // Comes after the isActive checks, which would fail on stopped timers.
    holdTrackingTimers();

    ASSERT_NO_FATAL_FAILURE(sample());
    ASSERT_NO_FATAL_FAILURE(sample());
    EXPECT_EQ(m_pClient->m_pFpsHistory->getEntryCount(), 2u);
    // The first of three upload triggers: the period. It sends the two samples and empties the
    // history, so the session end and the close below each get a fresh sample to send.
    ASSERT_NO_FATAL_FAILURE(TTrackingTestClient::elapse(m_pClient->m_fpsUploadTimer));
    ASSERT_TRUE(m_Server.waitForRequests(1));
    EXPECT_EQ(m_pClient->m_pFpsHistory->getEntryCount(), 0u);

    ASSERT_NO_FATAL_FAILURE(sample());
    Q_EMIT m_pClient->currentGamesessionDisconnected(nullptr);
    ASSERT_TRUE(m_Server.waitForRequests(2));

    ASSERT_NO_FATAL_FAILURE(sample());
    Q_EMIT m_pClient->clientReadyToClose();
    ASSERT_TRUE(m_Server.waitForRequests(3));
    // The waits count requests to any route; this confirms that all three were frame-rate uploads.
    EXPECT_EQ(fpsUploads(), 3);
}

TEST_F(TrackingAndCrashReportTest, AVisibleDialogPausesTheFrameDropsLogger)
{
    ASSERT_NO_FATAL_FAILURE(m_pClient->setFpsTracking(true));
    const auto pDialogStack = zarno::gamewindow::TDialogStackController::instance();
    ASSERT_NE(pDialogStack, nullptr);
    ASSERT_NE(m_pClient->m_pFpsDropsLogger, nullptr);

    // The signal is emitted by hand on the shared dialog stack, so no real dialog has to open. The
    // logger exists because tracking was switched on first.
    Q_EMIT pDialogStack->dialogVisible(true);
    EXPECT_TRUE(m_pClient->m_pFpsDropsLogger->isPaused());
    Q_EMIT pDialogStack->dialogVisible(false);
    EXPECT_FALSE(m_pClient->m_pFpsDropsLogger->isPaused());
}

TEST_F(TrackingAndCrashReportTest, SwitchingFrameRateTrackingOffDropsUnsentSamplesAndOnAgainStartsEmpty)
{
    ASSERT_NO_FATAL_FAILURE(m_pClient->setFpsTracking(true));
    holdTrackingTimers();
    // Leaves one unsent sample, which switching off has to discard rather than upload.
    ASSERT_NO_FATAL_FAILURE(sample());

    ASSERT_NO_FATAL_FAILURE(m_pClient->setFpsTracking(false));

    EXPECT_EQ(m_pClient->m_pFpsHistory, nullptr);
    EXPECT_EQ(m_pClient->m_pFpsDropsLogger, nullptr);
    // The periods still pass, but nothing is left to send.
    ASSERT_NO_FATAL_FAILURE(sample());
    ASSERT_NO_FATAL_FAILURE(TTrackingTestClient::elapse(m_pClient->m_fpsUploadTimer));
    Q_EMIT m_pClient->clientReadyToClose();
    // Gives a request sent by mistake 100 ms to reach the server; without the wait a count of 0
    // would prove little.
    testsupport::processEventsFor(100);
    EXPECT_EQ(fpsUploads(), 0);

    ASSERT_NO_FATAL_FAILURE(m_pClient->setFpsTracking(true));
    // Switching on started the timers again, so they have to be held a second time.
    holdTrackingTimers();
    ASSERT_NE(m_pClient->m_pFpsHistory, nullptr);
    EXPECT_EQ(m_pClient->m_pFpsHistory->getEntryCount(), 0u);
    // One sampling connection per period, not one per switch.
    ASSERT_NO_FATAL_FAILURE(sample());
    EXPECT_EQ(m_pClient->m_pFpsHistory->getEntryCount(), 1u);
}

TEST_F(TrackingAndCrashReportTest, OptionsTrackingKeepsTheFirstUploaderUntilSwitchedOff)
{
    ASSERT_NO_FATAL_FAILURE(m_pClient->setOptionsTracking(true));
    const auto pFirst = m_pClient->m_pClientOptionsUploader;
    ASSERT_NE(pFirst, nullptr);

    ASSERT_NO_FATAL_FAILURE(m_pClient->setOptionsTracking(true));
    // Comparing pointers shows that the repeated switch-on kept the object instead of building an
    // equal one.
    EXPECT_EQ(m_pClient->m_pClientOptionsUploader, pFirst);

    ASSERT_NO_FATAL_FAILURE(m_pClient->setOptionsTracking(false));
    EXPECT_EQ(m_pClient->m_pClientOptionsUploader, nullptr);
}

TEST_F(TrackingAndCrashReportTest, NoDumpNoSender)
{
    // The crash directory is not empty here, so the test shows that a file without the dump
    // extension does not count as a pending report.
    ASSERT_NO_FATAL_FAILURE(writeCrashFile("notes.txt", "not a dump"));

    m_pClient->offerPendingCrashReport();

    EXPECT_EQ(m_pClient->m_pCrashReportSender, nullptr);
}

TEST_F(TrackingAndCrashReportTest, SendingPostsTheReportAndLeavesNoCrashFile)
{
    struct Case
    {
        const char* name;
        bool full;
        bool sessionFile;
        QStringList fileParts;
    };
    // The short report attaches no file although a session file exists, and that file must be
    // removed all the same.
    const std::vector<Case> Cases = {
        { "full with session", true, true, { "minidump", "sessiondump" } },
        { "full without session", true, false, { "minidump" } },
        { "short", false, true, {} },
    };
    // Counts across the rows because the server keeps earlier requests: the rows wait for 1, 2 and
    // 3, and back() is then the current row's report.
    int Requests = 0;
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.name);
        ASSERT_NO_FATAL_FAILURE(writeCrashFile("b7.dmp", "MDMP-dump-bytes"));
        ASSERT_NO_FATAL_FAILURE(
            writeCrashFile("b7.dmp.json", R"({"Character":"Aldric Venn","ClientVersion":"13.40"})"));
        if (Row.sessionFile) {
            ASSERT_NO_FATAL_FAILURE(writeCrashFile("b7.dmp.session", "session-bytes"));
        }
        m_pClient->offerPendingCrashReport();
        ASSERT_NE(m_pClient->m_pCrashReportSender, nullptr);

        ASSERT_NO_FATAL_FAILURE(m_pClient->sendCrashReport(Row.full));

        // Checked before waiting for the server, so the files must be gone as soon as the call
        // returns, whatever the answer will be.
        EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(",").toStdString();
        ASSERT_TRUE(m_Server.waitForRequests(++Requests));
        const auto Parts = m_Server.requests().back().multipartParts();
        QStringList FileParts;
        QMap<QByteArray, QByteArray> Fields;
        for (const auto& Part : Parts) {
            // A part with a file name is an attached file; one without is a form field, expected
            // to carry a value from the dump's JSON file.
            if (Part.fileName.isEmpty()) {
                Fields.insert(Part.name, Part.body);
            } else {
                FileParts << QString::fromLatin1(Part.name);
                EXPECT_EQ(Part.body, Part.name == "minidump" ? "MDMP-dump-bytes" : "session-bytes");
            }
        }
        // Compares the order too: the minidump comes before the session dump.
        EXPECT_EQ(FileParts, Row.fileParts);
        EXPECT_EQ(Fields.value("Character"), "Aldric Venn");
        EXPECT_EQ(Fields.value("ClientVersion"), "13.40");
    }
}

TEST_F(TrackingAndCrashReportTest, AFailedUploadStillLeavesNoCrashFile)
{
    // Answers 500 where SetUp arranged 200 for the same path.
    m_Server.setRoute("POST", "/crash", { 500, {}, "" });
    ASSERT_NO_FATAL_FAILURE(writeCrashFile("c1.dmp", "MDMP"));
    ASSERT_NO_FATAL_FAILURE(writeCrashFile("c1.dmp.json", "{}"));
    // A session file whose dump does not exist; it has to disappear along with the files of c1.
    ASSERT_NO_FATAL_FAILURE(writeCrashFile("c0.dmp.session", "older session"));
    m_pClient->offerPendingCrashReport();

    ASSERT_NO_FATAL_FAILURE(m_pClient->sendCrashReport(true));
    ASSERT_TRUE(m_Server.waitForRequests(1));
    // The wait above ends when the request arrives; these 50 ms let the client handle the failed
    // reply before the directory is checked.
    testsupport::processEventsFor(50);

    EXPECT_TRUE(crashFiles().isEmpty()) << crashFiles().join(",").toStdString();
}

} // namespace
