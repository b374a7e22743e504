/*
 * Runs a game client through start-up, main window, session change and key input, with its outside
 * effects replaced by counters and flags, and checks what it creates, publishes and connects.
 * Tests set flags or options first, call start, and then drive the client by emitting Qt signals,
 * calling handlers or letting the event loop run for a few milliseconds. Connections are checked
 * by cutting them: a disconnect that returns true proves there was one, and also removes it. Race
 * tables, creature mark flags, effect durations and the active renderer are process-wide, so tests
 * that change durations, tables or the renderer put them back.
 */
#include "TFakeGameSession.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "assetgen/TStaticDataBuilder.h"
#include "assets/TAssetManager.h"
#include "chat/TWhiteBlacklist.h"
#include "client/TAssetHandler.h"
#include "client/TGameClient.h"
#include "config/QtRenderer.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "creatures/CreatureMarkFlags.h"
#include "creatures/TCreature.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "effects/TNumericalEffect.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "game/session/TInternalGameActionRouter.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gameactions/EGameActionType.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "qmlcomponents/scenegraph/TSpriteResolver.h"
#include "qmlcomponents/scenegraph/TSpriteTextureProvider.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/TScopedActiveRenderer.h"
#include "support/TScopedRaceTables.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>
#include <stdexcept>

namespace {

// Counts the delayed callbacks the client's timer delivers.
class TCountingMarkerStorage : public zarno::minimap::TMinimapMarkerStorage
{
public:
    int callbacks = 0;
    void onDelayedCallback() override { ++callbacks; }
};

// The client with the audio probe, the asset loading and the game window replaced by records.
class TCoreTestClient : public testsupport::TTestGameClient
{
public:
    // Without a configuration argument the base class receives null, which is how the fixture's
    // client runs. Only the test of the durations hands one in.
    TCoreTestClient(QQmlEngine* pEngine, std::shared_ptr<zarno::config::TClientOptions> pOptions,
        std::shared_ptr<zarno::config::TZarnoConfig> pConfig = nullptr)
        : TTestGameClient(pEngine, nullptr, nullptr, std::move(pOptions), std::move(pConfig))
    {
    }

    // Answer given by probeAudioDevice. It has to be set before start, because the sound step runs
    // inside start.
    bool audioDevice = false;
    // Stands for the force patch marker: forcePatchMarkerExists reads it and
    // createForcePatchMarker sets it, so no file is involved.
    bool markerPresent = false;
    int assetLoadings = 0;
    int gameWindowsShown = 0;
    // Names of the initialization steps in the order they were entered; each override adds its
    // name before it calls the real step.
    std::vector<std::string> steps;
    // The same object as m_pMinimapMarkerStorage, held by its concrete type so that a test can
    // read the count. It is null until initializeManagers has run.
    std::shared_ptr<TCountingMarkerStorage> pCountingMarkers;

    using TGameClient::m_gameSessionQueue;
    using TGameClient::m_pAssetHandler;
    using TGameClient::m_pCyclopediaMapStaticDataStorage;
    using TGameClient::m_pEventFilterManager;
    using TGameClient::m_pGameActionRouter;
    using TGameClient::m_pKeyboardShortcutHandler;
    using TGameClient::m_pKeyboardStatusStorage;
    using TGameClient::m_pMinimapTileManager;
    using TGameClient::m_pSoundController;
    using TGameClient::m_pSoundManager;
    using TGameClient::m_pSoundMetadataManager;
    using TGameClient::m_pSoundPlayerManager;
    using TGameClient::m_pSpriteResolver;
    using TGameClient::m_pSpriteTextureProvider;
    using TGameClient::m_pWhiteBlacklist;
    using TGameClient::m_sessionTickTimer;
    using TGameClientBase::onUpdateWithTimestamp;

