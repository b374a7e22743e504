/*
 * Checks how a game action travels: a router hands it to its own handlers in the order they were
 * registered, then to the routers linked to it. Links are signal-slot connections between the
 * internal routers, and the identifiers of routers already passed travel along so that a loop of
 * links ends. Recording handlers write into one shared log, and the tests compare that log with
 * the expected order of deliveries.
 */
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"

#include <gtest/gtest.h>

#include <QObject>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using zarno::game::TGameActionRouter;
using zarno::game::TInternalGameActionRouter;
using zarno::input::IGameAction;

namespace {

class TTestAction : public IGameAction
{
public:
    int type() const override { return 7; }
};

// Holds the action's address for identity only and does not own it. Keep the action alive until
// the log is compared, or another action could get the same address.
struct TDelivery
{
    std::string Handler;
    const IGameAction* pAction;
    bool operator==(const TDelivery& Other) const { return Handler == Other.Handler && pAction == Other.pAction; }
};

// Counts what reaches it, in one log shared by all handlers of a test so the order across routers shows.
class TRecordingHandler : public QObject
{
    Q_OBJECT

public:
    TRecordingHandler(std::string Name, std::vector<TDelivery>& Log)
        : m_Name(std::move(Name))
        , m_Log(Log)
    {
    }

    // Optional hook with which a test publishes again or throws from inside a handler.
    std::function<void()> onAction;

public Q_SLOTS:
    void handleGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction)
    {
        // Logged before the hook runs, so a delivery shows even if the hook throws, and nested
        // deliveries come after it.
        m_Log.push_back({ m_Name, pGameAction.get() });
        if (onAction)
            onAction();
    }

private:
    std::string m_Name;
    std::vector<TDelivery>& m_Log;
};

void connectHandler(TGameActionRouter& Router, TRecordingHandler& Handler)
{
    Router.registerGameActionHandler(&Handler);
}

