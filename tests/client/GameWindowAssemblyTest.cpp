/*
 * Assembles a real client on a temporary base directory and checks that its game window, dialogs,
 * options, storages and game sessions are wired to each other. Overrides replace what would reach
 * outside the process, such as the launcher and the audio probe, and protected controllers are
 * made readable through using declarations. A test builds the window with showGameWindow, then
 * drives the client by emitting signals, invoking slots by name or turning the event loop, and
 * reads the result from controllers, spies and QML items. Order matters: start comes before
 * showGameWindow, and showGameWindow before any access to the window's controllers. A second
 * fixture begins where the first ends, with the window built and a fake session already primary.
 */
#include "ClientStageDir.h"
#include "TFakeGameSession.h"
#include "authentication/TAuthenticationProcessController.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/TWhiteBlacklist.h"
#include "client/OperatingSystemWarning.h"
#include "client/TGameClient.h"
#include "config/EClientOption.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/container/TManageLootContainerDialogController.h"
#include "gamewindow/container/TSelectObjectAmountDialogController.h"
#include "gamewindow/container/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/forge/TExaltationForgeDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/login/TCreateAccountDialogController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gamewindow/options/TEditMinimapMarkerDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/options/TWhiteBlacklistDialogController.h"
#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"
#include "gamewindow/outfits/TInspectObjectDialogController.h"
#include "gamewindow/outfits/TInspectPlayerDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/reporting/TBugReportDialogController.h"
#include "gamewindow/reporting/TCrashReportDialogController.h"
#include "gamewindow/reporting/TReportViolationController.h"
#include "gamewindow/rewards/TBlessingsDialogController.h"
#include "gamewindow/rewards/TExivaOptionsDialogController.h"
#include "gamewindow/rewards/TRewardWallDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogControllerBase.h"
#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/shell/TEditTextController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/shell/TServerModalDialogController.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionShowTutorialHint.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/client/TGameActionSwitchClientOptions.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleActionBars.h"
#include "gameactions/actions/client/TGameActionTryToSwitchHotkeySet.h"
#include "gameactions/actions/features/TGameActionOpenTradeCharacterDialog.h"
#include "gameactions/actions/features/TGameActionShowDialogCreateMinimapMarker.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gamewindow/window/TDeathDialogController.h"
#include "gamewindow/window/TFPSLatencyIndicatorController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "sessiondump/TGameActionSessiondumpStart.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "news/TEventsStorage.h"
#include "news/TEventsUploader.h"
#include "news/TNewsEntry.h"
#include "news/TNewsStorage.h"
#include "player/TCooldownStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameserver_session.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"
#include "trade/TCharacterTradeStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <QJSValue>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <functional>

namespace {

using zarno::config::EClientOption;

// Options whose load result a test decides, counting how often they are written.
class TAssemblyTestOptions : public zarno::config::TClientOptions
{
public:
    using TClientOptions::TClientOptions;

    // These two values stand for the outcome of reading the options file, so that a test can
    // present an invalid configuration without writing a broken file. They have to be set before
    // showGameWindow, which chooses the start notice from them.
    bool loadFailed = false;
    QString loadErrorText;
    // Counts calls, not changed values. Tests compare it with a reading taken just before the step
    // they examine, so saves made earlier during the start do not disturb them.
    int saves = 0;

    bool hasLoadFailed() const override { return loadFailed; }
    QString getLoadErrorText() const override { return loadErrorText; }
    // Counts first and then writes through the base class, so the file on disk stays as it would
    // be in the running client. The counter therefore rises even when the write itself does not
    // succeed.
    void saveToJsonFile() override
    {
        ++saves;
        TClientOptions::saveToJsonFile();
    }
};

// The client with the audio probe, the asset loading, the launcher and the facts of the running system replaced.
class TAssemblyTestClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;

    // Has to be set before the client starts; a first start suppresses the operating system
    // warning even when it is due.
    bool firstStart = false;
    // The default is a system for which no warning text exists, so tests about other things do not
    // get an extra dialog in the placeholder, where they count messages.
    zarno::client::TOperatingSystemFacts facts { "debian", "x86_64", "12" };
    // Runs synchronously inside startLauncherProcess. It may stay empty, in which case the start
    // is only recorded.
    std::function<void()> onLauncherStart;
    // The saves and launcher starts of the hand-overs, in order, and the patch markers written.
    std::vector<std::string> handOverSteps;
    // Serves as counter and as state: forcePatchMarkerExists answers true as soon as it is above
    // zero, so the marker behaves as if it were on disk although no file is written.
    int patchMarkers = 0;

    // Keeps each session the client had made for it, in order, and keeps it alive after the client
    // has let go of it. Sessions that a test hands over itself through changePrimaryGameSession do
    // not appear here.
    std::vector<std::shared_ptr<clienttest::TFakeGameSession>> createdSessions;

    using TGameClient::m_gameSessionQueue;
    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_pBlessingsDialogController;
    using TGameClient::m_pBottomActionBarManager;
    using TGameClient::m_pBugReportDialogController;
    using TGameClient::m_pCalendarDialogController;
    using TGameClient::m_pCharacterTradeDialogController;
    using TGameClient::m_pChatController;
    using TGameClient::m_pConfigurationNoticeDialog;
    using TGameClient::m_pConfigureCreaturePodiumDialogController;
    using TGameClient::m_pConfirmMoveObjectToStashDialogController;
    using TGameClient::m_pConnectingDialog;
    using TGameClient::m_pCrashReportDialogController;
    using TGameClient::m_pCreateAccountDialogController;
    using TGameClient::m_pCyclopediaDialogController;
    using TGameClient::m_pDeathDialogController;
    using TGameClient::m_pEditMinimapMarkerDialogController;
    using TGameClient::m_pEditTextController;
    using TGameClient::m_pendingErrorMessage;
    using TGameClient::m_pEventsStorage;
    using TGameClient::m_pEventsUploader;
    using TGameClient::m_pExaltationForgeDialogController;
    using TGameClient::m_pExitDialog;
    using TGameClient::m_pExivaOptionsDialogController;
    using TGameClient::m_pGameSessionDisconnectReactionController;
    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pHighscoresDialogController;
    using TGameClient::m_pImbuingDialogController;
    using TGameClient::m_pInspectObjectDialogController;
    using TGameClient::m_pInspectPlayerDialogController;
    using TGameClient::m_pLeftActionBarManager;
    using TGameClient::m_pLoginAdviceDialog;
    using TGameClient::m_pManageLootContainerDialogController;
    using TGameClient::m_pMarketController;
    using TGameClient::m_pNewsDialogController;
    using TGameClient::m_pNewsStorage;
    using TGameClient::m_pOperatingSystemWarningDialog;
    using TGameClient::m_pOptionsMenuDialogController;
    using TGameClient::m_pOutfitMemorialDialogController;
    using TGameClient::m_pPremiumTimeStorage;
    using TGameClient::m_pPreyDialogController;
    using TGameClient::m_pQuestLogController;
    using TGameClient::m_pReportViolationController;
    using TGameClient::m_pRewardWallDialogController;
    using TGameClient::m_pRightActionBarManager;
    using TGameClient::m_pScreenshotManager;
    using TGameClient::m_pSelectObjectAmountDialogController;
    using TGameClient::m_pSelectOutfitDialogController;
    using TGameClient::m_pServerModalDialogController;
    using TGameClient::m_pSkillWheelDialogController;
    using TGameClient::m_pSocialDialogController;
    using TGameClient::m_pStashDialogController;
    using TGameClient::m_pStoreDialogController;
    using TGameClient::m_pTutorialHintDialogController;
    using TGameClient::m_pTutorialOverlayController;
    using TGameClient::m_pWhiteBlacklist;
    using TGameClient::m_pWhiteBlacklistDialogController;
    using TGameClient::showGameWindow;
    using TGameClient::showStartNotices;

    // Gives tests the sender object they need to probe, with QObject::disconnect, whether the
    // client is connected to the keyboard's signals at that moment.
    std::shared_ptr<zarno::input::TKeyboardStatusStorage> keyboardStatusStorage() const
    {
        return m_pKeyboardStatusStorage;
    }

protected:
    // A fixed answer keeps the result independent of the sound hardware of the machine that runs
    // the tests.
    bool probeAudioDevice() override { return false; }
    // No load result ever arrives by itself. A test about broken assets invokes the slot for it
    // directly.
    void startLoadingAssets() override { }
    bool isFirstStart() const override { return firstStart; }
    zarno::client::TOperatingSystemFacts operatingSystemFacts() const override { return facts; }
    // Ignores the description and answers with a fake session on a manual clock of its own. The
    // session is recorded before it is returned, so createdSessions.back() is the one the client
    // receives.
    std::shared_ptr<zarno::game::IGameSession> createGameSession(
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>&) override
    {
        createdSessions.push_back(
            std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>()));
        return createdSessions.back();
    }
    // Records the step before the callback runs, so a callback already finds "launcher" in the
    // list. Returning true tells the client that the launcher runs, upon which it goes on to
    // close: the rows of the hand-over table with a "launcher" step are the ones with one closing.
    bool startLauncherProcess(const QStringList&) override
    {
        handOverSteps.push_back("launcher");
        if (onLauncherStart) {
            onLauncherStart();
        }
        return true;
    }
    // Records the step and still does the real work, because the test of the news copy reads the
    // written file directly after the hand-over.
    void saveAndWaitForDiskWork() override
    {
        handOverSteps.push_back("save");
        TGameClient::saveAndWaitForDiskWork();
    }
    bool forcePatchMarkerExists() const override { return patchMarkers > 0; }
    // Incrementing rather than setting a flag lets the hand-over table notice a marker that is
    // created twice: it would read 2 where 1 is expected.
    void createForcePatchMarker() override { ++patchMarkers; }
};

// Receives what the client's game-action router delivers.
class TAssemblyActionRecorder : public QObject
{
public:
    std::function<void(const std::shared_ptr<zarno::input::IGameAction>&)> onAction;
    // Holding shared pointers keeps the actions alive after the emit. Two recorders can be
    // compared as a whole, since equality of shared pointers means the very same action object,
    // not just one of the same type.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> actions;

    // Stores the action before calling onAction, so a callback sees it in the list. Because the
    // recorder is a QObject and is named as the receiver, Qt drops the connection when a recorder
    // local to a test is destroyed before the client.
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
    {
        actions.push_back(pGameAction);
        if (onAction) {
            onAction(pGameAction);
        }
    }
};

// The messages of every dialog shown inside an item.
QStringList shownMessages(QQuickItem* pRoot)
{
    QStringList Messages;
    // A lookup by name that finds nothing gives null, which is treated like an item without
    // dialogs.
    if (pRoot == nullptr) {
        return Messages;
    }
    for (QQuickItem* pChild : pRoot->childItems()) {
        const QVariant Message = pChild->property("message");
        // An item that has no such property yields an invalid QVariant and is passed over. In Qt
        // Quick isVisible is also false when an ancestor is hidden, so a message inside a hidden
        // dialog does not count either.
        if (Message.isValid() && pChild->isVisible() && !Message.toString().isEmpty()) {
            Messages << Message.toString();
        }
        // Descends below items that carry a message themselves as well, so stacked or nested
        // dialogs are all found. The order is parent before its children, then the next sibling.
        Messages << shownMessages(pChild);
    }
    return Messages;
}

// The program's own English texts, so that a test sees what was filled into them.
class TEnglishTexts
{
public:
    // Without an installed catalogue qtTrId returns the id itself, and a text without placeholders
    // would hide what is filled in. A catalogue that cannot be loaded fails the test but does not
    // stop it, because EXPECT is used; ASSERT cannot be used in a constructor.
    TEnglishTexts()
    {
        EXPECT_TRUE(m_Translator.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
        QCoreApplication::installTranslator(&m_Translator);
    }
    // Ends the effect together with the object, so that a later test without these texts sees
    // plain ids again.
    ~TEnglishTexts() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    QTranslator m_Translator;
};

// Gives each test a fresh directory, options, engine, window and client. C++ destroys members in
// reverse order of declaration, so the client goes first, while the window, engine and options it
// was given still exist, and the translator goes last. Keep m_Client at the end: its initialiser
// also reads the members above it.
class GameWindowAssemblyTest : public ::testing::Test
{
protected:
    // The types must be known to QML before a client loads its views. The derived fixture inherits
    // this for its own suite, and two tests without a fixture call the same function, so it runs
    // several times in one process.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    TEnglishTexts m_Texts;

    // Leaves the client started but without a game window. The call of showGameWindow belongs to
    // the test, because many have to set options, connect a recorder or look at the earlier state
    // first.
    void SetUp() override
    {
        m_Window.resize(800, 600);
        m_Window.show();
        m_Client.start(0);
    }