    // The real step runs first, so that whatever it leaves in m_pMinimapMarkerStorage is replaced
    // here and not the other way round. The steps that follow then find the counting storage in
    // the member.
    void initializeManagers() override
    {
        steps.push_back("managers");
        TGameClient::initializeManagers();
        pCountingMarkers = std::make_shared<TCountingMarkerStorage>();
        m_pMinimapMarkerStorage = pCountingMarkers;
    }
    void initializeSound() override
    {
        steps.push_back("sound");
        TGameClient::initializeSound();
    }
    void initializeServices() override
    {
        steps.push_back("services");
        TGameClient::initializeServices();
    }
    void initializeAssets() override
    {
        steps.push_back("assets");
        TGameClient::initializeAssets();
    }
    void initializeSprites() override
    {
        steps.push_back("sprites");
        TGameClient::initializeSprites();
    }
    void initializeAppearanceInstances() override
    {
        steps.push_back("appearance instances");
        TGameClient::initializeAppearanceInstances();
    }
    void initializeMinimap() override
    {
        steps.push_back("minimap");
        TGameClient::initializeMinimap();
    }

protected:
    // Decides whether the sound members get created: with false the controller and the managers
    // stay null.
    bool probeAudioDevice() override { return audioDevice; }
    // Counts the call and loads nothing. Tests that need a loaded file emit assetDataAccessible or
    // call the asset handler themselves.
    void startLoadingAssets() override { ++assetLoadings; }
    void showGameWindow() override { ++gameWindowsShown; }
    bool forcePatchMarkerExists() const override { return markerPresent; }
    void createForcePatchMarker() override { markerPresent = true; }
    // Reports success without starting a process.
    bool startLauncherProcess(const QStringList&) override { return true; }
    // Ignores the meta info and returns a new fake session with its own manual clock, so that a
    // queued session can become the primary one without a server.
    std::shared_ptr<zarno::game::IGameSession> createGameSession(
        const std::shared_ptr<zarno::game::TGameSessionMetaInfo>&) override
    {
        return std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    }
};

class GameClientCoreTest : public ::testing::Test
{
protected:
    // The order of these members matters. The client is constructed from the engine and the
    // options, so both must be declared before it, and since members are destroyed in reverse the
    // client goes first.
    QQmlEngine m_Engine;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    TCoreTestClient m_Client { &m_Engine, m_pOptions };

    // An unknown name yields an invalid QVariant, which converts to a null pointer and so to
    // false. A name that was published with a null object therefore also counts as not published.
    bool published(const char* Name) { return m_Engine.rootContext()->contextProperty(Name).value<QObject*>(); }
};

TEST_F(GameClientCoreTest, CheckedGettersRaiseUntilStartCreatedTheirMembers)
{
    // Each entry pairs a getter call with the exact text it must raise. The calls sit in lambdas
    // so that the same list can run twice, before start and after it.
    const std::vector<std::pair<std::function<void()>, std::string>> Getters = {
        { [this] { m_Client.assetManager(); }, "m_pAssetManager was not initialized yet" },
        { [this] { m_Client.appearancesManager(); }, "m_pAppearancesManager was not initialized yet" },
        { [this] { m_Client.appearanceInstanceFactory(); }, "m_pAppearanceInstanceFactory was not initialized yet" },
        { [this] { m_Client.traderStorage(); }, "m_pTraderStorage was not initialized yet" },
        { [this] { m_Client.minimapTileStorage(); }, "m_pMinimapTileStorage was not initialized yet" },
        { [this] { m_Client.minimapMarkerStorage(); }, "m_pMinimapMarkerStorage was not initialized yet" },
        { [this] { m_Client.cyclopediaMapStaticDataStorage(); },
            "m_pCyclopediaMapStaticDataStorage was not initialized yet" },
        { [this] { m_Client.gameActionRouter(); }, "m_pGameActionRouter was not initialized yet" },
        // The application always hands one in; without it the getter says so at once.
        { [this] { m_Client.zarnoFileSystemHelper(); }, "m_pZarnoFileSystemHelper was not initialized yet" },
    };
    for (const auto& [Get, Text] : Getters) {
        try {
            Get();
            // Reached only when the getter did not throw. The failure is not fatal, so the
            // remaining getters are still checked.
            ADD_FAILURE() << "no exception: " << Text;
        } catch (const std::logic_error& Error) {
            // Text is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(Error.what(), Text);
        }
    }
    // The options come in through the constructor, so this getter already works before start.
    EXPECT_EQ(m_Client.clientOptions(), m_pOptions);

    m_Client.start(0);
    for (const auto& [Get, Text] : Getters) {
        // Searching backwards from position 0 can only match at the very beginning, which makes
        // this a prefix test. The file system helper is left out because start is not expected to
        // supply it.
        if (Text.rfind("m_pZarnoFileSystemHelper", 0) != 0) {
            EXPECT_NO_THROW(Get()) << Text;
        }
    }
}

TEST_F(GameClientCoreTest, StartRunsTheStepsInOrderAndPublishesAllButTheTextureProvider)
{
    // A spy records only what is emitted after its construction, so it has to exist before start.
    QSignalSpy Initialized(&m_Client, &zarno::client::TGameClientBase::initialized);
    m_Client.start(0);

    EXPECT_EQ(m_Client.steps,
        (std::vector<std::string> {
            "managers", "sound", "services", "assets", "sprites", "appearance instances", "minimap" }));
    EXPECT_EQ(Initialized.count(), 1);
    EXPECT_EQ(m_Client.assetLoadings, 1);
    // Published after start alone, with no window set yet.
    for (const char* Name : { "zarnoTextCopyController", "storeAndResourceBalanceHelper", "AppearanceTypeHelper",
             "MinimapManager", "ResourceSpritesManager", "AppearanceInstanceGenericStorageManager" }) {
        EXPECT_TRUE(published(Name)) << Name;
    }
    // The texture provider needs a window and appears only with setMainWindow.
    EXPECT_FALSE(published("SpriteTextureProvider"));
    // The image providers of the icon strips are registered on the engine.
    EXPECT_NE(m_Engine.imageProvider("spell-icons-32x32"), nullptr);
}

TEST_F(GameClientCoreTest, ForcePatchMarkerCreatesTheManagersButLoadsNoAsset)
{
    // Must be set before start, which takes the other path when it finds the marker: initialized
    // is still emitted, but no loading begins and the client asks to be closed.
    m_Client.markerPresent = true;
    QSignalSpy Initialized(&m_Client, &zarno::client::TGameClientBase::initialized);
    QSignalSpy Closing(&m_Client, &zarno::client::TGameClient::clientReadyToClose);
    m_Client.start(0);
    EXPECT_EQ(Initialized.count(), 1);
    EXPECT_EQ(m_Client.assetLoadings, 0);
    EXPECT_EQ(Closing.count(), 1);
    // The game window is normally shown from the event loop, so a count read straight after start
    // would prove nothing. These 20 milliseconds give a queued call the chance to arrive.
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Client.gameWindowsShown, 0);
}

