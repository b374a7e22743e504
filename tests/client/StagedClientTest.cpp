// End-to-end tests of the staged program: each runs a copy of stage/bin and stage/lib in a temporary base directory.

#include "ClientStageDir.h"
#include "client/TRunningInstanceMarker.h"
#include "support/TFakeAccountCreationService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <map>

#include <unistd.h>

namespace {

// Has to be the very name under which the client holds its marker. With any other, markerHeld()
// would be false even while a client runs.
const QString MarkerName = QStringLiteral("Snkof-01c2bz64-6z94-92p1-841y-064z6021h835");

// Gives each test a base directory of its own with a copy of the staged program. The client runs
// as a separate process, so a test sees only what it leaves outside: log, options file,
// configuration, marker and exit code. Starts within one test share the directory, which is how
// the tests for a second start work. The usual course is startClient(), waitForLog() and
// closeClient().
class StagedClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Root.isValid());
        QDir Root(m_Root.path());
        ASSERT_TRUE(Root.mkpath("bin"));
        ASSERT_TRUE(Root.mkpath("runtime"));
        // Rights for the owner alone, as the XDG specification demands of a runtime directory.
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* Name : { "client", "graphics_resources.rcc", "client.en.qm" }) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(CLIENT_STAGE_DIR "/bin/") + Name, path("bin/") + Name)) << Name;
        }
        ASSERT_TRUE(Root.mkpath("lib"));
        for (const QString& Name : QDir(QStringLiteral(CLIENT_STAGE_DIR "/lib")).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(CLIENT_STAGE_DIR "/lib/") + Name, path("lib/") + Name)) << Name.toStdString();
        }
    }

    // A failed assertion leaves a test early with its client still running. The process is killed,
    // which it cannot refuse, and waited for, so that it is gone before its directory is removed.
    void TearDown() override
    {
        if (m_Process.state() != QProcess::NotRunning) {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }

    QString path(const QString& RelativePath) const { return m_Root.filePath(RelativePath); }

    // The variables named in Unset are left out of the client's environment, those in Set are set to their values.
    void startClient(
        const QStringList& Arguments = {}, const QStringList& Unset = {}, const std::map<QString, QString>& Set = {})
    {
        // The order decides who wins. A name in both Unset and Set ends up set, and the two fixed
        // variables come last, so no test can lead the client to a real display or to the user's
        // own runtime directory.
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        for (const QString& Name : Unset) {
            Environment.remove(Name);
        }
        for (const auto& [Name, Value] : Set) {
            Environment.insert(Name, Value);
        }
        Environment.insert("QT_QPA_PLATFORM", "offscreen");
        Environment.insert("XDG_RUNTIME_DIR", path("runtime"));
        m_Process.setProcessEnvironment(Environment);
        // Puts standard error into the same stream, so that output() shows both in a failure
        // message.
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(path("bin/client"), Arguments);
        // Says only that the process exists; that the client is ready is seen in its log. The
        // assertion leaves this function alone, hence ASSERT_NO_FATAL_FAILURE around the calls.
        ASSERT_TRUE(m_Process.waitForStarted(10000));
    }

    // Reads the whole file anew each time. Before the client has made it the result is an empty
    // string, so it can be polled from the start.
    QString log() const
    {
        QFile File(path("log/client.log"));
        return File.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(File.readAll()) : QString();
    }

    // Polls until the text is in the log, the time is up or the client has ended. It looks at the
    // whole file, so text from an earlier start counts too; tests that start twice remove the log
    // in between.
    bool waitForLog(const QString& Text, int TimeoutMs = 30000)
    {
        QDeadlineTimer Deadline(TimeoutMs);
        while (!log().contains(Text)) {
            if (Deadline.hasExpired() || m_Process.state() == QProcess::NotRunning) {
                // Looks once more, because the client may have written the text after the loop's
                // check and just before it ended.
                return log().contains(Text);
            }
            // Sleeps for at most 50 ms and also lets QProcess take in output and notice the
            // process's end; without such a call state() would stay at Running.
            m_Process.waitForReadyRead(50);
            // Fake peers of this program answer the client meanwhile.
            QCoreApplication::processEvents();
        }
        return true;
    }

    // Asks the running client to close the way the system does at shutdown, and returns its exit code.
    int closeClient()
    {
        // On Unix this sends SIGTERM, which the client can handle, unlike the kill() in
        // TearDown().
        m_Process.terminate();
        EXPECT_TRUE(m_Process.waitForFinished(30000)) << output();
        // Checked along with the code, as the exit code means something only after a normal exit.
        EXPECT_EQ(m_Process.exitStatus(), QProcess::NormalExit) << output();
        return m_Process.exitCode();
    }

    // Takes the output out of the process's buffer, so a second call gives only what has come
    // since. In the assertions it is evaluated only when they fail.
    std::string output() { return QString::fromLocal8Bit(m_Process.readAll()).toStdString(); }

    // A missing file or key gives an empty object, whose numbers read as 0. EXPECT is used because
    // a fatal assertion cannot stand in a function that returns a value.
    QJsonObject clientWindowOptions() const
    {
        QFile File(path("conf/clientoptions.json"));
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(File.readAll()).object().value("clientWindowOptions").toObject();
    }

    // Changes four values and leaves all other options as the client wrote them. It needs the file
    // of an earlier run, and a closed client: the geometry is stored at close and would overwrite
    // these values.
    void storeWindowPosition(int X, int Y, int Width, int Height)
    {
        QFile File(path("conf/clientoptions.json"));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        QJsonObject Options = QJsonDocument::fromJson(File.readAll()).object();
        // An open QFile cannot be opened a second time, so it is closed before it is opened for
        // writing.
        File.close();
        QJsonObject Window = Options.value("clientWindowOptions").toObject();
        Window["clientWindowPositionX"] = X;
        Window["clientWindowPositionY"] = Y;
        Window["clientWindowWidth"] = Width;
        Window["clientWindowHeight"] = Height;
        // value() gave a copy of the inner object; without this line the changes would never reach
        // the file.
        Options["clientWindowOptions"] = Window;
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(QJsonDocument(Options).toJson());
    }

    // The question is asked by the test program, whose environment names another runtime directory
    // than the one startClient() gave the client. The variable is therefore switched for the
    // length of the query.
    bool markerHeld() const
    {
        const QByteArray Saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("runtime")));
        const bool Held = zarno::client::TRunningInstanceMarker::isHeld(MarkerName);
        qputenv("XDG_RUNTIME_DIR", Saved);
        return Held;
    }

    // Declared before the process, so the directory is removed after the process object is gone.
    QTemporaryDir m_Root;
    QProcess m_Process;
};

