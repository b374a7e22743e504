#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr qint64 StartTime = 1000000;
constexpr int FilledSeconds = 4500;

// The analysers of one character as the frame updater drives them, every bucket holding data.
class TFullAnalysers
{
public:
    TFullAnalysers()
    {
        for (int Second = 0; Second < FilledSeconds; ++Second) {
            const qint64 Time = StartTime + Second * 1000LL;
            impact.addDamageDealt(100 + Second % 50, Second % 11, Time);
            impact.addHealingDone(40 + Second % 7, Time);
            progress.onExperienceGained(30, 45, Time);
        }
        now = StartTime + FilledSeconds * 1000LL;
        frame(now);
    }
    // The frame updater's order for these stores.
    void frame(qint64 Time)
    {
        tracking.update(Time);
        gainWaste.update(Time);
        impact.update(Time);
        progress.update(Time);
    }

    zarno::cyclopedia::TItemTrackingStorage tracking { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
    zarno::cyclopedia::TGainWasteStorage gainWaste { nullptr, nullptr };
    zarno::cyclopedia::TImpactStorage impact;
    zarno::cyclopedia::TProgressStorage progress;
    qint64 now = 0;
};

// Frames 16 ms apart that stay inside one second: no bucket moves, nothing is summed.
void BM_AnalyserFrameWithinASecond(benchmark::State& State)
{
    TFullAnalysers Analysers;
    const qint64 Second = (Analysers.now / 1000 + 1) * 1000;
    Analysers.frame(Second);
    qint64 Step = 0;
    for (auto _ : State) {
        Analysers.frame(Second + 1 + Step % 2);
        ++Step;
    }
}
BENCHMARK(BM_AnalyserFrameWithinASecond);

// A frame that crosses into the next second: the buckets move on, the impact figures (hour sums of both sides and
// the recent rates) are recomputed and the progress trackers advance.
void BM_AnalyserFrameAtASecondBoundary(benchmark::State& State)
{
    TFullAnalysers Analysers;
    qint64 Time = Analysers.now;
    for (auto _ : State) {
        Time += 1000;
        Analysers.frame(Time);
    }
}
BENCHMARK(BM_AnalyserFrameAtASecondBoundary);

// The baseline: a plain loop over the same amount of data, the hour of both impact sides (total and eleven types per
// second) and the 900-second windows of both progress trackers.
void BM_PlainSumOfTheSameArrays(benchmark::State& State)
{
    struct TBucket
    {
        quint64 total = 0;
        std::array<quint64, 11> byType {};
    };
    std::vector<TBucket> Damage(FilledSeconds), Healing(FilledSeconds);
    std::vector<double> Actual(4501, 1.0), Base(4501, 2.0);
    for (int Second = 0; Second < FilledSeconds; ++Second) {
        Damage[static_cast<size_t>(Second)].total = static_cast<quint64>(Second);
        Healing[static_cast<size_t>(Second)].byType[7] = static_cast<quint64>(Second);
    }
    for (auto _ : State) {
        for (const auto* pSide : { &Damage, &Healing }) {
            quint64 Total = 0;
            std::array<quint64, 11> ByType {};
            for (size_t Index = FilledSeconds - 3600; Index < FilledSeconds; ++Index) {
                Total += (*pSide)[Index].total;
                for (size_t Type = 0; Type < ByType.size(); ++Type) {
                    ByType[Type] += (*pSide)[Index].byType[Type];
                }
            }
            benchmark::DoNotOptimize(Total);
            benchmark::DoNotOptimize(ByType);
        }
        for (const auto* pTracker : { &Actual, &Base }) {
            double Sum = 0.0;
            for (size_t Index = 3600; Index < 4500; ++Index) {
                Sum += (*pTracker)[Index];
            }
            benchmark::DoNotOptimize(Sum);
        }
    }
}
BENCHMARK(BM_PlainSumOfTheSameArrays);

} // namespace

BENCHMARK_MAIN();
