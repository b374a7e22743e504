/*
 * Times a market operation and a stash operation beside standard algorithms on the same data. On
 * the market side, TMarketStorage takes in two answers of 10,000 offers each, against joining and
 * stable-sorting the same lists. On the stash side, a dialog controller gets its types from
 * TStashBenchAppearances and its counts from TStashBenchSession, which agree on the ids 1000 to
 * 2999. Each round then changes the name filter, and the baseline filters and sorts the same
 * names.
 */
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "container/TStashStorage.h"
#include "game/session/TGameSessionBase.h"
#include "gamewindow/container/TStashDialogController.h"
#include "market/TMarketStorage.h"
#include "player/dialogs/TTraderStorage.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using zarno::market::EMarketOfferType;
using zarno::market::TMarketOffer;
using zarno::market::TMarketOfferList;

constexpr int MarketBenchOfferCount = 10000;
constexpr int StashBenchTypeCount = 2000;

// Buy and sell offers of one item with prices that repeat, so the time stamps decide between equal prices.
TMarketOfferList marketBenchOffers(quint32 FirstTimestamp)
{
    TMarketOfferList Offers;
    for (int Index = 0; Index < MarketBenchOfferCount; ++Index) {
        TMarketOffer Offer;
        // Even indices buy and odd ones sell, so each list gets 5,000 offers.
        Offer.offerType = Index % 2 == 0 ? EMarketOfferType::Buy : EMarketOfferType::Sell;
        Offer.item = { 7620, false, 0 };
        // 7919 and 10,000 share no factor, so the offsets are the numbers 0 to 9,999 in mixed
        // order, each once: index 1 gives 7919, index 2 gives 5838. Time stamps are therefore
        // unique within one answer, and the lists arrive unsorted.
        Offer.terminationTimestamp = FirstTimestamp + quint32((Index * 7919) % MarketBenchOfferCount);
        Offer.terminationTimestampUniqueIdentifier = Index;
        Offer.amount = quint32(1 + Index % 50);
        // Prices run from 100 to 999 and repeat every 900 offers, so each one turns up 11 or 12
        // times in an answer.
        Offer.piecePrice = quint64(100 + (Index * 37) % 900);
        (Offer.offerType == EMarketOfferType::Buy ? Offers.first : Offers.second).push_back(Offer);
    }
    return Offers;
}

// Lower price first, then the earlier time stamp. Offers equal in both compare false either way,
// as a strict weak ordering requires, and std::stable_sort leaves them in the order they came.
bool marketBenchSellOrder(const TMarketOffer& Left, const TMarketOffer& Right)
{
    if (Left.piecePrice != Right.piecePrice)
        return Left.piecePrice < Right.piecePrice;
    return Left.terminationTimestamp < Right.terminationTimestamp;
}

// A second answer for the same item. Its offers share no identity with the first's (an identifier's time stamp moves
// on by half the count), so each list doubles, as the baseline's does.
void BM_MarketBrowseMergeAndSort(benchmark::State& State)
{
    const TMarketOfferList First = marketBenchOffers(1000);
    TMarketOfferList Second = marketBenchOffers(1000 + MarketBenchOfferCount / 2);
    for (auto _ : State) {
        // A new storage per round makes the first answer meet an empty one each time. Its
        // construction and destruction are part of the figure.
        zarno::market::TMarketStorage Storage(nullptr, nullptr);
        Storage.updateOffers({ 7620, false, 0 }, First);
        Storage.updateOffers({ 7620, false, 0 }, Second);
        benchmark::DoNotOptimize(Storage.offers().second.data());
    }
}
BENCHMARK(BM_MarketBrowseMergeAndSort)->Unit(benchmark::kMillisecond);

// The same two answers within one market visit: the storage lives on, as the session's does, and the browse switches
// between two items, so each round's first answer replaces the other item's offers and the second merges.
void BM_MarketBrowseMergeAndSortInOneVisit(benchmark::State& State)
{
    const TMarketOfferList First = marketBenchOffers(1000);
    const TMarketOfferList Second = marketBenchOffers(1000 + MarketBenchOfferCount / 2);
    zarno::market::TMarketStorage Storage(nullptr, nullptr);
    // The loop switches before its first update, so the rounds run 3410, 7620, 3410 and so on.
    quint16 TypeId = 7620;
    for (auto _ : State) {
        TypeId = TypeId == 7620 ? 3410 : 7620;
        Storage.updateOffers({ TypeId, false, 0 }, First);
        Storage.updateOffers({ TypeId, false, 0 }, Second);
        benchmark::DoNotOptimize(Storage.offers().second.data());
    }
}
BENCHMARK(BM_MarketBrowseMergeAndSortInOneVisit)->Unit(benchmark::kMillisecond);

// The baseline: the two answers' offers put together and sorted with std::stable_sort.
void BM_MarketBrowseStableSortBaseline(benchmark::State& State)
{
    const TMarketOfferList First = marketBenchOffers(1000);
    const TMarketOfferList Second = marketBenchOffers(1000 + MarketBenchOfferCount / 2);
    for (auto _ : State) {
        // Copied afresh in each round, because sorting works in place and a reused list would
        // already be in order the next time.
        std::vector<TMarketOffer> Sell = First.second;
        Sell.insert(Sell.end(), Second.second.begin(), Second.second.end());
        std::vector<TMarketOffer> Buy = First.first;
        Buy.insert(Buy.end(), Second.first.begin(), Second.first.end());
        std::stable_sort(Sell.begin(), Sell.end(), marketBenchSellOrder);
        std::stable_sort(Buy.begin(), Buy.end(), marketBenchSellOrder);
        benchmark::DoNotOptimize(Sell.data());
    }
}
BENCHMARK(BM_MarketBrowseStableSortBaseline)->Unit(benchmark::kMillisecond);

