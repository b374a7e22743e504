#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/map_base.pb.h"
#include "support/TManualClock.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using zarno::protobuf::protocol::GameclientMessageLookTrade;
using zarno::trade::TPlayerTradeProtocolMessageHandler;

TEST(PlayerTradeProtocolMessageHandlerTest, AnswersAndLooksGoOutAsTheirMessages)
{
    TPlayerTradeProtocolMessageHandler Handler(std::make_shared<zarno::trade::TPlayerTradeStorage>());
    QSignalSpy Accepted(&Handler, &TPlayerTradeProtocolMessageHandler::sendAcceptTrade);
    QSignalSpy Rejected(&Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade);
    std::vector<GameclientMessageLookTrade> Looks;
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade,
        [&Looks](const GameclientMessageLookTrade& Message) { Looks.push_back(Message); });

    Handler.acceptTrade();
    Handler.rejectTrade();
    Handler.lookAtTradeObject(2, true);
    Handler.lookAtTradeObject(0, false);
    Handler.lookAtTradeObject(-1, true);
    EXPECT_EQ(Accepted.count(), 1);
    EXPECT_EQ(Rejected.count(), 1);
    ASSERT_EQ(Looks.size(), 2u);
    EXPECT_EQ(Looks[0].trade_side(), zarno::protobuf::protocol::TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(Looks[0].index(), 2u);
    EXPECT_EQ(Looks[1].trade_side(), zarno::protobuf::protocol::TRADE_SIDE_OWN_OFFER);
}

TEST(PlayerTradeProtocolMessageHandlerTest, ClosingTheTradeEmptiesBothSides)
{
    zarno::trade::TPlayerTradeStorage Storage;
    Storage.setOwnOffer(QStringLiteral("Hesper Vale"), { nullptr, nullptr });
    Storage.setCounterOffer(QStringLiteral("Orrin Tal"), { nullptr });
    QSignalSpy OwnChanged(&Storage, &zarno::trade::TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy CounterChanged(&Storage, &zarno::trade::TPlayerTradeStorage::counterOfferChanged);
    Storage.clearTrade();
    EXPECT_TRUE(Storage.ownOffer().empty());
    EXPECT_TRUE(Storage.counterOffer().empty());
    EXPECT_TRUE(Storage.tradePartnerName().isEmpty());
    EXPECT_EQ(OwnChanged.count(), 1);
    EXPECT_EQ(CounterChanged.count(), 1);
}

// The trade as the server reports it: the own offer opens the widget and starts the trade over, the partner's offer
// only fills its side, the end of the trade closes the widget before the storage empties.
TEST(PlayerTradeProtocolMessageHandlerTest, OffersFillTheStorageAndTheOwnOfferAndTheEndDriveTheWidget)
{
    const auto pStorage = std::make_shared<zarno::trade::TPlayerTradeStorage>();
    const auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        std::make_shared<zarno::appearances::TAppearancesManager>());
    TPlayerTradeProtocolMessageHandler Handler(pStorage, pFactory, std::make_shared<testsupport::TManualClock>());
    std::vector<QString> Events;
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget,
        [&Events] { Events.push_back(QStringLiteral("open")); });
    QObject::connect(&Handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget,
        [&Events, &pStorage] { Events.push_back(QStringLiteral("close, own %1").arg(pStorage->ownOffer().size())); });
    QObject::connect(pStorage.get(), &zarno::trade::TPlayerTradeStorage::counterOfferChanged,
        [&Events] { Events.push_back(QStringLiteral("counter changed")); });

    zarno::protobuf::protocol::GameserverMessageOwnOffer Own;
    Own.set_character_name("Hesper Vale");
    Own.add_objects()->set_id(3031);
    Own.add_objects()->set_id(3035);
    Handler.handleOwnOfferMessage(Own);
    EXPECT_EQ(pStorage->ownName(), QStringLiteral("Hesper Vale"));
    ASSERT_EQ(pStorage->ownOffer().size(), 2u);
    EXPECT_NE(pStorage->ownOffer()[0], nullptr);
    EXPECT_NE(pStorage->ownOffer()[1], nullptr);

    zarno::protobuf::protocol::GameserverMessageCounterOffer Counter;
    Counter.set_character_name("Orrin Tal");
    Counter.add_objects()->set_id(3031);
    Handler.handleCounterOfferMessage(Counter);
    EXPECT_EQ(pStorage->tradePartnerName(), QStringLiteral("Orrin Tal"));
    EXPECT_EQ(pStorage->counterOffer().size(), 1u);

    Handler.handleOwnOfferMessage(Own);
    EXPECT_TRUE(pStorage->counterOffer().empty());
    EXPECT_TRUE(pStorage->tradePartnerName().isEmpty());

    Handler.handleCloseTradeMessage({});
    EXPECT_TRUE(pStorage->ownOffer().empty());
    const std::vector<QString> Expected = { QStringLiteral("counter changed"), QStringLiteral("open"),
        QStringLiteral("counter changed"), QStringLiteral("counter changed"), QStringLiteral("open"),
        QStringLiteral("close, own 2"), QStringLiteral("counter changed") };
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
    Handler.handleCounterOfferMessage(Counter);
    EXPECT_EQ(pStorage->counterOffer().size(), 2u);
}
