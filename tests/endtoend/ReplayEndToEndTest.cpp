#include "appearances/TAppearanceType.h"
#include "appearances/TOutfitConfiguration.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "assets/TAsset.h"
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginCredentials.h"
#include "client/RegisterQmlTypes.h"
#include "client/TGameClient.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameserverGameSession.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSession.h"
#include "game/session/TTutorialSessiondumpGameSession.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/login/TGameSessionDisconnectReactionController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/shell/TWaitDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/window/TGameWindowController.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "sessiondump/TGameActionSessiondumpStart.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "starterdata/TStarterResourceWriter.h"
#include "support/EventLoop.h"
#include "support/FakeLoginReply.h"
#include "support/PointerMoves.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeHttpServer.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TLogCapture.h"
#include "support/TManualTickSource.h"
#include "support/TTemporaryBaseDirectory.h"
#include "support/TTestGameClient.h"
#include "worldlogin/TCharacterLoginData.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/overlays/TAmbientLightStorage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using sessiondumpgen::TSessiondumpDemo;

namespace {

// The colour of a sprite of the small sheet: sprite N sits in cell N - 1.
QColor replaySpriteColor(quint32 SpriteId)
{
    return assetgen::TSpritesheetImageWriter::cellColor(static_cast<int>(SpriteId) - 1);
}

// The scene position of the middle of a field of the player's floor: 32 pixels a field from the visible area's
// top-left corner, the player's field 7 east and 5 south of it, scaled as the map pane scales the world.
QPointF replayFieldCentre(const QQuickItem& Map, int X, int Y)
{
    const int Column = X - (TSessiondumpDemo::CentreX - 7);
    const int Row = Y - (TSessiondumpDemo::CentreY - 5);
    return Map.mapToScene(QPointF(Column * 32 + 16, Row * 32 + 16));
}

class TReplayAssetManager : public zarno::assets::TAssetManager
{
public:
    TReplayAssetManager()
        : zarno::assets::TAssetManager(QStringLiteral("demo-assets-1"), nullptr, nullptr)
    {
    }
    int state() const override { return COMPLETE; }
};

// The real client core over the starter appearances and the generated sprite sheets; no login service, no game
// server.
class TReplayEndToEndClient : public testsupport::TTestGameClient
{
public:
    using TTestGameClient::TTestGameClient;

    using TGameClient::createGameSessionMetaInfos;
    using TGameClient::m_pAuthenticationProcessController;
    using TGameClient::m_gameSessionQueue;
    using TGameClient::m_pGameSessionDisconnectReactionController;
    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pConnectingDialog;
    using TGameClient::m_pExitDialog;
    using TGameClient::m_pTutorialOverlayController;

    // The lost-connection countdowns in the order the reactions made them: login wait, ping, reconnect.
    testsupport::TManualTickSource& reconnectTicks() const { return *m_Ticks.at(2); }

protected:
    bool probeAudioDevice() override { return false; }
    bool isFirstStart() const override { return true; }
    bool startLauncherProcess(const QStringList&) override { return true; }
    // The countdowns run only as far as a test drives them.
    std::function<std::shared_ptr<zarno::gamewindow::TWaitDialogTickSource>()>
    waitDialogTickSourceFactory() const override
    {
        return [this] {
            m_Ticks.push_back(std::make_shared<testsupport::TManualTickSource>());
            return m_Ticks.back();
        };
    }
    void startLoadingAssets() override
    {
        for (const char* pSheet : { "sheet-small.png", "sheet-large-a.png", "sheet-large-b.png" }) {
            const bool Small = QByteArray(pSheet) == "sheet-small.png";
            m_pSpritesheetManager->addCompressedSpritesheet(QString::fromLatin1(pSheet),
                std::make_shared<::shared::TReadOnlyMemoryBlob>(
                    assetgen::TSpritesheetImageWriter::png(Small ? 32 : 64, Small ? 32 : 64)));
        }
        Q_EMIT m_pAssetManager->spritesheetMetadataComplete(assetgen::TAppearancesFileBuilder::spritesheets());
        Q_EMIT m_pAssetManager->assetDataAccessible(
            zarno::assets::TAsset(zarno::assets::APPEARANCES, QStringLiteral("appearances.dat")),
            std::make_shared<::shared::TReadOnlyMemoryBlob>(assetgen::TAppearancesFileBuilder::starter().bytes()));
        m_pAssetManager = std::make_shared<TReplayAssetManager>();
    }

private:
    mutable std::vector<std::shared_ptr<testsupport::TManualTickSource>> m_Ticks;
};

// The installation's tutorial catalogue, as the assets would bring it.
class TTutorialCatalogueHelper : public zarno::shared::TZarnoFileSystemHelper
{
public:
    using TZarnoFileSystemHelper::TZarnoFileSystemHelper;

    QByteArray catalogue = "{}";
    QJsonDocument readTutorialCatalog() const override { return QJsonDocument::fromJson(catalogue); }
};

// The login service's answer for one new character of one world, whose game server is LiveWorld, and the account's
// Others after it; the new character still has the tutorial ahead.
testsupport::TFakeHttpResponse tutorialLoginReply(const QString& SessionKey, const QString& World,
    const testsupport::TFakeGameServer& LiveWorld, const QString& Newcomer, const QJsonArray& Others = {})
{
    QJsonObject Character = testsupport::fakeLoginCharacter(Newcomer, 1);
    Character.insert(QStringLiteral("tutorial"), true);
    QJsonArray Characters { Character };
    for (const QJsonValue& Other : Others) {
        Characters.append(Other);
    }
    return testsupport::fakeLoginReply(SessionKey, false, World, LiveWorld, Characters);
}

// The service's tutorial recording.
testsupport::TFakeHttpResponse tutorialRecording()
{
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::tutorialRecording();
    return Recording;
}

// The hints of a tutorial recording: the tutorial's outfit for either sex, and Actions by the recording's time.
testsupport::TFakeHttpResponse tutorialHints(const QByteArray& Actions)
{
    testsupport::TFakeHttpResponse Hints;
    Hints.body = R"({"outfit": {"male": {"id": 131, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0},
                                "female": {"id": 131, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0}},
                     "actions": )"
        + Actions + "}";
    return Hints;
}

// The installation's settings: the service's login address and the fake login's key, and with TutorialProgress the
// address that counts a finished tutorial.
void writeLoginConfig(
    const testsupport::TTemporaryBaseDirectory& Base, const testsupport::TFakeHttpServer& Service, bool TutorialProgress)
{
    QString Urls = QStringLiteral("loginWebService=%1\n").arg(Service.url(QStringLiteral("/login")).toString());
    if (TutorialProgress) {
        Urls += QStringLiteral("tutorialProgressWebService=%1\n")
                    .arg(Service.url(QStringLiteral("/tutorial/progress")).toString());
    }
    Base.writeFile(QStringLiteral("conf/config.ini"),
        (QStringLiteral("[URLS]\n") + Urls
            + QStringLiteral("[NETWORK]\ngameServerRsaModulus=%1\n")
                  .arg(testsupport::TFakeLoginDecoder::instance().modulusHex()))
            .toUtf8());
}

// The installation's catalogue names one recording of the service, with its hints, as a new player's tutorial.
std::shared_ptr<TTutorialCatalogueHelper> firstRecordingCatalogue(
    const testsupport::TTemporaryBaseDirectory& Base, const testsupport::TFakeHttpServer& Service)
{
    const auto pHelper = std::make_shared<TTutorialCatalogueHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    pHelper->catalogue = QByteArray(R"({"sessiondumps": [{"url": ")") + Service.url("/recordings/first.session").toEncoded()
        + R"(", "durationMilliseconds": 1200, "hints": ")" + Service.url("/recordings/first-hints.json").toEncoded()
        + R"("}]})";
    return pHelper;
}