TEST_F(StagedClientTest, FirstStartLogsWritesOptionsAndClosesCleanly)
{
    // Options nobody knows and stray values are no reason to stop.
    ASSERT_NO_FATAL_FAILURE(startClient({ "--an-option-nobody-knows", "stray", "--help", "--package-is-up-to-date" }));
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    EXPECT_TRUE(markerHeld()) << "other programs see that a client runs";
    EXPECT_TRUE(QFile::exists(path("conf/clientoptions.json"))) << "written once at start-up";

    EXPECT_EQ(closeClient(), 0) << output();
    EXPECT_FALSE(markerHeld());

    const QString Log = log();
    // A stamped line opens with a bracket, a blank, date and time, a comma with three digits of
    // milliseconds, a blank and the closing bracket, and then has text.
    const QRegularExpression Line(R"(^\[ \d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} \] \S)");
    for (const QString& Text : Log.split('\n', Qt::SkipEmptyParts)) {
        // A message may run over several lines, and its later ones have no stamp. Only a line that
        // opens with a bracket has to match.
        EXPECT_TRUE(Line.match(Text).hasMatch() || !Text.startsWith('[')) << Text.toStdString();
    }
    // Keeps the loop from passing on an empty or unstamped log: the expression is anchored to the
    // beginning, so the first line must have a stamp.
    EXPECT_TRUE(Line.match(Log).hasMatch()) << Log.toStdString();
    // Qt's own messages and the client's categorised messages are routed into the file; without a
    // config.ini in conf/ the embedded copy's atlas size applies.
    EXPECT_TRUE(Log.contains("] Graphics back-end: renderer")) << Log.toStdString();
    EXPECT_TRUE(Log.contains("atlas 4096 x 4096")) << Log.toStdString();
    EXPECT_TRUE(Log.contains("Client window loaded at QRect(")) << Log.toStdString();

    // The window's geometry was stored at close: the document's minimum size on first start.
    const QJsonObject Window = clientWindowOptions();
    EXPECT_EQ(Window.value("clientWindowWidth").toInt(), 1024);
    EXPECT_EQ(Window.value("clientWindowHeight").toInt(), 700);
    EXPECT_FALSE(Window.value("clientWindowIsMaximized").toBool());
}

