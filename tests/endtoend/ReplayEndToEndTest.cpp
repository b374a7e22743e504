#include "assetgen/TAppearancesFileBuilder.h"
#include "assetgen/TSpritesheetImageWriter.h"
#include "assets/TAsset.h"
#include "assets/TAssetManager.h"
#include "client/TGameClient.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "config/TClientOptions.h"
#include "config/TZarnoConfig.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TSessiondumpGameSession.h"
#include "game/session/TTutorialSessiondumpGameSession.h"
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "gamewindow/window/TTutorialOverlayController.h"
#include "input/actions/client/TGameActionActionButtonTriggered.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "gamewindow/window/TGameWindowController.h"
#include "input/actions/client/TGameActionSessiondumpStart.h"
#include "qmlcomponents/RegisterQmlTypes.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sprites/TSpritesheetManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/EventLoop.h"
#include "support/TFakeHttpServer.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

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
class TReplayEndToEndClient : public zarno::client::TGameClient
{
public:
    TReplayEndToEndClient(QQmlEngine* pEngine, QQuickItem* pPlaceholder,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pHelper,
        std::shared_ptr<zarno::config::TClientOptions> pOptions, std::shared_ptr<zarno::config::TZarnoConfig> pConfig)
        : TGameClient(pEngine, pPlaceholder, std::move(pHelper), std::move(pOptions), std::move(pConfig), nullptr)
    {
    }
    ~TReplayEndToEndClient() override
    {
        changePrimaryGameSession(nullptr);
        m_pAssetAsyncLoader.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    using TGameClient::createGameSessionMetaInfos;
    using TGameClient::m_gameSessionQueue;
    using TGameClient::m_pGameWindowController;
    using TGameClient::m_pTutorialOverlayController;

protected:
    bool probeAudioDevice() override { return false; }
    bool isFirstStart() const override { return true; }
    bool startLauncherProcess(const QStringList&) override { return true; }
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
};

// The installation's tutorial catalogue, as the assets would bring it.
class TTutorialCatalogueHelper : public zarno::shared::TZarnoFileSystemHelper
{
public:
    using TZarnoFileSystemHelper::TZarnoFileSystemHelper;

    QByteArray catalogue = "{}";
    QJsonDocument readTutorialCatalog() const override { return QJsonDocument::fromJson(catalogue); }
};

} // namespace

// A recording served by the fake web server, started by the replay action published into the client's router, is
// played by the real client core and replay session into the world model and drawn in the game window: the ground
// and the player are drawn, and the creature is drawn on the field of its recorded step.
TEST(ReplayEndToEnd, ARecordingStartedByItsActionIsDrawnAsRecorded)
{
    zarno::qmlcomponents::registerQmlTypes();
    testsupport::TFakeHttpServer Recordings;
    ASSERT_TRUE(Recordings.listen());
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::recording();
    Recording.chunkBytes = 512;
    Recording.chunkDelayMs = 20;
    Recordings.setRoute("GET", QStringLiteral("/recordings/demo.session"), Recording);

    testsupport::TTemporaryBaseDirectory Base;
    const auto pHelper = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(1280, 960);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto pClient = std::make_unique<TReplayEndToEndClient>(&Engine, Window.contentItem(), pHelper,
        std::make_shared<zarno::config::TClientOptions>(pHelper), std::make_shared<zarno::config::TZarnoConfig>(pHelper));
    pClient->start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pClient->m_pGameWindowController != nullptr; }));

    zarno::sessiondump::TSessiondumpDescription Description;
    Description.Url = Recordings.url(QStringLiteral("/recordings/demo.session"));
    Description.DurationMilliseconds = TSessiondumpDemo::EndTime;
    pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionSessiondumpStart>(Description));
    ASSERT_TRUE(std::dynamic_pointer_cast<zarno::game::TSessiondumpGameSession>(pClient->primaryGameSession()))
        << "the replay action made no replay session";
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return pClient->m_pGameWindowController->gameWindowState() == QStringLiteral("INGAME"); }, 10000))
        << "the game screen did not follow the replayed player";

    QQuickItem* pMap = Window.contentItem()->findChild<QQuickItem*>(QStringLiteral("worldmap"));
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
            Frame = Window.grabWindow();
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
    const auto pReplay = std::dynamic_pointer_cast<zarno::game::TSessiondumpGameSession>(pClient->primaryGameSession());
    ASSERT_TRUE(pReplay);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto pCreature = pReplay->getCreatureStorage()->findCreature(TSessiondumpDemo::CreatureId);
        return pCreature && pCreature->getPosition().x == TSessiondumpDemo::CreatureEndX;
    }));
    EXPECT_EQ(Recordings.requestCount(QStringLiteral("/recordings/demo.session")), 1);
}

