#include "ClientStageDir.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

namespace {

const QString StagedTree = QStringLiteral(CLIENT_STAGE_DIR);

// The staged client's log line once its start screen shows the login form.
const QString LoginFormShown = QStringLiteral("The start screen shows the login form");
const QString LauncherFailed = QStringLiteral("The launcher could not be started.");

bool copyStagedFolder(const QString& Folder, const QDir& Target)
{
    const QDir Source(StagedTree + QLatin1Char('/') + Folder);
    QDirIterator Files(Source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        const QString Path = Files.next();
        const QString Copy = Target.filePath(Folder + QLatin1Char('/') + Source.relativeFilePath(Path));
        if (!Target.mkpath(QFileInfo(Copy).path()) || !QFile::copy(Path, Copy)) {
            return false;
        }
    }
    return true;
}

// The staged client, started from a fresh copy of what the build staged (its program, its library and resources,
// and the asset set when asked for), in a base directory of its own on the virtual X server: the copy runs only if
// the program finds its library beside itself, not in the build folder.
class FirstStartTest : public ::testing::Test
{
protected:
    void stage(bool WithAssets)
    {
        ASSERT_TRUE(m_Base.isValid());
        const QDir Base(m_Base.path());
        ASSERT_TRUE(copyStagedFolder(QStringLiteral("bin"), Base));
        ASSERT_TRUE(copyStagedFolder(QStringLiteral("lib"), Base));
        if (WithAssets) {
            ASSERT_TRUE(copyStagedFolder(QStringLiteral("assets"), Base));
            ASSERT_TRUE(copyStagedFolder(QStringLiteral("sounds"), Base));
        }
        QFile::setPermissions(Base.filePath(QStringLiteral("bin/client")),
            QFile::permissions(StagedTree + QStringLiteral("/bin/client")));
    }

    void start()
    {
        m_Client.setProgram(m_Base.filePath(QStringLiteral("bin/client")));
        m_Client.setWorkingDirectory(m_Base.path());
        m_Client.setProcessChannelMode(QProcess::MergedChannels);
        m_Client.start();
        ASSERT_TRUE(m_Client.waitForStarted()) << qPrintable(m_Client.errorString());
    }

    QString log() const
    {
        QFile File(m_Base.filePath(QStringLiteral("log/client.log")));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    // Stops the client and keeps its console output for a failure message.
    void stop()
    {
        if (m_Client.state() != QProcess::NotRunning) {
            m_Client.kill();
            m_Client.waitForFinished();
        }
        m_Console = QString::fromLocal8Bit(m_Client.readAll());
    }

    void TearDown() override { stop(); }

    // What the screen shows, kept beside the gallery's pictures for a person to look at.
    static void keepScreen(const QString& Name)
    {
        QDir().mkpath(QStringLiteral(CLIENT_GALLERY_DIR));
        if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
            pScreen->grabWindow(0).save(QStringLiteral(CLIENT_GALLERY_DIR "/%1.png").arg(Name));
        }
    }

    QTemporaryDir m_Base;
    QProcess m_Client;
    QString m_Console;
};

} // namespace

// A new user's first start: the staged asset set passes the asset wait, the start screen's login form shows and
// nothing went wrong on the way (no asset error, no launcher, no error box over a waiting box, no missing file or
// picture).
TEST_F(FirstStartTest, TheStagedTreeStartsAtTheLoginForm)
{
    ASSERT_NO_FATAL_FAILURE(stage(true));
    ASSERT_NO_FATAL_FAILURE(start());
    const bool Shown = testsupport::waitUntil([this] { return log().contains(LoginFormShown); }, 20000);
    keepScreen(QStringLiteral("first-start"));
    stop();
    const QString Log = log();
    EXPECT_TRUE(Shown) << "no login form within 20 s; console:\n" << qPrintable(m_Console);
    // Mesa's driver on the virtual display offers OpenGL, and a start without options takes it.
    EXPECT_TRUE(Log.contains(QStringLiteral("Graphics back-end: renderer 1 (supported renderers 1)")));
    for (const QString& Fault : { QStringLiteral("Failed to load asset"), QStringLiteral("Failed to decode data"),
             LauncherFailed, QStringLiteral("Mouse cursor pictures that gave no frame"),
             QStringLiteral("lists no recording"), QStringLiteral("Cannot open"), QStringLiteral("No such file") }) {
        EXPECT_FALSE(Log.contains(Fault)) << qPrintable(Fault) << "; console:\n" << qPrintable(m_Console);
    }
}

// Without the asset set both catalogues fail; the launcher is asked once, and its failure shows once.
TEST_F(FirstStartTest, WithoutTheAssetSetOneLauncherErrorShows)
{
    ASSERT_NO_FATAL_FAILURE(stage(false));
    ASSERT_NO_FATAL_FAILURE(start());
    const bool BothFailed = testsupport::waitUntil(
        [this] {
            const QString Log = log();
            return Log.contains(QStringLiteral("Failed to load asset 'catalog-content.json'"))
                && Log.contains(QStringLiteral("Failed to load asset 'catalog-sound.json'"));
        },
        20000);
    keepScreen(QStringLiteral("first-start-without-assets"));
    stop();
    ASSERT_TRUE(BothFailed) << "the missing catalogues were not reported; console:\n" << qPrintable(m_Console);
    EXPECT_EQ(log().count(LauncherFailed), 1) << qPrintable(m_Console);
}