    // May be called only after showGameWindow has built the controller, which is dereferenced here
    // without a check.
    QQuickItem* gameWindowItem() const { return m_Client.m_pGameWindowController->gameWindowItem(); }
    // Searches the current window on each call. An item kept across a second showGameWindow would
    // belong to the earlier window, so fetch it anew after a rebuild.
    QQuickItem* item(const char* Name) const
    {
        return zarno::qmlcomponents::findDescendantItem(gameWindowItem(), QString::fromLatin1(Name));
    }
    // Also empty when the placeholder itself is not found, so a test that expects no message
    // should establish separately that the placeholder exists.
    QStringList dialogMessages() const { return shownMessages(item("dialogPlaceholder")); }

    // Declared before the helper, which takes its path from it, and therefore destroyed after it.
    testsupport::TTemporaryBaseDirectory m_Base;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pHelper
        = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    // Kept under its derived type although the client receives it as well: the test reads the save
    // counter and changes options on the same object that the client uses.
    std::shared_ptr<TAssemblyTestOptions> m_pOptions = std::make_shared<TAssemblyTestOptions>(m_pHelper);
    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig = std::make_shared<zarno::config::TZarnoConfig>(m_pHelper);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TAssemblyTestClient m_Client { &m_Engine, m_Window.contentItem(), m_pHelper, m_pOptions, m_pConfig };
};

TEST_F(GameWindowAssemblyTest, TheGameWindowStandsInThePlaceholderWithEveryNamedItem)
{
    m_Client.showGameWindow();

    ASSERT_NE(m_Client.m_pGameWindowController, nullptr);
    ASSERT_NE(gameWindowItem(), nullptr);
    EXPECT_EQ(gameWindowItem()->parentItem(), m_Window.contentItem());
    EXPECT_EQ(gameWindowItem()->property("controller").value<QObject*>(), m_Client.m_pGameWindowController.get());
    EXPECT_EQ(m_Client.mainWindow(), &m_Window);
    // QML object names are plain strings, so a renamed item causes no build error, only a null
    // result at run time. This list turns such a rename into a failure that prints the name.
    for (const char* Name : { "dialogPlaceholder", "mainFrame", "mapWindowPane", "chat", "bottomActionBars",
             "leftActionBars", "rightActionBars", "cooldownBar", "leftSidebarManager", "leftSidebarPlaceholder",
             "rightSidebarManager", "rightSidebarPlaceholder", "zarnoFpsLatencyIndicator", "tutorialOverlay",
             "dragApperanceInstanceIcon", "renderDriver" }) {
        EXPECT_NE(item(Name), nullptr) << Name;
    }
    EXPECT_EQ(m_Client.m_pGameWindowController->renderDriverItem(), item("renderDriver"));
    // The render driver is the last child, so it is polished after everything it could depend on.
    EXPECT_EQ(gameWindowItem()->childItems().back(), item("renderDriver"));
    // Dialogs draw above everything else.
    for (QQuickItem* pSibling : gameWindowItem()->childItems()) {
        // The comparison has to be strict. Qt Quick draws siblings of equal z in the order of the
        // child list, and the placeholder cannot be last there, since that place belongs to the
        // render driver.
        if (pSibling != item("dialogPlaceholder")) {
            EXPECT_LT(pSibling->z(), item("dialogPlaceholder")->z()) << pSibling->objectName().toStdString();
        }
    }
    // An absent property would read as an invalid QVariant, whose toBool is false, so this also
    // proves that the client has set the property on the content item.
    EXPECT_TRUE(m_Window.contentItem()->property("backgroundImageVisible").toBool());
    EXPECT_TRUE(dialogMessages().isEmpty());
    // The right-click menu of the whole game window, and the frame-rate overlay's values.
    EXPECT_NE(zarno::gamewindow::TContextMenuController::instance(), nullptr);
    EXPECT_NE(item("zarnoFpsLatencyIndicator")->property("controller").value<QObject*>(), nullptr);
    // The map window's controller took its pane.
    EXPECT_NE(item("mapWindowPane")->property("mapWindowController").value<QObject*>(), nullptr);
}

// Walks through three stages: after start, after the first build and after a second one. With each
// build the context properties and static instances must move on to the new controllers, since QML
// would otherwise keep reaching those of the previous window.
TEST_F(GameWindowAssemblyTest, BeforeTheGameWindowOnlyTheCursorControllerIsPublishedAndEachBuildRenewsTheRest)
{
    // A name that was never set and one that was set to null both come out as a null pointer, so
    // this lambda cannot tell the two apart.
    const auto Published
        = [this](const char* Name) { return m_Engine.rootContext()->contextProperty(Name).value<QObject*>(); };
    // Started, on the login screens.
    ASSERT_NE(zarno::gamewindow::TMouseCursorController::instance(), nullptr);
    EXPECT_EQ(Published("zarnoMouseCursorController"), zarno::gamewindow::TMouseCursorController::instance().get());
    for (const char* Name :
        { "zarnoDragAndDropController", "zarnoContextMenuController", "zarnoTargetSelectionController" }) {
        EXPECT_EQ(Published(Name), nullptr) << Name;
    }
    EXPECT_EQ(zarno::gamewindow::TContextMenuController::instance(), nullptr);
    EXPECT_EQ(zarno::gamewindow::TDragAndDropController::fromQmlContext(m_Engine.rootContext()), nullptr);

    m_Client.showGameWindow();
    // Guards the next comparison, which would also hold if both sides were null.
    ASSERT_NE(m_Client.m_pGameWindowController->dragAndDropController(), nullptr);
    EXPECT_EQ(zarno::gamewindow::TDragAndDropController::fromQmlContext(m_Engine.rootContext()),
        m_Client.m_pGameWindowController->dragAndDropController());
    ASSERT_NE(m_Client.m_pGameWindowController->targetSelectionController(), nullptr);
    EXPECT_EQ(
        Published("zarnoTargetSelectionController"), m_Client.m_pGameWindowController->targetSelectionController());
    // Held as a shared pointer on purpose. While this copy lives, the first menu's address cannot
    // be reused, so a different pointer after the second build really means a different object.
    const std::shared_ptr<zarno::gamewindow::TContextMenuController> pFirstMenu
        = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pFirstMenu, nullptr);

    m_Client.showGameWindow();
    ASSERT_NE(m_Client.m_pGameWindowController->dragAndDropController(), nullptr);
    EXPECT_EQ(zarno::gamewindow::TDragAndDropController::fromQmlContext(m_Engine.rootContext()),
        m_Client.m_pGameWindowController->dragAndDropController());
    EXPECT_EQ(Published("zarnoMouseCursorController"), zarno::gamewindow::TMouseCursorController::instance().get());
    // The reader's copy keeps the first menu alive; the pointer holds the new one.
    EXPECT_NE(zarno::gamewindow::TContextMenuController::instance(), pFirstMenu);
    // The one remaining owner is pFirstMenu itself. A count of 2 or more would mean that something
    // from the first build still holds the old menu.
    EXPECT_EQ(pFirstMenu.use_count(), 1);
}

TEST_F(GameWindowAssemblyTest, OneSoundTriggerAfterTheRouterWiringAndTheClientHandlesItsOwnActionsFirst)
{
    // Two recorders listen at the two ends of the path: this one behind the internal router, the
    // other at the client's own signal. Both must be connected before showGameWindow, since the
    // sound trigger is sent while the window is being built.
    TAssemblyActionRecorder Routed;
    QObject::connect(m_Client.gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TAssemblyActionRecorder::handleGameAction);
    TAssemblyActionRecorder Published;
    QObject::connect(&m_Client, &zarno::client::TGameClient::publishGameAction, &Published,
        &TAssemblyActionRecorder::handleGameAction);

    m_Client.showGameWindow();

    // ASSERT because front() on an empty list would be undefined. The recorder was connected after
    // start, so it counts only what building the window publishes.
    ASSERT_EQ(Published.actions.size(), 1u);
    const auto pTrigger = std::dynamic_pointer_cast<zarno::input::TGameActionSoundTrigger>(Published.actions.front());
    ASSERT_NE(pTrigger, nullptr);
    // The start screen's background covers the world.
    const auto* pState = boost::get<zarno::sound::TGameWindowState>(&pTrigger->soundTriggerData());
    // The pointer form of boost::get gives null when the variant holds another kind of trigger,
    // instead of throwing.
    ASSERT_NE(pState, nullptr);
    EXPECT_TRUE(pState->backgroundVisible);
    // Only a publisher already wired brings it to the router's handlers.
    EXPECT_EQ(Routed.actions, Published.actions);

    // Both callbacks write into one list, which therefore shows the sequence. Qt calls the direct
    // connections of a signal in the order they were made, so a handler connected here stands
    // behind those connected earlier.
    std::vector<std::string> Order;
    m_Client.onLauncherStart = [&Order] { Order.push_back("client"); };
    TAssemblyActionRecorder Later;
    Later.onAction = [&Order](const auto&) { Order.push_back("later handler"); };
    QObject::connect(m_Client.gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Later,
        &TAssemblyActionRecorder::handleGameAction);
    // The emit runs the whole chain through the router to startLauncherProcess and its callback
    // before it returns, so the list is complete without a turn of the event loop.
    Q_EMIT m_Client.publishGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(
        zarno::input::GAMEACTION_StartLauncherAndCloseClient));
    EXPECT_EQ(Order, (std::vector<std::string> { "client", "later handler" }));
}

TEST_F(GameWindowAssemblyTest, LensHelpStartsFromTheRouterWithItsBoxOverTheMainFrame)
{
    using zarno::qmlcomponents::TLenshelpManager;
    m_Client.showGameWindow();
    ASSERT_NE(TLenshelpManager::current(), nullptr);
    // Emitted on the client's own signal, so the request takes the way through the router instead
    // of calling the manager directly. The mode is already active when the emit returns.
    Q_EMIT m_Client.publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ActivateLenshelp));
    EXPECT_TRUE(TLenshelpManager::isLenshelpModeActive());
    QQuickItem* pBox = TLenshelpManager::current()->controller().m_pPopupItem;
    ASSERT_NE(pBox, nullptr);
    // Over the window, not as a third pane of the main frame's split view; placed inside the frame.
    EXPECT_EQ(pBox->parentItem(), m_Window.contentItem());
    EXPECT_EQ(item("mainFrame")->property("count").toInt(), 2);
    EXPECT_EQ(zarno::gamewindow::TMouseCursorController::instance()->currentCursorType(),
        zarno::gamewindow::TMouseCursorController::LensHelp);
    // Leaving the mode has to release the cursor too. The check is only that the cursor is no
    // longer the lens help one, which leaves open what cursor follows.
    TLenshelpManager::current()->disableLenshelp();
    EXPECT_NE(zarno::gamewindow::TMouseCursorController::instance()->currentCursorType(),
        zarno::gamewindow::TMouseCursorController::LensHelp);
}

TEST_F(GameWindowAssemblyTest, AFailingAssemblyIsReportedNotThrown)
{
    // Without start the managers it needs do not exist.
    TAssemblyTestClient Client(&m_Engine, m_Window.contentItem(), m_pHelper, m_pOptions, m_pConfig);
    // Connected to the second client, not to the fixture's, which is started and would not fail
    // this way.
    QSignalSpy Errors(&Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);

    EXPECT_NO_THROW(Client.showGameWindow());

    // ASSERT keeps the next line from reading an emission that never came; front().front() is the
    // first argument of the first emission.
    ASSERT_EQ(Errors.count(), 1);
    EXPECT_TRUE(Errors.front().front().toString().contains("not initialized"))
        << Errors.front().front().toString().toStdString();
}

TEST_F(GameWindowAssemblyTest, PendingErrorAbortsTheLoginAndIsReportedAndKept)
{
    // Built while no message is pending, so the notices of this call are over before the spy and
    // the counters exist.
    m_Client.showGameWindow();
    QSignalSpy Errors(&m_Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);
    int Aborts = 0;
    // Starts at -1 to tell three outcomes apart: -1 means no report came, 0 a report before the
    // abort, and the expected 1 a report after exactly one abort. The lambda copies the abort
    // count at the moment of the report.
    int AbortsBeforeTheReport = -1;
    QObject::connect(m_Client.m_pAuthenticationProcessController.get(),
        &zarno::authentication::TAuthenticationProcessController::abort, [&Aborts]() { ++Aborts; });
    QObject::connect(&m_Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog,
        [&]() { AbortsBeforeTheReport = Aborts; });
    m_Client.m_pendingErrorMessage = "launcher_start_pointless_due_to_files_uptodate";

    m_Client.showStartNotices();

    EXPECT_EQ(AbortsBeforeTheReport, 1);
    ASSERT_EQ(Errors.count(), 1);
    EXPECT_EQ(Errors.front().front().toString(), "launcher_start_pointless_due_to_files_uptodate");
    EXPECT_EQ(m_Client.m_pendingErrorMessage, "launcher_start_pointless_due_to_files_uptodate");
}