// A tutorial character plays the first recording of the catalogue with its hints: the replay holds at the
// condition until the player presses the asked-for action button, the progress reaches the fake progress service
// (with this run's identifier, never the session key), and the end of the recording switches tutorial mode off.
TEST(ReplayEndToEnd, ATutorialCharacterIsHeldAtItsConditionAndReportsItsProgress)
{
    zarno::qmlcomponents::registerQmlTypes();
    testsupport::TFakeHttpServer Service;
    ASSERT_TRUE(Service.listen());
    testsupport::TFakeHttpResponse Recording;
    Recording.body = TSessiondumpDemo::recording();
    Service.setRoute("GET", QStringLiteral("/recordings/first.session"), Recording);
    testsupport::TFakeHttpResponse Hints;
    Hints.body = R"({"outfit": {"male": {"id": 131, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0},
                                "female": {"id": 131, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 0}},
                     "actions": {"600": [{"type": "CONDITION", "conditiontype": "ACTION_BUTTON_TRIGGERED",
                                          "conditiondata": {"actionbarid": 1, "actionbuttonid": 4}}],
                                 "700": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "TutorialEnd"}]}})";
    Service.setRoute("GET", QStringLiteral("/recordings/first-hints.json"), Hints);
    Service.setRoute("POST", QStringLiteral("/tutorial/progress"), testsupport::TFakeHttpResponse());

    testsupport::TTemporaryBaseDirectory Base;
    ASSERT_TRUE(QDir().mkpath(Base.filePath("conf")));
    QFile Ini(Base.filePath("conf/config.ini"));
    ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
    Ini.write("[URLS]\ntutorialProgressWebService=" + Service.url("/tutorial/progress").toEncoded() + "\n");
    Ini.close();
    const auto pHelper = std::make_shared<TTutorialCatalogueHelper>(
        Base.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    pHelper->catalogue = QByteArray(R"({"sessiondumps": [{"url": ")") + Service.url("/recordings/first.session").toEncoded()
        + R"(", "durationMilliseconds": 1200, "hints": ")" + Service.url("/recordings/first-hints.json").toEncoded()
        + R"("}]})";
    QQmlEngine Engine;
    QQuickWindow Window;
    Window.resize(1280, 960);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    auto pClient = std::make_unique<TReplayEndToEndClient>(&Engine, Window.contentItem(), pHelper,
        std::make_shared<zarno::config::TClientOptions>(pHelper), std::make_shared<zarno::config::TZarnoConfig>(pHelper));
    pClient->start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pClient->m_pGameWindowController != nullptr; }));

    zarno::authentication::TLoginCredentials Account;
    Account.SessionKey = QStringLiteral("key-of-lowmere");
    zarno::authentication::TCharacterLoginData Character;
    Character.CharacterName = QStringLiteral("Wren Ashdown");
    Character.Tutorial = true;
    const auto MetaInfos = pClient->createGameSessionMetaInfos(Account, Character);
    ASSERT_EQ(MetaInfos.size(), 2u);
    // The live world that would follow is left out here: the tutorial is the row under test.
    pClient->m_gameSessionQueue.push_back(MetaInfos.front());
    pClient->autoconnectNextGameSessionInQueue();
    const auto pTutorial
        = std::dynamic_pointer_cast<zarno::game::TTutorialSessiondumpGameSession>(pClient->primaryGameSession());
    ASSERT_TRUE(pTutorial) << "the first catalogue entry made no tutorial session";
    ASSERT_TRUE(pTutorial->hintsLoaded());
    EXPECT_TRUE(pClient->m_pTutorialOverlayController->tutorialMode());

    const auto pPlayer = pTutorial->sessiondumpPlayer();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pPlayer->currentProgressTime() >= 600; }, 10000));
    testsupport::processEventsFor(300);
    EXPECT_EQ(pPlayer->currentProgressTime(), 600) << "the replay went past its condition";
    EXPECT_EQ(Service.requestCount(QStringLiteral("/tutorial/progress")), 0);

    pClient->gameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::TGameActionActionButtonTriggered>(1, 4));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return Service.requestCount(QStringLiteral("/tutorial/progress")) == 1; }, 10000));
    for (const auto& Request : Service.requests()) {
        if (Request.path != QStringLiteral("/tutorial/progress"))
            continue;
        const QJsonObject Report = QJsonDocument::fromJson(Request.body).object();
        EXPECT_EQ(Report.value("charactername").toString(), Character.CharacterName);
        EXPECT_EQ(Report.value("progress").toString(), QStringLiteral("TutorialEnd"));
        EXPECT_FALSE(Report.value("clientsessionid").toString().isEmpty());
        EXPECT_FALSE(Request.body.contains("key-of-lowmere"));
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return !pClient->primaryGameSession(); }, 10000))
        << "the end of the recording did not end the tutorial";
    EXPECT_FALSE(pClient->m_pTutorialOverlayController->tutorialMode());
}