// Which of the five handlers the client's router reaches. None may be joined straight to the router's signal: only
// the router's wrapper keeps an exception of one handler from the others and from Qt's event loop.
std::vector<bool> routerHandlers(TCoreTestClient& Client)
{
    // This check consumes what it finds: it cuts the connections while looking for them. A second
    // call on the same client would report false for every handler, so call it once, as the last
    // look at the wiring.
    const auto* pRouter = Client.m_pGameActionRouter->getInternalRouter().get();
    using zarno::game::TInternalGameActionRouter;
    const auto wrapped = [pRouter](const auto* pHandler, auto Slot) {
        // A missing handler must be answered here. QObject::disconnect takes a null receiver as a
        // wildcard, so the last call below would cut the connections of the other handlers too and
        // return true for a handler that does not exist.
        if (pHandler == nullptr) {
            return false;
        }
        // Naming the slot matches only a direct connection to that member function. A connection
        // through a wrapping functor is not matched, so false is the good result here.
        EXPECT_FALSE(
            QObject::disconnect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, pHandler, Slot))
            << pHandler->metaObject()->className() << " bypasses the router's wrapper";
        // A null method matches whatever is connected with this handler as receiver or context,
        // functors included. True therefore means that the router does reach the handler.
        return QObject::disconnect(pRouter, &TInternalGameActionRouter::publishGameActionInternal, pHandler, nullptr);
    };
    // The order is the one the expected vectors rely on: tile manager, texture provider, sprite
    // resolver, map static data, sound controller. The last entry is false when there is no audio
    // device.
    return {
        wrapped(Client.m_pMinimapTileManager.get(), &zarno::minimap::TMinimapTileManager::handleGameAction),
        wrapped(Client.m_pSpriteTextureProvider.get(), &zarno::renderer::TSpriteTextureProvider::handleGameAction),
        wrapped(Client.m_pSpriteResolver.get(), &zarno::sprites::TSpriteResolver::handleGameAction),
        wrapped(Client.m_pCyclopediaMapStaticDataStorage.get(),
            &zarno::cyclopedia::TCyclopediaMapStaticDataStorage::handleGameAction),
        wrapped(Client.m_pSoundController.get(), &zarno::sound::TSoundController::handleGameAction),
    };
}

