#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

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