TEST_F(GameWindowAssemblyTest, StashAndCyclopediaClickThroughTheClientsMouseTable)
{
    m_Client.showGameWindow();

    // Compares addresses, not contents. A dialog with a mapper of its own would fail here even if
    // its table were equal, because later changes to the client's table would not reach it.
    EXPECT_EQ(m_Client.m_pStashDialogController->mouseInputToGameActionMapper().get(),
        m_Client.mouseInputToGameActionMapper().get());
    EXPECT_EQ(m_Client.m_pCyclopediaDialogController->mouseInputToGameActionMapper().get(),
        m_Client.mouseInputToGameActionMapper().get());
}

TEST_F(GameWindowAssemblyTest, InvalidOptionsAreNoticedBeforeAnyRendererQuestion)
{
    struct Case
    {
        const char* name;
        bool loadFailed;
        QString errorText;
        QString expectedNotice;
    };
    const QString Invalid = qtTrId("configuration_invalid");
    // A specific error text goes in front of the general one with an empty line between them. For
    // "X" the notice is X, two line breaks and the general text; for an empty error text it is the
    // general text alone, without leading line breaks.
    const std::vector<Case> Cases = {
        { "with a text", true, "X", "X\n\n" + Invalid },
        { "without a text", true, "", Invalid },
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.name);
        // Fresh options for each row, since the client may change them while it starts and shows
        // the window.
        auto pOptions = std::make_shared<TAssemblyTestOptions>(m_pHelper);
        pOptions->loadFailed = Row.loadFailed;
        pOptions->loadErrorText = Row.errorText;
        // Sets up both reasons for a notice at once, invalid options and a renderer awaiting
        // confirmation, so the row shows which one takes precedence.
        pOptions->setRendererChangeConfirmationRequired(true);
        pOptions->setRendererIndex(3);
        TAssemblyTestClient Client(&m_Engine, m_Window.contentItem(), m_pHelper, pOptions, m_pConfig);
        Client.start(0);

        Client.showGameWindow();

        ASSERT_NE(Client.m_pConfigurationNoticeDialog->dialogItem(), nullptr);
        EXPECT_EQ(
            Client.m_pConfigurationNoticeDialog->dialogItem()->property("message").toString(), Row.expectedNotice);
        // No renderer question: the choice and its flag stay for the next start.
        EXPECT_EQ(pOptions->getRendererIndex(), 3);
        EXPECT_TRUE(pOptions->isRendererChangeConfirmationRequired());
    }
}

TEST_F(GameWindowAssemblyTest, ARendererChosenForThisStartIsResetAndTheQuestionAsked)
{
    // Index 3 together with this flag means a renderer that was chosen but not yet confirmed.
    // showGameWindow sets the index to 0, clears the flag, saves and asks. All of that is done
    // while the question is still open, so a client that ends without an answer starts with index
    // 0 next time.
    m_pOptions->setRendererChangeConfirmationRequired(true);
    m_pOptions->setRendererIndex(3);
    const int SavesBefore = m_pOptions->saves;

    m_Client.showGameWindow();

    EXPECT_EQ(m_pOptions->getRendererIndex(), 0);
    EXPECT_FALSE(m_pOptions->isRendererChangeConfirmationRequired());
    // Asks for more saves than before instead of an exact number, because it matters only that the
    // reset reaches the disk.
    EXPECT_GT(m_pOptions->saves, SavesBefore);
    const QStringList Messages = dialogMessages();
    ASSERT_EQ(Messages.size(), 1);
    // The question has to name the renderer that was chosen, 3, and not index 0, which the options
    // already hold by now.
    EXPECT_TRUE(Messages.front().contains(zarno::config::qtRendererDisplayName(3))) << Messages.front().toStdString();
}

TEST_F(GameWindowAssemblyTest, KeepingTheRendererRestoresItForGood)
{
    m_Client.showGameWindow();
    // Recreates the state after a reset: the options hold 0, and the 3 lives only in the question
    // asked on the next line. The answer must therefore carry the index back into the options.
    m_pOptions->setRendererIndex(0);
    m_Client.m_pGameWindowController->askKeepRendererAfterRestart(3);

    // The dialog's item names its controller, through which the view answers.
    QObject* pAnswering = nullptr;
    // A std::function because the lambda calls itself for each child. The search does not stop at
    // a match, so the last one visited wins; the test relies on a single open message dialog.
    std::function<void(QQuickItem*)> findController = [&](QQuickItem* pItem) {
        for (QQuickItem* pChild : pItem->childItems()) {
            if (auto* pController = qobject_cast<zarno::gamewindow::TMessageDialogController*>(
                    pChild->property("controller").value<QObject*>())) {
                pAnswering = pController;
            }
            findController(pChild);
        }
    };
    findController(item("dialogPlaceholder"));
    ASSERT_NE(pAnswering, nullptr);
    const int SavesBefore = m_pOptions->saves;
    // The cast is valid because only a successful qobject_cast to this type has ever been stored
    // in pAnswering.
    static_cast<zarno::gamewindow::TMessageDialogController*>(pAnswering)
        ->onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);

    EXPECT_EQ(m_pOptions->getRendererIndex(), 3);
    EXPECT_FALSE(m_pOptions->isRendererChangeConfirmationRequired());
    // Exactly one save for the answer: index and flag go to disk together. A second save would
    // mean a moment in which the file held only one of the two.
    EXPECT_EQ(m_pOptions->saves, SavesBefore + 1);
}

TEST_F(GameWindowAssemblyTest, OperatingSystemWarningOnlyWhenDueAndNeverAtTheFirstStart)
{
    struct Case
    {
        const char* name;
        bool firstStart;
        zarno::client::TOperatingSystemFacts facts;
        qint64 dueInSeconds;
        bool shown;
    };
    const zarno::client::TOperatingSystemFacts OldWindows { "windows", "x86_64", "8.1" };
    // The warning needs three things together: a system that has a warning text, a due time that
    // has passed, and a start that is not the first. The first row has all three, and each of the
    // others breaks exactly one. A value of -10 was due ten seconds ago, 3600 is due in an hour.
    const std::vector<Case> Cases = {
        { "old system, due", false, OldWindows, -10, true },
        { "old system, not yet due", false, OldWindows, 3600, false },
        { "old system, first start", true, OldWindows, -10, false },
        { "this system", false, { "debian", "x86_64", "12" }, -10, false },
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.name);
        auto pOptions = std::make_shared<TAssemblyTestOptions>(m_pHelper);
        const QDateTime Due = QDateTime::currentDateTimeUtc().addSecs(Row.dueInSeconds);
        pOptions->setDateTimeOption(EClientOption::nextOSWarningTimestamp, Due);
        TAssemblyTestClient Client(&m_Engine, m_Window.contentItem(), m_pHelper, pOptions, m_pConfig);
        Client.firstStart = Row.firstStart;
        Client.facts = Row.facts;
        Client.start(0);

        // The client computes the next due time from its own reading of the clock, which lies
        // between this moment and the check below. Adding three days to both ends gives bounds
        // that hold however long the window takes to build.
        const QDateTime Before = QDateTime::currentDateTimeUtc();
        Client.showGameWindow();

        QQuickItem* pWarning = Client.m_pOperatingSystemWarningDialog->dialogItem();
        EXPECT_EQ(pWarning != nullptr, Row.shown);
        const QDateTime Next = pOptions->getDateTimeOption(EClientOption::nextOSWarningTimestamp);
        if (Row.shown) {
            EXPECT_EQ(pWarning->property("message").toString(), zarno::client::operatingSystemWarningText(Row.facts));
            EXPECT_EQ(Client.m_pOperatingSystemWarningDialog->messageDialogTextFormat(),
                zarno::gamewindow::TMessageDialogController::RICH_TEXT);
            EXPECT_TRUE(Client.m_pOperatingSystemWarningDialog->m_CloseOnButtonClick);
            EXPECT_GE(Next, Before.addDays(3));
            EXPECT_LE(Next, QDateTime::currentDateTimeUtc().addDays(3));
        } else {
            // A start that shows nothing must leave the time alone. Otherwise a first start or an
            // early one would push the warning further away each time.
            EXPECT_EQ(Next, Due);
        }
    }
}

TEST(OperatingSystemWarningTest, TextsBySystem)
{
    struct Case
    {
        zarno::client::TOperatingSystemFacts facts;
        const char* textId;
    };
    // This test has no fixture, so it installs the English texts itself. With bare ids there would
    // be no placeholder for the version, and the check for the version in the text could not
    // succeed.
    const TEnglishTexts Texts;
    // Null stands for no warning. On Windows, versions below 10 count as old, and i386 counts as
    // 32 bit only there: debian on i386 gets no text. The rows for 7 and 10 also rule out
    // comparing versions as text, where "10" would sort before "7".
    const std::vector<Case> Cases = {
        { { "debian", "x86_64", "12" }, nullptr },
        { { "debian", "i386", "12" }, nullptr },
        { { "windows", "x86_64", "10" }, nullptr },
        { { "windows", "arm64", "11" }, nullptr },
        { { "windows", "x86_64", "8.1" }, "windows_old_version_warning" },
        { { "windows", "x86_64", "7" }, "windows_old_version_warning" },
        { { "windows", "i386", "10" }, "windows_32bit_warning" },
    };
    for (const Case& Row : Cases) {
        const QString Text = zarno::client::operatingSystemWarningText(Row.facts);
        SCOPED_TRACE(Row.facts.ProductType.toStdString() + " " + Row.facts.CpuArchitecture.toStdString() + " "
            + Row.facts.ProductVersion.toStdString());
        if (Row.textId == nullptr) {
            EXPECT_TRUE(Text.isEmpty());
        } else {
            EXPECT_EQ(Text, qtTrId(Row.textId).arg(Row.facts.ProductVersion));
            // The equality above would also hold for a text without a placeholder, since arg would
            // then leave both sides unchanged. This line makes sure that the version really
            // appears.
            EXPECT_TRUE(Text.contains(Row.facts.ProductVersion));
        }
    }
}

// The news copy on disk comes into the storage at start, read, and the storage goes back to disk before the client
// hands over to the launcher.
TEST(NewsCopyOfTheClientTest, IsLoadedAtStartAndWrittenBeforeTheHandOver)
{
    zarno::qmlcomponents::registerQmlTypes();
    testsupport::TTemporaryBaseDirectory Base;
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    // Written before the client exists, because the client reads the copy when it starts. The
    // values return in the checks: one entry with id 3 and a highest edit date of 6, first in the
    // storage and then in the file written at the hand-over.
    pHelper->writeCompendium(QJsonDocument::fromJson(R"({"maxeditdate": 6, "categorycounts": {"SUPPORT": 1},
        "gamenews": [{"id": 3, "category": "SUPPORT", "headline": "The Amberfall bridge"}]})"));
    QQmlEngine Engine;
    QQuickWindow Window;
    TAssemblyTestClient Client(&Engine, Window.contentItem(), pHelper,
        std::make_shared<TAssemblyTestOptions>(pHelper), std::make_shared<zarno::config::TZarnoConfig>(pHelper));
    Client.start(0);
    // The copy arrives only after turns of the event loop. ASSERT, because the next line
    // dereferences the entry with id 3.
    ASSERT_TRUE(testsupport::waitUntil([&Client] { return Client.m_pNewsStorage->entryCount() == 1; }));
    EXPECT_TRUE(Client.m_pNewsStorage->entryById(3)->isRead());
    EXPECT_EQ(Client.m_pNewsStorage->maxEditDate(), 6u);

    // With the original file gone, whatever is read below can only have been written by the
    // hand-over.
    ASSERT_TRUE(QFile::remove(pHelper->getCompendiumPath()));
    // The slot is reached by name through the meta-object, and a false result means that no such
    // slot could be called. Client and test share a thread, so the call runs at once and the file
    // is written when it returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(&Client, "onOpenLauncherRequested"));
    const QJsonObject Written = pHelper->readCompendium().object();
    EXPECT_EQ(Written.value("maxeditdate").toInt(), 6);
    EXPECT_EQ(Written.value("gamenews").toArray().size(), 1);
}