// This player has silenced the staged balancing notice: the login goes straight on to the tutorial.
std::shared_ptr<zarno::config::TClientOptions> optionsWithoutBalancingNotice(
    const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pHelper)
{
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
    pOptions->setIntOption(
        zarno::config::EClientOption::emergencyDialogVersion, starterdata::TStarterResourceWriter::BalancingNoticeId);
    return pOptions;
}

// A test's client over a temporary installation, with the fakes of its peers listening: the world's game server,
// which a login reply names, and the web service of the login, the recordings and the progress. The test serves
// what it needs and starts the client over the files and options it chooses.
class ReplayEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zarno::qmlcomponents::registerQmlTypes();
        ASSERT_TRUE(m_LiveWorld.listen());
        ASSERT_TRUE(m_LiveWorld.listenUnprotected());
        ASSERT_TRUE(m_Service.listen());
    }

    // As the application ends: the window stops drawing before the client goes, so that no frame of the render
    // thread reads the client's textures or calls into it while it is destroyed; what the client's parts leave for
    // deletion goes while the engine and the window still exist, on every way out of a test.
    void TearDown() override
    {
        m_Window.hide();
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the window and starts the client over the installation's files until its game window stands.
    void startClient(const std::shared_ptr<zarno::shared::TZarnoFileSystemHelper>& pHelper,
        const std::shared_ptr<zarno::config::TClientOptions>& pOptions)
    {
        m_pOptions = pOptions;
        m_Window.resize(1280, 960);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pClient = std::make_unique<TReplayEndToEndClient>(&m_Engine, m_Window.contentItem(), pHelper, pOptions,
            std::make_shared<zarno::config::TZarnoConfig>(pHelper));
        m_pClient->start(0);
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pClient->m_pGameWindowController != nullptr; }));
    }

    // Starts the client of a new player's installation: the service's login address (and with TutorialProgress its
    // progress address), the catalogue's first recording as the tutorial, and the balancing notice silenced.
    void startNewPlayersClient(bool TutorialProgress)
    {
        writeLoginConfig(m_Base, m_Service, TutorialProgress);
        const auto pHelper = firstRecordingCatalogue(m_Base, m_Service);
        startClient(pHelper, optionsWithoutBalancingNotice(pHelper));
    }

    // The world plays the session of a login to World with the session key.
    void letTheWorldPlay(const QString& World, const QString& SessionKey)
    {
        m_LiveWorld.setPlaysSession(true);
        m_LiveWorld.setExpectedFirstLine(World.toLatin1());
        m_LiveWorld.setSessionKey(SessionKey);
    }

    // The player logs in on the start screen.
    void logIn(const QString& Email, const QString& Password)
    {
        Q_EMIT m_pClient->m_pGameWindowController->loginRequested(Email, Password);
    }

    bool showsTheGame() const
    {
        return m_pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME");
    }

    std::shared_ptr<zarno::game::TGameserverGameSession> liveSession() const
    {
        return std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(m_pClient->primaryGameSession());
    }

    // The live world has followed: the client's session is the world's, and the world has its login.
    bool theLiveWorldPlays() const { return liveSession() && m_LiveWorld.isLoggedIn(0); }

    testsupport::TFakeGameServer m_LiveWorld;
    testsupport::TFakeHttpServer m_Service;
    testsupport::TTemporaryBaseDirectory m_Base;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<TReplayEndToEndClient> m_pClient;
    // The options the client was started with.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions;
};

// What the tutorial overlay shows over the scene: each live marker's rectangle, each shown text box, and the
// demonstrating pointer's way with the labels it shows at both of its ends.
struct TTutorialOverlayScene
{
    std::vector<std::pair<int, QRectF>> markers;
    std::vector<std::pair<int, QRectF>> boxes;
    QStringList boxTexts;
    std::vector<QRectF> pointerWay;
};

TTutorialOverlayScene tutorialOverlayScene(QQuickWindow& Window)
{
    TTutorialOverlayScene Scene;
    auto* pOverlay = Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("tutorialOverlay"));
    if (pOverlay == nullptr) {
        return Scene;
    }
    for (QQuickItem* pItem : pOverlay->childItems()) {
        if (pItem->property("textAnchor").isValid()) {
            const int Index = static_cast<int>(Scene.markers.size());
            Scene.markers.emplace_back(Index, pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())));
            auto* pBubble = pItem->findChild<QQuickItem*>(QStringLiteral("bubble"));
            if (pBubble != nullptr && pBubble->isVisible()) {
                Scene.boxes.emplace_back(
                    Index, pBubble->mapRectToScene(QRectF(0, 0, pBubble->width(), pBubble->height())));
                Scene.boxTexts << pItem->property("htmlText").toString();
            }
        } else if (pItem->property("animationType").toString() != QLatin1String("none")
            && pItem->property("sourcePoint").isValid()) {
            // The arrow hangs from its tip, drawn at the map's scale (at most full size), and the label, at its own
            // size, stands 30 units east of it; both stand up from the tip above the player's figure while the fields
            // are drawn smaller, and both go with the pointer all the way (the drag's label while it moves). Both
            // labels are measured, whichever shows now.
            auto* pArrow = pItem->findChild<QQuickItem*>(QStringLiteral("arrow"));
            auto* pLabel = pItem->findChild<QQuickItem*>(QStringLiteral("hint"));
            if (pArrow == nullptr || pLabel == nullptr) {
                continue;
            }
            const QFontMetricsF Metrics(pLabel->property("font").value<QFont>());
            const QPointF Player = pItem->property("playerPoint").toPointF();
            const qreal Scale = pItem->property("fieldScale").toReal();
            for (int Step = 0; Step <= 16; ++Step) {
                QVariant At;
                QMetaObject::invokeMethod(
                    pItem, "pointAt", Q_RETURN_ARG(QVariant, At), Q_ARG(QVariant, QVariant(Step / 16.0)));
                const QPointF Tip = At.toPointF();
                const bool Above = Scale < 1 && Player.y() > Tip.y();
                const QSizeF Arrow = QSizeF(pArrow->width(), pArrow->height()) * Scale;
                Scene.pointerWay.push_back(
                    pItem->mapRectToScene(QRectF(Tip + QPointF(0, Above ? -Arrow.height() : 0), Arrow)));
                for (const char* pText : { "tutorial_mouse_hint_drag", "tutorial_mouse_hint_drop" }) {
                    const QSizeF Label(Metrics.horizontalAdvance(qtTrId(pText)), Metrics.height());
                    Scene.pointerWay.push_back(
                        pItem->mapRectToScene(QRectF(Tip + QPointF(30 * Scale, Above ? -Label.height() : 0), Label)));
                }
            }
        }
    }
    return Scene;
}

// Where the name over a creature stands in the scene, as its heads-up display draws it; empty while none shows it.
QRectF creatureNameInScene(QQuickWindow& Window, const QString& Name)
{
    const auto NameItems
        = zarno::qmlcomponents::findDescendantItems(Window.contentItem(), QStringLiteral("creatureName"));
    for (QQuickItem* pNameItem : NameItems) {
        QQuickItem* pHud = pNameItem->parentItem();
        if (pHud != nullptr && pHud->property("name").toString() == Name && pNameItem->isVisible()) {
            return pNameItem->mapRectToScene(QRectF(0, 0, pNameItem->width(), pNameItem->height()));
        }
    }
    return QRectF();
}

} // namespace

