/*
 * Drives a market storage with hand-made offers and checks the lists, signals, fees and amount
 * limits that come out. An update either replaces a stored list or merges into it by offer
 * identity: offers merge while the browsed item stays the same, history merges unless it is the
 * first or follows own offers. The order of the update calls is therefore part of what is tested.
 * The fixture joins the storage to a small fixed set of item types and to a player whose gold the
 * tests set, and both feed the limits.
 */
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "market/TMarketStorage.h"
#include "player/TPlayerData.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <map>

namespace {

using namespace zarno::market;

// A cumulative potion (4460), a plain shield (4440) and the premium coin (24410).
class TMarketAppearances : public zarno::appearances::TAppearancesManager
{
public:
    TMarketAppearances()
    {
        add(4460, true);
        add(4440, false);
        add(24410, true);
    }
    // The kind is ignored, so an id means the same type whichever kind is asked for. An unknown id
    // throws, which the limit test relies on for type 9999. The reference points into the map,
    // which is filled in the constructor and not changed afterwards.
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        const auto Found = m_Types.find(Id);
        if (Found == m_Types.end())
            throw std::invalid_argument("unknown type");
        return Found->second;
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) != 0;
    }

private:
    void add(quint16 Id, bool Cumulative)
    {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        Type.cumulative = Cumulative;
        m_Types[Id] = Type;
    }
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

// The amount defaults to 1 because 0 is the request to remove an offer. The item stays 4460 even
// in tests that browse 4440: there the key passed to updateOffers tells the items apart, not this
// field.
TMarketOffer marketOffer(EMarketOfferType Type, quint64 Price, quint32 Timestamp, quint32 Amount = 1)
{
    TMarketOffer Offer;
    Offer.offerType = Type;
    Offer.piecePrice = Price;
    Offer.terminationTimestamp = Timestamp;
    Offer.amount = Amount;
    Offer.item = { 4460, false, 0 };
    return Offer;
}

// Reduces a list to its time stamps, so one comparison checks both which offers are present and
// their order. It works only where a test gives its offers distinct stamps.
std::vector<quint32> timestampsOf(const std::vector<TMarketOffer>& Offers)
{
    std::vector<quint32> Stamps;
    for (const auto& Offer : Offers)
        Stamps.push_back(Offer.terminationTimestamp);
    return Stamps;
}

class MarketStorageTest : public ::testing::Test
{
protected:
    // The coin id is shared by the whole process: it has to be set before a test asks for coin
    // counts, and is put back to 0 so that it does not carry over into other tests.
    void SetUp() override { zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId = 24410; }
    void TearDown() override { zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId = 0; }

    // Writes both balances, so that the player's gold is exactly the given sum, all of it in the
    // bank, whatever an earlier table row left behind.
    void setGold(qint64 Gold)
    {
        m_pPlayer->setBankGoldBalance(Gold);
        m_pPlayer->setInventoryGoldBalance(0);
    }

    // Must stay declared above m_Storage: members are initialised in declaration order, and the
    // storage's initialiser takes this pointer.
    std::shared_ptr<zarno::game::TPlayerData> m_pPlayer = std::make_shared<zarno::game::TPlayerData>();
    TMarketStorage m_Storage { std::make_shared<TMarketAppearances>(), m_pPlayer };
};

TEST_F(MarketStorageTest, OffersSortBestPriceFirstAndOlderFirst)
{
    using T = EMarketOfferType;
    // Time stamp 5 is the older of the two offers at 120.
    m_Storage.updateOffers({ 4460, false, 0 },
        { { marketOffer(T::Buy, 100, 1), marketOffer(T::Buy, 120, 9), marketOffer(T::Buy, 120, 5) },
            { marketOffer(T::Sell, 100, 1), marketOffer(T::Sell, 120, 9), marketOffer(T::Sell, 120, 5) } });
    // Buyers rank from the highest price down, sellers from the lowest up. At the shared price of
    // 120 stamp 5 comes before 9 on both sides.
    EXPECT_EQ(timestampsOf(m_Storage.offers().first), (std::vector<quint32> { 5, 9, 1 }));
    EXPECT_EQ(timestampsOf(m_Storage.offers().second), (std::vector<quint32> { 1, 5, 9 }));
}

