/*
 * Hands game actions to the store's action handler and checks which requests leave the protocol
 * handler. Each send signal adds a label to one list, so a test compares both the kinds of request
 * and their order. Whether the categories are requested ahead of the offers depends on the
 * received flag in the storage, which the tests set themselves. Everything happens within the call
 * to handleGameAction, with no event loop.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionBuyHirelingNameOrSexChange.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionRequestTransactionDetailsFromServer.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/payload_store.pb.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include <gtest/gtest.h>

namespace {

namespace pp = zarno::protobuf::protocol;
using zarno::store::TStoreProtocolMessageHandler;

class StoreGameActionTest : public ::testing::Test
{
protected:
    // All four signals are recorded in every test, so an unexpected request shows up as an extra
    // label instead of passing unnoticed.
    StoreGameActionTest()
    {
        using H = TStoreProtocolMessageHandler;
        QObject::connect(m_pHandler.get(), &H::sendRequestStoreCategories, [this](auto) { m_Sent << "Categories"; });
        QObject::connect(
            m_pHandler.get(), &H::sendRequestStoreOffers, [this](pp::GameclientMessageRequestStoreOffers Message) {
                m_Sent << "Offers";
                // Holds the latest message only; a further offers request overwrites it.
                m_LastOffers = Message;
            });
        QObject::connect(m_pHandler.get(), &H::sendRequestTransactionDetails,
            [this](pp::GameclientMessageGetTransactionDetails Message) {
                // The id is part of the label, so comparing the list also checks which transaction
                // was asked for.
                m_Sent << QStringLiteral("Details %1").arg(Message.transaction_id());
            });
        QObject::connect(m_pHandler.get(), &H::sendBuyStoreOffer, [this](auto) { m_Sent << "Buy"; });
    }

    // Each of these three is built from the one before it, so their order matters.
    std::shared_ptr<zarno::store::TStoreStorage> m_pStorage = std::make_shared<zarno::store::TStoreStorage>();
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler
        = std::make_shared<TStoreProtocolMessageHandler>(m_pStorage, nullptr);
    zarno::store::TStoreGameActionHandler m_Actions { m_pHandler };
    QStringList m_Sent;
    pp::GameclientMessageRequestStoreOffers m_LastOffers;
};

TEST_F(StoreGameActionTest, HirelingChangesOpenTheHouseExtraServices)
{
    m_Actions.handleGameAction(std::make_shared<zarno::input::TGameActionBuyHirelingNameOrSexChange>(12));
    // A new storage has no categories yet, so they are requested first and the offers second.
    EXPECT_EQ(m_Sent, (QStringList { "Categories", "Offers" }));
    EXPECT_EQ(m_LastOffers.open_parameters().type(), pp::STORE_CATEGORY_DEEPLINK);
    EXPECT_EQ(m_LastOffers.open_parameters().category_deeplink(), pp::STORE_CATEGORY_DEEPLINK_HOUSE_EXTRA_SERVICES);

    m_pStorage->setCategoriesReceived(true);
    // Drops the labels of the first call, so the next comparison sees the second call alone.
    m_Sent.clear();
    m_Actions.handleGameAction(std::make_shared<zarno::input::TGameActionBuyHirelingNameOrSexChange>(12));
    EXPECT_EQ(m_Sent, QStringList { "Offers" });
}

TEST_F(StoreGameActionTest, OpenStoreAndDetailsActions)
{
    // With the categories marked as received, opening the store sends the offers request alone.
    m_pStorage->setCategoriesReceived(true);
    m_Actions.handleGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 4, -1, {}, {}, -1, 77, 3, 3 }));
    EXPECT_EQ(m_Sent, QStringList { "Offers" });
    // The 77 given in the open parameters has to reach the message unchanged.
    EXPECT_EQ(m_LastOffers.open_parameters().offer_id(), 77U);
    EXPECT_EQ(m_LastOffers.open_parameters().deeplink_source(), pp::STORE_DEEPLINK_SOURCE_STORE_BUTTON);

    m_Sent.clear();
    m_Actions.handleGameAction(std::make_shared<zarno::input::TGameActionRequestTransactionDetailsFromServer>(5));
    EXPECT_EQ(m_Sent, QStringList { "Details 5" });
}

TEST_F(StoreGameActionTest, OtherKindsSendNothing)
{
    // The list of labels is not cleared between calls, so the single check at the end covers every
    // kind here and the two calls after the loop.
    for (const int Kind : { 0, 172, 218, 220, 222, 275, 277 }) {
        m_Actions.handleGameAction(std::make_shared<zarno::input::gameactions::TGameActionSimple>(Kind));
    }
    // A store kind carried by a class of another kind is not guessed at either.
    m_Actions.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenStore));
    // A null action is ignored and must not be dereferenced.
    m_Actions.handleGameAction(nullptr);
    EXPECT_TRUE(m_Sent.isEmpty());
}

} // namespace
