#include "AnalyserFixtures.h"

#include "appearances/TAppearancesManager.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using zarno::cyclopedia::TItemPriceStorage;
using namespace analyserfixtures;

namespace {


class ItemPriceStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremium
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    TItemPriceStorage m_Prices { pricedAppearances(), m_pPremium };
};

} // namespace

TEST_F(ItemPriceStorageTest, CoinsHaveFixedValuesAndNpcPricesCountOnlyGoldTraders)
{
    struct TRow
    {
        const char* what;
        quint16 type;
        quint32 buy;
        quint32 sale;
    };
    const TRow Rows[] = {
        { "gold coin", GoldCoin, 1, 0 },
        { "platinum coin", PlatinumCoin, 100, 0 },
        { "crystal coin without a type of its own", CrystalCoin, 10000, 0 },
        { "the 500 in another currency is left out", LanternObject, 80, 90 },
        { "no trader", UnpricedObject, 0, 0 },
        { "a type the appearances do not know", 9999, 0, 0 },
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(m_Prices.getNpcBuyPrice(Row.type), Row.buy) << Row.what;
        EXPECT_EQ(m_Prices.getNpcSalePrice(Row.type), Row.sale) << Row.what;
    }
    EXPECT_EQ(m_Prices.getLootValue(CrystalCoin), 10000u);
    EXPECT_EQ(m_Prices.getLootValueTier(CrystalCoin), 3);
    EXPECT_EQ(m_Prices.getWasteValue(LanternObject), 90u);

    // Without any appearance data the prices are 0, never an exception.
    TItemPriceStorage Bare(nullptr, nullptr);
    EXPECT_EQ(Bare.getNpcBuyPrice(LanternObject), 0u);
    EXPECT_EQ(Bare.getLootValue(CrystalCoin), 10000u);
}

TEST_F(ItemPriceStorageTest, MarketStatisticsAreRequestedOncePerWorld)
{
    QSignalSpy Requested(&m_Prices, &TItemPriceStorage::requestMarketStatistics);
    m_Prices.setWorldName(QStringLiteral("Varnholm"));
    EXPECT_EQ(m_Prices.getLootValue(UnpricedObject), 0u);
    EXPECT_EQ(m_Prices.getLootValue(UnpricedObject), 0u);
    m_Prices.requestMarketPricesIfNeeded();
    EXPECT_EQ(Requested.count(), 1);
    m_Prices.setWorldName(QStringLiteral("Varnholm"));
    m_Prices.getWasteValue(UnpricedObject);
    EXPECT_EQ(Requested.count(), 1) << "the same world asks nothing again";

    m_Prices.setWorldName(QStringLiteral("Eldmoor"));
    m_Prices.getLootValue(UnpricedObject);
    EXPECT_EQ(Requested.count(), 2);
    // An NPC price answers without the market.
    m_Prices.setWorldName(QStringLiteral("Tarnwick"));
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 80u);
    EXPECT_EQ(Requested.count(), 2);
}

TEST_F(ItemPriceStorageTest, MarketPricesStayPerWorldAndASecondDeliveryKeepsTheFirst)
{
    QSignalSpy Available(&m_Prices, &TItemPriceStorage::marketPricesAvailable);
    m_Prices.setWorldName(QStringLiteral("Varnholm"));
    EXPECT_FALSE(m_Prices.hasMarketPrices());
    EXPECT_EQ(Available.count(), 0);
    m_Prices.setMarketPrices({ { UnpricedObject, 700 }, { LanternObject, 120 } });
    m_Prices.setMarketPrices({ { UnpricedObject, 900 } });
    EXPECT_EQ(Available.count(), 2);
    EXPECT_EQ(m_Prices.getMarketPrice(UnpricedObject), 700u);
    // NPC first: the market stands in only where no NPC buys.
    EXPECT_EQ(m_Prices.getLootValue(UnpricedObject), 700u);
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 80u);
    EXPECT_TRUE(m_Prices.setPrimaryLootValueSource(LanternObject, TItemPriceStorage::MARKET));
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 120u);
    EXPECT_EQ(m_Prices.getWasteValue(LanternObject), 120u);
    EXPECT_TRUE(m_Prices.setPrimaryLootValueSource(BellObject, TItemPriceStorage::MARKET));
    EXPECT_EQ(m_Prices.getLootValue(BellObject), 100u) << "no market price: the NPC price";
    EXPECT_TRUE(m_Prices.setPrimaryLootValueSource(BellObject, 7));
    EXPECT_EQ(m_Prices.getLootValue(BellObject), 0u);
    EXPECT_EQ(m_Prices.getWasteValue(BellObject), 0u);

    m_Prices.setWorldName(QStringLiteral("Eldmoor"));
    EXPECT_EQ(Available.count(), 2);
    EXPECT_FALSE(m_Prices.hasMarketPrices());
    m_Prices.setWorldName(QStringLiteral("Varnholm"));
    EXPECT_EQ(Available.count(), 3) << "returning to a world finds its prices";
    EXPECT_EQ(m_Prices.getMarketPrice(LanternObject), 120u);
}