TEST_F(MarketStorageTest, ARepeatedBrowseMergesAndAnotherItemReplaces)
{
    using T = EMarketOfferType;
    // Offer 2 is stored at 90 and updated at 95 below. It still counts as the same offer, so the
    // price is no part of an offer's identity.
    m_Storage.updateOffers({ 4460, false, 0 }, { { marketOffer(T::Buy, 100, 1), marketOffer(T::Buy, 90, 2) }, {} });
    // Amount 0 removes the matching offer; an unknown offer of amount 0 is dropped; a known one is overwritten.
    m_Storage.updateOffers({ 4460, false, 0 },
        { { marketOffer(T::Buy, 100, 1, 0), marketOffer(T::Buy, 50, 7, 0), marketOffer(T::Buy, 95, 2, 4) }, {} });
    ASSERT_EQ(m_Storage.offers().first.size(), 1u);
    EXPECT_EQ(m_Storage.offers().first[0].amount, 4u);
    EXPECT_EQ(m_Storage.offers().first[0].piecePrice, 95u);

    // The two keys differ from the browsed one in the type alone and in the second field alone:
    // either difference makes it another item. Stamp 1 then has to vanish, and stamp 3 with amount
    // 0 is dropped although there is nothing to merge with.
    for (const TMarketItemKey& Other : { TMarketItemKey { 4440, false, 0 }, TMarketItemKey { 4460, true, 0 } }) {
        m_Storage.updateOffers({ 4460, false, 0 }, { { marketOffer(T::Buy, 100, 1) }, {} });
        m_Storage.updateOffers(Other, { { marketOffer(T::Buy, 60, 3, 0), marketOffer(T::Buy, 70, 4) }, {} });
        EXPECT_EQ(timestampsOf(m_Storage.offers().first), (std::vector<quint32> { 4 })) << Other.typeId;
    }
}

// A merge appends new offers behind the kept ones and may give a kept offer another price: the whole list is in order
// afterwards, not only what was appended.
TEST_F(MarketStorageTest, AMergedBrowseIsInOrderWhereverTheNewAndRepricedOffersFall)
{
    using T = EMarketOfferType;
    // Sends the same offers to both sides, so one set of prices checks the ascending and the
    // descending order together.
    const auto browse = [this](std::vector<TMarketOffer> Sell) {
        std::vector<TMarketOffer> Buy = Sell;
        for (auto& Offer : Buy)
            Offer.offerType = T::Buy;
        m_Storage.updateOffers({ 4460, false, 0 }, { Buy, Sell });
    };
    browse({ marketOffer(T::Sell, 100, 1), marketOffer(T::Sell, 120, 2), marketOffer(T::Sell, 140, 3) });
    browse({ marketOffer(T::Sell, 110, 4), marketOffer(T::Sell, 95, 5), marketOffer(T::Sell, 150, 6) });
    EXPECT_EQ(timestampsOf(m_Storage.offers().second), (std::vector<quint32> { 5, 1, 4, 2, 3, 6 }));
    EXPECT_EQ(timestampsOf(m_Storage.offers().first), (std::vector<quint32> { 6, 3, 2, 4, 1, 5 }));

    // Offer 2 now asks 90 and offer 3 is gone: the kept part itself is out of order before the sort.
    browse({ marketOffer(T::Sell, 90, 2), marketOffer(T::Sell, 140, 3, 0), marketOffer(T::Sell, 100, 7) });
    EXPECT_EQ(timestampsOf(m_Storage.offers().second), (std::vector<quint32> { 2, 5, 1, 7, 4, 6 }));
    // Not the exact reverse of the sell side: offers 1 and 7 both cost 100, and the older one
    // leads in both directions.
    EXPECT_EQ(timestampsOf(m_Storage.offers().first), (std::vector<quint32> { 6, 4, 1, 7, 5, 2 }));
}

TEST_F(MarketStorageTest, HistoryRightAfterOwnOffersReplacesASecondMerges)
{
    using T = EMarketOfferType;
    QSignalSpy History(&m_Storage, &TMarketStorage::marketHistoryChanged);
    // The own offers that follow make the next history start afresh, so stamp 1 is gone and only 3
    // remains. That effect is used up by one update: stamp 4 is then added behind 3.
    m_Storage.updateHistory({ {}, { marketOffer(T::Sell, 10, 1) } });
    m_Storage.updateOwnOffers({ { marketOffer(T::Buy, 10, 2) }, {} });
    m_Storage.updateHistory({ {}, { marketOffer(T::Sell, 10, 3) } });
    EXPECT_EQ(timestampsOf(m_Storage.history().second), (std::vector<quint32> { 3 }));
    m_Storage.updateHistory({ {}, { marketOffer(T::Sell, 10, 4) } });
    EXPECT_EQ(timestampsOf(m_Storage.history().second), (std::vector<quint32> { 3, 4 }));
    // One signal for each of the three history updates, none for the own offers in between.
    EXPECT_EQ(History.count(), 3);
}

