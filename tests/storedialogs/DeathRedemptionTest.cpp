/*
 * Checks when the death dialog's store button leads to a store request. A test shows the dialog
 * and answers it, then emits worldEntered from the session's player handler in place of the
 * server, and reads what the recording store handler was asked. The wish to visit the store has to
 * wait for the world entry, serve for one entry and end with its session.
 */
#include "TRecordingStoreHandler.h"
#include "TStoreDialogsFixture.h"

#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/window/TDeathDialogController.h"
#include "store/TStoreStorage.h"

#include <memory>

namespace {

using storedialogstest::TRecordingStoreHandler;
using zarno::gamewindow::TDeathDialogController;
using zarno::gamewindow::TMessageDialogButton;

// The store session with the handlers that bring the character back into the world.
class TDeathSession : public storedialogstest::TStoreTestSession
{
public:
    // The override returns the very object whose worldEntered the tests emit; a controller
    // listening to another handler would never hear it.
    std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return pPlayerHandler;
    }
    std::shared_ptr<zarno::game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return pGameHandler;
    }

    // Each session makes handlers of its own, so a world entry of one session is not one of
    // another.
    std::shared_ptr<zarno::game::TPlayerProtocolMessageHandler> pPlayerHandler
        = std::make_shared<zarno::game::TPlayerProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr, false);
    std::shared_ptr<zarno::game::TGameProtocolMessageHandler> pGameHandler
        = std::make_shared<zarno::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
};

class DeathRedemptionTest : public storedialogstest::TStoreDialogsFixture
{
protected:
    DeathRedemptionTest()
    {
        // The store handler is put in before the controller gets the session, so it is there
        // whenever the controller asks for it.
        m_pDeathSession->pStoreHandler = m_pHandler;
        m_Death.setGameSession(m_pDeathSession);
    }
    // This body runs before the members are destroyed, so the controller leaves its session while
    // the session and its handlers still exist.
    ~DeathRedemptionTest() override { m_Death.setGameSession(nullptr); }

    // USER_DEFINED stands for the store button. The world entry is not part of this: each test
    // emits it, and can look at the requests before and after.
    void dieAndAnswer(TMessageDialogButton::EMessageDialogButtonIdentifier Button)
    {
        m_Death.showDeadMessage(TDeathDialogController::REGULAR, 0, false);
        m_Death.onDialogButtonClicked(Button, false);
    }
    QStringList storeRequests() const { return m_pHandler->requestsStartingWith("open"); }

    // The order of these members matters: the recording handler is built from the session's store,
    // and m_Death, declared last, is destroyed first.
    std::shared_ptr<TDeathSession> m_pDeathSession = std::make_shared<TDeathSession>();
    std::shared_ptr<TRecordingStoreHandler> m_pHandler = std::make_shared<TRecordingStoreHandler>(m_pDeathSession->pStore);
    TDeathDialogController m_Death { &m_Engine, placeholder() };
};

TEST_F(DeathRedemptionTest, OkNeverOpensTheStore)
{
    dieAndAnswer(TMessageDialogButton::OK);
    // The entry is emitted after OK as well, so a store opened on every world entry, whatever the
    // button, would fail here.
    Q_EMIT m_pDeathSession->pPlayerHandler->worldEntered();
    EXPECT_TRUE(storeRequests().isEmpty());
}

// The store button brings the character back first; the redemption offer is asked for once the server let it in.
TEST_F(DeathRedemptionTest, TheStoreButtonOpensTheRedemptionOfferOnlyAfterTheWorldEntry)
{
    dieAndAnswer(TMessageDialogButton::USER_DEFINED);
    EXPECT_TRUE(storeRequests().isEmpty());
    Q_EMIT m_pDeathSession->pPlayerHandler->worldEntered();
    // Joining the list also checks the count, since a second request would add " | " and its own
    // text.
    EXPECT_EQ(storeRequests().join(" | "), "open 3 -1 '' 11 source 0");
    Q_EMIT m_pDeathSession->pPlayerHandler->worldEntered();
    EXPECT_EQ(storeRequests().size(), 1) << "once per press of the button";
}

// The store button pressed just before the session ends: the next character's world entry opens no store.
TEST_F(DeathRedemptionTest, AStoreVisitNotYetMadeEndsWithItsSession)
{
    dieAndAnswer(TMessageDialogButton::USER_DEFINED);
    const auto pNext = std::make_shared<TDeathSession>();
    // The new session records separately, so a visit carried over from the old session would show
    // up in this handler.
    const auto pNextHandler = std::make_shared<TRecordingStoreHandler>(pNext->pStore);
    pNext->pStoreHandler = pNextHandler;
    m_Death.setGameSession(pNext);

    Q_EMIT pNext->pPlayerHandler->worldEntered();

    EXPECT_TRUE(pNextHandler->requestsStartingWith("open").isEmpty());
    EXPECT_FALSE(m_Death.isStoreRequested());
}

} // namespace