TEST_F(GameClientCoreTest, MainWindowBringsTheTextureProviderAndTheRouterWiring)
{
    m_Client.start(0);
    QSignalSpy WindowInitialized(&m_Client, &zarno::client::TGameClientBase::mainWindowInitialized);

    // A null window is accepted without an exception but has no effect: no signal, no provider and
    // nothing published.
    m_Client.setMainWindow(nullptr);
    EXPECT_EQ(WindowInitialized.count(), 0);
    EXPECT_FALSE(published("SpriteTextureProvider"));
    EXPECT_EQ(m_Client.m_pSpriteTextureProvider, nullptr);

    QQuickWindow Window;
    m_Client.setMainWindow(&Window);
    EXPECT_EQ(m_Client.mainWindow(), &Window);
    EXPECT_EQ(WindowInitialized.count(), 1);
    // Fatal on failure, because the next line dereferences the provider.
    ASSERT_TRUE(published("SpriteTextureProvider"));
    EXPECT_EQ(m_Client.m_pSpriteTextureProvider->window(), &Window);
    // Without an audio device four handlers, the sound controller's is missing.
    EXPECT_EQ(routerHandlers(m_Client), (std::vector<bool> { true, true, true, true, false }));
}

TEST_F(GameClientCoreTest, WithoutAudioDeviceTheSoundMembersStayEmpty)
{
    // The capture has to be in place before start, during which the message is logged.
    testsupport::TLogCapture Log;
    m_Client.start(0);
    EXPECT_TRUE(Log.contains("Sound engine could not not be initialized"));
    // The sound configuration exists even without a device, so options and sessions can be handed
    // to it either way.
    EXPECT_NE(m_Client.soundConfiguration(), nullptr);
    EXPECT_EQ(m_Client.soundController(), nullptr);
    EXPECT_EQ(m_Client.m_pSoundManager, nullptr);
    EXPECT_EQ(m_Client.m_pSoundPlayerManager, nullptr);
    EXPECT_EQ(m_Client.m_pSoundMetadataManager, nullptr);
}

TEST_F(GameClientCoreTest, WithAudioDeviceTheSoundControllerJoinsTheRouter)
{
    // Set before start, as the device is probed only during the sound step.
    m_Client.audioDevice = true;
    testsupport::TLogCapture Log;
    m_Client.start(0);
    EXPECT_FALSE(Log.contains("Sound engine could not not be initialized"));
    EXPECT_NE(m_Client.soundController(), nullptr);
    EXPECT_NE(m_Client.m_pSoundManager, nullptr);
    EXPECT_NE(m_Client.m_pSoundPlayerManager, nullptr);
    EXPECT_NE(m_Client.m_pSoundMetadataManager, nullptr);

    QQuickWindow Window;
    m_Client.setMainWindow(&Window);
    EXPECT_EQ(routerHandlers(m_Client), (std::vector<bool> { true, true, true, true, true }));
    // The controller follows the frames.
    m_Client.onUpdateWithTimestamp(1234);
    EXPECT_EQ(m_Client.soundController()->now(), 1234);
    // So does the playable sound cache, whose clean-up runs on the frame's time.
    EXPECT_EQ(m_Client.m_pSoundManager->currentTime(), 1234);
    // Values that the sound objects have after a start for which the fixture handed in no
    // configuration.
    EXPECT_EQ(m_Client.m_pSoundManager->cachingTimeInSeconds(), 60);
    EXPECT_EQ(m_Client.m_pSoundPlayerManager->countFreePlayers(), 64);
    EXPECT_EQ(m_Client.m_pSoundMetadataManager->delayMultiplier(), 2.0F);
}