// The history is not sorted, so it shows the merge's own order. Offers are written "stamp/identifier:amount".
TEST_F(MarketStorageTest, AMergeKeepsTheStoredOrderAndMeetsAnIdentityHeldTwiceFromTheFront)
{
    // Type and price are the same throughout, so two offers here differ in identity only by stamp
    // or identifier.
    const auto offer = [](quint32 Stamp, qint32 Identifier, quint32 Amount) {
        TMarketOffer Offer = marketOffer(EMarketOfferType::Sell, 10, Stamp, Amount);
        Offer.terminationTimestampUniqueIdentifier = Identifier;
        return Offer;
    };
    const auto written = [](const std::vector<TMarketOffer>& Offers) {
        QStringList Texts;
        for (const auto& Offer : Offers)
            Texts << QStringLiteral("%1/%2:%3")
                         .arg(Offer.terminationTimestamp)
                         .arg(Offer.terminationTimestampUniqueIdentifier)
                         .arg(Offer.amount);
        return Texts.join(QLatin1Char(' '));
    };
    // In the row with an identity held twice, the removal takes 1/0:1 and leaves 2/0:1 1/0:2. The
    // second update then meets the remaining one and turns it into 1/0:7 where it stands.
    const struct
    {
        const char* name;
        std::vector<TMarketOffer> stored;
        std::vector<TMarketOffer> update;
        QString expected;
    } Cases[] = {
        { "a known offer is replaced in place, a new one goes last",
            { offer(1, 0, 1), offer(2, 0, 1), offer(3, 0, 1) }, { offer(2, 0, 5), offer(4, 0, 1) },
            QStringLiteral("1/0:1 2/0:5 3/0:1 4/0:1") },
        { "a removal keeps the others' order", { offer(1, 0, 1), offer(2, 0, 1), offer(3, 0, 1) }, { offer(2, 0, 0) },
            QStringLiteral("1/0:1 3/0:1") },
        { "the same stamp with another identifier is another offer", { offer(1, 0, 1) }, { offer(1, 1, 2) },
            QStringLiteral("1/0:1 1/1:2") },
        { "an identity held twice: a removal meets the first, the next update the second",
            { offer(1, 0, 1), offer(2, 0, 1), offer(1, 0, 2) }, { offer(1, 0, 0), offer(1, 0, 7) },
            QStringLiteral("2/0:1 1/0:7") },
        { "a removed offer that comes back goes last", { offer(1, 0, 1), offer(2, 0, 1) },
            { offer(1, 0, 0), offer(1, 0, 3) }, QStringLiteral("2/0:1 1/0:3") },
        { "a new offer sent twice is kept once, as last sent", { offer(1, 0, 1) }, { offer(5, 0, 2), offer(5, 0, 3) },
            QStringLiteral("1/0:1 5/0:3") },
    };
    for (const auto& Case : Cases) {
        // A new storage per row, since only a first history replaces. The history needs neither
        // item types nor a player, so both may be null.
        TMarketStorage Storage(nullptr, nullptr);
        // A first history replaces whatever was stored, keeping an identity held twice; the second one merges.
        Storage.updateHistory({ {}, Case.stored });
        Storage.updateHistory({ {}, Case.update });
        EXPECT_EQ(written(Storage.history().second), Case.expected) << Case.name;
    }
}

// The merge's tables are kept for the next one: a later, smaller merge, also of another list, meets none of the
// identities an earlier one indexed.
TEST_F(MarketStorageTest, AMergeMeetsNothingOfAnEarlierOne)
{
    using T = EMarketOfferType;
    std::vector<TMarketOffer> Many;
    for (quint32 Stamp = 1; Stamp <= 40; ++Stamp)
        Many.push_back(marketOffer(T::Buy, 10, Stamp));
    // Stores one offer first, so that the 40 that follow go through the merge instead of
    // replacing: 1 + 40 = 41.
    m_Storage.updateOffers({ 4460, false, 0 }, { { marketOffer(T::Buy, 10, 50) }, {} });
    m_Storage.updateOffers({ 4460, false, 0 }, { Many, {} });
    ASSERT_EQ(m_Storage.offers().first.size(), 41u);

    // As many identities again, so the table has the same size: the earlier stamps are unknown to this item.
    std::vector<TMarketOffer> Gone;
    for (quint32 Stamp = 1; Stamp <= 40; ++Stamp)
        Gone.push_back(marketOffer(T::Buy, 10, Stamp, Stamp == 2 ? 5 : 0));
    Gone.push_back(marketOffer(T::Buy, 10, 60, 0));
    m_Storage.updateOffers({ 4440, false, 0 }, { { marketOffer(T::Buy, 10, 60) }, {} });
    // Stamp 60 is removed, stamp 2 is new with amount 5, and the other 39 are removals of unknown
    // offers. A leftover entry for one of those stamps would point at a place in the earlier list
    // of 41.
    m_Storage.updateOffers({ 4440, false, 0 }, { Gone, {} });
    ASSERT_EQ(m_Storage.offers().first.size(), 1u);
    EXPECT_EQ(m_Storage.offers().first[0].terminationTimestamp, 2u);
    EXPECT_EQ(m_Storage.offers().first[0].amount, 5u);

    m_Storage.updateHistory({ {}, { marketOffer(T::Sell, 10, 70) } });
    // Stamp 2 is in the offer list at this moment but not in the history, so its removal must find
    // nothing, and 3 is appended behind 70.
    m_Storage.updateHistory({ {}, { marketOffer(T::Sell, 10, 2, 0), marketOffer(T::Sell, 10, 3, 4) } });
    EXPECT_EQ(timestampsOf(m_Storage.history().second), (std::vector<quint32> { 70, 3 }));
}