// A recording served by the fake web server, started by the replay action published into the client's router, is
// played by the real client core and replay session into the world model and drawn in the game window: the ground
// and the player are drawn, and the creature is drawn on the field of its recorded step.
TEST_F(ReplayEndToEnd, ARecordingStartedByItsActionIsDrawnAsRecorded)
{
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::recording();
    Recording.chunkBytes = 512;
    Recording.chunkDelayMs = 20;
    m_Service.setRoute("GET", QStringLiteral("/recordings/demo.session"), Recording);

    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    // The recorded world is compared with its sprites' own colours, not as the recorded night lights it.
    const auto pOptions = std::make_shared<zarno::config::TClientOptions>(pHelper);
    pOptions->setBoolOption(zarno::config::EClientOption::lightEffectsEnabled, false);
    ASSERT_NO_FATAL_FAILURE(startClient(pHelper, pOptions));

    zarno::sessiondump::TSessiondumpDescription Description;
    Description.Url = m_Service.url(QStringLiteral("/recordings/demo.session"));
    Description.DurationMilliseconds = TSessiondumpDemo::EndTime;
    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionSessiondumpStart>(Description));
    ASSERT_TRUE(std::dynamic_pointer_cast<zarno::game::TSessiondumpGameSession>(m_pClient->primaryGameSession()))
        << "the replay action made no replay session";
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000))
        << "the game screen did not follow the replayed player";

    QQuickItem* pMap = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(pMap, nullptr);
    // The starter set's grass and the plain outfit's looks.
    constexpr quint32 GrassSprite = 100;
    constexpr quint32 FacingEastSprite = 41;
    constexpr quint32 FacingSouthSprite = 42;
    const struct
    {
        const char* pWhat;
        int X;
        int Y;
        quint32 Sprite;
    } Fields[] = {
        { "the player's field shows the player looking south", TSessiondumpDemo::CentreX, TSessiondumpDemo::CentreY,
            FacingSouthSprite },
        { "the field west of the player", TSessiondumpDemo::CentreX - 1, TSessiondumpDemo::CentreY, GrassSprite },
        { "the visible area's top-left field", TSessiondumpDemo::CentreX - 7, TSessiondumpDemo::CentreY - 5,
            GrassSprite },
        { "the creature's recorded next field shows it looking east", TSessiondumpDemo::CreatureEndX,
            TSessiondumpDemo::CreatureY, FacingEastSprite },
        { "the field the creature left", TSessiondumpDemo::CreatureStartX, TSessiondumpDemo::CreatureY, GrassSprite },
    };
    QImage Frame;
    const auto matches = [&](const auto& Field) {
        const QPoint Pixel = replayFieldCentre(*pMap, Field.X, Field.Y).toPoint();
        return Frame.rect().contains(Pixel) && QColor(Frame.pixel(Pixel)) == replaySpriteColor(Field.Sprite);
    };
    testsupport::waitUntil(
        [&] {
            Frame = m_Window.grabWindow();
            return std::all_of(std::begin(Fields), std::end(Fields), matches);
        },
        15000);
    for (const auto& Field : Fields) {
        const QPoint Pixel = replayFieldCentre(*pMap, Field.X, Field.Y).toPoint();
        EXPECT_TRUE(matches(Field)) << Field.pWhat << ": " << qPrintable(QColor(Frame.pixel(Pixel)).name()) << " at "
                                    << Pixel.x() << ", " << Pixel.y() << " instead of "
                                    << qPrintable(replaySpriteColor(Field.Sprite).name());
    }
    // The creature took its recorded step in the replayed world.
    const auto pReplay
        = std::dynamic_pointer_cast<zarno::game::TSessiondumpGameSession>(m_pClient->primaryGameSession());
    ASSERT_TRUE(pReplay);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto pCreature = pReplay->getCreatureStorage()->findCreature(TSessiondumpDemo::CreatureId);
        return pCreature && pCreature->getPosition().x == TSessiondumpDemo::CreatureEndX;
    }));
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/demo.session")), 1);
}

// A tutorial character plays the first recording of the catalogue with its hints: the replay holds at the
// condition until the player presses the asked-for action button, the progress reaches the fake progress service
// (with this run's identifier, never the session key), and the end of the recording switches tutorial mode off.
TEST_F(ReplayEndToEnd, ATutorialCharacterIsHeldAtItsConditionAndReportsItsProgress)
{
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::recording();
    m_Service.setRoute("GET", QStringLiteral("/recordings/first.session"), Recording);
    m_Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"),
        tutorialHints(R"({"600": [{"type": "CONDITION", "conditiontype": "ACTION_BUTTON_TRIGGERED",
                                   "conditiondata": {"actionbarid": 1, "actionbuttonid": 4}}],
                          "700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]})"));
    m_Service.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());

    // The installation names the progress service alone: no login comes to the service here.
    ASSERT_TRUE(QDir().mkpath(m_Base.filePath("conf")));
    QFile Ini(m_Base.filePath("conf/config.ini"));
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[URLS]\ntutorialProgressWebService=" + m_Service.url("/tutorial/progress").toEncoded() + "\n");
    Ini.close();
    const auto pHelper = firstRecordingCatalogue(m_Base, m_Service);
    ASSERT_NO_FATAL_FAILURE(startClient(pHelper, std::make_shared<zarno::config::TClientOptions>(pHelper)));

    zarno::authentication::TLoginCredentials Account;
    Account.SessionKey = QStringLiteral("key-of-lowmere");
    zarno::authentication::TCharacterLoginData Character;
    Character.CharacterName = QStringLiteral("Wren Ashdown");
    Character.Tutorial = true;
    const auto MetaInfos = m_pClient->createGameSessionMetaInfos(Account, Character);
    ASSERT_EQ(MetaInfos.size(), 2u);
    // The live world that would follow is left out here: the tutorial is the row under test.
    m_pClient->m_gameSessionQueue.push_back(MetaInfos.front());
    m_pClient->autoconnectNextGameSessionInQueue();
    const auto pTutorial
        = std::dynamic_pointer_cast<zarno::game::TTutorialSessiondumpGameSession>(m_pClient->primaryGameSession());
    ASSERT_TRUE(pTutorial) << "the first catalogue entry made no tutorial session";
    ASSERT_TRUE(pTutorial->hintsLoaded());
    EXPECT_TRUE(m_pClient->m_pTutorialOverlayController->tutorialMode());

    const auto pPlayer = pTutorial->sessiondumpPlayer();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pPlayer->currentProgressTime() >= 600; }, 10000));
    testsupport::processEventsFor(300);
    EXPECT_EQ(pPlayer->currentProgressTime(), 600) << "the replay went past its condition";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/tutorial/progress")), 0);

    m_pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 4));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requestCount(QStringLiteral("/tutorial/progress")) == 1; }, 10000));
    for (const auto& Request : m_Service.requests()) {
        if (Request.path != QStringLiteral("/tutorial/progress"))
            continue;
        const QJsonObject Report = QJsonDocument::fromJson(Request.body).object();
        EXPECT_EQ(Report.value("charactername").toString(), Character.CharacterName);
        EXPECT_EQ(Report.value("progress").toString(), QStringLiteral("TutorialEnd"));
        EXPECT_FALSE(Report.value("clientsessionid").toString().isEmpty());
        EXPECT_FALSE(Request.body.contains("key-of-lowmere"));
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return !m_pClient->primaryGameSession(); }, 10000))
        << "the end of the recording did not end the tutorial";
    EXPECT_FALSE(m_pClient->m_pTutorialOverlayController->tutorialMode());
}

