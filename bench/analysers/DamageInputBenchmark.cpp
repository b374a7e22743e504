#include "cyclopedia/analysers/TDamageInputStorage.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

constexpr qint64 DamageBenchStart = 2000000000;
constexpr int DamageBenchEvents = 10000;
constexpr int DamageBenchSources = 200;

// 10,000 hits of 200 sources and eleven damage types inside the five-minute window. Their times lie ahead of the
// frames, so that none leaves the window while the benchmark runs.
class TFullDamageInput
{
public:
    TFullDamageInput()
    {
        storage.setShowSessionValues(true);
        for (int Source = 0; Source < DamageBenchSources; ++Source) {
            names.push_back(QStringLiteral("Creature %1").arg(Source));
        }
        for (int Hit = 0; Hit < DamageBenchEvents; ++Hit) {
            storage.addDamage(static_cast<quint32>(50 + Hit % 300), Hit % 11,
                names[static_cast<size_t>(Hit % DamageBenchSources)], DamageBenchStart + 200000);
        }
        storage.update(now);
    }

    zarno::cyclopedia::TDamageInputStorage storage;
    std::vector<QString> names;
    qint64 now = DamageBenchStart;
};

// Frames 402 ms apart: every frame runs the data step (the session graph follows every 30 seconds).
void BM_DamageInputDataStep(benchmark::State& State)
{
    TFullDamageInput Input;
    for (auto _ : State) {
        Input.now += 402;
        Input.storage.update(Input.now);
    }
    benchmark::DoNotOptimize(Input.storage.recentTotal());
}
BENCHMARK(BM_DamageInputDataStep);

// The baseline of the data step: a plain loop summing the amounts of the same 10,000 hits.
void BM_PlainSumOfTheSameHits(benchmark::State& State)
{
    const std::vector<zarno::cyclopedia::TDamageInputStorage::TDamageEvent> Events = TFullDamageInput().storage.events();
    for (auto _ : State) {
        quint64 Total = 0;
        for (const auto& Event : Events) {
            Total += Event.amount;
        }
        benchmark::DoNotOptimize(Total);
    }
}
BENCHMARK(BM_PlainSumOfTheSameHits);

// A frame with no step due: the time is compared with the two step times and nothing else happens.
void BM_DamageInputFrameWithoutStep(benchmark::State& State)
{
    TFullDamageInput Input;
    const qint64 Frame = Input.now + 1;
    for (auto _ : State) {
        Input.storage.update(Frame);
    }
}
BENCHMARK(BM_DamageInputFrameWithoutStep);

// The baseline of a frame without step: a call that does nothing, through the same kind of virtual call.
class TEmptyFrame
{
public:
    virtual ~TEmptyFrame() = default;
    virtual void update(const qint64& Now) { benchmark::DoNotOptimize(Now); }
};

void BM_EmptyFrameCall(benchmark::State& State)
{
    TEmptyFrame Empty;
    TEmptyFrame* pFrame = &Empty;
    benchmark::DoNotOptimize(pFrame);
    const qint64 Frame = DamageBenchStart;
    for (auto _ : State) {
        pFrame->update(Frame);
    }
}
BENCHMARK(BM_EmptyFrameCall);

} // namespace
