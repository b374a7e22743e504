/*
 * Drives the screenshot manager from a waiting event to the saved PNG and the actions published
 * afterwards. Events enter as game actions, frame() plays the part of a swapped window frame and
 * lets the grab and the save task finish, and the tests then compare file names, image contents
 * and published actions. A manual clock fixes the time in the names, a temporary base directory
 * takes the files, and the player name comes from a session the test controls. Backlog tests call
 * the timer's slot by name instead of waiting for it. Saving happens outside the test's thread, so
 * results are waited for before they are read.
 */
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "gameactions/actions/client/TGameActionTakeAutomaticScreenshot.h"
#include "gameactions/actions/client/TGameActionTakeManualScreenshot.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "screenshot/TScreenshotManager.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTranslator>

#include <memory>
#include <vector>

using zarno::config::EClientOption;
using zarno::screenshot::TScreenshotManager;

namespace {

// The saved message's English text, so that the test sees the filled-in label and folder.
class TScreenshotTextTranslator : public QTranslator
{
public:
    // Only the one key gets a text. The null string returned for any other makes Qt carry on as if
    // this translator had nothing, so those texts stay as they are in the source.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return QLatin1String(SourceText) == QLatin1String("screenshot_saved")
            ? QStringLiteral("Screenshot saved (%1) in %2.")
            : QString();
    }
    // A translator with no file loaded reports itself as empty unless this is overridden.
    bool isEmpty() const override { return false; }
};

// A session whose player creature the test sets.
class TScreenshotTestSession : public testsupport::TIdleGameSession
{
public:
    // Hands out a weak reference, so resetting pPlayer leaves the manager with no creature and
    // therefore no name.
    std::weak_ptr<zarno::creatures::TCreature> getPlayerCreature() const override { return pPlayer; }
    std::shared_ptr<zarno::creatures::TCreature> pPlayer;
};

class ScreenshotManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Base.isValid());
        QCoreApplication::installTranslator(&m_Translator);
        // Appears in file names as 2024-03-05_142233017, with the 17 milliseconds padded to three
        // digits, and in the image's creation time without them.
        m_pClock->dateTime = QDateTime(QDate(2024, 3, 5), QTime(14, 22, 33, 17));
        m_Window.resize(320, 240);
        m_Window.contentItem()->setObjectName(QStringLiteral("windowContent"));
        m_Pane.setObjectName(QStringLiteral("mapWindowPane"));
        m_Pane.setParentItem(m_Window.contentItem());
        m_Pane.setSize(QSizeF(320, 240));
        m_MapWindow.setObjectName(QStringLiteral("mapWindow"));
        m_MapWindow.setParentItem(&m_Pane);
        m_MapWindow.setPosition(QPointF(40, 30));
        // Half the window's 320 x 240 in both directions, so the size of a saved picture tells
        // whether the map window or the whole window was grabbed.
        m_MapWindow.setSize(QSizeF(160, 120));
        m_Window.show();
        // A window renders only once it is exposed, and frame() depends on rendered frames to
        // finish a grab.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pSession->pPlayer = std::make_shared<zarno::creatures::TCreature>(0x10000001);
        m_pSession->pPlayer->setName(QStringLiteral("Orrin Vale"));
        m_pManager
            = std::make_shared<TScreenshotManager>(m_pOptions, m_pHelper, m_pClock, m_Window.contentItem(), &m_Pane);
        // Connected before the session is set, so nothing published from then on is missed. The
        // lambda keeps a plain pointer to the fixture, and the connection ends when TearDown()
        // destroys the manager.
        QObject::connect(m_pManager.get(), &TScreenshotManager::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        m_pManager->setGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The order matters: with the manager gone no new save can start, and waiting for the pool
        // then lets a running one finish before the folder and the translator go away.
        m_pManager.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::removeTranslator(&m_Translator);
        if (m_Immutable) {
            // An immutable folder can be neither emptied nor deleted, so the flag has to be
            // cleared before the temporary directory is.
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), screenshotsPath() });
        }
    }

    QString screenshotsPath() const { return m_Base.filePath(QStringLiteral("screenshots")); }
    // Sorted by name, so numbered files come back as 1, 2, 3 and so on. A folder that does not
    // exist yet gives an empty list.
    QStringList savedFiles() const
    {
        return QDir(screenshotsPath()).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    }

    // The options announce the screenshot group's change on the next pass of the event loop, as in the client.
    void setUseBacklog(bool Use)
    {
        // The spy has to exist before the option changes. A failing ASSERT leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        QSignalSpy Changed(m_pOptions.get(), &zarno::config::TClientOptions::screenshotMangerOptionsChanged);
        m_pOptions->setBoolOption(EClientOption::screenshotsUseBacklog, Use);
        ASSERT_TRUE(testsupport::waitUntil([&] { return Changed.count() == 1; }));
    }

    // Queues an automatic shot by its number. In these tests 7 is a level up and 100 a backlog
    // tick; whether the event waits is up to the options.
    void event(int Type)
    {
        m_pManager->handleGameAction(std::make_shared<zarno::input::TGameActionTakeAutomaticScreenshot>(Type));
    }

    // A swapped frame: the waiting event's grab finishes with the next rendered frame and is processed; then the
    // save task runs out and the actions it published arrive.
    bool frame()
    {
        // The grab has to be requested before update() asks for the frame that completes it. The
        // result says whether anything was waiting, not whether a file was written.
        const bool Taken = m_pManager->takeScreenshotIfEventIsWainting();
        m_Window.update();
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(testsupport::waitUntil([this] { return m_pManager->outstandingScreenshotCount() == 0; }))
            << "the grab never finished";
        QThreadPool::globalInstance()->waitForDone();
        // Signals sent from the worker thread sit in this thread's event queue until it is
        // processed, so this has to follow the wait for the pool.
        QCoreApplication::processEvents();
        return Taken;
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pAction : m_Published) {
            Types.push_back(pAction->type());
        }
        return Types;
    }

    TScreenshotTextTranslator m_Translator;
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TScreenshotTestSession> m_pSession = std::make_shared<TScreenshotTestSession>();
    QQuickWindow m_Window;
    QQuickItem m_Pane;
    QQuickItem m_MapWindow;
    std::shared_ptr<TScreenshotManager> m_pManager;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    // Set only when the folder test has made the folder immutable; it tells TearDown() to undo
    // that.
    bool m_Immutable = false;
};

} // namespace