// The player's hand-overs save before the launcher may touch the installation; the one for broken assets comes
// before the player could change anything and saves nothing. A patch that the launcher has just declared pointless is
// refused; the player hears of it at once when the game window stands, else once it is built.
TEST(LauncherHandOverTest, SavesFirstAndTellsThePlayerOfAPointlessPatchWhetherTheWindowStandsOrNot)
{
    zarno::qmlcomponents::registerQmlTypes();
    // The message is passed on as an id, not as a translated text, so the checks do not need the
    // English catalogue.
    const QString Pointless = QStringLiteral("launcher_start_pointless_due_to_files_uptodate");
    struct Row
    {
        const char* name;
        const char* slot;
        bool upToDate;
        bool windowBuilt;
        // The whole list is compared, which checks the order as well as the absence of steps:
        // "save" must precede "launcher", and an empty list means that neither took place.
        std::vector<std::string> steps;
        int closings;
        int patchMarkers;
        int errorsAtOnce;
        bool messageKeptForTheWindow;
    };
    // Follow the pointless patch from the game window: it saves, starts no launcher, closes
    // nothing, writes one marker and reports at once. Without a window the same request differs
    // only in keeping the message. Opening the launcher ignores upToDate, so it saves, starts and
    // closes either way. The rows for broken assets never contain "save".
    const Row Rows[] = {
        { "patch, no window yet", "onTryToPatchClient", false, false, { "save", "launcher" }, 1, 0, 0, false },
        { "patch from the game window", "onTryToPatchClient", false, true, { "save", "launcher" }, 1, 0, 0, false },
        { "pointless patch, no window yet", "onTryToPatchClient", true, false, { "save" }, 0, 1, 0, true },
        { "pointless patch from the game window", "onTryToPatchClient", true, true, { "save" }, 0, 1, 1, false },
        { "open the launcher", "onOpenLauncherRequested", false, true, { "save", "launcher" }, 1, 0, 0, false },
        { "open the launcher, up to date", "onOpenLauncherRequested", true, false, { "save", "launcher" }, 1, 0, 0,
            false },
        { "broken assets", "onPatchClient", false, false, { "launcher" }, 1, 0, 0, false },
        { "broken assets reported by the loader", "onAssetsError", false, false, { "launcher" }, 1, 0, 0, false },
        { "broken assets, up to date", "onPatchClient", true, false, {}, 0, 1, 0, true },
    };
    for (const Row& Case : Rows) {
        testsupport::TTemporaryBaseDirectory Base;
        const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
        QQmlEngine Engine;
        QQuickWindow Window;
        TAssemblyTestClient Client(&Engine, Window.contentItem(), pHelper,
            std::make_shared<TAssemblyTestOptions>(pHelper), std::make_shared<zarno::config::TZarnoConfig>(pHelper));
        // This flag makes a patch pointless. It is set before start, so the client works with it
        // from the beginning.
        Client.m_packageIsUpToDate = Case.upToDate;
        Client.start(0);
        if (Case.windowBuilt) {
            Client.showGameWindow();
            ASSERT_NE(Client.m_pGameWindowController, nullptr) << Case.name;
        }
        // Both spies are created after the window was built, so signals from the start and the
        // assembly do not enter the counts.
        QSignalSpy Closing(&Client, &zarno::client::TGameClient::clientReadyToClose);
        QSignalSpy Errors(&Client, &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);

        // A direct connection runs the slot inside this call, so the results can be checked on the
        // next line. The slot names in the table are strings, and a misspelt one shows here as
        // false.
        ASSERT_TRUE(QMetaObject::invokeMethod(&Client, Case.slot, Qt::DirectConnection)) << Case.name;

        EXPECT_EQ(Client.handOverSteps, Case.steps) << Case.name;
        EXPECT_EQ(Closing.count(), Case.closings) << Case.name;
        EXPECT_EQ(Client.patchMarkers, Case.patchMarkers) << Case.name;
        // ASSERT, because the branch below reads the first emission.
        ASSERT_EQ(Errors.count(), Case.errorsAtOnce) << Case.name;
        if (Case.errorsAtOnce > 0) {
            EXPECT_EQ(Errors.front().front().toString(), Pointless) << Case.name;
        }
        // A message is either reported or kept, never both: in the row with an error at once, the
        // pending text has to be empty here.
        EXPECT_EQ(Client.m_pendingErrorMessage, Case.messageKeptForTheWindow ? Pointless : QString()) << Case.name;
        if (Case.messageKeptForTheWindow) {
            // The start goes on to the game window, which shows the message.
            ASSERT_TRUE(testsupport::waitUntil([&Client] { return Client.m_pGameWindowController != nullptr; }))
                << Case.name;
            // The same spy stood at 0 before the wait. The single emission therefore belongs to
            // the window that the client has now built on its own, without a call of
            // showGameWindow by the test.
            ASSERT_EQ(Errors.count(), 1) << Case.name;
            EXPECT_EQ(Errors.front().front().toString(), Pointless) << Case.name;
        }
    }
}

TEST(OperatingSystemWarningTest, PostponedWarningIsDueAgainAfterThreeDaysAlsoForTheNextStart)
{
    testsupport::TTemporaryBaseDirectory Base;
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
    const QDateTime Now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    // Nothing has been stored yet, and without a stored time the warning counts as due.
    EXPECT_TRUE(zarno::client::isOperatingSystemWarningDue(pOptions, Now));

    zarno::client::postponeOperatingSystemWarning(pOptions, Now);

    // A second options object on the same helper shares no memory with the first, so the postponed
    // time must have gone through the file.
    const auto pNextStart = std::make_shared<zarno::config::TClientOptions>(pHelper);
    // Pins down the boundary: one second before the three days are over the warning is not due, at
    // exactly three days it is.
    EXPECT_FALSE(zarno::client::isOperatingSystemWarningDue(pNextStart, Now.addDays(3).addSecs(-1)));
    EXPECT_TRUE(zarno::client::isOperatingSystemWarningDue(pNextStart, Now.addDays(3)));
}

TEST_F(GameWindowAssemblyTest, TheTutorialOptionsHideTheControlButtonsOfThePrimarySessionsCharacter)
{
    m_Client.showGameWindow();
    const auto pSidebarOptions = std::make_shared<zarno::config::TSidebarOptions>();
    auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    // Only the sidebar options are real, the other parts are null. It is set before the session
    // becomes primary, so the client finds the configuration in place when it takes the session
    // over.
    pSession->pCharacterConfigurationManager
        = std::make_shared<zarno::config::TCharacterConfigurationManager>(m_pHelper, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, pSidebarOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
    m_Client.changePrimaryGameSession(pSession);
    // The hiding below would prove nothing if the buttons were hidden to begin with.
    ASSERT_TRUE(pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);

    // Mode 1 hides the buttons and mode 0 brings them back. The change is complete when the emit
    // returns.
    const auto switchOptions = [this](int Mode) {
        Q_EMIT m_Client.publishGameAction(std::make_shared<zarno::input::TGameActionSwitchClientOptions>(Mode));
    };
    switchOptions(1);
    EXPECT_FALSE(pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    switchOptions(0);
    EXPECT_TRUE(pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);

    // Without a primary session the switch still works and touches no character.
    m_Client.changePrimaryGameSession(nullptr);
    switchOptions(1);
    // Still true from the step with mode 0: the switch to mode 1 found no primary session whose
    // character it could change.
    EXPECT_TRUE(pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
}

// The game window stands and a live session is primary, its character named in title and crash report.
class SessionSlotsTest : public GameWindowAssemblyTest
{
protected:
    // Title and crash fields are filled before the session arrives, so a test can see whether they
    // are cleared later. The recorder is connected last and thus misses what the set-up itself
    // publishes. A fatal failure in the base set-up only leaves that function, hence the macro
    // that stops this one too.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameWindowAssemblyTest::SetUp());
        m_Client.showGameWindow();
        m_Window.contentItem()->setProperty("windowTitleExtension", "Aldric Venn");
        // All five fields get a value, so that a later absence means removal and not that the
        // field was never set.
        for (const char* Name :
            { "Character", "Server", "Position", "UnprotectedWorldAddress", "ProtectedWorldAddress" }) {
            ::shared::TCrashHandler::instance().fields().set(Name, "x");
        }
        makeSessionPrimary();
        QObject::connect(&m_Client, &zarno::client::TGameClient::publishGameAction, &m_Published,
            &TAssemblyActionRecorder::handleGameAction);
    }
    // The crash handler is one instance for the whole process, so fields left behind would show up
    // in the next test. They are removed by name, which leaves other fields alone.
    void TearDown() override
    {
        for (const char* Name :
            { "Character", "Server", "Position", "UnprotectedWorldAddress", "ProtectedWorldAddress" }) {
            ::shared::TCrashHandler::instance().fields().remove(Name);
        }
    }

    // Replaces m_pSession, and the fixture then no longer holds the earlier fake. A test that
    // calls this again and still needs the old session has to keep its own pointer.
    void makeSessionPrimary()
    {
        m_pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
        m_Client.changePrimaryGameSession(m_pSession);
    }
    // A live session that has not dialled: its handlers and storages are real.
    std::shared_ptr<zarno::game::TGameserverGameSession> makeLiveSessionPrimary()
    {
        // The collaborators it does without are null, which is enough as long as the session never
        // connects. m_pSession keeps pointing to the earlier fake, which is no longer primary
        // after this call.
        const auto pLive
            = std::make_shared<zarno::game::TGameserverGameSession>(nullptr, nullptr, nullptr, m_pOptions, nullptr,
                nullptr, std::make_shared<testsupport::TManualClock>(), nullptr, nullptr, nullptr, nullptr, nullptr);
        auto pDescription = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
        pDescription->GameServerRsaModulusHex = testsupport::TFakeLoginDecoder::instance().modulusHex();
        // Initialised before the client gets it, so the client connects itself to a session whose
        // set-up is already done.
        pLive->initialize(pDescription);
        m_Client.changePrimaryGameSession(pLive);
        return pLive;
    }
    // True only when none of the five fields is left and the title addition is empty. One leftover
    // is enough for false, so a failure does not tell which of them it was.
    bool characterForgotten() const
    {
        bool AnyField = false;
        for (const char* Name :
            { "Character", "Server", "Position", "UnprotectedWorldAddress", "ProtectedWorldAddress" }) {
            AnyField = AnyField || ::shared::TCrashHandler::instance().fields().contains(Name);
        }
        return !AnyField && m_Window.contentItem()->property("windowTitleExtension").toString().isEmpty();
    }
    // The recorder receives every action the client publishes, so quits are picked out by their
    // type. The numbers are the logout flags in order: 1 for a quit that logs out, 0 for one that
    // makes way for another character. An empty list means no quit at all.
    std::vector<quint8> publishedQuits() const
    {
        std::vector<quint8> Quits;
        for (const auto& pAction : m_Published.actions) {
            if (const auto pQuit = std::dynamic_pointer_cast<zarno::input::TGameActionQuitGame>(pAction)) {
                Quits.push_back(pQuit->logout());
            }
        }
        return Quits;
    }

    std::shared_ptr<clienttest::TFakeGameSession> m_pSession;
    TAssemblyActionRecorder m_Published;
};

TEST_F(SessionSlotsTest, ExitQuestionKeysExitLogOutOrCancel)
{
    struct Case
    {
        const char* name;
        int key;
        int closings;
        std::vector<quint8> quits;
    };
    // Only E closes the client, and it does so without a quit action. Return and Enter are
    // separate keys in Qt and need a row each; both publish one logout and leave the client open.
    // Escape does neither.
    const std::vector<Case> Cases = {
        { "E exits", Qt::Key_E, 1, {} },
        { "Return logs out", Qt::Key_Return, 0, { 1 } },
        { "Enter logs out", Qt::Key_Enter, 0, { 1 } },
        { "Esc cancels", Qt::Key_Escape, 0, {} },
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.name);
        // The question is asked only while there is a session, so each row gets a new one.
        makeSessionPrimary();
        // The recorder outlives the rows. Clearing after the session change also removes whatever
        // that change published.
        m_Published.actions.clear();
        QSignalSpy Closing(&m_Client, &zarno::client::TGameClient::clientReadyToClose);

        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onExitClientRequested"));
        ASSERT_NE(m_Client.m_pExitDialog->dialogItem(), nullptr);
        // Asking must not close anything yet; the closing counted below can then come only from
        // the key.
        EXPECT_EQ(Closing.count(), 0);
        m_Client.m_pExitDialog->onDialogKeyPressed(Row.key, Qt::NoModifier);

        EXPECT_EQ(Closing.count(), Row.closings);
        EXPECT_EQ(publishedQuits(), Row.quits);
        EXPECT_EQ(m_Client.m_pExitDialog->dialogItem(), nullptr);
    }
}

TEST_F(SessionSlotsTest, WithoutASessionTheClientClosesWithoutAsking)
{
    // With no session there is nothing to log out of, so the same slot that asks in the test above
    // now closes directly.
    m_Client.changePrimaryGameSession(nullptr);
    QSignalSpy Closing(&m_Client, &zarno::client::TGameClient::clientReadyToClose);

    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onExitClientRequested"));

    EXPECT_EQ(Closing.count(), 1);
    EXPECT_EQ(m_Client.m_pExitDialog->dialogItem(), nullptr);
}

TEST_F(SessionSlotsTest, LoginAdviceShowsTheServersTextAsPlainText)
{
    // Contains tags, an ampersand and a link, so any interpretation or escaping would change it.
    // The text has to reach the dialog character for character, and the plain format keeps it from
    // being rendered as markup.
    const QString Advice = "<b>Mind</b> the bridge & <a href=\"x\">the ferry</a>";
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onGameSessionLoginAdvice", Q_ARG(QString, Advice)));

    QQuickItem* pItem = m_Client.m_pLoginAdviceDialog->dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), qtTrId("login_advice_dialog_caption"));
    // qtTrId returns the id when no translation is known, so the comparison above would also hold
    // without a caption text. This line rules that out.
    EXPECT_NE(qtTrId("login_advice_dialog_caption"), "login_advice_dialog_caption");
    EXPECT_EQ(pItem->property("message").toString(), Advice);
    EXPECT_EQ(m_Client.m_pLoginAdviceDialog->messageDialogTextFormat(),
        zarno::gamewindow::TMessageDialogController::PLAIN_TEXT);
    EXPECT_EQ(m_Client.primaryGameSession(), m_pSession);
}