// Both routers live in the same thread, so the default connection calls the slot directly and the
// log is complete when publishOn() returns. Connecting the same pair again adds a second
// connection.
void connectOneWay(TGameActionRouter& From, TGameActionRouter& To)
{
    QObject::connect(From.getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionBetweenRouters,
        To.getInternalRouter().get(), &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

// What the client core does when a session becomes primary: never a double link, client to session first.
void linkClientAndSession(TGameActionRouter& Client, TGameActionRouter& Session)
{
    auto* pClient = Client.getInternalRouter().get();
    auto* pSession = Session.getInternalRouter().get();
    // On a first link there is nothing to disconnect and Qt just returns false. Naming both ends
    // leaves links to other routers in place.
    QObject::disconnect(pClient, &TInternalGameActionRouter::publishGameActionBetweenRouters, pSession,
        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    QObject::disconnect(pSession, &TInternalGameActionRouter::publishGameActionBetweenRouters, pClient,
        &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    connectOneWay(Client, Session);
    connectOneWay(Session, Client);
}

void publishOn(TGameActionRouter& Router, const std::shared_ptr<IGameAction>& pAction)
{
    Router.getInternalRouter()->handleGameActionInternal(pAction);
}

// The log is declared before the handlers because they keep a reference to it. The session router
// sits in a shared pointer so that a test can destroy it while its handlers and the client router
// live on.
class GameActionRouterTest : public ::testing::Test
{
protected:
    std::vector<TDelivery> log;
    TGameActionRouter client;
    TRecordingHandler client1 { "C1", log };
    TRecordingHandler client2 { "C2", log };
    std::shared_ptr<TGameActionRouter> pSession = std::make_shared<TGameActionRouter>();
    TRecordingHandler session1 { "S1", log };
    TRecordingHandler session2 { "S2", log };
    std::shared_ptr<IGameAction> pAction = std::make_shared<TTestAction>();

    void SetUp() override
    {
        connectHandler(client, client1);
        connectHandler(client, client2);
        connectHandler(*pSession, session1);
        connectHandler(*pSession, session2);
    }

    std::vector<TDelivery> expected(std::initializer_list<const char*> Handlers, const IGameAction* pExpected) const
    {
        std::vector<TDelivery> Result;
        for (const char* pName : Handlers)
            Result.push_back({ pName, pExpected });
        return Result;
    }
};

} // namespace

TEST(GameActionRouterIdentifiers, CountFromOneInConstructionOrder)
{
    // A fresh process, so that no router made by another test has taken an identifier yet.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The check runs in the child process, so its result comes back as the exit code. The bare
    // internal router in the middle must take number 2, which shows that both kinds draw on one
    // counter.
    EXPECT_EXIT(
        {
            TGameActionRouter First;
            TInternalGameActionRouter Second;
            TGameActionRouter Third;
            const bool InOrder = First.getInternalRouter()->getRouterID() == 1 && Second.getRouterID() == 2
                && Third.getInternalRouter()->getRouterID() == 3;
            std::exit(InOrder ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GameActionRouterIdentifiers, AreNotReusedAfterARouterIsGone)
{
    // Compared with the previous identifier, not a fixed number, since other tests in the process
    // may have taken some already.
    size_t Gone = 0;
    {
        TGameActionRouter Router;
        Gone = Router.getInternalRouter()->getRouterID();
    }
    TGameActionRouter Next;
    EXPECT_EQ(Next.getInternalRouter()->getRouterID(), Gone + 1);
}

TEST_F(GameActionRouterTest, LinkedRoutersDeliverOnceEachOwnSideFirst)
{
    linkClientAndSession(client, *pSession);

    // The client passes the action back over the return link, where the session's identifier stops
    // it. That leaves four entries.
    publishOn(*pSession, pAction);
    EXPECT_EQ(log, expected({ "S1", "S2", "C1", "C2" }, pAction.get()));

    log.clear();
    publishOn(client, pAction);
    EXPECT_EQ(log, expected({ "C1", "C2", "S1", "S2" }, pAction.get()));
}

TEST_F(GameActionRouterTest, UnlinkedSessionKeepsItsActions)
{
    publishOn(*pSession, pAction);
    EXPECT_EQ(log, expected({ "S1", "S2" }, pAction.get()));
}

TEST_F(GameActionRouterTest, RelinkingTheSameSessionStillDeliversOnce)
{
    linkClientAndSession(client, *pSession);
    linkClientAndSession(client, *pSession);

    publishOn(client, pAction);
    EXPECT_EQ(log, expected({ "C1", "C2", "S1", "S2" }, pAction.get()));
}

TEST_F(GameActionRouterTest, NewPrimarySessionReplacesTheDestroyedOne)
{
    linkClientAndSession(client, *pSession);
    pSession.reset(); // no explicit disconnect: the link ends with the router

    TGameActionRouter Next;
    TRecordingHandler Next1 { "N1", log };
    connectHandler(Next, Next1);
    // The new router is not linked yet, so the action stays with the client's handlers. The old
    // session's handlers still exist but no longer hear anything.
    publishOn(client, pAction);
    EXPECT_EQ(log, expected({ "C1", "C2" }, pAction.get()));

    log.clear();
    linkClientAndSession(client, Next);
    publishOn(client, pAction);
    EXPECT_EQ(log, expected({ "C1", "C2", "N1" }, pAction.get()));
}

TEST_F(GameActionRouterTest, RouterAlreadyPassedRunsNothing)
{
    linkClientAndSession(client, *pSession);
    std::set<size_t> Passed { pSession->getInternalRouter()->getRouterID() };

    // The session finds its own identifier in the set, so it neither runs its handlers nor passes
    // the action on to the client. The set must come back unchanged.
    pSession->getInternalRouter()->handleGameActionFromOtherRouter(pAction, Passed);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Passed, std::set<size_t> { pSession->getInternalRouter()->getRouterID() });
}

TEST_F(GameActionRouterTest, NullActionIsPassedOnLikeAnyOther)
{
    linkClientAndSession(client, *pSession);

    publishOn(*pSession, nullptr);
    EXPECT_EQ(log, expected({ "S1", "S2", "C1", "C2" }, nullptr));
}

TEST_F(GameActionRouterTest, ActionPublishedWhileHandlingIsDeliveredCompletelyFirst)
{
    linkClientAndSession(client, *pSession);
    auto pInner = std::make_shared<TTestAction>();
    // The size check lets only the first delivery publish: S1 logs the outer action (size 1) and
    // publishes the inner one, whose own S1 entry makes the size 2. The inner action then finishes
    // with S1, S2, C1, C2 before the outer one goes on with S2, C1, C2.
    session1.onAction = [&] {
        if (log.size() == 1)
            publishOn(*pSession, pInner);
    };

    publishOn(*pSession, pAction);

    std::vector<TDelivery> Expected { { "S1", pAction.get() } };
    for (const auto& Delivery : expected({ "S1", "S2", "C1", "C2" }, pInner.get()))
        Expected.push_back(Delivery);
    for (const auto& Delivery : expected({ "S2", "C1", "C2" }, pAction.get()))
        Expected.push_back(Delivery);
    EXPECT_EQ(log, Expected);
}

TEST_F(GameActionRouterTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun)
{
    linkClientAndSession(client, *pSession);
    session1.onAction = [] { throw std::runtime_error("unhandled enum value"); };
    // An int is not a std::exception, so catching that type alone would let this one escape. One
    // handler throws on each side of the link.
    client1.onAction = [] { throw 7; };

    EXPECT_NO_THROW(publishOn(*pSession, pAction));
    EXPECT_EQ(log, expected({ "S1", "S2", "C1", "C2" }, pAction.get()));
}

TEST_F(GameActionRouterTest, ActionPassesThroughAChainOfRoutersOnce)
{
    // A third router linked only to the session still sees client actions, and nobody sees one twice.
    TGameActionRouter Third;
    TRecordingHandler Third1 { "T1", log };
    connectHandler(Third, Third1);
    linkClientAndSession(client, *pSession);
    connectOneWay(*pSession, Third);
    connectOneWay(Third, *pSession);
    connectOneWay(Third, client);

    publishOn(client, pAction);
    EXPECT_EQ(log, expected({ "C1", "C2", "S1", "S2", "T1" }, pAction.get()));

    log.clear();
    // Third calls the session first, as that link was made first, and the session passes the
    // action on to the client. When Third then calls the client directly, the client must already
    // count as passed. This needs one set shared by the whole trip; with a copy per call, C1 and
    // C2 would appear twice.
    publishOn(Third, pAction);
    EXPECT_EQ(log, expected({ "T1", "S1", "S2", "C1", "C2" }, pAction.get()));
}

namespace {

// A bare signal source to register with a router. Since this class and the recording handler
// declare Q_OBJECT in a .cpp file, the generated .moc file has to be included at the end.
class TTestPublisher : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void publishGameAction(const std::shared_ptr<zarno::input::IGameAction>& pGameAction);
};

} // namespace

TEST_F(GameActionRouterTest, RegisteredPublisherReachesBothSides)
{
    linkClientAndSession(client, *pSession);
    auto pPublisher = std::make_shared<TTestPublisher>();
    pSession->registerGameActionPublisher(pPublisher);

    // Emitting the signal must have the same effect as publishing on the session router itself, so
    // the session's handlers come first.
    Q_EMIT pPublisher->publishGameAction(pAction);
    EXPECT_EQ(log, expected({ "S1", "S2", "C1", "C2" }, pAction.get()));
}

#include "GameActionRouterTest.moc"