// With the defaults a level up saves one picture of the map window with its texts, the message and the sound.
TEST_F(ScreenshotManagerTest, ALevelUpSavesOnePictureWithTheDefaults)
{
    EXPECT_FALSE(m_pManager->takeScreenshotIfEventIsWainting()) << "nothing waits";
    zarno::screenshot::TScreenshotProtocolMessageHandler Handler;
    // Joins the two as a running client would: the protocol message becomes a game action, and the
    // manager queues that action as event 7.
    QObject::connect(&Handler, &zarno::screenshot::TScreenshotProtocolMessageHandler::publishGameAction,
        m_pManager.get(), &TScreenshotManager::handleGameAction);
    zarno::protobuf::protocol::GameserverMessageScreenshotEvent Message;
    Message.set_event(zarno::protobuf::protocol::SCREENSHOT_EVENT_LEVEL_UP);
    Handler.handleScreenshotEventMessage(Message);
    EXPECT_EQ(m_pManager->pendingEvent(), 7);

    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); })) << "nothing was saved";
    EXPECT_EQ(savedFiles(), QStringList({ "2024-03-05_142233017_Orrin Vale_LevelUp.png" }));
    // The texts are read from the decoded image: the reader's own text lookup takes a key with a space for a
    // description line.
    QImageReader Reader(QDir(screenshotsPath()).filePath(savedFiles().value(0)));
    EXPECT_EQ(Reader.format(), "png");
    const QImage Saved = Reader.read();
    EXPECT_EQ(Saved.text(QStringLiteral("Software")), QStringLiteral("Zarno Client"));
    EXPECT_EQ(Saved.text(QStringLiteral("Creation Time")), QStringLiteral("2024:03:05 14:22:33"));
    EXPECT_EQ(Saved.size(), QSize(160, 120)) << "only the map window";

    // Checked before the casts below, which are unchecked and rely on the message being first and
    // the sound second.
    ASSERT_EQ(publishedTypes(),
        (std::vector<int> { zarno::input::GAMEACTION_AddSystemTextMessage, zarno::input::GAMEACTION_SoundTrigger }));
    const auto& Text = static_cast<const zarno::input::TGameActionAddTextMessage&>(*m_Published[0]);
    EXPECT_EQ(Text.text(),
        QStringLiteral("Screenshot saved (LevelUp) in %1.").arg(QDir::toNativeSeparators(screenshotsPath())));
    EXPECT_EQ(Text.color(), QColor(240, 240, 240));
    const auto& Sound = static_cast<const zarno::input::TGameActionSoundTrigger&>(*m_Published[1]);
    // boost::get on a reference throws if the variant holds another kind of sound, so this checks
    // the kind along with the number.
    EXPECT_EQ(boost::get<zarno::sound::TNumericSound>(Sound.soundTriggerData()).numericSoundEffectId, 2773u);
}