TEST_F(SessionSlotsTest, CancellingTheConnectingDialogEndsTheSessionAndForgetsTheCharacter)
{
    // No session yet: the request shows the connecting dialog; the queue then makes the chosen character's session.
    m_Client.changePrimaryGameSession(nullptr);
    m_Client.connectClientToGameserverWithExistingCredentials();
    auto& Connecting = *m_Client.m_pConnectingDialog;
    ASSERT_NE(Connecting.dialogItem(), nullptr);
    // The session becomes primary while the connecting dialog is still open, which is the state of
    // a connection under way. m_pSession now names this new fake, and its stop counter starts from
    // nothing.
    makeSessionPrimary();

    // One key has to do all of it before returning: close the dialog, stop the session exactly
    // once, leave no primary session and clear title and crash fields.
    Connecting.onDialogKeyPressed(Qt::Key_Escape, Qt::NoModifier);

    EXPECT_EQ(Connecting.dialogItem(), nullptr);
    EXPECT_EQ(m_Client.primaryGameSession(), nullptr);
    EXPECT_EQ(m_pSession->stops, 1);
    EXPECT_TRUE(characterForgotten());
}

TEST_F(SessionSlotsTest, LoginErrorClosesTheConnectingDialog)
{
    // Opened by hand with fixed strings in place of a connection attempt, since only the closing
    // is under test.
    m_Client.m_pConnectingDialog->showMessage(
        "connecting_caption", "connecting_description", zarno::gamewindow::cancelMessageDialogButtons());

    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onGameSessionLoginError", Q_ARG(QString, "refused")));

    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr);
}

TEST_F(SessionSlotsTest, DisconnectionLeavesNoSessionAndForgetsTheCharacter)
{
    // Dialogs of several kinds are opened first, because a null dialog item at the end would prove
    // nothing for one that had never been open.
    m_Client.m_pConnectingDialog->showMessage(
        "connecting_caption", "connecting_description", zarno::gamewindow::cancelMessageDialogButtons());
    m_Client.m_pLoginAdviceDialog->showMessage("advice", "text", zarno::gamewindow::okMessageDialogButtons());
    m_Client.m_pEditMinimapMarkerDialogController->handleGameAction(
        std::make_shared<zarno::input::TGameActionShowDialogCreateMinimapMarker>(
            zarno::worldmap::TWorldMapCoordinate(100, 200, 7)));
    m_Client.m_pWhiteBlacklistDialogController->handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_ShowIgnoreList));
    ASSERT_NE(m_Client.m_pEditMinimapMarkerDialogController->dialogItem(), nullptr);
    ASSERT_NE(m_Client.m_pWhiteBlacklistDialogController->dialogItem(), nullptr);
    m_Client.m_pTutorialHintDialogController->handleGameAction(
        std::make_shared<zarno::input::TGameActionShowTutorialHint>(3));
    ASSERT_NE(m_Client.m_pTutorialHintDialogController->dialogItem(), nullptr);
    // A move onto the stash waits for the player's answer.
    using zarno::gamewindow::TConfirmMoveObjectToStashDialogController;
    TConfirmMoveObjectToStashDialogController& StashQuestion = *m_Client.m_pConfirmMoveObjectToStashDialogController;
    StashQuestion.handleGameAction(std::make_shared<zarno::input::TGameActionShowConfirmMoveObjectToStashDialog>(
        std::make_shared<zarno::input::TGameActionMoveObject>(nullptr, nullptr, 1)));
    ASSERT_NE(StashQuestion.dialogItem(), nullptr);
    // Records the argument of the signal, not just the fact that it came. By the time the signal
    // has run its course primaryGameSession is null, so listeners depend on this argument to know
    // the session that ended.
    std::vector<std::shared_ptr<zarno::game::IGameSession>> Gone;
    QObject::connect(&m_Client, &zarno::client::TGameClient::currentGamesessionDisconnected,
        [&Gone](std::shared_ptr<zarno::game::IGameSession> pSession) { Gone.push_back(pSession); });

    // The relay delivers on the next pass of the event loop.
    Q_EMIT m_pSession->disconnected();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_Client.primaryGameSession() == nullptr; }));

    // The listeners are told which session went, not the none that follows it.
    ASSERT_EQ(Gone.size(), 1u);
    EXPECT_EQ(Gone.front(), std::static_pointer_cast<zarno::game::IGameSession>(m_pSession));
    EXPECT_EQ(m_Client.primaryGameSession(), nullptr);
    EXPECT_TRUE(characterForgotten());
    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_Client.m_pLoginAdviceDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_Client.m_pEditMinimapMarkerDialogController->dialogItem(), nullptr);
    EXPECT_EQ(m_Client.m_pWhiteBlacklistDialogController->dialogItem(), nullptr);
    EXPECT_EQ(m_Client.m_pTutorialHintDialogController->dialogItem(), nullptr);
    EXPECT_EQ(StashQuestion.dialogItem(), nullptr);
    // The move went with its session: a Yes that still comes carries nothing into the next one.
    QSignalSpy StashMoves(&StashQuestion, &TConfirmMoveObjectToStashDialogController::publishGameAction);
    StashQuestion.onYesClicked(true);
    EXPECT_EQ(StashMoves.count(), 0);
    // The client also stops a session that reported its own disconnection, and does it once only.
    EXPECT_EQ(m_pSession->stops, 1);
    // Held keys no longer reach the client until the next session starts.
    using zarno::input::TKeyboardStatusStorage;
    // QObject::disconnect returns false when there was nothing to cut, which makes it a probe for
    // a connection. It removes what it finds, so the same question can be asked only once.
    EXPECT_FALSE(QObject::disconnect(
        m_Client.keyboardStatusStorage().get(), &TKeyboardStatusStorage::changed, &m_Client, nullptr));
    EXPECT_FALSE(QObject::disconnect(
        m_Client.keyboardStatusStorage().get(), &TKeyboardStatusStorage::checkForChangeAfterDelay, &m_Client, nullptr));

    // Without a primary session a late disconnection changes nothing.
    m_Window.contentItem()->setProperty("windowTitleExtension", "Aldric Venn");
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onGameSessionDisconnected"));
    EXPECT_EQ(m_Window.contentItem()->property("windowTitleExtension").toString(), "Aldric Venn");
}

TEST_F(SessionSlotsTest, DisconnectionWithAQueuedSessionStartsItAndKeepsTitleAndCrashFields)
{
    // A description waiting in the queue stands for the next character. Its names are what the
    // crash fields should show after the change.
    auto pNext = std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>();
    pNext->LoginRequestData.CharacterLoginData.CharacterName = "Aldric Venn";
    pNext->LoginRequestData.CharacterLoginData.WorldName = "Ferrow";
    m_Client.m_gameSessionQueue.push_back(pNext);

    Q_EMIT m_pSession->disconnected();
    // The session's signal is relayed through the event loop. The created session is the first
    // visible sign that the client has taken the description from the queue.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Client.createdSessions.empty(); }));

    ASSERT_EQ(m_Client.createdSessions.size(), 1u);
    EXPECT_EQ(m_Client.primaryGameSession(), m_Client.createdSessions.front());
    EXPECT_TRUE(m_Client.m_gameSessionQueue.empty());
    EXPECT_EQ(m_Window.contentItem()->property("windowTitleExtension").toString(), "Aldric Venn");
    // The queued session names its own character; nothing was removed in between.
    EXPECT_EQ(::shared::TCrashHandler::instance().fields().value("Character"), "Aldric Venn");
    // Character was overwritten from the queued description. Position and the world address still
    // hold the "x" of the set-up, which would be gone if the client had cleared the fields between
    // the two sessions.
    EXPECT_EQ(::shared::TCrashHandler::instance().fields().value("Position"), "x");
    EXPECT_EQ(::shared::TCrashHandler::instance().fields().value("ProtectedWorldAddress"), "x");
    // The new live session brings the held keys back to the client.
    using zarno::input::TKeyboardStatusStorage;
    // The probe of the disconnection test turned round: true proves that the new session brought
    // the connection back. The probe also cuts it, which does no harm at the end of the test.
    EXPECT_TRUE(QObject::disconnect(
        m_Client.keyboardStatusStorage().get(), &TKeyboardStatusStorage::changed, &m_Client, nullptr));
    EXPECT_TRUE(QObject::disconnect(
        m_Client.keyboardStatusStorage().get(), &TKeyboardStatusStorage::checkForChangeAfterDelay, &m_Client, nullptr));
}

TEST_F(SessionSlotsTest, ThePlayersCreatureChoosesItsHotkeySetAndTheGameViewFollowsOnTheNextPass)
{
    m_Client.m_pConnectingDialog->showMessage(
        "connecting_caption", "connecting_description", zarno::gamewindow::cancelMessageDialogButtons());
    // Recorded after the box opened, whose open sound is an action of its own.
    TAssemblyActionRecorder Routed;
    QObject::connect(m_Client.gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TAssemblyActionRecorder::handleGameAction);
    // The slot receives a weak pointer, so the test has to keep the creature alive itself until
    // the game view has followed.
    const auto pPlayer = std::make_shared<zarno::creatures::TCreature>(7);
    pPlayer->setName("Aldric Venn");

    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onPlayerCreatureAddedToCreatureStorage",
        Q_ARG(std::weak_ptr<zarno::creatures::TCreature>, pPlayer)));

    // During the slot itself only the switch of the hotkey set goes out, under the character's
    // name. The connecting dialog is still open and the window state still empty, because the rest
    // is queued.
    ASSERT_EQ(Routed.actions.size(), 1u);
    const auto pSwitch = std::dynamic_pointer_cast<zarno::input::TGameActionTryToSwitchHotkeySet>(Routed.actions[0]);
    ASSERT_NE(pSwitch, nullptr);
    EXPECT_EQ(pSwitch->hotkeySetName(), "Aldric Venn");
    EXPECT_NE(m_Client.m_pConnectingDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_Client.m_pGameWindowController->gameWindowState(), "");

    // The queued part needs a pass of the event loop. With the change to INGAME the connecting
    // dialog closes and the start screen's background disappears.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return m_Client.m_pGameWindowController->gameWindowState() == "INGAME"; }));
    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr);
    EXPECT_FALSE(m_Window.contentItem()->property("backgroundImageVisible").toBool());
}

// The world sends the player and closes in one pass: the session is gone before the game view's turn comes, and
// the start screen stays.
TEST_F(SessionSlotsTest, ASessionGoneBeforeTheGameViewsTurnLeavesTheStartScreen)
{
    const auto pPlayer = std::make_shared<zarno::creatures::TCreature>(7);
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onPlayerCreatureAddedToCreatureStorage",
        Q_ARG(std::weak_ptr<zarno::creatures::TCreature>, pPlayer)));
    // Falls exactly between the two halves: the call for the game view is already queued, but the
    // event loop has not run since.
    m_Client.changePrimaryGameSession(nullptr);
    // The game view's turn is a call the client queued with the player's arrival.
    ASSERT_TRUE(testsupport::deliverPostedSoFar());
    // The queued call has been delivered by now and has found no session, so the state stays empty
    // instead of becoming INGAME.
    EXPECT_EQ(m_Client.m_pGameWindowController->gameWindowState(), "");

    // The next session's player is taken in as ever.
    makeSessionPrimary();
    // The same creature arrives for a new session. It must be accepted, so the call that came to
    // nothing above may leave no mark that blocks the next one.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onPlayerCreatureAddedToCreatureStorage",
        Q_ARG(std::weak_ptr<zarno::creatures::TCreature>, pPlayer)));
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return m_Client.m_pGameWindowController->gameWindowState() == "INGAME"; }));
}

