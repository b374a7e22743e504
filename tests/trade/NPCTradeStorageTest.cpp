#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TInventoryContainer.h"
#include "player/TPlayerData.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "trade/TNPCTradeStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using assetgen::TAppearancesFileBuilder;
using zarno::trade::TNPCTrade;
using zarno::trade::TNPCTradeStorage;

namespace {

zarno::appearances::TAppearanceInstanceFactory& npcStorageFactory()
{
    static zarno::appearances::TAppearanceInstanceFactory Factory(TAppearancesFileBuilder::standard().load());
    return Factory;
}

TNPCTrade npcStorageOffer(quint16 TypeId, quint32 BuyPrice, quint32 SellPrice)
{
    TNPCTrade Offer;
    Offer.object = npcStorageFactory().createObject(
        TypeId, zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo());
    Offer.name = QStringLiteral("good %1").arg(TypeId);
    Offer.buyPrice = BuyPrice;
    Offer.sellPrice = SellPrice;
    return Offer;
}

std::vector<quint16> typesOf(const std::vector<TNPCTrade>& Offers)
{
    std::vector<quint16> Types;
    for (const auto& Offer : Offers) {
        Types.push_back(Offer.object ? Offer.object->appearanceType().id : 0);
    }
    return Types;
}

struct TNPCStorageFixture
{
    std::shared_ptr<zarno::game::TPlayerData> pPlayerData = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::container::TInventoryContainer> pInventory
        = std::make_shared<zarno::container::TInventoryContainer>();
    std::shared_ptr<zarno::config::TSidebarOptions> pOptions = std::make_shared<zarno::config::TSidebarOptions>();
    TNPCTradeStorage Storage { pPlayerData, pInventory, pOptions };
};

} // namespace

TEST(NPCTradeStorageTest, EachDirectionListsTheOffersWithAPriceInItInTheServersOrder)
{
    TNPCStorageFixture Fixture;
    Fixture.Storage.setTrader(QStringLiteral("Mirela Quillon"),
        { npcStorageOffer(100, 10, 0), npcStorageOffer(101, 0, 4), npcStorageOffer(104, 30, 12) });
    EXPECT_EQ(typesOf(Fixture.Storage.getTradableOffers()), (std::vector<quint16> { 100, 104 }));
    Fixture.Storage.setTradeDirection(zarno::trade::SELL);
    EXPECT_EQ(typesOf(Fixture.Storage.getTradableOffers()), (std::vector<quint16> { 101, 104 }));
}

TEST(NPCTradeStorageTest, ANewTraderIsAlwaysAnnouncedAndStartsInTheBuyDirection)
{
    TNPCStorageFixture Fixture;
    const std::vector<TNPCTrade> Offers { npcStorageOffer(100, 10, 2) };
    Fixture.Storage.setTrader(QStringLiteral("Mirela Quillon"), Offers);
    Fixture.Storage.setTradeDirection(zarno::trade::SELL);
    QSignalSpy Changed(&Fixture.Storage, &TNPCTradeStorage::traderInventoryChanged);
    Fixture.Storage.setTrader(QStringLiteral("Mirela Quillon"), Offers);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Fixture.Storage.getTradeDirection(), zarno::trade::BUY);
}