TEST_F(ScreenshotManagerTest, WhichEventsWaitFollowsTheOptions)
{
    struct TCase
    {
        const char* pName;
        bool autoScreenshots;
        std::vector<int> events;
        int expected;
    };
    // Each row sends its events in order and names the one left waiting, with 0 for none. For { 7,
    // 12 } the later event wins, while { 7, 100 } keeps 7 because a tick gives way to a real
    // event.
    const std::vector<TCase> Cases = {
        { "a boss kill is off by default", true, { 4 }, 0 },
        { "the later of two enabled events", true, { 7, 12 }, 12 },
        { "a disabled event leaves the waiting one", true, { 7, 4 }, 7 },
        { "a backlog tick replaces nothing", true, { 7, 100 }, 7 },
        { "a backlog tick waits alone", true, { 100 }, 100 },
        { "unknown events always", false, { 77 }, 77 },
        { "automatic shots off", false, { 7 }, 0 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, Case.autoScreenshots);
        for (const int Event : Case.events) {
            event(Event);
        }
        EXPECT_EQ(m_pManager->pendingEvent(), Case.expected);
        // Takes whatever still waits, so that the next row starts with nothing pending.
        frame();
    }
    // The hotkey needs no option and replaces whatever waits.
    event(7);
    m_pManager->handleGameAction(std::make_shared<zarno::input::TGameActionTakeManualScreenshot>());
    EXPECT_EQ(m_pManager->pendingEvent(), 101);
    EXPECT_EQ(TScreenshotManager::eventLabel(101), QStringLiteral("Hotkey"));
    EXPECT_EQ(TScreenshotManager::eventLabel(77), QStringLiteral("Screenshot"));
}

// With automatic shots off the hotkey still saves; without a player creature the name part is missing; the whole
// window is grabbed when only the game window is not asked for.
TEST_F(ScreenshotManagerTest, TheHotkeySavesWithoutAutomaticShotsAndWithoutAPlayerName)
{
    m_pOptions->setBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled, false);
    m_pOptions->setBoolOption(EClientOption::screnshotsOnlyGameWindow, false);
    // The session's weak reference is now empty, and the file name drops the name together with
    // its separator: time, then Hotkey.
    m_pSession->pPlayer.reset();
    m_pManager->handleGameAction(std::make_shared<zarno::input::TGameActionTakeManualScreenshot>());
    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    EXPECT_EQ(savedFiles(), QStringList({ "2024-03-05_142233017_Hotkey.png" }));
    EXPECT_EQ(QImageReader(QDir(screenshotsPath()).filePath(savedFiles().value(0))).size(), QSize(320, 240));
}

TEST_F(ScreenshotManagerTest, ABacklogOfMoreThanFiveSecondsGivesSixNumberedFiles)
{
    ASSERT_NO_FATAL_FAILURE(setUseBacklog(true));
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());
    EXPECT_EQ(m_pManager->pendingEvent(), 100) << "switching the backlog on asks for a frame at once";
    // Switching the backlog on left a tick waiting for the first frame(), and each slot call
    // leaves one for the next. The size grows 1, 2, 3, 4, 5 and then stays at 5 for the last two
    // rounds, hence the std::min.
    for (int Tick = 0; Tick < 7; ++Tick) {
        ASSERT_TRUE(frame());
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_pManager->backlogSize() >= std::min(Tick + 1, 5); }));
        // Stands in for the timer running out. The slot is looked up by this string at run time,
        // so the spelling has to match its declaration exactly.
        QMetaObject::invokeMethod(m_pManager.get(), "onBacklockUpdateTriggered");
    }
    EXPECT_EQ(m_pManager->backlogSize(), 5);
    // Replaces the tick left by the last round. The five kept pictures and this new one make the
    // six files, and all of them carry the event's label.
    event(7);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    const QString Stem = QStringLiteral("2024-03-05_142233017_Orrin Vale_LevelUp_%1.png");
    EXPECT_EQ(
        savedFiles(), QStringList({ Stem.arg(1), Stem.arg(2), Stem.arg(3), Stem.arg(4), Stem.arg(5), Stem.arg(6) }));

    // Switching the backlog off empties it at once; the next event saves one file without a number.
    ASSERT_NO_FATAL_FAILURE(setUseBacklog(false));
    EXPECT_EQ(m_pManager->backlogSize(), 0);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    // One second later the name has 142234017 instead of 142233017, so the new file cannot be
    // mistaken for one of the earlier six.
    m_pClock->dateTime = m_pClock->dateTime.addSecs(1);
    event(7);
    ASSERT_TRUE(frame());
    // A save reports with a message and a sound, so four actions mean that the second save is
    // through as well.
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_Published.size() >= 4; }));
    EXPECT_TRUE(savedFiles().contains(QStringLiteral("2024-03-05_142234017_Orrin Vale_LevelUp.png")));
}