TEST_F(SessionSlotsTest, EveryFrameFeedsTheIndicatorWhichSpeaksOnlyOnChange)
{
    using zarno::gamewindow::TFPSLatencyIndicatorController;
    const auto* pController = qobject_cast<TFPSLatencyIndicatorController*>(
        item("zarnoFpsLatencyIndicator")->property("controller").value<QObject*>());
    ASSERT_NE(pController, nullptr);
    // The limit is switched off because the frames below follow each other without any time
    // between them, and each has to count: the fake session ends up with three prepared frames.
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
    m_pOptions->setBoolOption(EClientOption::connectionStabilityOptimizationEnabled, true);
    QSignalSpy State(pController, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy Optimized(pController, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);

    for (int Frame = 0; Frame < 3; ++Frame) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    }

    // The session has measured nothing yet.
    EXPECT_EQ(pController->currentLatencyState(), "measuring");
    // Three frames but one signal: the first changes the state to "measuring", and the other two
    // find it unchanged. The stability flag behaves in the same way.
    EXPECT_EQ(State.count(), 1);
    EXPECT_TRUE(pController->optimizedConnectionStability());
    EXPECT_EQ(Optimized.count(), 1);
    EXPECT_EQ(m_pSession->preparedFrames.size(), 3u);
}

TEST_F(SessionSlotsTest, WithFrameRateTrackingThePlayersMovesReachTheFrameDropLogger)
{
    const auto pPlayer = std::make_shared<zarno::creatures::TCreature>(7);
    pPlayer->setName("Aldric Venn");
    using zarno::creatures::TCreature;
    // An ASSERT inside a lambda only leaves the lambda, so the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop the test itself.
    const auto addPlayer = [this, &pPlayer] {
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onPlayerCreatureAddedToCreatureStorage",
            Q_ARG(std::weak_ptr<zarno::creatures::TCreature>, pPlayer)));
    };

    ASSERT_NO_FATAL_FAILURE(addPlayer());
    // With a null receiver and a null method, disconnect covers every connection of this signal.
    // False means that nobody listens to the creature's position while tracking is off.
    EXPECT_FALSE(QObject::disconnect(pPlayer.get(), &TCreature::positionWasUpdated, nullptr, nullptr));

    // The connection is made when a player's creature arrives, so the creature is added a second
    // time after tracking has been switched on.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onFpsTrackingActiveChanged", Q_ARG(bool, true)));
    ASSERT_NO_FATAL_FAILURE(addPlayer());
    EXPECT_TRUE(QObject::disconnect(pPlayer.get(), &TCreature::positionWasUpdated, nullptr, nullptr));
}

TEST_F(SessionSlotsTest, TheDeathBoxOpensOnTheFifthFrameAfterTheDeathMessage)
{
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
    auto& Death = *m_Client.m_pDeathDialogController;
    const auto frame = [this] { ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread")); };

    // Only requests the box and starts the countdown; nothing is visible before frames have run.
    Death.onRequestOpenDeathDialog(zarno::gamewindow::TDeathDialogController::UNFAIR_FIGHT, 70, false);
    // Covers frames 1 to 4, after each of which the box must still be closed. The single frame
    // after the loop is the fifth and opens it.
    for (int Frame = 1; Frame < 5; ++Frame) {
        ASSERT_NO_FATAL_FAILURE(frame());
        EXPECT_EQ(Death.dialogItem(), nullptr) << Frame;
    }
    ASSERT_NO_FATAL_FAILURE(frame());

    ASSERT_NE(Death.dialogItem(), nullptr);
    // A value of -1 means that no countdown is running. Without this reset the box would be due
    // again.
    EXPECT_EQ(Death.frameCountdown(), -1);
    EXPECT_EQ(Death.dialogItem()->property("caption").toString(), qtTrId("death_dialog_caption"));
    // The number in the text is derived from the factor: 100 - 70 = 30. The second argument fills
    // in the label of the store button.
    EXPECT_EQ(Death.dialogItem()->property("message").toString(),
        qtTrId("death_dialog_unfair_death").arg(30).arg(qtTrId("death_dialog_store_button")));
    // Nothing more is pending.
    Death.closeDialog();
    // One more frame after closing shows that the request was used up and the box does not come
    // back.
    ASSERT_NO_FATAL_FAILURE(frame());
    EXPECT_EQ(Death.dialogItem(), nullptr);
}

TEST_F(SessionSlotsTest, TheServersDeathMessageInALiveSessionOpensTheDeathBox)
{
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
    const auto pLive = makeLiveSessionPrimary();
    auto& Death = *m_Client.m_pDeathDialogController;

    zarno::protobuf::protocol::GameserverMessageDead Dead;
    Dead.set_fair_fight_factor(70);
    // Calls the handler as if the message had come from the server. From there the session's
    // signals have to reach the dialog through the connections the client made when the session
    // became primary.
    pLive->getGameProtocolMessageHandler()->handleDeadMessage(Dead);
    // The check stands before the frame here: in round five it still sees the closed box after
    // four frames, and the fifth frame then opens it.
    for (int Frame = 1; Frame <= 5; ++Frame) {
        EXPECT_EQ(Death.dialogItem(), nullptr) << Frame;
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    }
    ASSERT_NE(Death.dialogItem(), nullptr);
    EXPECT_EQ(Death.dialogItem()->property("message").toString(),
        qtTrId("death_dialog_unfair_death").arg(30).arg(qtTrId("death_dialog_store_button")));
    Death.closeDialog();

    // Once the session is no longer the client's, its deaths open nothing.
    m_Client.changePrimaryGameSession(nullptr);
    pLive->getGameProtocolMessageHandler()->handleDeadMessage(Dead);
    // The countdown would start with the message itself, so -1 directly afterwards is proof enough
    // and no frames are needed.
    EXPECT_EQ(Death.frameCountdown(), -1);
}

// A death message in the last frames of a session: the next character's session opens no box of that death.
TEST_F(SessionSlotsTest, ASessionChangeDropsTheDeathBoxStillCountingItsFrames)
{
    m_pOptions->setBoolOption(EClientOption::frameRateLimitEnabled, false);
    const auto pLive = makeLiveSessionPrimary();
    auto& Death = *m_Client.m_pDeathDialogController;
    zarno::protobuf::protocol::GameserverMessageDead Dead;
    Dead.set_fair_fight_factor(100);
    pLive->getGameProtocolMessageHandler()->handleDeadMessage(Dead);
    for (int Frame = 1; Frame <= 3; ++Frame) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    }
    // Five frames less the three already run leaves 2, so the box is really pending when the
    // session changes.
    ASSERT_EQ(Death.frameCountdown(), 2);

    makeLiveSessionPrimary();
    // Five frames are enough for either mistake to show: a countdown that simply went on would end
    // after two, and one started anew after five.
    for (int Frame = 1; Frame <= 5; ++Frame) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    }

    EXPECT_EQ(Death.dialogItem(), nullptr) << "the old character's death box opened on the next one";
    EXPECT_EQ(Death.frameCountdown(), -1);
}

TEST_F(SessionSlotsTest, TheTradeActionOpensTheCharacterTradeDialogOnThePrimarySessionsData)
{
    // The test keeps the live session in pLive, so its storage still exists after the switch and
    // can try to reach the dialog once more.
    const auto pLive = makeLiveSessionPrimary();
    auto& Trade = *m_Client.m_pCharacterTradeDialogController;
    Q_EMIT m_Client.publishGameAction(std::make_shared<zarno::input::TGameActionOpenTradeCharacterDialog>());
    ASSERT_NE(Trade.dialogItem(), nullptr);

    zarno::trade::TCharacterTradeStorage::TCharacterTradeRecord Base;
    Base.CharacterName = QStringLiteral("Hesper Vale");
    // Set after the dialog was opened, so the name can only arrive through the connection to the
    // storage and not through a reading at opening time.
    pLive->getCharacterTradeStorage()->setBaseData(Base);
    EXPECT_EQ(Trade.characterData()->property("characterName").toString(), QStringLiteral("Hesper Vale"));

    // Another session closes the dialog, and the old session's data no longer reach it.
    makeSessionPrimary();
    EXPECT_EQ(Trade.dialogItem(), nullptr);
    Base.CharacterName = QStringLiteral("Orin Marsh");
    pLive->getCharacterTradeStorage()->setBaseData(Base);
    // The previous name stays, which shows two things: the old session's storage is disconnected,
    // and closing does not empty the data the dialog last received.
    EXPECT_EQ(Trade.characterData()->property("characterName").toString(), QStringLiteral("Hesper Vale"));
}

TEST_F(SessionSlotsTest, TheDeathBoxNamesTheDeathAndItsStoreOffer)
{
    using zarno::gamewindow::TDeathDialogController;
    struct Case
    {
        qint32 deathType;
        bool subsequentBlessing;
        const char* textId;
        const char* storeLabelId;
    };
    // The message text depends on the death type alone. The store label follows the blessing first
    // and the type second: NO_PENALTY has its own label, but with a subsequent blessing it gets
    // the same label as REGULAR does.
    const std::vector<Case> Cases = {
        { TDeathDialogController::REGULAR, false, "death_dialog_regular_death", "death_dialog_store_button" },
        { TDeathDialogController::ADVENTURERS_BLESSING, false, "death_dialog_adventurers_blessing",
            "death_dialog_store_button" },
        { TDeathDialogController::NO_PENALTY, false, "death_dialog_no_penalty", "death_dialog_store_button_no_loss" },
        { TDeathDialogController::NO_PENALTY, true, "death_dialog_no_penalty",
            "death_dialog_store_button_subsequent_blessing" },
        { TDeathDialogController::REGULAR, true, "death_dialog_regular_death",
            "death_dialog_store_button_subsequent_blessing" },
    };
    auto& Death = *m_Client.m_pDeathDialogController;
    for (const Case& Row : Cases) {
        SCOPED_TRACE(std::string(Row.textId) + (Row.subsequentBlessing ? " with blessing" : ""));
        // Opens the box at once, without the countdown over frames. The factor of 0 appears
        // nowhere, since these texts take only the store label.
        Death.showDeadMessage(Row.deathType, 0, Row.subsequentBlessing);
        ASSERT_NE(Death.dialogItem(), nullptr);
        EXPECT_EQ(Death.dialogItem()->property("message").toString(), qtTrId(Row.textId).arg(qtTrId(Row.storeLabelId)));
        EXPECT_EQ(Death.messageDialogTextFormat(), zarno::gamewindow::TMessageDialogController::STYLED_TEXT);
        Death.closeDialog();
    }
    // A death type the box does not know shows nothing.
    Death.showDeadMessage(7, 0, false);
    // The loop closed its last box, so a null item here means that this call opened none.
    EXPECT_EQ(Death.dialogItem(), nullptr);
}

TEST_F(SessionSlotsTest, FromTheDeathBoxEscapeLogsOutAndTheStoreButtonAwaitsTheWorldEntry)
{
    // The box publishes through the client's router.
    TAssemblyActionRecorder Routed;
    QObject::connect(m_Client.gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TAssemblyActionRecorder::handleGameAction);
    // Picks out logouts in the same way as publishedQuits, but at the router's end, where the
    // actions of the death box arrive.
    const auto routedLogouts = [&Routed] {
        std::vector<quint8> Quits;
        for (const auto& pAction : Routed.actions) {
            if (const auto pQuit = std::dynamic_pointer_cast<zarno::input::TGameActionQuitGame>(pAction)) {
                Quits.push_back(pQuit->logout());
            }
        }
        return Quits;
    };
    auto& Death = *m_Client.m_pDeathDialogController;
    Death.showDeadMessage(zarno::gamewindow::TDeathDialogController::REGULAR, 0, false);
    Death.onDialogKeyPressed(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(routedLogouts(), std::vector<quint8> { 1 });
    EXPECT_EQ(Death.dialogItem(), nullptr);

    Death.showDeadMessage(zarno::gamewindow::TDeathDialogController::REGULAR, 0, false);
    // The store button closes the box and leaves only a remembered request. It publishes no logout
    // of its own, so the list still holds the single 1 from the Escape key.
    Death.onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::USER_DEFINED, false);
    EXPECT_TRUE(Death.isStoreRequested());
    EXPECT_EQ(Death.dialogItem(), nullptr);
    EXPECT_EQ(routedLogouts(), std::vector<quint8> { 1 });

    // Without a session the box logs nobody out.
    m_Client.changePrimaryGameSession(nullptr);
    Death.showDeadMessage(zarno::gamewindow::TDeathDialogController::REGULAR, 0, false);
    Death.onDialogKeyPressed(Qt::Key_Escape, Qt::NoModifier);
    // The list is never cleared in this test. Its unchanged length shows that this Escape added
    // nothing.
    EXPECT_EQ(routedLogouts(), std::vector<quint8> { 1 });
}

} // namespace