TEST_F(MarketStorageTest, TheFeeIsTwoPercentRoundedUpWithinItsBounds)
{
    EXPECT_EQ(TMarketStorage::marketFee(1, 1), 20u);
    EXPECT_EQ(TMarketStorage::marketFee(1000, 1000000), 250000u);
    EXPECT_EQ(TMarketStorage::marketFee(10, 1001), 201u);
}

TEST_F(MarketStorageTest, NewOfferLimits)
{
    struct TRow
    {
        const char* name;
        qint64 gold;
        EMarketOfferType type;
        quint16 typeId;
        qint32 owned;
        quint64 price;
        quint32 expected;
    };
    using T = EMarketOfferType;
    // Selling costs only the fee: 50 pieces at 1000 cost 2% of 50000, exactly the 1000 gold held,
    // while 19 gold do not cover the minimum fee. Buying costs price and fee: 9 pieces take 9000 +
    // 180, but 10 would take 10200 of the 10020 held. Twice 0x8000000000000000 wraps to 0 in 64
    // bits, and an offer must not look free because of that.
    const std::vector<TRow> Rows {
        { "sell with 19 gold", 19, T::Sell, 4460, 100, 10, 0 },
        { "sell limited by the fee", 1000, T::Sell, 4460, 100, 1000, 50 },
        { "sell at price 0", 1000000, T::Sell, 4460, 100, 0, 0 },
        { "sell with plenty of gold", 1000000, T::Sell, 4460, 100, 5, 100 },
        { "buy with the fee on top", 10020, T::Buy, 4460, 0, 1000, 9 },
        { "non-cumulative per-offer limit", 1000000000, T::Sell, 4440, 5000, 1, 2000 },
        { "a high price lowers the limit", 1000000000, T::Sell, 4440, 5000, 999999999999ULL / 1000, 1000 },
        { "a doubled price beyond 64 bits", 100000, T::Sell, 4440, 5000, 0x8000000000000000ULL, 0 },
        { "buy with a fortune at 1 gold", std::numeric_limits<qint64>::max(), T::Buy, 4460, 0, 1, 64000 },
        { "negative gold", -5, T::Buy, 4460, 0, 1, 0 },
    };
    for (const auto& Row : Rows) {
        setGold(Row.gold);
        // The owned count caps a sale, as in the row that ends at 100. Buying rows own nothing and
        // still get a limit.
        m_Storage.setObjectCounts({ { { Row.typeId, 0 }, Row.owned } });
        EXPECT_EQ(m_Storage.maximumOfferCreationAmount({ Row.typeId, false, 0 }, Row.type, Row.price), Row.expected)
            << Row.name;
    }
    // Id 0 gives 0 without an exception although the item types hold no such id; any caller
    // passing another unknown id, such as 9999, must expect the throw.
    EXPECT_EQ(m_Storage.maximumOfferAmount(0), 0u);
    EXPECT_THROW(m_Storage.maximumOfferAmount(9999), std::invalid_argument);
}

TEST_F(MarketStorageTest, CoinsCountFromTheCreditBalanceAndSurviveClosing)
{
    QSignalSpy Counts(&m_Storage, &TMarketStorage::objectCountsChanged);
    // Setting the same balance again stays silent, hence one signal for two calls.
    m_Storage.setCoinCount(250);
    m_Storage.setCoinCount(250);
    EXPECT_EQ(Counts.count(), 1);
    EXPECT_EQ(m_Storage.objectCount(24410), 250);
    // The coin count does not depend on the second argument.
    EXPECT_EQ(m_Storage.objectCount(24410, 3), 250);
    m_Storage.setActiveOfferCount(4);
    // Clearing resets the active offers but keeps the coins, which change only through
    // setCoinCount here.
    m_Storage.clear();
    EXPECT_EQ(m_Storage.objectCount(24410), 250);
    EXPECT_EQ(m_Storage.activeOfferCount(), 0);
    m_Storage.setCoinCount(0);
    EXPECT_EQ(m_Storage.objectCount(24410), 0);
}

} // namespace
