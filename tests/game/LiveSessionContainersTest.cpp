/*
 * Plays a whole login against a fake game server and checks what becomes of container messages on
 * their way to the widgets and back. Bytes sent by the server pass through the live session into
 * the container storage, which the controller turns into widgets in the sidebars; a close request
 * travels the other way. The fixture builds server, window, controller and session in its
 * constructor and connects last. As messages travel through real connections, the test waits with
 * updateUntil before it looks at a result.
 */
#include "assetgen/TAppearancesFileBuilder.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "game/session/TGameserverGameSession.h"
#include "gamewindow/container/TContainerStorageController.h"
#include "gamewindow/sidebars/ESidebarPosition.h"
#include "gamewindow/sidebars/TSidebarManager.h"
#include "client/RegisterQmlTypes.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeServerMessage.h"
#include "support/TManualClock.h"
#include "support/livesession/TLiveGameSession.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

using assetgen::TAppearancesFileBuilder;
using testsupport::TFakeGameServer;
using testsupport::TFakeServerMessage;
using testsupport::TLiveGameSession;

namespace {

// Used both for the login and as the first line the fake server expects, so the two cannot drift
// apart. The session key below is shared in the same way.
const QString ContainerWorld = QStringLiteral("Saltmere");
const QString ContainerSessionKey = QStringLiteral("key-of-saltmere");

// Container 3, "moss satchel", a container-type object without special data, 20 slots, neither parent nor search,
// updatable, without pages, two objects from index 0: a plain one and a stack of 7; no filter, no filter options.
QByteArray satchelMessage()
{
    // The fields carry no names, so their order and widths must match what the client reads. What
    // follows an object's ID depends on its kind in the standard appearances: the container object
    // is followed by a zero for no special data, the stack by its count of 7, and the plain object
    // by nothing. A different kind of object here would shift the bytes after it.
    return TFakeServerMessage(110)
        .u8(3)
        .u16(TAppearancesFileBuilder::ContainerObject)
        .u8(0)
        .string("moss satchel")
        .u8(20)
        .boolean(false)
        .boolean(false)
        .boolean(true)
        .boolean(false)
        .u16(2)
        .u16(0)
        .u8(2)
        .u16(TAppearancesFileBuilder::PlainObject)
        .u16(TAppearancesFileBuilder::CumulativeObject)
        .u8(7)
        .u8(0)
        .u8(0);
}

// The containers as a player sees them: a live session logged in to the fake world, with the game window's container
// storage controller in real sidebars.
class LiveSessionContainersTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first fixture of the suite is constructed, so the QML
    // types are registered by the time the controller is created.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    // The order matters: the server listens before its URLs are handed to the session, and the
    // controller knows the session before it connects, so that no container message can arrive
    // ahead of it.
    LiveSessionContainersTest()
    {
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not permit.
        EXPECT_TRUE(m_Server.listen());
        EXPECT_TRUE(m_Server.listenUnprotected());
        m_Server.setPlaysSession(true);
        m_Server.setExpectedFirstLine(ContainerWorld.toLatin1());
        m_Server.setSessionKey(ContainerSessionKey);

        m_Window.resize(900, 700);
        // setParentItem sets the visual parent and does not transfer ownership; the four items
        // remain members of the fixture.
        for (QQuickItem* pItem : { &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager }) {
            pItem->setParentItem(m_Window.contentItem());
            pItem->setHeight(700);
        }
        m_pSidebarManager = std::make_shared<zarno::gamewindow::TSidebarManager>(
            &m_Engine, &m_RightPlaceholder, &m_RightManager, &m_LeftPlaceholder, &m_LeftManager);
        m_pSidebarManager->setNumberOfSidebars(zarno::gamewindow::ESidebarPosition::RIGHT, 1);
        m_pContainers = std::make_unique<zarno::gamewindow::TContainerStorageController>(
            m_pSidebarManager, nullptr, m_pOptions, m_Window.contentItem());

        m_Live.initialize({ QStringLiteral("Idra Vennet"), ContainerWorld, ContainerSessionKey, QUrl(m_Server.url()),
            QUrl(m_Server.unprotectedUrl()) });
        m_pContainers->setGameSession(m_pSession);
        m_pSession->connectToGameserver();
        m_pSession->start();
    }

    // Taken down in reverse: the controller lets go of the session, the session stops, and one
    // pass of the event loop handles what is still queued while the window, the engine and the
    // server exist.
    ~LiveSessionContainersTest() override
    {
        m_pContainers->setGameSession(nullptr);
        m_pSession->stop();
        testsupport::processEventsFor(0);
    }

