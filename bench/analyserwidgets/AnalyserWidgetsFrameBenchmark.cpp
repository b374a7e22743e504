/*
 * Measures a frame's work in the analyser widgets' models: boss cooldowns, the remaining times of
 * imbued objects and two sorted damage lists. The helper functions build the rows, and a plain
 * loop over the same kind of records serves as the comparison. The benchmark's argument decides
 * whether the clock moves on by a second in each iteration, and the damage lists are only refilled
 * if it does. Building the damage rows happens inside the timed loops, so its cost is part of both
 * figures.
 */
#include "gamewindow/analysers/DamageListModels.h"
#include "gamewindow/analysers/TCreatureTrackerModel.h"
#include "gamewindow/imbuing/TImbuedObjectsModel.h"

#include <benchmark/benchmark.h>

#include <QHash>

#include <algorithm>
#include <vector>

using namespace zarno::gamewindow;

namespace {

constexpr int TrackedCreatures = 50;
constexpr int ImbuedObjects = 20;
constexpr int DamageTypes = 12;
constexpr int DamageSources = 100;

std::vector<zarno::cyclopedia::TCreatureTrackerEntry> trackedBosses()
{
    std::vector<zarno::cyclopedia::TCreatureTrackerEntry> Rows;
    for (int Index = 0; Index < TrackedCreatures; ++Index) {
        zarno::cyclopedia::TCreatureTrackerEntry Row;
        // The race ids run from 100 to 149; the cooldown table in BM_AnalyserWidgetsFrame uses the
        // same ids as keys, so the two must change together.
        Row.raceID = static_cast<quint16>(100 + Index);
        Row.name = QStringLiteral("Boss %1").arg(Index);
        Row.killsForDetails3 = 5;
        Rows.push_back(Row);
    }
    return Rows;
}

std::vector<zarno::imbuing::TImbuedObjectInformation> imbuedObjects()
{
    std::vector<zarno::imbuing::TImbuedObjectInformation> Rows(ImbuedObjects);
    for (int Index = 0; Index < ImbuedObjects; ++Index) {
        // Three running slots on each of 20 objects give 60 countdowns. 72,000,000 ms are 20
        // hours, so at one second a frame they last 72,000 frames.
        for (int Slot = 0; Slot < 3; ++Slot) {
            zarno::imbuing::TImbuementSlotInformation Imbuement;
            Imbuement.isUsed = true;
            Imbuement.running = true;
            Imbuement.remainingTimeMs = 72'000'000ULL;
            Rows[static_cast<std::size_t>(Index)].imbuements.append(Imbuement);
        }
    }
    return Rows;
}

// The damage lists of one frame: every figure grows a little, so each row changes.
void damageRows(int Frame, std::vector<TDamageWithType>& Types, std::vector<TDamageWithSource>& Sources)
{
    // clear keeps the capacity, so after the first frame the vectors themselves need no new
    // memory; the source names are still built anew each time.
    Types.clear();
    Sources.clear();
    // Frame is added to every row alike, so the values change but the ranking does not: type 11
    // leads with 1077 + Frame and type 0 stays last with 1000 + Frame.
    for (int Type = 0; Type < DamageTypes; ++Type) {
        Types.push_back({ Type, static_cast<quint32>(1000 + Type * 7 + Frame), 1.0 / DamageTypes });
    }
    for (int Source = 0; Source < DamageSources; ++Source) {
        Sources.push_back(
            { QStringLiteral("Source %1").arg(Source), static_cast<quint32>(500 + Source * 3 + Frame), 0.01 });
    }
}

// The frame's work through the widgets' models: cooldowns and remaining times at a new second, the damage lists
// merged into their sorted proxies.
void BM_AnalyserWidgetsFrame(benchmark::State& State)
{
    const bool NewSecond = State.range(0) != 0;
    TCreatureTrackerModel Creatures;
    Creatures.setItems(trackedBosses());
    QHash<quint16, quint32> Cooldowns;
    for (int Index = 0; Index < TrackedCreatures; ++Index) {
        // An end in seconds, as the plain loop's factor of 1000 shows; the clock starts at 1000
        // ms, so it would take about four million one-second frames to get there.
        Cooldowns.insert(static_cast<quint16>(100 + Index), 4'000'000U);
    }
    Creatures.applyBossCooldowns(Cooldowns);
    TImbuedObjectsModel Imbued;
    Imbued.setRows(imbuedObjects());
    TSortedDamageTypedModel Types;
    TSortedDamageSourceModel Sources;
    std::vector<TDamageWithType> TypeRows;
    std::vector<TDamageWithSource> SourceRows;
    qint64 Now = 1000;
    int Frame = 0;
    for (auto _ : State) {
        // With argument 0 the clock stays at 1000, so the models are asked again and again about a
        // time they have already seen.
        Now += NewSecond ? 1000 : 0;
        Creatures.updateWithTimestamp(Now);
        Imbued.updateRemainingTimes(Now);
        if (NewSecond) {
            damageRows(++Frame, TypeRows, SourceRows);
            Types.listModel().setItems(TypeRows);
            Sources.listModel().setItems(SourceRows);
        }
        benchmark::DoNotOptimize(Types.rowCount());
    }
}
BENCHMARK(BM_AnalyserWidgetsFrame)->Arg(1)->Arg(0);

// The same records touched by a plain loop: the countdowns and a sort of the damage rows by value.
void BM_AnalyserWidgetsPlainLoop(benchmark::State& State)
{
    auto Creatures = trackedBosses();
    for (auto& Creature : Creatures) {
        // The loop below dereferences cooldownEnd without a check, so every row needs a value
        // first.
        Creature.cooldownEnd = 4'000'000U;
    }
    auto Imbued = imbuedObjects();
    std::vector<TDamageWithType> TypeRows;
    std::vector<TDamageWithSource> SourceRows;
    qint64 Now = 1000;
    int Frame = 0;
    for (auto _ : State) {
        Now += 1000;
        int Running = 0;
        for (const auto& Creature : Creatures) {
            // Widened to 64 bits before the multiplication, since 4,000,000 x 1000 does not fit
            // into a signed 32-bit number.
            Running += static_cast<qint64>(*Creature.cooldownEnd) * 1000 > Now ? 1 : 0;
        }
        for (auto& Object : Imbued) {
            for (auto& Imbuement : Object.imbuements) {
                // The remaining time is unsigned, so no more than what is left may be taken off:
                // 400 ms lose 400 and stay at 0 afterwards instead of wrapping round to a huge
                // number.
                Imbuement.remainingTimeMs -= std::min<quint64>(Imbuement.remainingTimeMs, 1000U);
            }
        }
        damageRows(++Frame, TypeRows, SourceRows);
        // damageRows delivers the rows in rising order, so this sort has to reverse them in every
        // frame.
        std::sort(TypeRows.begin(), TypeRows.end(),
            [](const TDamageWithType& Left, const TDamageWithType& Right) { return Left.damage > Right.damage; });
        std::sort(SourceRows.begin(), SourceRows.end(),
            [](const TDamageWithSource& Left, const TDamageWithSource& Right) { return Left.damage > Right.damage; });
        benchmark::DoNotOptimize(Running);
        benchmark::DoNotOptimize(SourceRows.data());
    }
}
BENCHMARK(BM_AnalyserWidgetsPlainLoop);

} // namespace

BENCHMARK_MAIN();