TEST_F(GameClientCoreTest, TheLoadedStaticDataFillsTheRaceTables)
{
    // Later tests of this program start from empty tables, also when this one ends early.
    const testsupport::TScopedRaceTables EmptiedAfterwards({}, {});
    m_Client.start(0);
    using Outfit = assetgen::TStaticDataBuilder::TOutfit;
    // Two monsters and two bosses, with the second boss flagged true to make it unlisted. In the
    // toad's outfit 130 is the id and the fifth value, 4, comes back as the detail color.
    const QByteArray StaticData = assetgen::TStaticDataBuilder()
                                      .monster(41, "mossback toad", Outfit { 130, 1, 2, 3, 4, 3, 0 })
                                      .monster(7, "ember newt", Outfit { 131 })
                                      .boss(900, "the hollow warden", Outfit { 140 }, false)
                                      .boss(901, "pale archivist", Outfit { 141 }, true)
                                      .bytes();
    // Calls the handler directly, so the bytes are parsed at once and neither the asset manager
    // nor the event loop takes part.
    m_Client.m_pAssetHandler->handleAssetData(zarno::assets::TAsset(zarno::assets::STATIC_DATA, "staticdata.dat"),
        std::make_shared<shared::TReadOnlyMemoryBlob>(StaticData));

    // The name lookup capitalizes each word, while the race info further down keeps the name as it
    // was written in the data: "Mossback Toad" here, "mossback toad" there.
    EXPECT_EQ(zarno::cyclopedia::getRaceName(41), "Mossback Toad");
    EXPECT_EQ(zarno::cyclopedia::getRaceName(900), "The Hollow Warden");
    const zarno::cyclopedia::TRaceInfo Toad = zarno::cyclopedia::getMonsterRaceInfo(41);
    EXPECT_EQ(Toad.name, "mossback toad");
    EXPECT_EQ(Toad.outfitId, 130);
    EXPECT_EQ(Toad.detailColor, 4);
    EXPECT_TRUE(Toad.firstAddOn && Toad.secondAddOn);
    // Boss 901 is filtered out of the list but stays in the table, so it can still be looked up by
    // its id.
    EXPECT_EQ(zarno::cyclopedia::getListedBossRaceIds(), (std::vector<zarno::cyclopedia::TMonsterRaceID> { 900 }));
    EXPECT_TRUE(zarno::cyclopedia::getBossRaceInfo(901).isUnlisted);
}

TEST_F(GameClientCoreTest, OnlyTheFirstAppearancesFileContinuesTheStartUp)
{
    m_Client.start(0);
    const auto pAssets = m_Client.assetManager();
    // Only the client's reaction is under test; the handler would read the files.
    QObject::disconnect(pAssets.get(), nullptr, m_Client.m_pAssetHandler.get(), nullptr);
    using zarno::assets::TAsset;
    // Neither a sprite sheet nor static data may continue the start-up. The null data is harmless
    // here because the handler that would read it was disconnected above.
    Q_EMIT pAssets->assetDataAccessible(TAsset(zarno::assets::SPRITESHEET, "sheet-1.bmp.lzma"), nullptr);
    Q_EMIT pAssets->assetDataAccessible(TAsset(zarno::assets::STATIC_DATA, "staticdata.dat"), nullptr);
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Client.gameWindowsShown, 0);
    EXPECT_FALSE(m_Client.m_sessionTickTimer.isActive());

    Q_EMIT pAssets->assetDataAccessible(TAsset(zarno::assets::APPEARANCES, "appearances-a.dat"), nullptr);
    // Not at once: on a later pass of the event loop.
    EXPECT_EQ(m_Client.gameWindowsShown, 0);
    // The second file arrives before the event loop has run, so the start-up is already pending
    // but not done. One window in the end shows that it is not scheduled twice.
    Q_EMIT pAssets->assetDataAccessible(TAsset(zarno::assets::APPEARANCES, "appearances-b.dat"), nullptr);
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Client.gameWindowsShown, 1);
    EXPECT_TRUE(m_Client.m_sessionTickTimer.isActive());
    // One tick each 50 milliseconds, which makes 20 session steps a second.
    EXPECT_EQ(m_Client.m_sessionTickTimer.interval(), 50);
    EXPECT_EQ(m_Client.m_sessionTickTimer.timerType(), Qt::PreciseTimer);
}

