/*
 * Checks both directions of the player trade. Calls on the handler have to come out as typed
 * messages on its send signals, and server messages passed to its handle methods have to end up in
 * the shared TPlayerTradeStorage. The handler and the test hold the same storage, so the test
 * reads the result there directly. The order of signals matters as much as the data, because the
 * widget is opened and closed by signals while it shows what the storage holds at that moment.
 */
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/map_base.pb.h"
#include "support/TManualClock.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>
#include <vector>

using zarno::protobuf::protocol::GameclientMessageLookTrade;
using zarno::trade::TPlayerTradeProtocolMessageHandler;

TEST(PlayerTradeProtocolMessageHandlerTest, AnswersAndLooksGoOutAsTheirMessages)
{
    // No factory is passed: answers and looks work without one, since they create no object
    // instances.
    TPlayerTradeProtocolMessageHandler Handler(std::make_shared<zarno::trade::TPlayerTradeStorage>());
    QSignalSpy Accepted(&Handler, &TPlayerTradeProtocolMessageHandler::sendAcceptTrade);
    QSignalSpy Rejected(&Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade);
    std::vector<GameclientMessageLookTrade> Looks;
    // The messages are kept with their own type so that side and index can be read below; for
    // accept and reject a count is enough.
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade,
        [&Looks](const GameclientMessageLookTrade& Message) { Looks.push_back(Message); });

    Handler.acceptTrade();
    Handler.rejectTrade();
    Handler.lookTrade(3, zarno::trade::ETradeSide::COUNTER_OFFER);
    Handler.lookTrade(0, zarno::trade::ETradeSide::OWN_OFFER);
    // A value outside the two sides is refused with an exception before anything is sent: Looks
    // still holds 2 entries afterwards, not 3.
    EXPECT_THROW(Handler.lookTrade(0, static_cast<zarno::trade::ETradeSide>(2)), std::runtime_error);
    EXPECT_EQ(Accepted.count(), 1);
    EXPECT_EQ(Rejected.count(), 1);
    ASSERT_EQ(Looks.size(), 2u);
    EXPECT_EQ(Looks[0].trade_side(), zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(Looks[0].index(), 3u);
    EXPECT_EQ(Looks[1].trade_side(), zarno::protobuf::protocol::TRADE_SIDE_OWN_OFFER);
}

