// The application object in this process: one application per run, so one test walks start-up to shutdown.

#include "client/TGameApplication.h"
#include "client/TGameClient.h"
#include "client/TLocalOnlyNetworkAccessManagerFactory.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/services/TTextHelperQmlService.h"
#include "shared/text/ClientLocale.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {

int ArgumentCount = 0;
char** Arguments = nullptr;

// The application with an error popup whose dialog fails on request, as when its QML document does not load.
class TDialogFailingApplication : public zarno::client::TGameApplication
{
public:
    using TGameApplication::TGameApplication;
    bool FailDialogs = false;

protected:
    void showErrorDialog(const QString& ErrorMessage) override
    {
        if (FailDialogs) {
            throw std::runtime_error("dialog document failed");
        }
        TGameApplication::showErrorDialog(ErrorMessage);
    }
};

QString baseDirectory()
{
    return QFileInfo(QString::fromLocal8Bit(Arguments[0])).absoluteDir().absoluteFilePath("..");
}

// A start without what an earlier run left in the base directory, with a runtime directory of its own.
class TFreshBaseDirectory
{
public:
    TFreshBaseDirectory()
    {
        for (const char* Folder : { "conf", "log", "crashdump" }) {
            QDir(QDir(baseDirectory()).filePath(Folder)).removeRecursively();
        }
        // A patch hand-over (no asset files here) leaves the marker behind.
        QFile::remove(QDir(baseDirectory()).filePath("FORCE_PATCH"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_RuntimeDirectory.path()));
    }
    ~TFreshBaseDirectory()
    {
        QFile::remove(QDir(baseDirectory()).filePath("FORCE_PATCH"));
        qunsetenv("XDG_RUNTIME_DIR");
    }
    TFreshBaseDirectory(const TFreshBaseDirectory&) = delete;
    TFreshBaseDirectory& operator=(const TFreshBaseDirectory&) = delete;

private:
    QTemporaryDir m_RuntimeDirectory;
};

// How many threads of this process the operating system knows by the name the asset loader gives its workers. A
// worker that has just ended may still be listed for a moment: with Settled, the count waits up to 5 s to reach 0.
int assetLoaderThreads(bool Settled = false)
{
    const auto count = [] {
        int Count = 0;
        const QDir Tasks(QStringLiteral("/proc/self/task"));
        for (const QString& Task : Tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile Name(Tasks.filePath(Task + QStringLiteral("/comm")));
            if (Name.open(QIODevice::ReadOnly) && Name.readAll().trimmed() == "asset loader") {
                ++Count;
            }
        }
        return Count;
    };
    QDeadlineTimer Deadline(Settled ? 5000 : 0);
    int Count = count();
    while (Count != 0 && !Deadline.hasExpired()) {
        QThread::msleep(10);
        Count = count();
    }
    return Count;
}