TEST_F(GameClientCoreTest, SessionTickStepsOnlyAPrimarySession)
{
    m_Client.start(0);
    // Cuts the asset handler off, since the signal below carries no data for it to read. The
    // client's own connection stays and starts the session timer.
    QObject::disconnect(m_Client.assetManager().get(), nullptr, m_Client.m_pAssetHandler.get(), nullptr);
    Q_EMIT m_Client.assetManager()->assetDataAccessible(
        zarno::assets::TAsset(zarno::assets::APPEARANCES, "appearances-a.dat"), nullptr);
    testsupport::processEventsFor(5);
    // The timer is stopped so that no real tick adds to the updates counted below; from here on,
    // ticks come only from the test.
    m_Client.m_sessionTickTimer.stop();
    // Nothing to step: no failure either.
    EXPECT_TRUE(QMetaObject::invokeMethod(&m_Client.m_sessionTickTimer, "timeout"));

    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    m_Client.changePrimaryGameSession(pSession);
    EXPECT_TRUE(QMetaObject::invokeMethod(&m_Client.m_sessionTickTimer, "timeout"));
    EXPECT_TRUE(QMetaObject::invokeMethod(&m_Client.m_sessionTickTimer, "timeout"));
    // Two ticks after the session was set give two updates, one for each.
    EXPECT_EQ(pSession->updates, 2);
}

TEST_F(GameClientCoreTest, AssetsThatStopShortCloseTheClient)
{
    m_Client.start(0);
    QSignalSpy Closing(&m_Client, &zarno::client::TGameClient::clientReadyToClose);
    QSignalSpy Published(&m_Client, &zarno::client::TGameClient::publishGameAction);
    // Invoked by name through the meta-object system. No appearances file has arrived since start,
    // so completion at this point means the assets ended too early: the client asks to close and
    // publishes no game action.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Client, "onAssetsComplete"));
    EXPECT_EQ(Closing.count(), 1);
    EXPECT_EQ(Published.count(), 0);
}

TEST_F(GameClientCoreTest, SwitchHandsTheSessionToTheLongLivedHelpers)
{
    const auto pSession = std::make_shared<clienttest::TFakeGameSession>(std::make_shared<testsupport::TManualClock>());
    // Before start the balance helper is missing, and the switch says so.
    try {
        // Throws before the helpers exist. The same session is used again after start, so the
        // failed attempt must not prevent the later switch.
        m_Client.changePrimaryGameSession(pSession);
        ADD_FAILURE() << "switched without the balance helper";
    } catch (const std::logic_error& Error) {
        EXPECT_STREQ(Error.what(), "m_pStoreAndResourceBalanceHelperController was not initialized yet");
    }

    // The sound controller exists only with a device, and heldSessions dereferences it.
    m_Client.audioDevice = true;
    m_Client.start(0);
    // The helper is fetched the way QML would get it, from the context. The cast gives null both
    // when nothing is published and when the object has another type.
    auto* pBalanceHelper = qobject_cast<zarno::gamewindow::TStoreAndResourceBalanceHelperController*>(
        m_Engine.rootContext()->contextProperty("storeAndResourceBalanceHelper").value<QObject*>());
    ASSERT_NE(pBalanceHelper, nullptr);
    // Reads the sessions afresh on each call, so the same check serves for the switch to a session
    // and for the switch back to none.
    const auto heldSessions = [&] {
        return std::vector<std::shared_ptr<zarno::game::IGameSession>> { m_Client.m_pWhiteBlacklist->gameSession(),
            m_Client.soundConfiguration()->gameSession(), pBalanceHelper->gameSession(),
            m_Client.soundController()->gameSession() };
    };
    m_Client.changePrimaryGameSession(pSession);
    for (const auto& pHeld : heldSessions()) {
        EXPECT_EQ(pHeld, pSession);
    }
    // True only if the switch connected this signal of the new session to the client. The check
    // also removes that connection.
    EXPECT_TRUE(QObject::disconnect(
        pSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage, &m_Client, nullptr));

    // Switching to null must clear the session in the helpers as well; otherwise these long-lived
    // objects would keep the old session alive.
    m_Client.changePrimaryGameSession(nullptr);
    for (const auto& pHeld : heldSessions()) {
        EXPECT_EQ(pHeld, nullptr);
    }
}