// Setting a value twice announces it once; the currency compares kind and content.
TEST(NPCTradeStorageTest, RepeatedValuesAreAnnouncedOnce)
{
    TNPCStorageFixture Fixture;
    auto& Storage = Fixture.Storage;
    QSignalSpy Direction(&Storage, &TNPCTradeStorage::traderInventoryChanged);
    QSignalSpy Currency(&Storage, &TNPCTradeStorage::tradeCurrencyChanged);
    QSignalSpy Balance(&Storage, &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    QSignalSpy Goods(&Storage, &TNPCTradeStorage::playerInventoryChanged);
    for (int Round = 0; Round < 2; ++Round) {
        Storage.setTradeDirection(zarno::trade::SELL);
        Storage.setCurrency(zarno::trade::TQuestFlagCurrency { QStringLiteral("Moonshards") });
        Storage.setQuestFlagCurrencyBalance(17);
        Storage.setPlayerGoods({ { 100, 3 } });
    }
    EXPECT_EQ(Direction.count(), 1);
    EXPECT_EQ(Currency.count(), 1);
    EXPECT_EQ(Balance.count(), 1);
    EXPECT_EQ(Goods.count(), 1);
    EXPECT_TRUE(Storage.hasQuestFlagCurrency());
    EXPECT_FALSE(Storage.hasObjectTypeCurrency());
    // The same identifier in the other kind is another currency.
    Storage.setCurrency(zarno::trade::TObjectTypeCurrency { 201 });
    Storage.setCurrency(zarno::trade::TObjectTypeCurrency { 201 });
    Storage.setCurrency(std::nullopt);
    EXPECT_EQ(Currency.count(), 3);
    EXPECT_FALSE(Storage.hasCurrency());
}

TEST(NPCTradeStorageTest, WornPiecesAreSellableOnlyWhenTheOptionAllowsIt)
{
    struct TCase
    {
        const char* Name;
        quint16 Owned;
        int Worn;
        bool AllowEquipped;
        quint16 Expected;
    };
    const TCase Cases[] {
        { "five owned, two worn", 5, 2, false, 3 },
        { "five owned, two worn, worn ones allowed", 5, 2, true, 5 },
        { "more worn than counted is nothing, not a wrapped count", 1, 2, false, 0 },
    };
    for (const TCase& Case : Cases) {
        TNPCStorageFixture Fixture;
        for (int Slot = 1; Slot <= Case.Worn; ++Slot) {
            Fixture.pInventory->setObject(Slot,
                npcStorageFactory().createObject(TAppearancesFileBuilder::PlainObject,
                    zarno::worldmap::TWorldMapCoordinate(), zarno::appearances::TAnimationInfo()));
        }
        auto Options = Fixture.pOptions->getNpcTradeOptions();
        Options.allowSellingEquippedItems = Case.AllowEquipped;
        Fixture.pOptions->setNpcTradeOptions(Options);
        Fixture.Storage.setPlayerGoods({ { TAppearancesFileBuilder::PlainObject, Case.Owned } });
        EXPECT_EQ(Fixture.Storage.getSellableAmount(TAppearancesFileBuilder::PlainObject), Case.Expected)
            << Case.Name;
        EXPECT_EQ(Fixture.Storage.getSellableAmount(TAppearancesFileBuilder::CumulativeObject), 0) << Case.Name;
    }
    // Without sidebar options nothing is sellable.
    TNPCTradeStorage Bare(nullptr, nullptr, nullptr);
    Bare.setPlayerGoods({ { 100, 5 } });
    EXPECT_EQ(Bare.getSellableAmount(100), 0);
}

TEST(NPCTradeStorageTest, TheOptionsAndTheInventoryAnnounceTheirChanges)
{
    TNPCStorageFixture Fixture;
    QSignalSpy Trader(&Fixture.Storage, &TNPCTradeStorage::traderInventoryChanged);
    QSignalSpy Inventory(&Fixture.Storage, &TNPCTradeStorage::playerInventoryChanged);
    auto Options = Fixture.pOptions->getNpcTradeOptions();
    Options.allowSellingEquippedItems = true;
    Fixture.pOptions->setNpcTradeOptions(Options);
    Fixture.pInventory->setObject(1,
        npcStorageFactory().createObject(TAppearancesFileBuilder::PlainObject, zarno::worldmap::TWorldMapCoordinate(),
            zarno::appearances::TAnimationInfo()));
    EXPECT_EQ(Trader.count(), 1);
    EXPECT_EQ(Inventory.count(), 1);
}

TEST(NPCTradeStorageTest, ACapacityChangeIsAnnouncedOnlyInTheBuyDirection)
{
    TNPCStorageFixture Fixture;
    QSignalSpy Changed(&Fixture.Storage, &TNPCTradeStorage::traderInventoryChanged);
    Fixture.pPlayerData->setFreeCapacity(5000);
    Fixture.Storage.onPlayerDataChanged();
    EXPECT_EQ(Fixture.Storage.getCapacity(), 5000);
    EXPECT_EQ(Changed.count(), 1);
    Fixture.Storage.setTradeDirection(zarno::trade::SELL);
    Fixture.pPlayerData->setFreeCapacity(4000);
    Fixture.Storage.onPlayerDataChanged();
    Fixture.Storage.onPlayerDataChanged();
    EXPECT_EQ(Fixture.Storage.getCapacity(), 4000);
    EXPECT_EQ(Changed.count(), 2);
}

// The offer's own limit: whole shopping bags of 20 (2,000 of a stackable good) cost 20 gold and 18.00 of weight.
TEST(NPCTradeStorageTest, AnOffersBuyLimitCountsMoneyCapacityAndBags)
{
    struct TCase
    {
        const char* Name;
        quint16 TypeId;
        quint32 Price;
        quint32 Weight;
        quint64 Balance;
        int Capacity;
        bool IgnoreCapacity;
        bool Bags;
        quint16 Expected;
    };
    const TCase Cases[] {
        { "money", TAppearancesFileBuilder::PlainObject, 10, 0, 55, 0, false, false, 5 },
        { "capacity", TAppearancesFileBuilder::PlainObject, 1, 150, 1000, 620, false, false, 4 },
        { "capacity ignored", TAppearancesFileBuilder::PlainObject, 1, 150, 1000, 620, true, false, 100 },
        { "over capacity carries nothing", TAppearancesFileBuilder::PlainObject, 1, 150, 1000, -40, false, false, 0 },
        { "stackable limit", TAppearancesFileBuilder::CumulativeObject, 1, 0, 1000000, 0, true, false, 10000 },
        { "one bag and four more", TAppearancesFileBuilder::PlainObject, 10, 0, 280, 0, true, true, 24 },
    };
    for (const TCase& Case : Cases) {
        TNPCTrade Offer = npcStorageOffer(Case.TypeId, Case.Price, 0);
        Offer.weight = Case.Weight;
        EXPECT_EQ(Offer.getMaximumBuyAmount(Case.Balance, Case.Capacity, Case.IgnoreCapacity, Case.Bags), Case.Expected)
            << Case.Name;
    }
    EXPECT_EQ(TNPCTrade().name, qtTrId("dummy_unknown"));
}