// The whole road of a new player: the login service's reply names one tutorial character, the client logs it in
// by itself and queues the first recording of the catalogue; the replay holds at the move it asks for until the
// player really drags the marked ground onto the marked field, then resumes, reports the progress, and when the
// recording ends the live world of the game server follows.
TEST_F(ReplayEndToEnd, ATutorialCharacterFromTheLoginIsHeldUntilARealDragAndTheLiveWorldFollows)
{
    const QString World = QStringLiteral("Fernhollow");
    const QString SessionKey = QStringLiteral("key-of-fernhollow");
    const QString Newcomer = QStringLiteral("Ilsa Brookvane");
    letTheWorldPlay(World, SessionKey);

    m_Service.setRoute("POST", QStringLiteral("/login"), tutorialLoginReply(SessionKey, World, m_LiveWorld, Newcomer));
    m_Service.setRoute("GET", QStringLiteral("/recordings/first.session"), tutorialRecording());
    // The move asked for: the object lying two fields north-west of the player onto the field east of it.
    const int FromX = TSessiondumpDemo::LooseObjectX;
    const int FromY = TSessiondumpDemo::LooseObjectY;
    const int ToX = TSessiondumpDemo::CentreX - 1;
    const int ToY = TSessiondumpDemo::CentreY - 2;
    const QByteArray Move = QStringLiteral(R"({"600": [{"type": "CONDITION", "conditiontype": "MOVE",
                                          "conditiondata": {"objecttypeid": %1, "amount": 1,
                                            "source": {"x": %2, "y": %3, "z": 7},
                                            "destination": {"x": %4, "y": %5, "z": 7},
                                            "texthint": {"text": "tutorial_drag_hint"}}}],
                                 "700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]})")
                                .arg(assetgen::TAppearancesFileBuilder::PlainObject)
                                .arg(FromX)
                                .arg(FromY)
                                .arg(ToX)
                                .arg(ToY)
                                .toUtf8();
    m_Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"), tutorialHints(Move));
    m_Service.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());

    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(true));

    logIn(QStringLiteral("ilsa@example.org"), QStringLiteral("reeds-and-rain"));
    std::shared_ptr<zarno::game::TTutorialSessiondumpGameSession> pTutorial;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            pTutorial = std::dynamic_pointer_cast<zarno::game::TTutorialSessiondumpGameSession>(
                m_pClient->primaryGameSession());
            return pTutorial != nullptr;
        },
        10000))
        << "the login of a lone tutorial character queued no tutorial";
    ASSERT_TRUE(pTutorial->hintsLoaded());
    EXPECT_EQ(m_LiveWorld.connectionCount(), 0) << "the live world was reached before the tutorial";

    const auto pPlayer = pTutorial->sessiondumpPlayer();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pPlayer->currentProgressTime() >= 600; }, 10000));
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000));
    testsupport::processEventsFor(300);
    EXPECT_EQ(pPlayer->currentProgressTime(), 600) << "the replay went past the move it asks for";

    // Leaving asks first, with the tutorial's own question: only Esc answers by key, and it keeps the tutorial. The
    // keys are pressed on the window, where the tutorial's overlay swallows every key while it is up.
    QSignalSpy Closing(m_pClient.get(), &zarno::client::TGameClient::clientReadyToClose);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pClient.get(), "onExitClientRequested"));
    auto& ExitQuestion = *m_pClient->m_pExitDialog;
    ASSERT_NE(ExitQuestion.dialogItem(), nullptr);
    EXPECT_EQ(ExitQuestion.dialogItem()->property("message").toString(), qtTrId("quit_game_end_tutorial_warning"));
    for (const Qt::Key Key : { Qt::Key_E, Qt::Key_Return, Qt::Key_Enter }) {
        QTest::keyClick(&m_Window, Key);
        EXPECT_NE(ExitQuestion.dialogItem(), nullptr) << "key " << Key << " answered the tutorial's exit question";
    }
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(ExitQuestion.dialogItem(), nullptr) << "Esc did not cancel the tutorial's exit question";
    EXPECT_EQ(Closing.count(), 0);
    EXPECT_EQ(m_pClient->primaryGameSession(), pTutorial);
    // Once the question is gone, Esc answers nothing: asked again, the question stays until its own Esc.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pClient.get(), "onExitClientRequested"));
    ASSERT_NE(ExitQuestion.dialogItem(), nullptr);
    ExitQuestion.onDialogButtonClicked(int(zarno::gamewindow::TMessageDialogButton::CANCEL), false);
    ASSERT_EQ(ExitQuestion.dialogItem(), nullptr);
    QSignalSpy Answers(&ExitQuestion, &zarno::gamewindow::TMessageDialogController::buttonClicked);
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(Answers.count(), 0) << "Esc answered a question that was no longer shown";

    // A click alone is no move: the replay still holds.
    QQuickItem* pMap = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(pMap, nullptr);
    const QPoint From = replayFieldCentre(*pMap, FromX, FromY).toPoint();
    const QPoint To = replayFieldCentre(*pMap, ToX, ToY).toPoint();
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier, To);
    testsupport::processEventsFor(200);
    EXPECT_EQ(pPlayer->currentProgressTime(), 600) << "a click was taken for the move";

    testsupport::heldDrag(m_Window, From, To, 8);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requestCount(QStringLiteral("/tutorial/progress")) == 1; }, 10000))
        << "the drag did not release the replay; it holds at " << pPlayer->currentProgressTime();
    for (const auto& Request : m_Service.requests()) {
        if (Request.path == QStringLiteral("/tutorial/progress")) {
            const QJsonObject Report = QJsonDocument::fromJson(Request.body).object();
            EXPECT_EQ(Report.value("charactername").toString(), Newcomer);
            EXPECT_EQ(Report.value("progress").toString(), QStringLiteral("TutorialEnd"));
            EXPECT_FALSE(Request.body.contains(SessionKey.toUtf8()));
        }
    }

    ASSERT_TRUE(testsupport::waitUntil([&] { return theLiveWorldPlays(); }, 15000))
        << "the live world did not follow the tutorial: live session " << (liveSession() != nullptr) << ", connections "
        << m_LiveWorld.connectionCount();
    m_LiveWorld.broadcast(TSessiondumpDemo::playerData() + TSessiondumpDemo::fullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000))
        << "the game screen did not follow the live player";
    EXPECT_FALSE(m_pClient->m_pTutorialOverlayController->tutorialMode());
}

