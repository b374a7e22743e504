#include "ClientStageDir.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>

#include <vector>

namespace {

const QString StagedTree = QStringLiteral(CLIENT_STAGE_DIR);

// The staged client's log line once its start screen shows the login form.
const QString LoginFormShown = QStringLiteral("The start screen shows the login form");
const QString LauncherFailed = QStringLiteral("The launcher could not be started.");

// Whether a pixel of the screen has the colour of the house style's frames.
bool isFrame(const QImage& Screen, int X, int Y)
{
    return X >= 0 && Y >= 0 && X < Screen.width() && Y < Screen.height() && (Screen.pixel(X, Y) & 0xffffff) == 0x787878;
}

// The framed boxes of the house style a grabbed screen shows: the frame's colour, with the caption bar's (or a
// button's) colour diagonally inside its top-left corner.
std::vector<QRect> framedBoxes(const QImage& Screen)
{
    std::vector<QRect> Boxes;
    for (int Y = 0; Y + 1 < Screen.height(); ++Y) {
        for (int X = 0; X + 1 < Screen.width(); ++X) {
            if (!isFrame(Screen, X, Y) || isFrame(Screen, X - 1, Y) || isFrame(Screen, X, Y - 1)
                || (Screen.pixel(X + 1, Y + 1) & 0xffffff) != 0x1f1f1f) {
                continue;
            }
            int Width = 1;
            while (isFrame(Screen, X + Width, Y)) {
                ++Width;
            }
            int Height = 1;
            while (isFrame(Screen, X, Y + Height)) {
                ++Height;
            }
            Boxes.emplace_back(X, Y, Width, Height);
        }
    }
    return Boxes;
}

// Whether the screen shows a message box: a framed box that holds a framed button (the waiting box holds none).
bool showsAMessageBox(const QImage& Screen)
{
    const std::vector<QRect> Boxes = framedBoxes(Screen);
    for (const QRect& Box : Boxes) {
        for (const QRect& Inner : Boxes) {
            if (Inner != Box && Box.contains(Inner, true)) {
                return true;
            }
        }
    }
    return false;
}

QImage grabScreen()
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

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
    static void keepScreen(const QString& Name, const QImage& Screen = grabScreen())
    {
        QDir().mkpath(QStringLiteral(CLIENT_GALLERY_DIR));
        Screen.save(QStringLiteral(CLIENT_GALLERY_DIR "/%1.png").arg(Name));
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
    const bool Shown = testsupport::waitUntil([this] { return log().contains(LoginFormShown); });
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
    const bool BothFailed = testsupport::waitUntil([this] {
        const QString Log = log();
        return Log.contains(QStringLiteral("Failed to load asset 'catalog-content.json'"))
            && Log.contains(QStringLiteral("Failed to load asset 'catalog-sound.json'"));
    });
    // The picture shows the box that tells why: it follows the launcher's failure in the log, once drawn.
    QImage Screen;
    const bool Told = BothFailed && testsupport::waitUntil([&] {
        Screen = grabScreen();
        return log().contains(LauncherFailed) && showsAMessageBox(Screen);
    });
    keepScreen(QStringLiteral("first-start-without-assets"), Screen.isNull() ? grabScreen() : Screen);
    stop();
    ASSERT_TRUE(BothFailed) << "the missing catalogues were not reported; console:\n" << qPrintable(m_Console);
    EXPECT_TRUE(Told) << "the launcher's failure showed no box; console:\n" << qPrintable(m_Console);
    EXPECT_EQ(log().count(LauncherFailed), 1) << qPrintable(m_Console);
}