// The trade is over for the player at once: both sides empty without waiting for the server, silently (the widget
// closes with the trade).
TEST(PlayerTradeProtocolMessageHandlerTest, RejectingEmptiesBothSidesAtOnce)
{
    const auto pStorage = std::make_shared<zarno::trade::TPlayerTradeStorage>();
    TPlayerTradeProtocolMessageHandler Handler(pStorage);
    // Both sides are filled before the spies exist, so the signals of these two calls are not
    // counted and the zeros below speak for rejectTrade alone. Null entries will do, because the
    // test looks at whether the lists are empty and not at their objects.
    pStorage->setOwnOffer(QStringLiteral("Hesper Vale"), { nullptr, nullptr });
    pStorage->setCounterOffer(QStringLiteral("Orrin Tal"), { nullptr });
    QSignalSpy OwnChanged(pStorage.get(), &zarno::trade::TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy CounterChanged(pStorage.get(), &zarno::trade::TPlayerTradeStorage::counterOfferChanged);
    QSignalSpy Rejected(&Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade);
    Handler.rejectTrade();
    EXPECT_EQ(Rejected.count(), 1);
    EXPECT_TRUE(pStorage->getOwnOffer().empty());
    EXPECT_TRUE(pStorage->getCounterOffer().empty());
    EXPECT_TRUE(pStorage->getOwnName().isEmpty());
    EXPECT_TRUE(pStorage->getTradePartnerName().isEmpty());
    EXPECT_EQ(OwnChanged.count(), 0);
    EXPECT_EQ(CounterChanged.count(), 0);
}

TEST(PlayerTradeProtocolMessageHandlerTest, AnInspectionNamesTheTradeSlot)
{
    TPlayerTradeProtocolMessageHandler Handler(std::make_shared<zarno::trade::TPlayerTradeStorage>());
    std::vector<zarno::protobuf::protocol::GameclientMessageInspectObject> Inspected;
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::sendInspectObject,
        [&Inspected](const auto& Message) { Inspected.push_back(Message); });
    Handler.inspectObject(4, zarno::trade::ETradeSide::COUNTER_OFFER);
    // The exception has to come before the send, so the size of 1 below counts the valid call
    // alone.
    EXPECT_THROW(Handler.inspectObject(4, static_cast<zarno::trade::ETradeSide>(-1)), std::runtime_error);
    ASSERT_EQ(Inspected.size(), 1u);
    EXPECT_EQ(Inspected[0].location(), zarno::protobuf::protocol::LOCATION_IDENTIFIER_SAFE_TRADE);
    EXPECT_EQ(Inspected[0].trade_side(), zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(Inspected[0].index(), 4u);
    // Side and index are enough to name a trade slot; position and object stay unset, not filled
    // with defaults, which the has_ checks can tell apart.
    EXPECT_FALSE(Inspected[0].has_position());
    EXPECT_FALSE(Inspected[0].has_object());
}

// The trade as the server reports it: the own offer opens the widget and starts the trade over, the partner's offer
// only fills its side, the end of the trade closes the widget before the storage empties.
TEST(PlayerTradeProtocolMessageHandlerTest, OffersFillTheStorageAndTheOwnOfferAndTheEndDriveTheWidget)
{
    const auto pStorage = std::make_shared<zarno::trade::TPlayerTradeStorage>();
    // The manager gets no appearances file here, yet the ids below still have to give instances
    // that are not null.
    const auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        std::make_shared<zarno::appearances::TAppearancesManager>());
    TPlayerTradeProtocolMessageHandler Handler(pStorage, pFactory, std::make_shared<testsupport::TManualClock>());
    std::vector<QString> Events;
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget,
        [&Events] { Events.push_back(QStringLiteral("open")); });
    // The size is read while the signal is being handled. That puts the order into the recorded
    // text: had the storage been emptied first, the entry would say "own 0".
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget,
        [&Events, &pStorage] { Events.push_back(QStringLiteral("close, own %1").arg(pStorage->getOwnOffer().size())); });
    QObject::connect(pStorage.get(), &zarno::trade::TPlayerTradeStorage::counterOfferChanged,
        [&Events] { Events.push_back(QStringLiteral("counter changed")); });

    zarno::protobuf::protocol::GameserverMessageOwnOffer Own;
    Own.set_character_name("Hesper Vale");
    Own.add_objects()->set_id(3031);
    Own.add_objects()->set_id(3035);
    // Besides storing the own side, this resets the partner's side and then asks for the widget,
    // which gives the first two events, "counter changed" and "open".
    Handler.handleOwnOfferMessage(Own);
    EXPECT_EQ(pStorage->getOwnName(), QStringLiteral("Hesper Vale"));
    ASSERT_EQ(pStorage->getOwnOffer().size(), 2u);
    EXPECT_NE(pStorage->getOwnOffer()[0], nullptr);
    EXPECT_NE(pStorage->getOwnOffer()[1], nullptr);

    zarno::protobuf::protocol::GameserverMessageCounterOffer Counter;
    Counter.set_character_name("Orrin Tal");
    Counter.add_objects()->set_id(3031);
    Handler.handleCounterOfferMessage(Counter);
    EXPECT_EQ(pStorage->getTradePartnerName(), QStringLiteral("Orrin Tal"));
    EXPECT_EQ(pStorage->getCounterOffer().size(), 1u);

    // The same message again stands for a new trade: what the partner offered before must not
    // carry over into it.
    Handler.handleOwnOfferMessage(Own);
    EXPECT_TRUE(pStorage->getCounterOffer().empty());
    EXPECT_TRUE(pStorage->getTradePartnerName().isEmpty());

    Handler.handleCloseTradeMessage({});
    EXPECT_TRUE(pStorage->getOwnOffer().empty());
    // The events by call: the first own offer gives "counter changed" and "open", the counter
    // offer "counter changed", the second own offer "counter changed" and "open", the end of the
    // trade "close, own 2". Closing adds no "counter changed", so the storage is emptied without
    // that signal.
    const std::vector<QString> Expected = { QStringLiteral("counter changed"), QStringLiteral("open"),
        QStringLiteral("counter changed"), QStringLiteral("counter changed"), QStringLiteral("open"),
        QStringLiteral("close, own 2") };
    EXPECT_EQ(Events, Expected);
}

TEST(PlayerTradeProtocolMessageHandlerTest, WithoutAFactoryTheOfferedObjectsKeepTheirPlaces)
{
    const auto pStorage = std::make_shared<zarno::trade::TPlayerTradeStorage>();
    TPlayerTradeProtocolMessageHandler Handler(pStorage);
    zarno::protobuf::protocol::GameserverMessageCounterOffer Counter;
    Counter.set_character_name("Orrin Tal");
    Counter.add_objects()->set_id(3031);
    Counter.add_objects()->set_id(3035);
    // With no factory the handler cannot build instances, but it still adds one entry per object.
    // Dropping them would shift the indexes by which lookTrade and inspectObject name a slot.
    Handler.handleCounterOfferMessage(Counter);
    EXPECT_EQ(pStorage->getCounterOffer().size(), 2u);
}