TEST_F(ScreenshotManagerTest, AFolderThatCannotBeWrittenGivesTheErrorAndNoSound)
{
    ASSERT_TRUE(QDir().mkpath(screenshotsPath()));
    // Leaves reading and entering but no writing. The probe below finds out whether that really
    // stops this user.
    QFile::setPermissions(screenshotsPath(), QFile::ReadOwner | QFile::ExeOwner);
    QFile Probe(QDir(screenshotsPath()).filePath(QStringLiteral("probe")));
    if (Probe.open(QIODevice::WriteOnly)) {
        // The superuser writes through permissions; an immutable folder stops it.
        Probe.close();
        // Has to go before the folder becomes immutable, since nothing in it can be deleted
        // afterwards.
        Probe.remove();
        m_Immutable = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), screenshotsPath() }) == 0;
        // The second attempt to open the probe covers a chattr that reports success without any
        // effect. TearDown() also runs after a skip and clears the flag.
        if (!m_Immutable || Probe.open(QIODevice::WriteOnly)) {
            GTEST_SKIP() << "this file system lets the test's user write into any folder";
        }
    }
    event(7);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    // The list has to hold exactly one entry, so a sound after the error would fail here.
    ASSERT_EQ(publishedTypes(), std::vector<int> { zarno::input::GAMEACTION_AddSystemTextMessage }) << "no sound";
    const auto& Error = static_cast<const zarno::input::TGameActionAddTextMessage&>(*m_Published[0]);
    // The file's path stands between the two fixed parts, so the start and the end are compared
    // separately.
    EXPECT_TRUE(Error.text().startsWith(QStringLiteral("Error while writing screenshot. I/O error on file '")))
        << Error.text().toStdString();
    EXPECT_TRUE(Error.text().endsWith(QStringLiteral("': Could not open file."))) << Error.text().toStdString();
    EXPECT_EQ(Error.color(), QColor(248, 96, 96));
}

// The character name comes from the server: separators, "..", control and reserved characters never reach the path.
TEST_F(ScreenshotManagerTest, AServerNameCannotLeaveTheScreenshotsFolder)
{
    struct TCase
    {
        QString name;
        QString safe;
    };
    // Each ".." becomes one underscore and so does each separator: "../../etc/x" gives four, then
    // etc, one more and x. "...." is two pairs and gives two. A tab followed by a percent sign
    // gives the two before the 1.
    const std::vector<TCase> Cases = {
        { QStringLiteral("Orrin Vale"), QStringLiteral("Orrin Vale") },
        { QStringLiteral("../../etc/x"), QStringLiteral("____etc_x") },
        { QStringLiteral("a\\b:c*?\"<>|"), QStringLiteral("a_b_c______") },
        { QStringLiteral("line\nbreak\t%1"), QStringLiteral("line_break__1") },
        { QStringLiteral("...."), QStringLiteral("__") },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(TScreenshotManager::fileNameSafeCharacterName(Case.name), Case.safe) << Case.name.toStdString();
    }
    m_pSession->pPlayer->setName(QStringLiteral("../../Orrin"));
    event(7);
    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Published.empty(); }));
    // Five underscores in a row: one separates the time from the name, and four come from
    // "../../".
    EXPECT_EQ(savedFiles(), QStringList({ "2024-03-05_142233017_____Orrin_LevelUp.png" }));
}

// A new session forgets the backlog and a waiting tick; the timer runs only with a session.
TEST_F(ScreenshotManagerTest, ASessionChangeEmptiesTheBacklog)
{
    ASSERT_NO_FATAL_FAILURE(setUseBacklog(true));
    ASSERT_TRUE(frame());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pManager->backlogSize() == 1; }));
    // Leaves a tick waiting, so the session change has both a stored picture and a pending event
    // to clear.
    QMetaObject::invokeMethod(m_pManager.get(), "onBacklockUpdateTriggered");
    EXPECT_EQ(m_pManager->pendingEvent(), 100);
    m_pManager->setGameSession(nullptr);
    EXPECT_EQ(m_pManager->backlogSize(), 0);
    EXPECT_EQ(m_pManager->pendingEvent(), 0);
    EXPECT_FALSE(m_pManager->isBacklogTimerActive());
    m_pManager->setGameSession(m_pSession);
    // The backlog option is still on, so setting a session is enough to start the timer again.
    EXPECT_TRUE(m_pManager->isBacklogTimerActive());
}
