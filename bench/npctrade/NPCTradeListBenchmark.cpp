/*
 * Times two actions on the trade list's proxy model, a keystroke in the name filter and a change
 * of sort field, each beside a plain algorithm over a vector of the same 2,000 goods. A shared
 * fixture joins options, proxy and goods before the timed loop, so that only the action itself is
 * measured. The baselines filter with std::copy_if and order with std::stable_sort, using the
 * comparators defined here. Each loop flips between two inputs, so no round repeats the request of
 * the one before, and it hands the row count or data pointer to the benchmark library to keep the
 * work alive.
 */
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/trade/TTradableGood.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using zarno::gamewindow::TTradableGood;
using zarno::gamewindow::TTraderInventorySortFilterProxyModel;

namespace {

constexpr int NpcTradeOfferCount = 2000;

// Goods of a few words, with prices that repeat so that the name decides between equal prices.
std::vector<TTradableGood> npcTradeBenchGoods()
{
    // Both words depend on Index % 7 alone, so Lantern appears only where Index is a multiple of
    // 7, in 286 of the 2,000 goods. Index 1 gives "oak moss 419" at price 37.
    static const char* const Words[] = { "Lantern", "moss", "ember", "Reed", "birch", "oak", "Iron" };
    std::vector<TTradableGood> Goods;
    Goods.reserve(NpcTradeOfferCount);
    for (int Index = 0; Index < NpcTradeOfferCount; ++Index) {
        TTradableGood Good;
        Good.appearanceId = quint16(Index + 100);
        Good.name = QStringLiteral("%1 %2 %3").arg(QLatin1String(Words[(Index * 5) % 7]))
                        .arg(QLatin1String(Words[Index % 7]))
                        .arg((Index * 7919) % 500);
        Good.tradePrice = quint32((Index * 37) % 300);
        Good.weight = quint32((Index * 13) % 900);
        Good.maximumTradeAmount = 100;
        Goods.push_back(Good);
    }
    return Goods;
}

bool npcTradeBenchTieBreak(const TTradableGood& Left, const TTradableGood& Right)
{
    // Without lower-casing, the capital in "Reed" would put it before "birch". The id settles
    // names that differ in case only.
    const QString LeftName = Left.name.toLower();
    const QString RightName = Right.name.toLower();
    if (LeftName != RightName) {
        return LeftName < RightName;
    }
    return Left.appearanceId < Right.appearanceId;
}

bool npcTradeBenchByPrice(const TTradableGood& Left, const TTradableGood& Right)
{
    // Prices recur every 300 goods: indexes 0 and 300 both cost 0, and the tie-break orders them.
    if (Left.tradePrice != Right.tradePrice) {
        return Left.tradePrice < Right.tradePrice;
    }
    return npcTradeBenchTieBreak(Left, Right);
}

struct TNpcTradeBenchProxy
{
    TNpcTradeBenchProxy()
    {
        Proxy.setSidebarOptions(pOptions);
        Proxy.setDynamicSortFilter(true);
        Proxy.sort(0, Qt::AscendingOrder);
        Proxy.traderInventoryModel().setItems(npcTradeBenchGoods());
    }

    void sortBy(int Field)
    {
        // A copy is changed and written back whole, which keeps the other trade options. The
        // proxy's slot is then called by hand.
        auto Options = pOptions->getNpcTradeOptions();
        Options.sortFieldWhenBuying = Field;
        pOptions->setNpcTradeOptions(Options);
        Proxy.onNPCTradeOptionsChanged();
    }

    std::shared_ptr<zarno::config::TSidebarOptions> pOptions = std::make_shared<zarno::config::TSidebarOptions>();
    TTraderInventorySortFilterProxyModel Proxy;
};

void npcTradeFilterKeystrokeThroughTheProxy(benchmark::State& State)
{
    TNpcTradeBenchProxy Bench;
    Bench.sortBy(1);
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        // Both fragments select the same 286 goods, so the rounds differ in filter text but not in
        // result size.
        Bench.Proxy.setNameFilter(Toggle ? QStringLiteral("lan") : QStringLiteral("lant"));
        benchmark::DoNotOptimize(Bench.Proxy.rowCount());
    }
}
BENCHMARK(npcTradeFilterKeystrokeThroughTheProxy)->Unit(benchmark::kMicrosecond);

void npcTradeFilterKeystrokeBaselineCopyIfAndStableSort(benchmark::State& State)
{
    const auto Goods = npcTradeBenchGoods();
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        const QString Filter = Toggle ? QStringLiteral("lan") : QStringLiteral("lant");
        std::vector<TTradableGood> Shown;
        std::copy_if(Goods.begin(), Goods.end(), std::back_inserter(Shown),
            [&Filter](const TTradableGood& Good) { return Good.name.contains(Filter, Qt::CaseInsensitive); });
        std::stable_sort(Shown.begin(), Shown.end(), npcTradeBenchByPrice);
        benchmark::DoNotOptimize(Shown.data());
    }
}
BENCHMARK(npcTradeFilterKeystrokeBaselineCopyIfAndStableSort)->Unit(benchmark::kMicrosecond);

void npcTradeSortChangeThroughTheProxy(benchmark::State& State)
{
    TNpcTradeBenchProxy Bench;
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        Bench.sortBy(Toggle ? 1 : 0);
        benchmark::DoNotOptimize(Bench.Proxy.rowCount());
    }
}
BENCHMARK(npcTradeSortChangeThroughTheProxy)->Unit(benchmark::kMicrosecond);

void npcTradeSortChangeBaselineStableSort(benchmark::State& State)
{
    const auto Goods = npcTradeBenchGoods();
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        // A fresh copy makes each round sort from the original order, not from the last result;
        // the copy is part of the measured time.
        std::vector<TTradableGood> Shown = Goods;
        // Matches the proxy case's alternation: price where that one passes field 1, name where it
        // passes 0.
        std::stable_sort(Shown.begin(), Shown.end(), Toggle ? npcTradeBenchByPrice : npcTradeBenchTieBreak);
        benchmark::DoNotOptimize(Shown.data());
    }
}
BENCHMARK(npcTradeSortChangeBaselineStableSort)->Unit(benchmark::kMicrosecond);

} // namespace