// Runs the event loop until the application ends it, and gives its exit code: 0 once the window has closed, 99 when
// the loop still runs after 30 s.
int runTheEventLoop()
{
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

// The application as a player starts it, without arguments, in a fresh base directory.
class TPlainStart : public ::testing::Test
{
protected:
    // The client's one second is for players; a slow machine or the sanitisers may need longer for the first frame,
    // and these tests are about what happens once it is there.
    TPlainStart() { m_Application.setFirstFrameWaitLimit(300000); }

    const TFreshBaseDirectory m_BaseDirectory;
    int m_ArgumentCount = 1;
    std::unique_ptr<zarno::client::TGameApplication> m_pApplication
        = std::make_unique<zarno::client::TGameApplication>(m_ArgumentCount, Arguments);
    zarno::client::TGameApplication& m_Application = *m_pApplication;
};
// One suite per process (ctest runs each by its filter), both on the plain start.
using GameApplicationEarlyClose = TPlainStart;
using GameApplicationOpenGL = TPlainStart;

TEST(GameApplication, PendingErrorsShowAfterTheClientExistsAndCloseWaitsForTheClient)
{
    const TFreshBaseDirectory BaseDirectory;

    std::vector<QByteArray> Storage = { Arguments[0], "--unknown-option", "stray", "--package-is-up-to-date" };
    std::vector<char*> ArgumentPointers;
    for (QByteArray& Argument : Storage) {
        ArgumentPointers.push_back(Argument.data());
    }
    int Count = int(ArgumentPointers.size());
    auto pApplication = std::make_unique<TDialogFailingApplication>(Count, ArgumentPointers.data());
    TDialogFailingApplication& Application = *pApplication;
    EXPECT_TRUE(Application.packageIsUpToDate()) << "an unknown option does not stop the parser";
    // Start-up gives the palette the house link colour, which rich text draws its links in.
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Link),
        zarno::qmlcomponents::TTextHelperQmlService::houseLinkColor());
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::LinkVisited),
        zarno::qmlcomponents::TTextHelperQmlService::houseLinkColor());
    // Start-up hands the input's action table to the options: an action-button hotkey names its bar and button.
    zarno::config::TZarnoHotkeyActionSetting ActionButton;
    ActionButton.action = QStringLiteral("TriggerActionButton_1.5");
    EXPECT_NE(ActionButton.description(), QStringLiteral("TriggerActionButton_1.5"));
    EXPECT_TRUE(ActionButton.description().contains(qtTrId("actionbar"))) << ActionButton.description().toStdString();

    Application.showErrorAsPopupAndCriticalLog("first problem");
    Application.showErrorAsPopupAndCriticalLog("second problem");
    EXPECT_EQ(Application.pendingErrorMessages(), (QStringList { "first problem", "second problem" }));

    Application.loadClientWindow();
    ASSERT_NE(Application.mainWindow(), nullptr);
    ASSERT_NE(Application.gameClient(), nullptr);
    EXPECT_TRUE(Application.gameClient()->m_packageIsUpToDate);
    EXPECT_TRUE(Application.pendingErrorMessages().isEmpty());

    // One dialog per error, in the order the errors arrived, on the window.
    const auto Dialogs
        = Application.findChildren<zarno::gamewindow::TMessageDialogController*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(Dialogs.size(), 2);
    EXPECT_EQ(Dialogs[0]->dialogItem()->property("message").toString(), "first problem");
    EXPECT_EQ(Dialogs[1]->dialogItem()->property("message").toString(), "second problem");
    EXPECT_EQ(Dialogs[0]->dialogItem()->property("caption").toString(), "Error");
    EXPECT_EQ(Dialogs[0]->dialogFrame()->parentItem(), Application.mainWindow()->contentItem());
    // The views' engine fetches only what the client allows it.
    QQmlEngine* pEngine = qmlEngine(Dialogs[0]->dialogItem());
    ASSERT_NE(pEngine, nullptr);
    EXPECT_NE(dynamic_cast<zarno::client::TLocalOnlyNetworkAccessManagerFactory*>(
                  pEngine->networkAccessManagerFactory()),
        nullptr);

    // Return answers the dialog, which closes and goes away.
    QPointer<zarno::gamewindow::TMessageDialogController> pFirst = Dialogs[0];
    pFirst->onDialogReturnKeyPressed();
    EXPECT_TRUE(testsupport::waitUntil([&] { return pFirst.isNull(); }));

    // Later errors show at once.
    Application.showErrorAsPopupAndCriticalLog("third problem");
    EXPECT_TRUE(Application.pendingErrorMessages().isEmpty());

    // A dialog that cannot be built: the slot logs critically and returns.
    {
        testsupport::TLogCapture Log;
        Application.FailDialogs = true;
        EXPECT_NO_THROW(Application.showErrorAsPopupAndCriticalLog("fourth problem"));
        Application.FailDialogs = false;
        EXPECT_TRUE(Log.contains("zarno.client: The error dialog could not be shown: dialog document failed"))
            << Log.messages().join('|').toStdString();
        EXPECT_TRUE(Log.contains("zarno.client: fourth problem"));
    }

    // The close request is held back until the client is ready; then the window closes and the loop ends.
    QQuickWindow* pWindow = Application.mainWindow();
    pWindow->setGeometry(QRect(30, 40, 1100, 760));
    bool VisibleRightAfterRequest = false;
    QTimer::singleShot(0, [&] {
        pWindow->close();
        VisibleRightAfterRequest = pWindow->isVisible();
    });
    EXPECT_GT(assetLoaderThreads(), 0);
    EXPECT_EQ(runTheEventLoop(), 0);
    EXPECT_TRUE(VisibleRightAfterRequest) << "the client is asked first";
    EXPECT_FALSE(pWindow->isVisible());
    // The client went with the loop's end, and its asset workers with it, before the application is torn down.
    EXPECT_EQ(assetLoaderThreads(true), 0);

    // The geometry was stored while closing; the options file holds it after the application is gone.
    pApplication.reset();
    QFile Options(QDir(baseDirectory()).filePath("conf/clientoptions.json"));
    ASSERT_TRUE(Options.open(QIODevice::ReadOnly));
    const QJsonObject Window
        = QJsonDocument::fromJson(Options.readAll()).object().value("clientWindowOptions").toObject();
    EXPECT_EQ(Window.value("clientWindowPositionX").toInt(), 30);
    EXPECT_EQ(Window.value("clientWindowWidth").toInt(), 1100);
}

QQuickItem* startupGlow(const zarno::client::TGameApplication& Application)
{
    return zarno::qmlcomponents::findDescendantItem(
        Application.mainWindow()->contentItem(), QStringLiteral("startupGlow"));
}