// 2,000 stashable types with names of a few words.
class TStashBenchAppearances : public zarno::appearances::TAppearancesManager
{
public:
    TStashBenchAppearances()
    {
        // Capitals are mixed in so that ignoring case matters for filtering and sorting. Both
        // remainders below use 7, the length of this list, and must change with it.
        static const char* const Words[] = { "Lantern", "moss", "ember", "Reed", "birch", "oak", "Iron" };
        for (int Index = 0; Index < StashBenchTypeCount; ++Index) {
            zarno::appearances::TAppearanceType Type;
            Type.id = quint16(1000 + Index);
            // Index 3 gives "moss Reed 3". The number at the end keeps the names distinct where
            // the word pairs repeat, which they do every seven types.
            Type.name = QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(Words[(Index * 5) % 7]), QLatin1String(Words[Index % 7]))
                            .arg(Index);
            Type.marketProperties = std::make_shared<zarno::appearances::TAppearanceMarketProperties>();
            // Categories 1 to 20, with 100 types in each.
            Type.marketProperties->category = static_cast<zarno::appearances::EObjectCategory>(1 + Index % 20);
            m_Types[Type.id] = Type;
        }
    }
    const zarno::appearances::TAppearanceType& appearanceType(
        zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        // Throws std::out_of_range for an unknown id, so ids outside 1000 to 2999 need
        // hasAppearanceType first. Neither method looks at the kind.
        return m_Types.at(Id);
    }
    bool hasAppearanceType(zarno::appearances::EAppearanceKind, const quint16& Id) const override
    {
        return m_Types.count(Id) != 0;
    }
    QStringList names() const
    {
        QStringList Names;
        for (const auto& Entry : m_Types)
            Names.append(Entry.second.name);
        return Names;
    }

private:
    // Ordered by id, so names() returns its list in that order. Filled only in the constructor,
    // which keeps the references from appearanceType valid for the object's lifetime.
    std::map<quint16, zarno::appearances::TAppearanceType> m_Types;
};

zarno::container::TObjectCountStorage::TObjectCounts stashBenchCounts()
{
    zarno::container::TObjectCountStorage::TObjectCounts Counts;
    // The ids must match those of TStashBenchAppearances. Counts run from 1 to 90, so no entry is
    // empty.
    for (int Index = 0; Index < StashBenchTypeCount; ++Index)
        Counts[{ quint16(1000 + Index), 0 }] = 1 + Index % 90;
    return Counts;
}

// A session that holds only the stash.
class TStashBenchSession : public zarno::game::TGameSessionBase
{
public:
    // The base gets null for all twelve arguments and the overrides below do nothing, so this
    // session can serve the stash but can't be run as a game.
    TStashBenchSession()
        : TGameSessionBase(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
        pStash->setObjectCounts(stashBenchCounts());
    }
    void start() override { }
    void stop() override { }
    void update() override { }
    void updateMovementIntent() override { }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override { }
    std::shared_ptr<zarno::container::TStashStorage> getStashStorage() const override { return pStash; }

    // Initialised after the base class but before the constructor body, which already fills it.
    std::shared_ptr<zarno::container::TStashStorage> pStash = std::make_shared<zarno::container::TStashStorage>();
};

// The stash dialog's rebuild for one keystroke of the name filter.
void BM_StashNameFilterKeystroke(benchmark::State& State)
{
    auto pAppearances = std::make_shared<TStashBenchAppearances>();
    zarno::gamewindow::TStashDialogController Stash(
        nullptr, pAppearances, std::make_shared<zarno::game::TTraderStorage>(), nullptr, nullptr, nullptr);
    Stash.setGameSession(std::make_shared<TStashBenchSession>());
    bool Toggle = false;
    for (auto _ : State) {
        // The two texts alternate, so each round sets one that differs from the last, as a
        // keystroke does.
        Stash.setNameFilter(Toggle ? QStringLiteral("moss") : QStringLiteral("mos"));
        Toggle = !Toggle;
        benchmark::DoNotOptimize(Stash.stashContent().size());
    }
}
BENCHMARK(BM_StashNameFilterKeystroke)->Unit(benchmark::kMillisecond);

// The baseline: the same names filtered with std::copy_if, case ignored.
void BM_StashCopyIfBaseline(benchmark::State& State)
{
    // names() returns its list by value, so the temporary appearances object may go at the end of
    // this statement.
    const QStringList Names = TStashBenchAppearances().names();
    bool Toggle = false;
    for (auto _ : State) {
        // Both texts match the same names, those with "moss" as first or second word: 572 of the
        // 2,000. Each round therefore filters and sorts a result of equal size.
        const QString Filter = Toggle ? QStringLiteral("moss") : QStringLiteral("mos");
        Toggle = !Toggle;
        QStringList Shown;
        std::copy_if(Names.begin(), Names.end(), std::back_inserter(Shown),
            [&Filter](const QString& Name) { return Name.contains(Filter, Qt::CaseInsensitive); });
        // Ignores case, since a plain comparison would put "Iron" and "Reed" ahead of "birch".
        std::sort(Shown.begin(), Shown.end(),
            [](const QString& Left, const QString& Right) { return Left.compare(Right, Qt::CaseInsensitive) < 0; });
        benchmark::DoNotOptimize(Shown.size());
    }
}
BENCHMARK(BM_StashCopyIfBaseline)->Unit(benchmark::kMillisecond);

} // namespace