// The tutorial as the build stages it, read by no reader of the test's own: a new character of the login service's
// reply logs in, the catalogue of the staged resource file names the staged recording and hints, the replay holds at
// the move that the hints ask for until the player drags the loose object onto the marked field, the progress is
// reported and the live world follows. Nothing on the way reports a missing catalogue entry, file or hints document.
TEST_F(ReplayEndToEnd, TheStagedTutorialHoldsAtItsMoveUntilTheDragAndTheLiveWorldFollows)
{
    using starterdata::TStarterResourceWriter;
    testsupport::TLogCapture Log;
    const QString World = QStringLiteral("Rushmere");
    const QString SessionKey = QStringLiteral("key-of-rushmere");
    const QString Newcomer = QStringLiteral("Odo Fernwick");
    letTheWorldPlay(World, SessionKey);

    m_Service.setRoute("POST", QStringLiteral("/login"), tutorialLoginReply(SessionKey, World, m_LiveWorld, Newcomer));
    m_Service.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());

    writeLoginConfig(m_Base, m_Service, true);
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        m_Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    ASSERT_NO_FATAL_FAILURE(startClient(pHelper, std::make_shared<zarno::config::TClientOptions>(pHelper)));

    logIn(QStringLiteral("odo@example.org"), QStringLiteral("moss-and-lanterns"));
    // Within its days the staged balancing notice comes first to a fresh player, who reads and closes it.
    auto& Notice = m_pClient->m_pAuthenticationProcessController->emergencyDialog();
    std::shared_ptr<zarno::game::TTutorialSessiondumpGameSession> pTutorial;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            if (Notice.dialogItem() != nullptr) {
                Notice.onOKClicked();
            }
            pTutorial = std::dynamic_pointer_cast<zarno::game::TTutorialSessiondumpGameSession>(
                m_pClient->primaryGameSession());
            return pTutorial != nullptr;
        },
        10000))
        << "the staged catalogue made no tutorial; log:\n" << qPrintable(Log.messages().join(QLatin1Char('\n')));
    ASSERT_TRUE(pTutorial->hintsLoaded()) << "the staged hints did not load";

    const auto pPlayer = pTutorial->sessiondumpPlayer();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pPlayer->currentProgressTime() >= TStarterResourceWriter::TutorialConditionTime; }, 10000))
        << "the staged recording did not play";
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000));
    testsupport::processEventsFor(300);
    EXPECT_EQ(pPlayer->currentProgressTime(), TStarterResourceWriter::TutorialConditionTime)
        << "the replay went past the move it asks for";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/tutorial/progress")), 0);

    // The new character stands in the meadow as itself, under its own name and in the tutorial's outfit rather than
    // the recording's plain one, and the open sky's daylight lights the grass far from the character's own glow.
    const auto pFigure = pTutorial->getCreatureStorage()->findCreature(TSessiondumpDemo::PlayerId);
    ASSERT_TRUE(pFigure);
    EXPECT_EQ(pFigure->getName(), Newcomer) << qPrintable(pFigure->getName());
    const auto pLook = std::dynamic_pointer_cast<zarno::appearances::TCustomizableOutfitAppearanceInstance>(
        pFigure->getOutfitInstance());
    ASSERT_TRUE(pLook);
    EXPECT_FALSE(pLook->outfitConfiguration() == zarno::appearances::TOutfitConfiguration())
        << "the recording's uncoloured look stayed";
    QQuickItem* pMap = m_Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(pMap, nullptr);
    const QColor Grass = replaySpriteColor(100);
    const QPoint FarField
        = replayFieldCentre(*pMap, TSessiondumpDemo::CentreX - 6, TSessiondumpDemo::CentreY + 4).toPoint();
    QColor Seen;
    testsupport::waitUntil(
        [&] {
            Seen = QColor(m_Window.grabWindow().pixel(FarField));
            return Seen.value() >= Grass.value() / 2;
        },
        10000);
    // The light's soft edges shade the field a little; in the dark it is nearly black.
    EXPECT_GE(Seen.value(), Grass.value() / 2) << "the meadow lies in the dark: " << qPrintable(Seen.name())
                                               << " where the grass is " << qPrintable(Grass.name());

    // Nothing of the demonstration covers the character's figure or the name over it: so at the test's large window,
    // at the default one and at the smallest one the window accepts, where the map draws its fields at two thirds of
    // their size while the name and the boxes' texts keep theirs. Each box stands clear of what the player must see
    // to follow it as well: the other marker and its box, the pointer's way and its labels, and the character's
    // figure with the name over it; and it stays on the visible map.
    const auto checkOverlayAtWindowSize = [&](const QSize& Size) {
        SCOPED_TRACE(testing::Message() << "window " << Size.width() << " x " << Size.height());
        m_Window.resize(Size);
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Window.size() == Size; }));
        m_Window.grabWindow();
        testsupport::processEventsFor(100);
        const QRectF VisibleMap = pMap->mapRectToScene(QRectF(0, 0, 15 * 32, 11 * 32));
        const QRectF FigureAndName = pMap->mapRectToScene(QRectF(7 * 32 - 32, 5 * 32 - 20, 96, 52));
        TTutorialOverlayScene Overlay;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            Overlay = tutorialOverlayScene(m_Window);
            return Overlay.boxes.size() == 2 && !Overlay.pointerWay.empty();
        })) << "the staged move shows "
            << Overlay.boxes.size() << " boxes, the pointer " << Overlay.pointerWay.size();
        // Nothing of the demonstration covers the character's name or figure: neither the pointer nor its label on any
        // step of its way.
        QRectF Name;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            Name = creatureNameInScene(m_Window, Newcomer);
            return !Name.isEmpty();
        })) << "no name shows over the character";
        const QRectF Figure = pMap->mapRectToScene(QRectF(7 * 32, 5 * 32, 32, 32));
        for (const QRectF& Pointer : Overlay.pointerWay) {
            EXPECT_FALSE(Pointer.intersects(Name))
                << "the pointer or its label at " << Pointer.x() << ", " << Pointer.y() << ", " << Pointer.width()
                << " covers the name at " << Name.x() << ", " << Name.y() << ", " << Name.width() << " x "
                << Name.height();
            EXPECT_FALSE(Pointer.intersects(Figure))
                << "the pointer or its label covers the character at " << Pointer.x() << ", " << Pointer.y();
        }
        for (const auto& [Owner, Box] : Overlay.boxes) {
            SCOPED_TRACE(testing::Message() << "box of marker " << Owner << " at " << Box.x() << ", " << Box.y() << ", "
                                            << Box.width() << " x " << Box.height());
            for (const auto& [Marker, Field] : Overlay.markers) {
                EXPECT_TRUE(Marker == Owner || !Box.intersects(Field)) << "it covers marker " << Marker;
            }
            for (const auto& [Other, OtherBox] : Overlay.boxes) {
                EXPECT_TRUE(Other == Owner || !Box.intersects(OtherBox)) << "it covers the box of marker " << Other;
            }
            for (const QRectF& Pointer : Overlay.pointerWay) {
                EXPECT_FALSE(Box.intersects(Pointer))
                    << "it covers the pointer at " << Pointer.x() << ", " << Pointer.y() << ", " << Pointer.width();
            }
            EXPECT_FALSE(Box.intersects(FigureAndName) || Box.intersects(Name)) << "it covers the character";
            EXPECT_TRUE(VisibleMap.contains(Box)) << "it leaves the map";
        }
        // The boxes say what to do, in words of their own beside the pointer's short labels.
        for (const QString& Text : Overlay.boxTexts) {
            EXPECT_FALSE(Text.startsWith(QLatin1String("tutorial_"))) << "an untranslated text: " << qPrintable(Text);
            for (const char* pLabel : { "tutorial_mouse_hint_drag", "tutorial_mouse_hint_drop" }) {
                EXPECT_FALSE(Text.contains(qtTrId(pLabel), Qt::CaseInsensitive)) << qPrintable(Text);
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(checkOverlayAtWindowSize(QSize(1280, 960)));
    ASSERT_NO_FATAL_FAILURE(checkOverlayAtWindowSize(QSize(1024, 700)));
    ASSERT_NO_FATAL_FAILURE(checkOverlayAtWindowSize(QSize(800, 560)));

    const QPoint From = replayFieldCentre(*pMap, TSessiondumpDemo::LooseObjectX, TSessiondumpDemo::LooseObjectY).toPoint();
    const QPoint To
        = replayFieldCentre(*pMap, TStarterResourceWriter::TutorialTargetX, TStarterResourceWriter::TutorialTargetY)
              .toPoint();
    testsupport::heldDrag(m_Window, From, To, 8);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_Service.requestCount(QStringLiteral("/tutorial/progress")) == 1; }, 10000))
        << "the drag did not release the replay; it holds at " << pPlayer->currentProgressTime();
    for (const auto& Request : m_Service.requests()) {
        if (Request.path == QStringLiteral("/tutorial/progress")) {
            const QJsonObject Report = QJsonDocument::fromJson(Request.body).object();
            EXPECT_EQ(Report.value("charactername").toString(), Newcomer);
            EXPECT_EQ(Report.value("progress").toString(), TStarterResourceWriter::TutorialProgress);
        }
    }
    // The object now lies where the player dropped it, and no longer where it lay.
    const auto holdsLooseObject = [&](int X, int Y) {
        const auto pField = pTutorial->getWorldMapStorage()->field(
            zarno::worldmap::TWorldMapCoordinate(X, Y, TSessiondumpDemo::CentreZ));
        if (!pField) {
            return false;
        }
        const auto& Things = pField->appearanceInstances();
        return std::any_of(Things.begin(), Things.end(), [](const auto& pThing) {
            return pThing && pThing->appearanceType().id == assetgen::TAppearancesFileBuilder::PlainObject;
        });
    };
    EXPECT_TRUE(holdsLooseObject(TStarterResourceWriter::TutorialTargetX, TStarterResourceWriter::TutorialTargetY))
        << "the object did not arrive on the marked field";
    EXPECT_FALSE(holdsLooseObject(TSessiondumpDemo::LooseObjectX, TSessiondumpDemo::LooseObjectY))
        << "the object stayed where it was";
    ASSERT_TRUE(testsupport::waitUntil([&] { return theLiveWorldPlays(); }, 15000))
        << "the live world did not follow the staged tutorial";
    for (const QString& Fault : { QStringLiteral("lists no recording"), QStringLiteral("could not be loaded"),
             QStringLiteral("plays without hints"), QStringLiteral("did not arrive"), QStringLiteral("Cannot open"),
             QStringLiteral("No such file") }) {
        for (const QString& Line : Log.messages()) {
            EXPECT_FALSE(Line.contains(Fault)) << qPrintable(Line);
        }
    }
}