// What the start-up glow's loader made: the glow effect, another item, or nothing.
QQuickItem* startupGlowEffect(const zarno::client::TGameApplication& Application)
{
    const QQuickItem* pLoader = startupGlow(Application);
    return pLoader != nullptr ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
}

bool isGlowEffect(const QQuickItem* pItem)
{
    return pItem != nullptr && QByteArray(pItem->metaObject()->className()).startsWith("Glow_QMLTYPE");
}

// The window draws its first frame before the game client starts, and a close asked for meanwhile reaches the client
// once it exists: the window closes and the loop ends as for any close.
TEST_F(GameApplicationEarlyClose, TheFirstFrameComesBeforeTheClientAndACloseMeanwhileIsKept)
{
    zarno::client::TGameApplication& Application = m_Application;
    // Runs in the first frame's wait, the first thing it does.
    bool RanBeforeTheClient = false;
    bool VisibleRightAfterRequest = false;
    bool FirstFrameShown = false;
    bool ClientAtTheFirstFrame = true;
    bool GlowAtTheFirstFrame = true;
    QTimer::singleShot(0, [&] {
        QQuickWindow* pWindow = Application.mainWindow();
        ASSERT_NE(pWindow, nullptr);
        RanBeforeTheClient = Application.gameClient() == nullptr;
        QObject::connect(pWindow, &QQuickWindow::frameSwapped, &Application, [&] {
            if (!std::exchange(FirstFrameShown, true)) {
                ClientAtTheFirstFrame = Application.gameClient() != nullptr;
                const QQuickItem* pGlow = startupGlow(Application);
                GlowAtTheFirstFrame = pGlow == nullptr || pGlow->isVisible();
            }
        });
        pWindow->close();
        VisibleRightAfterRequest = pWindow->isVisible();
    });
    Application.loadClientWindow();
    ASSERT_NE(Application.gameClient(), nullptr);
    EXPECT_TRUE(RanBeforeTheClient);
    EXPECT_TRUE(FirstFrameShown);
    EXPECT_FALSE(ClientAtTheFirstFrame);
    // The effect item exists from the start; its shaders are built from the second frame on.
    EXPECT_FALSE(GlowAtTheFirstFrame);
    ASSERT_NE(startupGlow(Application), nullptr);
    EXPECT_TRUE(startupGlow(Application)->isVisible());
    // Off-screen there is no OpenGL: the client runs on the software scene graph, which has no shaders to build.
    EXPECT_EQ(Application.mainWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    EXPECT_EQ(startupGlowEffect(Application), nullptr);
    EXPECT_TRUE(VisibleRightAfterRequest) << "the close waits for the client";

    EXPECT_EQ(runTheEventLoop(), 0);
    EXPECT_FALSE(Application.mainWindow()->isVisible());
    m_pApplication.reset();
}

// On the virtual X server with Mesa the client draws with OpenGL: the start-up glow is a glow effect, made at once so
// that its shaders exist before anything could hook the driver.
TEST_F(GameApplicationOpenGL, TheStartupGlowIsAGlowEffectWhereShadersRun)
{
    zarno::client::TGameApplication& Application = m_Application;
    Application.loadClientWindow();
    ASSERT_NE(Application.gameClient(), nullptr);
    ASSERT_EQ(Application.mainWindow()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    const QQuickItem* pGlow = startupGlowEffect(Application);
    ASSERT_NE(pGlow, nullptr) << "the loader made nothing";
    EXPECT_TRUE(isGlowEffect(pGlow)) << pGlow->metaObject()->className();
    EXPECT_TRUE(startupGlow(Application)->isVisible());

    QTimer::singleShot(0, [&Application] { Application.mainWindow()->close(); });
    EXPECT_EQ(runTheEventLoop(), 0);
    m_pApplication.reset();
}

} // namespace

// This program makes its own application object, so it has a main of its own.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The client's locale, as the client sets it at start-up, whatever the machine's own.
    zarno::shared::applyClientLocale();
    // One application per process: each test runs in a process of its own (ctest names the one it wants), and a
    // run without a filter runs the first.
    if (::testing::GTEST_FLAG(filter) == "*") {
        ::testing::GTEST_FLAG(filter) = "GameApplication.*";
    }
    // The OpenGL suite draws where shaders run, on the X server it is started under; the others draw off-screen. The
    // choice is the program's own, so that a run by hand with a filter answers as under ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool OnTheXServer
            = QByteArray::fromStdString(::testing::GTEST_FLAG(filter)).startsWith("GameApplicationOpenGL.")
            && !qEnvironmentVariableIsEmpty("DISPLAY");
        qputenv("QT_QPA_PLATFORM", OnTheXServer ? "xcb" : "offscreen");
    }
    ArgumentCount = argc;
    Arguments = argv;
    return RUN_ALL_TESTS();
}