TEST_F(GameWindowAssemblyTest, TheSessionsTargetSelectionRunsThroughTheGameWindowsController)
{
    // Before the game window nothing is published: the request is dropped quietly.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onStartTargetSelection"));
    m_Client.showGameWindow();
    // Connected after showGameWindow, which publishes a sound trigger of its own that would spoil
    // the count of one below.
    TAssemblyActionRecorder Routed;
    QObject::connect(m_Client.gameActionRouter()->getInternalRouter().get(),
        &zarno::game::TInternalGameActionRouter::publishGameActionInternal, &Routed,
        &TAssemblyActionRecorder::handleGameAction);

    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onStartTargetSelection"));
    auto* pSelection = m_Client.m_pGameWindowController->targetSelectionController();
    ASSERT_TRUE(pSelection->isSelecting());
    // The selection is ended by the release of Escape, sent to the window as a real event so that
    // it passes through the window's own event handling.
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &Release);
    // The end of the selection is not immediate, so the event loop has to turn before the
    // published action can be counted.
    ASSERT_TRUE(testsupport::waitUntil([pSelection] { return !pSelection->isSelecting(); }));
    ASSERT_EQ(Routed.actions.size(), 1u);
    EXPECT_EQ(Routed.actions.front()->type(), zarno::input::GAMEACTION_TargetSelectionFinished);
}

TEST_F(SessionSlotsTest, AnotherCharacterQuitsTheRunningSessionOnceAndConnectsWhenItHasGone)
{
    auto& Reaction = *m_Client.m_pGameSessionDisconnectReactionController;
    // A session is still running, so the request cannot connect yet. It publishes a quit without
    // logout and remembers that it did; the second request finds this and adds no further quit.
    // The connecting dialog stays closed until the old session has gone.
    m_Client.connectClientToGameserverWithExistingCredentials();
    m_Client.connectClientToGameserverWithExistingCredentials();
    EXPECT_EQ(publishedQuits(), std::vector<quint8> { 0 }) << "one quit, whatever the number of requests";
    EXPECT_TRUE(Reaction.isQuitRequested());
    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr);

    // The fake does not end by itself when the quit is published, so the test reports the
    // disconnection. Only then does the remembered request turn into a connection.
    Q_EMIT m_pSession->disconnected();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_Client.primaryGameSession() == nullptr; }));
    EXPECT_NE(m_Client.m_pConnectingDialog->dialogItem(), nullptr) << "the next character connects";
}

// What the player had open for a session goes with it: the market's notice and a context menu whose entries were
// the session's actions.
TEST_F(SessionSlotsTest, TheMarketNoticeAndAnOpenContextMenuCloseWhenTheSessionGoes)
{
    auto& Market = *m_Client.m_pMarketController;
    Market.showMarketMessage(QStringLiteral("Your offer of 3 moss packs has been sold."));
    ASSERT_NE(Market.messageDialog().dialogItem(), nullptr);
    const auto pMenu = zarno::gamewindow::TContextMenuController::instance();
    ASSERT_NE(pMenu, nullptr);
    // The menu belongs to the whole game window, so entries from elsewhere are removed before the
    // test adds its own.
    pMenu->clearEntries();
    pMenu->addEntry(QStringLiteral("Look"));
    pMenu->show();
    // The menu opens with a delay, and the check at the end would prove nothing if it had never
    // been open.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pMenu->isOpen(); }));

    Q_EMIT m_pSession->disconnected();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_Client.primaryGameSession() == nullptr; }));
    EXPECT_EQ(Market.messageDialog().dialogItem(), nullptr) << "the notice stayed over the next game";
    EXPECT_FALSE(pMenu->isOpen()) << "the menu stayed with entries that reach nobody";
}

TEST_F(SessionSlotsTest, TheReactionsAskToLogInAgainOnTheNextPassAndToQuitForAnUpdate)
{
    m_Client.changePrimaryGameSession(nullptr);
    auto& Reaction = *m_Client.m_pGameSessionDisconnectReactionController;
    // Emits the controller's signal directly instead of letting its waiting time run out, which
    // leaves just the client's connection to be tested.
    Q_EMIT Reaction.loginAgainAfterLoginWaitElapsed();
    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr) << "queued, not at once";
    EXPECT_TRUE(testsupport::waitUntil([this] { return m_Client.m_pConnectingDialog->dialogItem() != nullptr; }));

    QSignalSpy Closing(&m_Client, &zarno::client::TGameClient::clientReadyToClose);
    int LauncherStarts = 0;
    m_Client.onLauncherStart = [&LauncherStarts] { ++LauncherStarts; };
    // Unlike the new login above, this connection is direct: the launcher has been started and the
    // closing announced when the emit returns.
    Q_EMIT Reaction.quitAndPatchClient();
    EXPECT_EQ(LauncherStarts, 1);
    EXPECT_EQ(Closing.count(), 1);
}

// A swapped pair would forget the account on every return to the character list.
TEST_F(SessionSlotsTest, TheReactionsReachTheLoginProcessToShowTheCharactersOrToForgetTheAccount)
{
    auto& Reaction = *m_Client.m_pGameSessionDisconnectReactionController;
    auto& Premium = *m_Client.m_pPremiumTimeStorage;
    // The premium state is used as a marker for the account data: it survives a return to the
    // character list and is reset when the account is forgotten.
    Premium.setPremiumTime(true, 0);
    Q_EMIT Reaction.characterSelectionRequested();
    EXPECT_TRUE(Premium.isPremium()) << "the account is kept for its character list";
    Q_EMIT Reaction.authenticationResetRequested();
    EXPECT_FALSE(Premium.isPremium()) << "the account is forgotten";
}

TEST_F(SessionSlotsTest, ARecordingIsNeverReconnected)
{
    auto& Reaction = *m_Client.m_pGameSessionDisconnectReactionController;
    zarno::sessiondump::TSessiondumpDescription Recording;
    Recording.Url = QUrl(QStringLiteral("https://recordings.zarno.example/tour.dump"));
    // Handed straight to the client's own handler. The count of attempts checked below is set by
    // this action alone, as the test makes no attempt to reconnect.
    m_Client.handleGameAction(std::make_shared<zarno::input::TGameActionSessiondumpStart>(Recording));
    EXPECT_EQ(Reaction.reconnectAttempts(), 10);
}

TEST_F(SessionSlotsTest, ASessionChangeClosesTheOptionsDialogAndTellsItWhetherThereIsAGame)
{
    auto& Options = *m_Client.m_pOptionsMenuDialogController;
    EXPECT_TRUE(Options.isInGame());
    // Opened through the internal router, as a player's action would be. The value 2 selects the
    // category that is checked below as ButtonBar.
    m_Client.gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionOpenOptionsMenuDialog>(2));
    ASSERT_NE(Options.dialogItem(), nullptr);
    EXPECT_EQ(Options.dialogCategory(), zarno::gamewindow::TOptionsMenuDialogController::ButtonBar);

    // Created after the dialog was opened, so it counts only the change to no session, which has
    // to be announced exactly once.
    QSignalSpy SessionChanged(&Options, &zarno::gamewindow::TOptionsMenuDialogController::gameSessionChanged);
    m_Client.changePrimaryGameSession(nullptr);
    EXPECT_EQ(Options.dialogItem(), nullptr);
    EXPECT_FALSE(Options.isInGame());
    EXPECT_EQ(SessionChanged.count(), 1);
}

TEST_F(SessionSlotsTest, CancellingTheConnectingDialogClearsTheReconnectFlag)
{
    auto& Reaction = *m_Client.m_pGameSessionDisconnectReactionController;
    // With a session running this only sets the flag and publishes the quit. The cancellation has
    // to take the flag back, or the end of the session would be answered with a new connection.
    m_Client.connectClientToGameserverWithExistingCredentials();
    ASSERT_TRUE(Reaction.isQuitRequested());
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onAbortConnectClientToGameserver"));
    EXPECT_FALSE(Reaction.isQuitRequested());
    EXPECT_EQ(m_Client.primaryGameSession(), nullptr);
    EXPECT_EQ(m_Client.m_pConnectingDialog->dialogItem(), nullptr) << "no reconnection follows";
}

namespace {

// The group entries a "var" list property of the cooldown bar holds, as the view reads them.
QList<QObject*> cooldownBarEntries(const QQuickItem& Bar, const char* pName)
{
    // A QML "var" property that holds a list can arrive wrapped in a QJSValue, which toList would
    // not unpack. Converting it first gives an ordinary variant list in both cases.
    QVariant Value = Bar.property(pName);
    if (Value.userType() == qMetaTypeId<QJSValue>()) {
        Value = Value.value<QJSValue>().toVariant();
    }
    QList<QObject*> Entries;
    // An entry that is no QObject is kept as null instead of being skipped, so positions in the
    // result match those in the view.
    for (const QVariant& Entry : Value.toList()) {
        Entries.append(Entry.value<QObject*>());
    }
    return Entries;
}

} // namespace

TEST_F(SessionSlotsTest, TheCooldownBarShowsThePrimarySessionsGroupCooldownsFromTheNextFrame)
{
    QQuickItem* pBar = item("cooldownBar");
    ASSERT_NE(pBar, nullptr);
    // Gives -1 when there is no such entry, which keeps an absent group apart from an unblocked
    // one with 0 remaining. The list is read again on each call, since a new session may replace
    // it.
    const auto remainingOfGroup = [&](int Index) {
        const QList<QObject*> Entries = cooldownBarEntries(*pBar, "spellGroupCooldowns");
        return Index < Entries.size() && Entries[Index] != nullptr
            ? Entries[Index]->property("remainingDurationMilliseconds").toInt()
            : -1;
    };
    ASSERT_EQ(cooldownBarEntries(*pBar, "spellGroupCooldowns").size(), 9) << "every group shows, unblocked";
    EXPECT_EQ(remainingOfGroup(1), 0);

    // Group 2 (healing) is the second entry; the storage's change is drawn on the next frame only.
    const auto pLive = makeLiveSessionPrimary();
    ASSERT_NE(pLive->getCooldownStorage(), nullptr);
    // The duration is chosen so large that the remaining time cannot run out while the test is
    // under way.
    pLive->getCooldownStorage()->setGroupCooldown(2, 0, 1000000000);
    EXPECT_EQ(remainingOfGroup(1), 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    EXPECT_GT(remainingOfGroup(1), 0);

    // A new primary session starts unblocked at once.
    makeSessionPrimary();
    // No frame is run between the switch and this check: the reset comes with the session change
    // and not with the next drawing.
    EXPECT_EQ(remainingOfGroup(1), 0);
}

TEST_F(GameWindowAssemblyTest, TheEventScheduleIsAskedForAtTheEndAndOnEveryStartScreen)
{
    testsupport::TFakeHttpServer Server;
    ASSERT_TRUE(Server.listen());
    // The event reaches five days to either side of today. This margin makes it current whatever
    // the local time zone is, and also if midnight passes during the test.
    const QDate Today = QDate::currentDate();
    const qint64 Start = QDateTime(Today.addDays(-5), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    const qint64 End = QDateTime(Today.addDays(5), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    testsupport::TFakeHttpResponse Reply;
    Reply.body = QStringLiteral(R"({"eventlist": [{"startdate": %1, "enddate": %2, "name": "Lantern Night",
        "description": "", "colorlight": "#64c8ff", "colordark": "#203040", "displaypriority": 1,
        "isseasonal": false}]})")
                     .arg(Start)
                     .arg(End)
                     .toUtf8();
    Server.setRoute("POST", "/clientservice", Reply);
    // The start screen asks the same service for its live figures; only the schedule requests count here.
    const auto scheduleRequests = [&Server] {
        return std::count_if(Server.requests().begin(), Server.requests().end(),
            [](const testsupport::TFakeHttpRequest& Request) { return Request.body.contains("eventschedule"); });
    };
    // Written before the configuration object below is created, and used by a client of its own,
    // because the fixture's configuration was set up before this file existed.
    m_Base.writeFile(QStringLiteral("conf/config.ini"),
        QStringLiteral("[URLS]\nclientWebService=%1\n").arg(Server.url("/clientservice").toString()).toUtf8());
    const auto pConfig = std::make_shared<zarno::config::TZarnoConfig>(m_pHelper);
    TAssemblyTestClient Client(&m_Engine, m_Window.contentItem(), m_pHelper, m_pOptions, pConfig);
    Client.start(0);

    Client.showGameWindow();
    ASSERT_NE(Client.m_pEventsUploader, nullptr);
    // The request may already be on its way, but its answer needs the event loop, which has not
    // run since. A spy created here therefore still catches the first update.
    QSignalSpy Updated(Client.m_pEventsUploader.get(), &zarno::news::TEventsUploader::updated);
    ASSERT_TRUE(testsupport::waitUntil([&Updated] { return Updated.count() == 1; }));
    EXPECT_EQ(scheduleRequests(), 1);
    ASSERT_EQ(Client.m_pEventsStorage->events().size(), 1u);
    EXPECT_EQ(Client.m_pEventsStorage->events().front().name, QStringLiteral("Lantern Night"));
    const QList<QObject*> Current = Client.m_pGameWindowController->eventsScheduleCurrent();
    ASSERT_EQ(Current.size(), 1);
    EXPECT_EQ(Current.front()->property("title").toString(), QStringLiteral("Lantern Night"));

    // Each time the start screen shows, the schedule is asked for again; the day's copy on disk answers.
    Q_EMIT Client.m_pGameWindowController->startScreenNowDisplayed();
    Q_EMIT Client.m_pGameWindowController->startScreenNowDisplayed();
    // From 1 to 3 within the two emits: each display of the start screen brings an update at once,
    // answered from disk and without the event loop.
    EXPECT_EQ(Updated.count(), 3);
    // That a request does not come cannot be waited for, so the loop gets a short time in which a
    // stray one would reach the server and raise the count.
    testsupport::processEventsFor(50);
    EXPECT_EQ(scheduleRequests(), 1);
    EXPECT_EQ(Client.m_pEventsStorage->events().size(), 1u);
}