TEST_F(GameClientCoreTest, OptionsDriveTheCreatureMarksAndTheMouseOverHighlighting)
{
    using zarno::config::EClientOption;
    // Set before start, so the first check covers the values taken over at start and not a later
    // change. They differ from each other so that mixed-up options would show.
    m_pOptions->setBoolOption(EClientOption::combatShowPvpFrames, true);
    m_pOptions->setBoolOption(EClientOption::combatShowFrames, false);
    m_pOptions->setBoolOption(EClientOption::gameWindowShowTragetFrame, true);
    m_pOptions->setBoolOption(EClientOption::mouseHighlightTarget, true);
    m_Client.start(0);
    const zarno::creatures::TCreatureMarkFlags& Flags = zarno::creatures::creatureMarkFlags();
    // The last entry is the inverse of its option: mouseHighlightTarget true gives 0, false gives
    // 1.
    const auto flags = [&Flags] {
        return std::vector<int> { Flags.showPvpFrames, Flags.showCombatFrames, Flags.showTargetFrame,
            Flags.mouseOverHighlightingDisabled };
    };
    EXPECT_EQ(flags(), (std::vector<int> { 1, 0, 1, 0 }));

    // The options announce a changed group of marks on a later pass of the event loop.
    m_pOptions->setBoolOption(EClientOption::combatShowFrames, true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return flags() == std::vector<int> { 1, 1, 1, 0 }; }));
    m_pOptions->setBoolOption(EClientOption::mouseHighlightTarget, false);
    // Checked without waiting: unlike the marks, the highlighting follows its option immediately.
    EXPECT_EQ(flags(), (std::vector<int> { 1, 1, 1, 1 }));
    // Another option leaves the highlighting alone, even when the flag was changed behind the options' back.
    zarno::creatures::creatureMarkFlags().mouseOverHighlightingDisabled = 0;
    // Inverts the current value so that the option really changes, whatever its default is. If the
    // client refreshed the highlighting on any change, the flag set to 0 above would return to 1.
    m_pOptions->setBoolOption(
        EClientOption::frameRateLimitEnabled, !m_pOptions->getBoolOption(EClientOption::frameRateLimitEnabled));
    testsupport::processEventsFor(20);
    EXPECT_EQ(flags(), (std::vector<int> { 1, 1, 1, 0 }));
}

TEST(GameClientProcessWideSettings, EffectMissileAndMarkDurationsComeFromTheConfiguration)
{
    // The file has to be written before the configuration object is built on this directory. Each
    // value differs from the default that is restored at the end of the test, so a setting that
    // was not applied is noticed.
    testsupport::TTemporaryBaseDirectory Base;
    Base.writeFile(QStringLiteral("conf/config.ini"),
        "[GRAPHICS]\nmissileFlyDelayMsec=40\nnumericalEffectDisplayDurationMsec=700\n"
        "numericalEffectMergeDurationMsec=30\ntemporaryMarkDisplayDurationMsec=250\n");
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    QQmlEngine Engine;
    TCoreTestClient Client(&Engine, std::make_shared<zarno::config::TClientOptions>(),
        std::make_shared<zarno::config::TZarnoConfig>(pHelper));
    Client.start(0);

    EXPECT_EQ(zarno::appearances::TMissileEffectInstance::missileFlyDelay, 40);
    EXPECT_EQ(zarno::effects::TNumericalEffect::displayDuration(), 700);
    EXPECT_EQ(zarno::effects::TNumericalEffect::mergeDuration(), 30);
    const auto pCreature = zarno::creatures::TCreature::create(5);
    // Marked at time 1000 with the configured 250 milliseconds, the mark ends at 1250. It is still
    // visible at 1249 and gone at 1250, so the end itself is excluded.
    pCreature->setTemporaryMark(Qt::red, 1000);
    pCreature->animate(1249);
    // The results are kept and judged only after the process-wide settings are restored.
    const bool ShownBeforeTheEnd = pCreature->hasVisibleMarks();
    pCreature->animate(1250);
    const bool ShownAtTheEnd = pCreature->hasVisibleMarks();

    // The settings are process-wide: the other tests expect the compiled defaults.
    zarno::appearances::TMissileEffectInstance::missileFlyDelay = 150;
    zarno::effects::TNumericalEffect::setDisplayDuration(1000);
    zarno::effects::TNumericalEffect::setMergeDuration(100);
    zarno::creatures::TCreature::setTemporaryMarkDuration(1000);
    EXPECT_TRUE(ShownBeforeTheEnd);
    EXPECT_FALSE(ShownAtTheEnd);
}