// A new player whose tutorial recording the web service does not have: the failed tutorial leaves the live world
// that follows without the tutorial's overlay over the window and with the player's own options.
TEST_F(ReplayEndToEnd, ATutorialWhoseRecordingIsMissingEndsBeforeTheLiveWorldFollows)
{
    const QString World = QStringLiteral("Fernhollow");
    const QString SessionKey = QStringLiteral("key-of-fernhollow");
    letTheWorldPlay(World, SessionKey);

    m_Service.setRoute("POST", QStringLiteral("/login"),
        tutorialLoginReply(SessionKey, World, m_LiveWorld, QStringLiteral("Tamsin Reedwell")));
    // No route for the recording: the service answers 404. The hints are there.
    m_Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"), tutorialHints("{}"));

    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(false));

    // Whenever the dialog stack changes, from the first frames on: the failed recording's box is never on it.
    testsupport::TLogCapture Log;
    const auto* pFailureBox = m_pClient->m_pGameSessionDisconnectReactionController->connectionLostDialog();
    int FailureBoxShown = 0;
    QObject::connect(zarno::gamewindow::TDialogStackController::instance().get(),
        &zarno::gamewindow::TDialogStackController::dialogVisible, m_pClient.get(),
        [&] { FailureBoxShown += pFailureBox->isDialogOnStack() || pFailureBox->dialogItem() != nullptr ? 1 : 0; });
    QObject::connect(&m_Window, &QQuickWindow::afterAnimating, m_pClient.get(),
        [&] { FailureBoxShown += pFailureBox->dialogItem() != nullptr ? 1 : 0; });
    logIn(QStringLiteral("tamsin@example.org"), QStringLiteral("rushes-by-the-weir"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return theLiveWorldPlays(); }, 15000))
        << "the live world did not follow the failed tutorial";
    // The tutorial was played first: its hints were read and its recording asked for.
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first-hints.json")), 1);
    EXPECT_GE(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 1);
    EXPECT_FALSE(m_pClient->m_pTutorialOverlayController->tutorialMode()) << "the tutorial's overlay stayed";
    EXPECT_EQ(m_pOptions->getOptionsMode(), 0) << "the tutorial's options stayed in force";
    // Nothing of the failed recording shows over the live world, not even for a frame: the failure is the log's,
    // and a box, whose OK would call up the character list over the game, would stand over the world's start.
    EXPECT_EQ(FailureBoxShown, 0) << "the failed recording's box showed over the live world";
    EXPECT_EQ(pFailureBox->dialogItem(), nullptr) << "the failed recording's box stays over the live world";
    EXPECT_FALSE(pFailureBox->isDialogOnStack());
    EXPECT_TRUE(Log.contains(QStringLiteral("The replay stopped"))) << "the recording's failure was not logged";
    m_LiveWorld.broadcast(TSessiondumpDemo::playerData() + TSessiondumpDemo::fullMap());
    EXPECT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000))
        << "the live world's game screen did not follow";
    EXPECT_EQ(m_pClient->m_pAuthenticationProcessController->characterSelectionController()->dialogItem(), nullptr);
}

namespace {

// How the tutorial of a new character goes before its world is reached.
struct TTutorialOutcome
{
    const char* name;
    bool recordingServed;
    bool hintsServed;
    // The hints mark the tutorial finished on the way, which clears the character's tutorial flag.
    bool reachesTutorialEnd;
};

// The login service and the world's web files for one tutorial outcome: the login reply for Newcomer on World, the
// recording and the hints as the outcome serves them, and the progress service.
void serveTutorial(testsupport::TFakeHttpServer& Service, const TTutorialOutcome& Outcome, const QString& SessionKey,
    const QString& World, const testsupport::TFakeGameServer& LiveWorld, const QString& Newcomer)
{
    Service.setRoute("POST", QStringLiteral("/login"), tutorialLoginReply(SessionKey, World, LiveWorld, Newcomer));
    if (Outcome.recordingServed) {
        Service.setRoute("GET", QStringLiteral("/recordings/first.session"), tutorialRecording());
    }
    // No condition holds the replay: it plays to its end, and reports the finished tutorial on the way if asked to.
    if (Outcome.hintsServed) {
        Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"),
            tutorialHints(Outcome.reachesTutorialEnd
                    ? R"({"700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]})"
                    : R"({"650": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialHalfway"}]})"));
    }
    Service.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());
}

// The client's live sessions that ended, one for each connection asked of the world.
class TLiveSessionCount
{
public:
    explicit TLiveSessionCount(TReplayEndToEndClient& Client)
    {
        QObject::connect(&Client, &zarno::client::TGameClient::currentGamesessionDisconnected, &Client,
            [this](const std::shared_ptr<zarno::game::IGameSession>& pSession) {
                m_Count += std::dynamic_pointer_cast<zarno::game::TGameserverGameSession>(pSession) ? 1 : 0;
            });
    }
    int count() const { return m_Count; }

private:
    int m_Count = 0;
};

// Waits until the tutorial of a login plays.
void waitForTutorial(TReplayEndToEndClient& Client)
{
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return std::dynamic_pointer_cast<zarno::game::TTutorialSessiondumpGameSession>(Client.primaryGameSession())
                != nullptr;
        },
        10000))
        << "the login of a lone tutorial character queued no tutorial";
}

// With the world refusing: the nine automatic attempts, each after its own countdown that names it, in order, with
// no character list running under them; then the connection-failed box, with the session gone. Each countdown is
// run out by hand.
void runNineAttemptsToTheBox(TReplayEndToEndClient& Client, const TLiveSessionCount& Refused)
{
    auto& Reaction = *Client.m_pGameSessionDisconnectReactionController;
    const auto pSelection = Client.m_pAuthenticationProcessController->characterSelectionController();
    auto* pBox = Reaction.connectionLostDialog();
    auto& Ticks = Client.reconnectTicks();
    const int RefusedBefore = Refused.count();
    for (int Attempt = 1; Attempt <= 9; ++Attempt) {
        SCOPED_TRACE(Attempt);
        // A countdown of a second or more runs out long after the refused session has gone.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return (Ticks.isTicking() && Client.primaryGameSession() == nullptr) || pBox->dialogItem() != nullptr;
            },
            15000))
            << "no countdown; live sessions refused: " << Refused.count() - RefusedBefore;
        ASSERT_EQ(pBox->dialogItem(), nullptr) << "the failure was reported after " << Attempt - 1 << " retries";
        EXPECT_EQ(Reaction.reconnectWaitDialog()->dialogText(), qtTrId("gameserver_reconnection_attempt").arg(Attempt));
        EXPECT_EQ(Refused.count() - RefusedBefore, Attempt);
        // Nothing of the list runs under the countdown: no auto-close that would end the login 30 s in.
        EXPECT_EQ(pSelection->dialogItem(), nullptr);
        EXPECT_FALSE(pSelection->autoCloseTimer().isActive());
        Ticks.fireAll();
    }
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pBox->dialogItem() != nullptr && Client.primaryGameSession() == nullptr; }, 15000))
        << "no failure box after the ninth attempt";
    EXPECT_EQ(Refused.count() - RefusedBefore, 10) << "the world was not asked ten times";
    EXPECT_FALSE(Ticks.isTicking()) << "a tenth countdown";
    EXPECT_EQ(pBox->dialogItem()->property("caption").toString(), qtTrId("connection_failed_caption"));
    EXPECT_EQ(Reaction.reconnectAttempts(), 0);
}