TEST_F(ItemPriceStorageTest, CustomPricesCountOnlyWithPremiumAndOnlyForLoot)
{
    QSignalSpy Changed(&m_Prices, &TItemPriceStorage::configurationChangedFromUserInput);
    EXPECT_TRUE(m_Prices.setCustomSalePrice(LanternObject, 5000));
    EXPECT_FALSE(m_Prices.setCustomSalePrice(LanternObject, 5000));
    EXPECT_FALSE(m_Prices.setCustomSalePrice(BellObject, 0)) << "0 is no price";
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Prices.getCustomSalePrice(LanternObject), 5000u);
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 80u);

    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 5000u);
    EXPECT_EQ(m_Prices.getWasteValue(LanternObject), 90u);
    m_pPremium->resetPremiumTime();
    EXPECT_EQ(m_Prices.getLootValue(LanternObject), 80u);

    EXPECT_TRUE(m_Prices.setCustomSalePrice(LanternObject, 0));
    EXPECT_EQ(m_Prices.getCustomSalePrice(LanternObject), 0u);
    EXPECT_TRUE(m_Prices.setPrimaryLootValueSource(LanternObject, TItemPriceStorage::NPC))
        << "a new entry even for NPC";
    EXPECT_FALSE(m_Prices.setPrimaryLootValueSource(LanternObject, TItemPriceStorage::NPC));
}

TEST_F(ItemPriceStorageTest, TiersAndTheirColoursFollowTheLootValue)
{
    m_pPremium->setPremiumTime(true, 0);
    m_Prices.setMarketPrices({});
    struct TRow
    {
        int price;
        int tier;
        const char* colour;
    };
    const TRow Rows[] = { { 0, 0, "#f0f0f0" }, { 1, 1, "#aaaaaa" }, { 999, 1, "#aaaaaa" }, { 1000, 2, "#00f000" },
        { 9999, 2, "#00f000" }, { 10000, 3, "#20a0ff" }, { 99999, 3, "#20a0ff" }, { 100000, 4, "#ff68ff" },
        { 999999, 4, "#ff68ff" }, { 1000000, 5, "#f0f000" }, { 2000000000, 5, "#f0f000" } };
    for (const auto& Row : Rows) {
        m_Prices.setCustomSalePrice(UnpricedObject, Row.price);
        EXPECT_EQ(m_Prices.getLootValueTier(UnpricedObject), Row.tier) << Row.price;
        EXPECT_EQ(m_Prices.colorCodeByLootValue(QStringLiteral("cracked jug"), UnpricedObject),
            QStringLiteral("{%1|cracked jug}").arg(QLatin1String(Row.colour)))
            << Row.price;
    }
    EXPECT_EQ(m_Prices.getLootValueTierColor(6), QColor(0, 0, 0));
    EXPECT_EQ(m_Prices.getLootValueTierColor(-1), QColor(0, 0, 0));
}

TEST_F(ItemPriceStorageTest, SavedSourcesAndPricesReadBackAndBadEntriesAreSkipped)
{
    m_Prices.fromJson(QJsonDocument::fromJson(R"({
        "primaryLootValueSources": { "400": "MARKET", "401": "npc", "402": "auction", "0": "market",
                                     "lantern": "market", "65939": "market", "500": 1 },
        "customSalePrices": { "400": 250, "401": 2.5, "402": "7", "403": 0, "501": -5, "65536": 40 }
    })")
                          .object());
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(LanternObject), TItemPriceStorage::MARKET);
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(ShardObject), TItemPriceStorage::NPC);
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(UnpricedObject), TItemPriceStorage::NPC);
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(BellObject), TItemPriceStorage::MARKET) << "low 16 bits of 65939";
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(500), TItemPriceStorage::NPC);
    EXPECT_EQ(m_Prices.getCustomSalePrice(LanternObject), 250u);
    EXPECT_EQ(m_Prices.getCustomSalePrice(ShardObject), 0u);
    EXPECT_EQ(m_Prices.getCustomSalePrice(UnpricedObject), 0u);
    EXPECT_EQ(m_Prices.getCustomSalePrice(501), 4294967291u) << "stored as unsigned 32-bit";

    m_Prices.setPrimaryLootValueSource(ShardObject, 4);
    const QJsonObject Saved = m_Prices.toJson();
    const QJsonObject ExpectedSources { { "400", "market" }, { "403", "market" }, { "401", "dummy_unknown" } };
    EXPECT_EQ(Saved.value("primaryLootValueSources").toObject(), ExpectedSources);
    const QJsonObject ExpectedPrices { { "400", 250 }, { "501", -5 } };
    EXPECT_EQ(Saved.value("customSalePrices").toObject(), ExpectedPrices);

    // Members of other JSON types read as empty.
    m_Prices.fromJson(QJsonObject { { "primaryLootValueSources", QJsonArray { 1 } }, { "customSalePrices", 3 } });
    EXPECT_EQ(m_Prices.getPrimaryLootValueSource(LanternObject), TItemPriceStorage::NPC);
    EXPECT_EQ(m_Prices.getCustomSalePrice(LanternObject), 0u);
}