TEST(GameClientLayerCaching, OffOnlyUnderTheSoftwareSceneGraph)
{
    // The numbers are cast to the renderer enumeration; only 3 is expected to turn caching off.
    for (const auto& [Renderer, Caching] : { std::pair { 0, true }, { 1, true }, { 2, true }, { 3, false } }) {
        // The renderer must be chosen before the client starts, and it applies to one pass of the
        // loop. A new engine in each pass keeps the property of an earlier one from being read
        // again.
        const testsupport::TScopedActiveRenderer Chosen(static_cast<zarno::config::EQtRenderer>(Renderer));
        QQmlEngine Engine;
        TCoreTestClient Client(&Engine, std::make_shared<zarno::config::TClientOptions>());
        Client.start(0);
        const QVariant Value = Engine.rootContext()->contextProperty("UICachingEnabled");
        // An unset property would also convert to false and let the case of renderer 3 pass, so
        // its presence is checked first.
        ASSERT_TRUE(Value.isValid()) << Renderer;
        EXPECT_EQ(Value.toBool(), Caching) << Renderer;
    }
}

TEST_F(GameClientCoreTest, KeyboardChecksComeBackWithEachSession)
{
    m_Client.start(0);
    auto* pKeyboard = m_Client.m_pKeyboardStatusStorage.get();
    using zarno::input::TKeyboardStatusStorage;
    // Made at start; a disconnection cuts it.
    EXPECT_TRUE(QObject::disconnect(pKeyboard, &TKeyboardStatusStorage::checkForChangeAfterDelay, &m_Client, nullptr));
    // Before there is a session the client does not listen to key changes at all.
    EXPECT_FALSE(QObject::disconnect(pKeyboard, &TKeyboardStatusStorage::changed, &m_Client, nullptr));

    // A queue with one entry is enough: the client takes it, gets a fake session from
    // createGameSession and makes it the primary one.
    m_Client.m_gameSessionQueue = { std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>() };
    m_Client.autoconnectNextGameSessionInQueue();
    ASSERT_NE(m_Client.primaryGameSession(), nullptr);
    // The first check has already removed this connection, so finding it again proves that the new
    // session made it anew.
    EXPECT_TRUE(QObject::disconnect(pKeyboard, &TKeyboardStatusStorage::checkForChangeAfterDelay, &m_Client, nullptr));
    EXPECT_TRUE(QObject::disconnect(pKeyboard, &TKeyboardStatusStorage::changed, &m_Client, nullptr));
}

TEST_F(GameClientCoreTest, HeldKeysOfAConnectedSessionPublishMovementIntents)
{
    m_Client.start(0);
    ASSERT_TRUE(m_Client.m_pEventFilterManager);
    ASSERT_TRUE(m_Client.m_pKeyboardShortcutHandler);
    std::vector<int> Published;
    QObject::connect(&m_Client, &zarno::client::TGameClient::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pGameAction) {
            Published.push_back(pGameAction->type());
        });
    auto* pKeyboard = m_Client.m_pKeyboardStatusStorage.get();
    // The storage notes the key, but without a session no intent may be published.
    pKeyboard->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
    EXPECT_TRUE(Published.empty()) << "no session, no walking";

    m_Client.m_gameSessionQueue = { std::make_shared<zarno::game::TGameserverGameSessionMetaInfo>() };
    m_Client.autoconnectNextGameSessionInQueue();
    // The first press starts the walk, the second press of the same held key adds nothing, and the
    // release stops it: two intents from three events.
    pKeyboard->onKeyPressed(Qt::Key_Left, false, Qt::NoModifier);
    pKeyboard->onKeyPressed(Qt::Key_Left, false, Qt::NoModifier);
    pKeyboard->onKeyReleased(Qt::Key_Left, false, Qt::NoModifier);
    EXPECT_EQ(Published,
        std::vector<int>(
            { zarno::input::GAMEACTION_PlayerMovementIntent, zarno::input::GAMEACTION_PlayerMovementIntent }))
        << "one walk, no repeat, one stop";
}

TEST_F(GameClientCoreTest, MarkerStorageRequestsOfOnePassLeadToOneCallback)
{
    m_Client.start(0);
    // Both requests are made before the event loop runs, so they share one pending callback. Two
    // separate timers would bring the count to 2.
    Q_EMIT m_Client.pCountingMarkers->requestDelayedCallback();
    Q_EMIT m_Client.pCountingMarkers->requestDelayedCallback();
    testsupport::processEventsFor(20);
    EXPECT_EQ(m_Client.pCountingMarkers->callbacks, 1);
}

} // namespace