class TutorialBeforeARefusingWorld : public ReplayEndToEnd, public ::testing::WithParamInterface<TTutorialOutcome>
{
};

} // namespace

// A new character whose world refuses every connection, however its tutorial went: the tutorial plays once, with
// the login, and the world alone gets the nine automatic attempts that any other character gets, each after its
// countdown, then the failure box. No character list runs under them, so the box waits past the list's 30 s
// auto-close. A finished tutorial leaves the character to its list, shown by the box's OK for the account that is
// still logged in; an unfinished one logs the lone character in again, and that login plays the tutorial once more
// before the same nine attempts and the box.
TEST_P(TutorialBeforeARefusingWorld, PlaysOnceALoginBeforeNineAttemptsAndTheBox)
{
    const TTutorialOutcome& Outcome = GetParam();
    const QString World = QStringLiteral("Marrowfen");
    const QString SessionKey = QStringLiteral("key-of-marrowfen");
    const QString Newcomer = QStringLiteral("Brina Holloway");
    serveTutorial(m_Service, Outcome, SessionKey, World, m_LiveWorld, Newcomer);
    // The reply names the world's addresses; the world then refuses every connection to them.
    m_LiveWorld.stopListening();
    m_LiveWorld.stopListeningUnprotected();

    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(true));
    const TLiveSessionCount Refused(*m_pClient);

    logIn(QStringLiteral("brina@example.org"), QStringLiteral("fen-lights-at-dusk"));
    ASSERT_NO_FATAL_FAILURE(waitForTutorial(*m_pClient));
    ASSERT_NO_FATAL_FAILURE(runNineAttemptsToTheBox(*m_pClient, Refused));
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 1)
        << "the recording was fetched again";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first-hints.json")), 1)
        << "the hints were fetched again";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/tutorial/progress")),
        Outcome.recordingServed && Outcome.hintsServed ? 1 : 0);

    auto& Machine = *m_pClient->m_pAuthenticationProcessController;
    const auto pSelection = Machine.characterSelectionController();
    auto* pBox = m_pClient->m_pGameSessionDisconnectReactionController->connectionLostDialog();
    // Thirty seconds pass with the box open: a list timer running now would fire.
    if (pSelection->autoCloseTimer().isActive()) {
        ASSERT_TRUE(QMetaObject::invokeMethod(pSelection.get(), "onAutocloseTimer"));
    }
    EXPECT_NE(pBox->dialogItem(), nullptr);
    EXPECT_TRUE(Machine.isAuthenticated()) << "the login ended under the box";
    EXPECT_EQ(Machine.getLoginCredentials().SessionKey, SessionKey);

    QTest::keyClick(&m_Window, Qt::Key_Return);
    EXPECT_EQ(pBox->dialogItem(), nullptr) << "the box did not take Return";
    if (Outcome.reachesTutorialEnd) {
        ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
            << "the box's OK showed no character list";
        EXPECT_EQ(pSelection->characterList().size(), 1);
        EXPECT_TRUE(pSelection->autoCloseTimer().isActive());
        EXPECT_EQ(m_pClient->primaryGameSession(), nullptr) << "the finished tutorial began again";
    } else {
        ASSERT_NO_FATAL_FAILURE(waitForTutorial(*m_pClient));
        ASSERT_NO_FATAL_FAILURE(runNineAttemptsToTheBox(*m_pClient, Refused));
        EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 2)
            << "the second login did not fetch the recording once";
    }
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/login")), 1) << "a second login at the service";
}

INSTANTIATE_TEST_SUITE_P(ReplayEndToEnd, TutorialBeforeARefusingWorld,
    ::testing::Values(TTutorialOutcome { "reachesItsEnd", true, true, true },
        TTutorialOutcome { "recordingMissing", false, true, false },
        TTutorialOutcome { "hintsMissing", true, false, false },
        TTutorialOutcome { "hintsWithoutTheEnd", true, true, false }),
    [](const ::testing::TestParamInfo<TTutorialOutcome>& Info) { return std::string(Info.param.name); });

// A new character whose tutorial recording is missing enters its world, which is then lost and refuses from then
// on: the "Connection Lost" box's OK logs the lone character in again, which plays the tutorial once more, and the
// world alone gets the nine attempts and then the failure box.
TEST_F(ReplayEndToEnd, AWorldLostAfterAFailedTutorialIsTriedTenTimesAfterTheBoxesOk)
{
    const QString World = QStringLiteral("Fernhollow");
    const QString SessionKey = QStringLiteral("key-of-fernhollow");
    const QString Newcomer = QStringLiteral("Tamsin Reedwell");
    letTheWorldPlay(World, SessionKey);
    serveTutorial(m_Service, TTutorialOutcome { "recordingMissing", false, true, false }, SessionKey, World,
        m_LiveWorld, Newcomer);

    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(true));
    const TLiveSessionCount Refused(*m_pClient);

    logIn(QStringLiteral("tamsin@example.org"), QStringLiteral("rushes-by-the-weir"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return theLiveWorldPlays(); }, 15000))
        << "the live world did not follow the failed tutorial";
    m_LiveWorld.broadcast(TSessiondumpDemo::playerData() + TSessiondumpDemo::fullMap());
    ASSERT_TRUE(testsupport::waitUntil([&] { return showsTheGame(); }, 10000)) << "the world was not entered";

    // The world goes away and takes no connection any more.
    m_LiveWorld.stopListening();
    m_LiveWorld.stopListeningUnprotected();
    m_LiveWorld.connection(0)->abort();
    auto* pBox = m_pClient->m_pGameSessionDisconnectReactionController->connectionLostDialog();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pBox->dialogItem() != nullptr; }, 15000))
        << "the lost world showed no box";
    EXPECT_EQ(pBox->dialogItem()->property("caption").toString(), qtTrId("connection_lost_caption"));
    EXPECT_FALSE(m_pClient->reconnectTicks().isTicking()) << "a world that was entered was tried again";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 1);

    QTest::keyClick(&m_Window, Qt::Key_Return);
    EXPECT_EQ(pBox->dialogItem(), nullptr) << "the box did not take Return";
    ASSERT_NO_FATAL_FAILURE(waitForTutorial(*m_pClient));
    ASSERT_NO_FATAL_FAILURE(runNineAttemptsToTheBox(*m_pClient, Refused));
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 2)
        << "the login after the box did not fetch the recording once";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/login")), 1) << "a second login at the service";
}

namespace {

// How the player answers the connecting box's Cancel: by one of its keys, or by a click on the button; and which
// of the tutorial's two documents the web service holds back meanwhile.
struct TCancelAnswer
{
    const char* name;
    Qt::Key key;
    const char* heldPath;
};

class CancelWhileTheTutorialLoads : public ReplayEndToEnd, public ::testing::WithParamInterface<TCancelAnswer>
{
};

// Answers the connecting box's Cancel as the player does: the key pressed on the window, or a held click on the
// button.
void answerCancel(QQuickWindow& Window, zarno::gamewindow::TMessageDialogController& Box, const TCancelAnswer& Answer)
{
    if (Answer.key != Qt::Key_unknown) {
        QTest::keyClick(&Window, Answer.key);
        return;
    }
    QQuickItem* pButton
        = zarno::qmlcomponents::findDescendantItem(Box.dialogItem(), QStringLiteral("messageDialogButton"));
    ASSERT_NE(pButton, nullptr);
    testsupport::heldClickOn(Window, *pButton);
}

} // namespace