TEST_F(GameWindowAssemblyTest, TheThreeActionBarPlacesPublishAndEachHearsTheOthers)
{
    m_Client.showGameWindow();
    ASSERT_NE(m_Client.m_pBottomActionBarManager, nullptr);
    EXPECT_EQ(m_Client.m_pBottomActionBarManager->position(), zarno::gamewindow::TActionBarManager::Bottom);
    EXPECT_EQ(m_Client.m_pLeftActionBarManager->position(), zarno::gamewindow::TActionBarManager::Left);
    EXPECT_EQ(m_Client.m_pRightActionBarManager->position(), zarno::gamewindow::TActionBarManager::Right);
    EXPECT_EQ(item("leftActionBars")->property("controller").value<QObject*>(), m_Client.m_pLeftActionBarManager.get());

    struct TCase
    {
        const char* name;
        zarno::gamewindow::TActionBarManager* pPublisher;
        std::shared_ptr<zarno::input::IGameAction> pAction;
        EClientOption toggled;
    };
    // In these rows 1 is the first bottom bar, 5 the second one on the left and 9 the third one on
    // the right, while the action for whole places takes 0 for the bottom. Three rows publish from
    // one place and change another, which shows that the managers are not limited to their own
    // bars.
    const TCase Cases[] = {
        { "bottom toggles a left bar", m_Client.m_pBottomActionBarManager.get(),
            std::make_shared<zarno::input::TGameActionToggleActionBar>(5), EClientOption::actionBarShowLeft2 },
        { "left toggles a right bar", m_Client.m_pLeftActionBarManager.get(),
            std::make_shared<zarno::input::TGameActionToggleActionBar>(9), EClientOption::actionBarShowRight3 },
        { "right toggles the bottom place", m_Client.m_pRightActionBarManager.get(),
            std::make_shared<zarno::input::TGameActionToggleActionBars>(0), EClientOption::actionBarsShowBottom },
        { "bottom toggles its own bar", m_Client.m_pBottomActionBarManager.get(),
            std::make_shared<zarno::input::TGameActionToggleActionBar>(1), EClientOption::actionBarShowBottom1 },
    };
    for (const TCase& Case : Cases) {
        // The value is read for each row and compared with its opposite, so the table does not
        // depend on the defaults of the options.
        const bool Before = m_pOptions->getBoolOption(Case.toggled);
        Q_EMIT Case.pPublisher->publishGameAction(Case.pAction);
        EXPECT_EQ(m_pOptions->getBoolOption(Case.toggled), !Before) << Case.name;
    }
}

TEST_F(GameWindowAssemblyTest, TheChatFlashesForAFilteredMessageAndTheFixedAreasFollowThePrimarySession)
{
    m_Client.showGameWindow();
    ASSERT_NE(m_Client.m_pChatController, nullptr);
    EXPECT_EQ(m_Client.m_pChatController->chatItem(), item("chat"));
    EXPECT_EQ(m_Client.m_pChatController->dialogPlaceholder(), item("dialogPlaceholder"));
    EXPECT_EQ(m_Client.m_pChatController->maxChatInputHistoryLength(), 1000u);
    ASSERT_NE(m_Client.m_pTutorialOverlayController, nullptr);
    EXPECT_EQ(m_Client.m_pTutorialOverlayController->overlayParentItem(), item("tutorialOverlay"));
    EXPECT_EQ(m_Client.m_pTutorialOverlayController->clientRootItem(), m_Window.contentItem());
    ASSERT_NE(m_Client.m_pScreenshotManager, nullptr);
    EXPECT_EQ(m_Client.m_pScreenshotManager->windowContentItem(), m_Window.contentItem());

    // The signal takes effect directly; the flash is already on when the emit returns.
    Q_EMIT m_Client.m_pWhiteBlacklist->messageFiltered();
    EXPECT_TRUE(m_Client.m_pChatController->messageIgnoredFlash());

    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    // Holds functions instead of values, because the same list is read twice: once with the
    // session and once after the switch to none.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<zarno::game::IGameSession>()>>> Holders = {
        { "chat", [this] { return m_Client.m_pChatController->gameSession(); } },
        { "bottom bars", [this] { return m_Client.m_pBottomActionBarManager->gameSession(); } },
        { "left bars", [this] { return m_Client.m_pLeftActionBarManager->gameSession(); } },
        { "right bars", [this] { return m_Client.m_pRightActionBarManager->gameSession(); } },
        { "screenshots", [this] { return m_Client.m_pScreenshotManager->gameSession(); } },
    };
    for (const auto& [Name, Session] : Holders) {
        EXPECT_EQ(Session(), pSession) << Name;
    }
    // A frame with the session runs the bars' and the overlay's steps.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onBeforeRenderFrameMainThread"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onRenderThreadFrameSwapped"));

    // A holder that kept its pointer would go on using a session the client has given up, and
    // would also keep that session alive.
    m_Client.changePrimaryGameSession(nullptr);
    for (const auto& [Name, Session] : Holders) {
        EXPECT_EQ(Session(), nullptr) << Name;
    }
}

TEST_F(GameWindowAssemblyTest, EveryDialogRowDrawsIntoTheSharedPlaceholderAndHoldsNoSessionAfterASwitchToNone)
{
    m_Client.showGameWindow();
    QQuickItem* pPlaceholder = item("dialogPlaceholder");
    ASSERT_NE(pPlaceholder, nullptr);
    // The controllers share QObject as a common type for this list. The dialogs of the store are
    // members of the store controller and are taken by address. A new dialog has to be added here
    // by hand to be covered.
    const std::vector<std::pair<const char*, QObject*>> Rows = {
        { "OutfitMemorialDialogController", m_Client.m_pOutfitMemorialDialogController.get() },
        { "MarketController", m_Client.m_pMarketController.get() },
        { "EditMinimapMarkerDialogController", m_Client.m_pEditMinimapMarkerDialogController.get() },
        { "SelectOutfitDialogController", m_Client.m_pSelectOutfitDialogController.get() },
        { "ConfigureCreaturePodiumDialogController", m_Client.m_pConfigureCreaturePodiumDialogController.get() },
        { "PreyDialogController", m_Client.m_pPreyDialogController.get() },
        { "RewardWallDialogController", m_Client.m_pRewardWallDialogController.get() },
        { "ManageLootContainerDialogController", m_Client.m_pManageLootContainerDialogController.get() },
        { "ExivaOptionsDialogController", m_Client.m_pExivaOptionsDialogController.get() },
        { "ExaltationForgeDialogController", m_Client.m_pExaltationForgeDialogController.get() },
        { "SkillWheelDialogController", m_Client.m_pSkillWheelDialogController.get() },
        { "CalendarDialogController", m_Client.m_pCalendarDialogController.get() },
        { "HighscoresDialogController", m_Client.m_pHighscoresDialogController.get() },
        { "QuestLogController", m_Client.m_pQuestLogController.get() },
        { "ServerModalDialogController", m_Client.m_pServerModalDialogController.get() },
        { "ReportViolationController", m_Client.m_pReportViolationController.get() },
        { "WhiteBlacklistDialogController", m_Client.m_pWhiteBlacklistDialogController.get() },
        { "TutorialHintDialogController", m_Client.m_pTutorialHintDialogController.get() },
        { "EditTextController", m_Client.m_pEditTextController.get() },
        { "InspectObjectDialogController", m_Client.m_pInspectObjectDialogController.get() },
        { "InspectPlayerDialogController", m_Client.m_pInspectPlayerDialogController.get() },
        { "NewsDialogController", m_Client.m_pNewsDialogController.get() },
        { "StoreDialogController", m_Client.m_pStoreDialogController.get() },
        { "StorePurchaseConfirmationDialogController", &m_Client.m_pStoreDialogController->confirmationDialog() },
        { "StorePurchaseSuccessDialogController", &m_Client.m_pStoreDialogController->successDialog() },
        { "TransferCreditsDialogController", &m_Client.m_pStoreDialogController->transferDialog() },
        { "HirelingConfigurationDialogController", &m_Client.m_pStoreDialogController->hirelingDialog() },
        { "MarketCoinTransactionDetailsDialogController",
            &m_Client.m_pStoreDialogController->transactionDetailsDialog() },
        { "ImbuingDialogController", m_Client.m_pImbuingDialogController.get() },
        { "BlessingsDialogController", m_Client.m_pBlessingsDialogController.get() },
        { "CyclopediaDialogController", m_Client.m_pCyclopediaDialogController.get() },
        { "SocialDialogController", m_Client.m_pSocialDialogController.get() },
        { "StashDialogController", m_Client.m_pStashDialogController.get() },
        { "SelectObjectAmountDialogController", m_Client.m_pSelectObjectAmountDialogController.get() },
        { "ConfirmMoveObjectToStashDialogController", m_Client.m_pConfirmMoveObjectToStashDialogController.get() },
        { "CreateAccountDialogController", m_Client.m_pCreateAccountDialogController.get() },
        { "CrashReportDialogController", m_Client.m_pCrashReportDialogController.get() },
        { "BugReportDialogController", m_Client.m_pBugReportDialogController.get() },
    };
    for (const auto& [Name, pRow] : Rows) {
        ASSERT_NE(pRow, nullptr) << Name;
        // A controller that does not derive from this base fails the cast and passes with the
        // check for null alone. For the others the shared parent matters, since the placeholder is
        // what lifts dialogs above the rest of the window.
        if (const auto* pDialog = qobject_cast<const zarno::gamewindow::TDialogControllerBase*>(pRow)) {
            EXPECT_EQ(pDialog->parentItem(), pPlaceholder) << Name;
        }
    }

    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    // Covers only controllers that offer gameSession. The first loop proves that the session
    // reached them, without which a null pointer after the switch to none would say nothing.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<zarno::game::IGameSession>()>>> Holders = {
        { "select amount", [this] { return m_Client.m_pSelectObjectAmountDialogController->gameSession(); } },
        { "outfit memorial", [this] { return m_Client.m_pOutfitMemorialDialogController->gameSession(); } },
        { "quest log", [this] { return m_Client.m_pQuestLogController->gameSession(); } },
        { "server modal", [this] { return m_Client.m_pServerModalDialogController->gameSession(); } },
        { "report", [this] { return m_Client.m_pReportViolationController->gameSession(); } },
        { "inspect object", [this] { return m_Client.m_pInspectObjectDialogController->gameSession(); } },
        { "inspect player", [this] { return m_Client.m_pInspectPlayerDialogController->gameSession(); } },
        { "cyclopedia", [this] { return m_Client.m_pCyclopediaDialogController->gameSession(); } },
        { "skill wheel", [this] { return m_Client.m_pSkillWheelDialogController->gameSession(); } },
        { "store", [this] { return m_Client.m_pStoreDialogController->gameSession(); } },
    };
    for (const auto& [Name, Session] : Holders) {
        EXPECT_EQ(Session(), pSession) << Name;
    }
    m_Client.changePrimaryGameSession(nullptr);
    for (const auto& [Name, Session] : Holders) {
        EXPECT_EQ(Session(), nullptr) << Name;
    }
}
