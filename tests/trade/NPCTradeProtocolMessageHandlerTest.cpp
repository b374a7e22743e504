#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/protocol_feature_enums.pb.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "support/TManualClock.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

using assetgen::TAppearancesFileBuilder;
using zarno::trade::TNPCTradeProtocolMessageHandler;
using zarno::trade::TNPCTradeStorage;

namespace {

std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> npcHandlerFactory()
{
    static const auto pFactory = std::make_shared<zarno::appearances::TAppearanceInstanceFactory>(
        TAppearancesFileBuilder::standard().load());
    return pFactory;
}

zarno::protobuf::protocol::GameserverMessageNPCOffer npcHandlerOfferMessage(
    std::initializer_list<quint32> TypeIds, quint32 CurrencyTypeId = 0, const char* pCurrencyName = "")
{
    zarno::protobuf::protocol::GameserverMessageNPCOffer Message;
    Message.set_npc_name("Mirela Quillon");
    for (const quint32 TypeId : TypeIds) {
        auto& Offer = *Message.add_offers();
        Offer.mutable_object()->set_id(TypeId);
        Offer.set_name("good");
        Offer.set_weight(150);
        Offer.set_sell_price(4);
        Offer.set_buy_price(10);
    }
    if (CurrencyTypeId != 0) {
        Message.set_currency_type_id(CurrencyTypeId);
    }
    if (*pCurrencyName != '\0') {
        Message.set_currency_name(pCurrencyName);
    }
    return Message;
}

// The handler with its storage and everything it sends or asks for, in order.
struct TNPCHandlerFixture
{
    TNPCHandlerFixture()
    {
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget,
            [this] { Events.push_back("open"); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget,
            [this] { Events.push_back("close"); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::sendCloseNPCTrade,
            [this](const auto&) { Events.push_back("send close"); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::sendLookNPCTrade,
            [this](const auto&) { Events.push_back("send look"); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::sendInspectObject,
            [this](const auto&) { Events.push_back("send inspect"); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::sendBuyObject,
            [this](const auto& Message) { Bought.push_back(Message); });
        QObject::connect(&Handler, &TNPCTradeProtocolMessageHandler::sendSellObject,
            [this](const auto& Message) { Sold.push_back(Message); });
    }

    std::shared_ptr<TNPCTradeStorage> pStorage = std::make_shared<TNPCTradeStorage>(nullptr, nullptr, nullptr);
    TNPCTradeProtocolMessageHandler Handler { pStorage, npcHandlerFactory(),
        std::make_shared<testsupport::TManualClock>() };
    std::vector<std::string> Events;
    std::vector<zarno::protobuf::protocol::GameclientMessageBuyObject> Bought;
    std::vector<zarno::protobuf::protocol::GameclientMessageSellObject> Sold;
};

} // namespace

TEST(NPCTradeProtocolMessageHandlerTest, AnOfferFillsTheStorageDecidesTheCurrencyAndOpensTheWidget)
{
    struct TCase
    {
        const char* Name;
        quint32 CurrencyTypeId;
        const char* pCurrencyName;
        int ExpectedKind; // -1 gold, 0 object type, 1 quest flag
    };
    const TCase Cases[] {
        { "no currency fields", 0, "", -1 },
        { "the gold coin is gold, even with a name", TAppearancesFileBuilder::GoldCoin, "Moonshards", -1 },
        { "another object type", TAppearancesFileBuilder::PlatinumCoin, "", 0 },
        { "a quest flag", 0, "Moonshards", 1 },
    };
    for (const TCase& Case : Cases) {
        TNPCHandlerFixture Fixture;
        Fixture.Handler.handleNPCOfferMessage(
            npcHandlerOfferMessage({ TAppearancesFileBuilder::PlainObject, TAppearancesFileBuilder::CumulativeObject },
                Case.CurrencyTypeId, Case.pCurrencyName));
        EXPECT_EQ(Fixture.Events, std::vector<std::string> { "open" }) << Case.Name;
        const auto Currency = Fixture.pStorage->getCurrency();
        EXPECT_EQ(Currency ? static_cast<int>(Currency->index()) : -1, Case.ExpectedKind) << Case.Name;
        if (Case.ExpectedKind == 0) {
            EXPECT_EQ(std::get<zarno::trade::TObjectTypeCurrency>(*Currency).objectTypeId,
                TAppearancesFileBuilder::PlatinumCoin);
        } else if (Case.ExpectedKind == 1) {
            EXPECT_EQ(std::get<zarno::trade::TQuestFlagCurrency>(*Currency).name, QStringLiteral("Moonshards"));
        }
    }
}

TEST(NPCTradeProtocolMessageHandlerTest, ASecondOfferReplacesTheFirstAndReturnsToBuying)
{
    TNPCHandlerFixture Fixture;
    Fixture.Handler.handleNPCOfferMessage(npcHandlerOfferMessage({ TAppearancesFileBuilder::PlainObject }));
    Fixture.pStorage->setTradeDirection(zarno::trade::SELL);
    Fixture.Handler.handleNPCOfferMessage(npcHandlerOfferMessage(
        { TAppearancesFileBuilder::CumulativeObject, TAppearancesFileBuilder::LiquidContainer }));
    EXPECT_EQ(Fixture.pStorage->getTradeDirection(), zarno::trade::BUY);
    const auto Offers = Fixture.pStorage->getTradableOffers();
    ASSERT_EQ(Offers.size(), 2u);
    EXPECT_EQ(Offers[0].object->appearanceType().id, TAppearancesFileBuilder::CumulativeObject);
    EXPECT_EQ(Offers[0].name, QStringLiteral("good"));
    EXPECT_EQ(Offers[0].weight, 150u);
    EXPECT_EQ(Offers[0].sellPrice, 4u);
    EXPECT_EQ(Offers[0].buyPrice, 10u);
}

TEST(NPCTradeProtocolMessageHandlerTest, GoodsKeepTheLastCountAndOnlyTheQuestFlagBalanceIsTaken)
{
    TNPCHandlerFixture Fixture;
    zarno::protobuf::protocol::GameserverMessagePlayerGoods Goods;
    for (const quint32 Count : { 3u, 7u }) {
        auto& Entry = *Goods.add_goods();
        Entry.set_type_id(TAppearancesFileBuilder::PlainObject);
        Entry.set_count(Count);
    }
    QSignalSpy GoodsChanged(Fixture.pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    Fixture.Handler.handlePlayerGoodsMessage(Goods);
    EXPECT_EQ(GoodsChanged.count(), 1);

    QSignalSpy BalanceChanged(Fixture.pStorage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    zarno::protobuf::protocol::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(zarno::protobuf::protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS);
    Balance.set_signed_amount(90);
    Fixture.Handler.handleResourceBalanceMessage(Balance);
    EXPECT_EQ(BalanceChanged.count(), 0);
    Balance.set_resource_type(zarno::protobuf::protocol::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
    Fixture.Handler.handleResourceBalanceMessage(Balance);
    EXPECT_EQ(Fixture.pStorage->getQuestFlagCurrencyBalance(), 90);
}

// The end of a trade forgets the trader's offers but not the goods and the currency; death only closes the widget.
TEST(NPCTradeProtocolMessageHandlerTest, CloseForgetsTheOffersAndDeathOnlyClosesTheWidget)
{
    TNPCHandlerFixture Fixture;
    Fixture.Handler.handleNPCOfferMessage(
        npcHandlerOfferMessage({ TAppearancesFileBuilder::PlainObject }, TAppearancesFileBuilder::PlatinumCoin));
    Fixture.pStorage->setPlayerGoods({ { 100, 2 } });
    Fixture.Events.clear();
    Fixture.Handler.handleDeadMessage({});
    EXPECT_EQ(Fixture.Events, std::vector<std::string> { "close" });
    EXPECT_EQ(Fixture.pStorage->getTradableOffers().size(), 1u);

    Fixture.Handler.handleCloseNPCTradeMessage({});
    EXPECT_TRUE(Fixture.pStorage->getTradableOffers().empty());
    EXPECT_TRUE(Fixture.pStorage->hasObjectTypeCurrency());

    Fixture.Events.clear();
    Fixture.Handler.handleNPCOfferMessage(npcHandlerOfferMessage({ TAppearancesFileBuilder::PlainObject }));
    Fixture.Handler.closeNPCTrade();
    EXPECT_EQ(Fixture.Events, (std::vector<std::string> { "open", "send close" }));
    EXPECT_TRUE(Fixture.pStorage->getTradableOffers().empty());
}

// The object goes out as type and subtype: a stack's count, a vessel's liquid, 0 for anything else.
TEST(NPCTradeProtocolMessageHandlerTest, BuyAndSellNameTheObjectWithItsSubtype)
{
    TNPCHandlerFixture Fixture;
    const zarno::appearances::TAnimationInfo Animation;
    auto& Factory = *npcHandlerFactory();
    Fixture.Handler.buyObject(
        Factory.createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, 25, Animation), 300, true, false);
    Fixture.Handler.buyObject(Factory.createLiquidObject(TAppearancesFileBuilder::LiquidContainer,
                                  zarno::appearances::ELiquidType::MANAFLUID, Animation),
        2, false, true);
    Fixture.Handler.sellObject(Factory.createObject(TAppearancesFileBuilder::PlainObject,
                                   zarno::worldmap::TWorldMapCoordinate(), Animation),
        7, true);
    Fixture.Handler.buyObject(nullptr, 1, false, false);
    ASSERT_EQ(Fixture.Bought.size(), 2u);
    EXPECT_EQ(Fixture.Bought[0].object().type_id(), TAppearancesFileBuilder::CumulativeObject);
    EXPECT_EQ(Fixture.Bought[0].object().subtype(), 25u);
    EXPECT_EQ(Fixture.Bought[0].amount(), 300u);
    EXPECT_TRUE(Fixture.Bought[0].ignore_capacity());
    EXPECT_FALSE(Fixture.Bought[0].buy_in_backpacks());
    EXPECT_EQ(Fixture.Bought[1].object().subtype(), 10u);
    EXPECT_TRUE(Fixture.Bought[1].buy_in_backpacks());
    ASSERT_EQ(Fixture.Sold.size(), 1u);
    EXPECT_TRUE(Fixture.Sold[0].object().has_subtype());
    EXPECT_EQ(Fixture.Sold[0].object().subtype(), 0u);
    EXPECT_EQ(Fixture.Sold[0].amount(), 7u);
    EXPECT_TRUE(Fixture.Sold[0].keep_equipped());

    std::vector<zarno::protobuf::protocol::GameclientMessageInspectObject> Inspected;
    QObject::connect(&Fixture.Handler, &TNPCTradeProtocolMessageHandler::sendInspectObject,
        [&Inspected](const auto& Message) { Inspected.push_back(Message); });
    Fixture.Handler.inspectObject(Factory.createCumulativeObject(TAppearancesFileBuilder::CumulativeObject, 3, Animation));
    ASSERT_EQ(Inspected.size(), 1u);
    EXPECT_EQ(Inspected[0].location(), zarno::protobuf::protocol::LOCATION_IDENTIFIER_NPCTRADE);
    EXPECT_EQ(Inspected[0].object().subtype(), 3u);
    EXPECT_FALSE(Inspected[0].has_position());
    EXPECT_FALSE(Inspected[0].has_trade_side());
}