    // Waiting goes through the live session, so that it keeps being updated until the condition
    // holds or the time is up.
    bool updateUntil(const std::function<bool()>& Condition, int TimeoutMs = testsupport::PatientWaitMs)
    {
        return m_Live.updateUntil(Condition, TimeoutMs);
    }

    static std::shared_ptr<testsupport::TManualClock> clockAt(qint64 Milliseconds)
    {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        pClock->setMilliseconds(Milliseconds);
        return pClock;
    }

    // From here on the order of the members is the order of construction: the factory needs the
    // manager, and the live session needs the clock, the manager and the factory.
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager
        = TAppearancesFileBuilder::standard().load();
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> m_pFactory
        = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(m_pAppearancesManager);
    std::shared_ptr<testsupport::TManualClock> m_pClock = clockAt(1000000);
    TLiveGameSession m_Live { { m_pClock, nullptr, m_pAppearancesManager, m_pFactory, nullptr } };
    // Taken from m_Live, like m_pSession below, so both must stay declared after it.
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = m_Live.pOptions;
    TFakeGameServer m_Server;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_RightPlaceholder;
    QQuickItem m_RightManager;
    QQuickItem m_LeftPlaceholder;
    QQuickItem m_LeftManager;
    // Built with raw pointers to the engine and the four items. Being declared after them, it is
    // destroyed before them, and the controller, declared later still, before the sidebar manager.
    std::shared_ptr<zarno::gamewindow::TSidebarManager> m_pSidebarManager;
    std::unique_ptr<zarno::gamewindow::TContainerStorageController> m_pContainers;
    std::shared_ptr<zarno::game::TGameserverGameSession> m_pSession = m_Live.pSession;
};

} // namespace

TEST_F(LiveSessionContainersTest, TheServersContainerAndInventoryMessagesReachTheWidgetsAndACloseRequestTheServer)
{
    ASSERT_TRUE(updateUntil([&] { return m_Server.isLoggedIn(0); })) << "the session did not log in";
    const auto pStorage = m_pSession->getContainerStorage();

    m_Server.broadcast(satchelMessage());
    ASSERT_TRUE(updateUntil([&] { return pStorage->container(3) != nullptr; })) << "the container did not arrive";
    const auto pSatchel = pStorage->container(3);
    // The server sent the name in lower case; the caption has a capital at the start of each word.
    EXPECT_EQ(pSatchel->caption(), QStringLiteral("Moss Satchel"));
    ASSERT_EQ(pSatchel->numberOfShownObjects(), 2u);
    EXPECT_EQ(pSatchel->object(0)->appearanceType().id, TAppearancesFileBuilder::PlainObject);
    EXPECT_EQ(pSatchel->object(1)->appearanceType().id, TAppearancesFileBuilder::CumulativeObject);
    EXPECT_EQ(m_pContainers->containerControllers().count(3), 1u) << "the container has its widget";

    // Inventory slot 3 (the back) gets a container-type object without special data.
    m_Server.broadcast(TFakeServerMessage(120).u8(3).u16(TAppearancesFileBuilder::ContainerObject).u8(0));
    ASSERT_TRUE(updateUntil([&] { return pStorage->inventory()->object(3) != nullptr; }));
    EXPECT_EQ(pStorage->inventory()->object(3)->appearanceType().id, TAppearancesFileBuilder::ContainerObject);

    // The widget's close asks the server; only the server's answer closes the container.
    m_pSession->getContainerProtocolMessageHandler()->requestCloseContainer(3);
    // The client sends other messages too, so the whole list of connection 0 is searched for one
    // that starts with 0x87.
    ASSERT_TRUE(updateUntil([&] {
        for (const auto& Message : m_Server.clientMessages(0)) {
            if (Message.Message.startsWith('\x87')) {
                return true;
            }
        }
        return false;
    })) << "no close request reached the server";
    QByteArray CloseRequest;
    for (const auto& Message : m_Server.clientMessages(0)) {
        if (Message.Message.startsWith('\x87')) {
            CloseRequest = Message.Message;
        }
    }
    // The request is exactly two bytes: 0x87 and the container's ID, 3.
    EXPECT_EQ(CloseRequest, QByteArray::fromHex("8703"));
    // The request has arrived but the server has not answered, so the container must still be
    // open.
    EXPECT_NE(pStorage->container(3), nullptr);

    // The answer names container 3, which removes it from the storage and, with it, its widget.
    m_Server.broadcast(TFakeServerMessage(111).u8(3));
    ASSERT_TRUE(updateUntil([&] { return pStorage->container(3) == nullptr; }));
    EXPECT_EQ(m_pContainers->containerControllers().count(3), 0u) << "the widget went with the container";
}