// The first start is the one without an options file; the file written then makes the next start a later one.
TEST_F(StagedClientTest, OnlyTheStartWithoutAnOptionsFileIsTheFirst)
{
    for (const bool First : { true, false }) {
        // The first round has nothing to remove. In the second the old log would already hold the
        // text waited for, and the messages of the first start with it.
        QFile::remove(path("log/client.log"));
        ASSERT_NO_FATAL_FAILURE(startClient({ "--package-is-up-to-date" }));
        ASSERT_TRUE(waitForLog("Client window loaded")) << output();
        EXPECT_EQ(log().contains("First start of the client"), First) << log().toStdString();
        EXPECT_EQ(log().contains("Options file found"), !First) << log().toStdString();
        EXPECT_EQ(closeClient(), 0) << output();
    }
}

TEST_F(StagedClientTest, MissingGraphicsResourceStopsStartup)
{
    ASSERT_TRUE(QFile::remove(path("bin/graphics_resources.rcc")));
    ASSERT_NO_FATAL_FAILURE(startClient());
    // Waits without asking the client to close: it has to end by itself, in order and with a code
    // other than 0, not by a crash.
    ASSERT_TRUE(m_Process.waitForFinished(30000));
    EXPECT_EQ(m_Process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(m_Process.exitCode(), 0);
    const QString Expected = QStringLiteral("Could not register resource 'graphics'. File '%1' not found")
                                 .arg(path("bin/graphics_resources.rcc"));
    EXPECT_TRUE(log().contains(Expected)) << log().toStdString();
    EXPECT_TRUE(log().contains("The client could not start: " + Expected)) << "main reports what stopped it";
    EXPECT_FALSE(log().contains("Client window loaded"));
}

TEST_F(StagedClientTest, UserConfigValuesOutOfBoundsAreClampedAndWrittenBack)
{
    ASSERT_TRUE(QDir(m_Root.path()).mkpath("conf"));
    {
        // The scope closes the file, and so writes it out, before the client reads it.
        QFile File(path("conf/config.ini"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Both values lie below their lower bounds: 0 downloads becomes 1 and a width of 100
        // becomes 512. No height is given, to see which default steps in.
        File.write("[NETWORK]\nmaxConcurrentDownloads=0\n[GRAPHICS]\nqsgAtlasWidth=100\n");
    }
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    // A user file replaces the embedded copy: the missing height takes the compiled default.
    EXPECT_TRUE(log().contains("atlas 512 x 2048")) << log().toStdString();
    EXPECT_EQ(closeClient(), 0);

    QSettings Written(path("conf/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(Written.value("NETWORK/maxConcurrentDownloads").toInt(), 1);
    EXPECT_EQ(Written.value("GRAPHICS/qsgAtlasWidth").toInt(), 512);
}

TEST_F(StagedClientTest, StoredGeometryIsRestoredAndOffScreenGeometryCorrected)
{
    // This first run serves to create the options file that storeWindowPosition() then edits.
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    ASSERT_EQ(closeClient(), 0);

    // Position and size differ from what the first start stores, 1024 x 700, so the values in the
    // log can only come from the file.
    ASSERT_NO_FATAL_FAILURE(storeWindowPosition(40, 30, 1100, 750));
    QFile::remove(path("log/client.log"));
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    EXPECT_TRUE(log().contains("Client window loaded at QRect(40,30 1100x750)")) << log().toStdString();
    ASSERT_EQ(closeClient(), 0);

    // A place beyond the upper left of the screen. The window moves to 20,20 while its size of
    // 1100 x 750 stays.
    ASSERT_NO_FATAL_FAILURE(storeWindowPosition(-5000, -4000, 1100, 750));
    QFile::remove(path("log/client.log"));
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    EXPECT_TRUE(log().contains("Client window loaded at QRect(20,20 1100x750)")) << log().toStdString();
    ASSERT_EQ(closeClient(), 0);
    // The corrected place is also what the client stores at close, so the next start has nothing
    // left to correct.
    EXPECT_EQ(clientWindowOptions().value("clientWindowPositionX").toInt(), 20);
    EXPECT_EQ(clientWindowOptions().value("clientWindowPositionY").toInt(), 20);
}

TEST_F(StagedClientTest, ErrorBeforeTheWindowIsShownOnceTheClientExists)
{
    // An options file that cannot be written: the save at start-up fails before any window exists.
    ASSERT_TRUE(QDir(m_Root.path()).mkpath("conf/clientoptions.json"));
    // A directory now stands under the file's name. It cannot be opened for writing even by root,
    // whom withdrawn write permission would not stop.
    ASSERT_NO_FATAL_FAILURE(startClient());
    ASSERT_TRUE(waitForLog("Client window loaded")) << output();
    ASSERT_EQ(closeClient(), 0);

    const QString Log = log();
    const QString Error = QStringLiteral("Zarno could not save your configuration:");
    // First occurrence from the beginning, -1 if there is none. That would pass the comparison
    // with Loaded, hence the separate check against 0.
    const int Queued = Log.indexOf(Error);
    const int Loaded = Log.indexOf("Client window loaded");
    // The same text again, but sought from the loading message on. If it was logged only once this
    // is -1 and fails the last check.
    const int Shown = Log.indexOf(Error, Loaded);
    EXPECT_GE(Queued, 0) << Log.toStdString();
    EXPECT_LT(Queued, Loaded) << "logged when it happened";
    EXPECT_GT(Shown, Loaded) << "logged again when shown as a dialog, after the client was created";
}

// A first start that is offered an account: run by root with the web engine's sandbox on, the account dialog's web
// views would end the whole client. It says why in a box instead, and runs on until it is closed. The engine takes
// its switches from QTWEBENGINE_CHROMIUM_FLAGS alone while that is set, even empty: a --no-sandbox among the
// program's arguments then leaves the sandbox on.
TEST_F(StagedClientTest, AFirstStartAsRootOffersNoWebViewAndRunsOn)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "the web engine starts for any other user";
    }
    // The two cases differ only in how the switch reaches the client; in both the sandbox stays on
    // and the same message is expected.
    const struct
    {
        const char* name;
        QStringList arguments;
        std::map<QString, QString> set;
    } Cases[] = {
        { "the sandbox as a player's machine has it", { "--package-is-up-to-date" }, {} },
        { "the switch among the arguments while the engine's variable is set and empty",
            { "--package-is-up-to-date", "--no-sandbox" }, { { "QTWEBENGINE_CHROMIUM_FLAGS", "" } } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        QFile::remove(path("log/client.log"));
        // Without an options file the second round is a first start again, and only then is the
        // account offered.
        QFile::remove(path("conf/clientoptions.json"));
        // New for each round, so the requests counted below are those of this client alone.
        testsupport::TFakeAccountCreationService Service;
        ASSERT_TRUE(Service.listen());
        Service.setReply(testsupport::TFakeAccountCreationService::Status,
            testsupport::TFakeAccountCreationService::json(
                { { "Worlds", QJsonArray() }, { "IsCaptchaDeactivated", true } }));
        ASSERT_TRUE(QDir(m_Root.path()).mkpath("conf"));
        {
            QFile File(path("conf/config.ini"));
            ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The addresses are asked for after listen(), when the service is reachable, and
            // written before the client starts and reads them.
            File.write("[URLS]\naccountCreationClientServices=" + Service.serviceUrl().toEncoded()
                + "\naccountCreationClientServicesRecaptchaV2Content=" + Service.challengePageUrl().toEncoded()
                + "\naccountCreationClientServicesRecaptchaV3Content=" + Service.scorePageUrl().toEncoded() + "\n");
        }
        // Both variables are taken out first, so settings of the machine running the tests cannot
        // switch the sandbox off. The second case then puts the flags back as an empty value,
        // which is not the same as leaving them unset.
        ASSERT_NO_FATAL_FAILURE(
            startClient(Case.arguments, { "QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX" }, Case.set));
        // The service lives in this process and answers only while events are processed, which
        // waitForLog() does between its looks at the log.
        ASSERT_TRUE(waitForLog("The account creation's web views cannot start while the client runs as root"))
            << output() << log().toStdString();
        EXPECT_GE(Service.requests(testsupport::TFakeAccountCreationService::Status).size(), 2)
            << "the offer's check and the dialog's own request";
        // The message alone would not show that the client lived on; closing in order with code 0
        // does.
        EXPECT_EQ(closeClient(), 0) << output();
    }
}

} // namespace