// The account's tutorial character is picked from the list while the web service holds back its tutorial
// recording or its hints: the connecting box answers its Cancel at once, by each of its keys and by a click, and the
// answer ends the load and the login attempt. The download is given up, the world that would have followed the
// tutorial is never asked, the tutorial's hold on the keys and its options go, no failure is reported, and the list
// is shown again; a later answer of the service changes nothing.
TEST_P(CancelWhileTheTutorialLoads, EndsTheLoadAndTheLoginAtOnce)
{
    const TCancelAnswer& Answer = GetParam();
    const QString World = QStringLiteral("Marrowfen");
    const QString SessionKey = QStringLiteral("key-of-marrowfen");
    const QString Newcomer = QStringLiteral("Brina Holloway");
    m_Service.setRoute("POST", QStringLiteral("/login"),
        tutorialLoginReply(SessionKey, World, m_LiveWorld, Newcomer,
            { testsupport::fakeLoginCharacter(QStringLiteral("Corwin Holloway"), 40) }));
    // One document is held until the test lets it go.
    const QString HeldPath = QString::fromLatin1(Answer.heldPath);
    testsupport::TFakeHttpResponse Recording = tutorialRecording();
    Recording.hold = HeldPath == QLatin1String("/recordings/first.session");
    m_Service.setRoute("GET", QStringLiteral("/recordings/first.session"), Recording);
    testsupport::TFakeHttpResponse Hints = tutorialHints("{}");
    Hints.hold = !Recording.hold;
    m_Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"), Hints);

    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(false));
    testsupport::TLogCapture Log;
    QSignalSpy Failures(m_pClient.get(), &zarno::client::TGameClient::showErrorAsPopupAndCriticalLog);

    logIn(QStringLiteral("brina@example.org"), QStringLiteral("fen-lights-at-dusk"));
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }, 10000))
        << "the account's list did not show";
    // The player answers while the document is on its way, as the event loop that waits for it delivers the input:
    // the hints' download holds the start of the tutorial in a loop of its own.
    auto& Box = *m_pClient->m_pConnectingDialog;
    bool Answered = false;
    bool BoxStoodAtTheAnswer = false;
    QObject::connect(&m_Service, &testsupport::TFakeHttpServer::requestReceived, m_pClient.get(),
        [&](const testsupport::TFakeHttpRequest& Request) {
            if (Request.path != HeldPath) {
                return;
            }
            QTimer::singleShot(0, m_pClient.get(), [&] {
                BoxStoodAtTheAnswer = Box.dialogItem() != nullptr;
                answerCancel(m_Window, Box, Answer);
                Answered = true;
            });
        });
    pSelection->loginCharacterByName(Newcomer);
    ASSERT_TRUE(testsupport::waitUntil([&] { return Answered; }, 10000))
        << "the tutorial's " << Answer.heldPath << " was not asked for";
    EXPECT_TRUE(BoxStoodAtTheAnswer) << "no connecting box while the tutorial loaded";
    QCoreApplication::processEvents();
    EXPECT_EQ(Box.dialogItem(), nullptr) << "the connecting box did not take its Cancel";
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr) << "the tutorial went on after the Cancel";
    EXPECT_FALSE(m_pClient->m_pTutorialOverlayController->tutorialMode()) << "the tutorial's hold on the keys stayed";
    EXPECT_EQ(m_pOptions->getOptionsMode(), 0) << "the tutorial's options stayed in force";
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }))
        << "the Cancel did not show the list again";
    EXPECT_TRUE(testsupport::waitUntil([&] { return m_Service.connectionCount() == 0; }))
        << "the download was not given up";

    // The service answers after all; nothing follows from it.
    m_Service.release();
    testsupport::processEventsFor(300);
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr);
    EXPECT_EQ(m_LiveWorld.connectionCount(), 0) << "the world was asked after the Cancel";
    EXPECT_EQ(m_Service.requestCount(HeldPath), 1);
    EXPECT_EQ(Failures.count(), 0) << "the Cancel was reported as a failure";
    EXPECT_FALSE(Log.contains(QStringLiteral("The replay stopped"))) << "the Cancel was logged as a failed replay";
}

INSTANTIATE_TEST_SUITE_P(ReplayEndToEnd, CancelWhileTheTutorialLoads,
    ::testing::Values(TCancelAnswer { "escape", Qt::Key_Escape, "/recordings/first.session" },
        TCancelAnswer { "returnKey", Qt::Key_Return, "/recordings/first.session" },
        TCancelAnswer { "enter", Qt::Key_Enter, "/recordings/first.session" },
        TCancelAnswer { "click", Qt::Key_unknown, "/recordings/first.session" },
        TCancelAnswer { "escapeWhileTheHintsLoad", Qt::Key_Escape, "/recordings/first-hints.json" },
        TCancelAnswer { "clickWhileTheHintsLoad", Qt::Key_unknown, "/recordings/first-hints.json" }),
    [](const ::testing::TestParamInfo<TCancelAnswer>& Info) { return std::string(Info.param.name); });

// Between two countdowns of a world that refuses, the connecting box of the next attempt stands for a moment before
// the world is asked again: its Esc, pressed then, ends the login attempt. No further attempt is made, the tutorial
// does not come back, and the account's list is shown again.
TEST_F(ReplayEndToEnd, TheConnectingBoxBetweenTwoCountdownsAnswersItsEscape)
{
    const QString World = QStringLiteral("Marrowfen");
    const QString SessionKey = QStringLiteral("key-of-marrowfen");
    const QString Newcomer = QStringLiteral("Brina Holloway");
    m_Service.setRoute("POST", QStringLiteral("/login"),
        tutorialLoginReply(SessionKey, World, m_LiveWorld, Newcomer,
            { testsupport::fakeLoginCharacter(QStringLiteral("Corwin Holloway"), 40) }));
    m_LiveWorld.stopListening();
    m_LiveWorld.stopListeningUnprotected();
    // No recording: the tutorial fails at once and the world follows.
    ASSERT_NO_FATAL_FAILURE(startNewPlayersClient(false));
    const TLiveSessionCount Refused(*m_pClient);

    logIn(QStringLiteral("brina@example.org"), QStringLiteral("fen-lights-at-dusk"));
    const auto pSelection = m_pClient->m_pAuthenticationProcessController->characterSelectionController();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSelection->dialogItem() != nullptr; }, 10000))
        << "the account's list did not show";
    pSelection->loginCharacterByName(Newcomer);
    auto& Ticks = m_pClient->reconnectTicks();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return Ticks.isTicking() && m_pClient->primaryGameSession() == nullptr; }, 15000))
        << "no countdown after the first refusal";
    ASSERT_EQ(Refused.count(), 1);

    // The countdown runs out; the next attempt's box is drawn, and the world is not asked yet.
    auto& Box = *m_pClient->m_pConnectingDialog;
    Ticks.fireAll();
    QCoreApplication::sendPostedEvents();
    ASSERT_NE(Box.dialogItem(), nullptr) << "no connecting box for the next attempt";
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(Box.dialogItem(), nullptr) << "the connecting box did not take its Esc";

    testsupport::processEventsFor(300);
    EXPECT_EQ(m_pClient->primaryGameSession(), nullptr) << "an attempt was made after the Esc";
    EXPECT_EQ(Refused.count(), 1) << "the world was asked after the Esc";
    EXPECT_FALSE(Ticks.isTicking()) << "another countdown after the Esc";
    EXPECT_NE(pSelection->dialogItem(), nullptr) << "the Esc did not show the list again";
    EXPECT_EQ(m_Service.requestCount(QStringLiteral("/recordings/first.session")), 1);
}
