/*
 * Measures how long the battle lists take to absorb a frame's draw commands: one source model
 * feeds five proxies, each with its own sort order and filter. The commands are prepared before
 * the timing starts and carry the ids of the creatures in the session's storage, where type and
 * vocation are kept. The steady benchmark repeats one frame and fails if the model reports a
 * change, while the churning one cycles through ten different frames. The baseline filters and
 * sorts plain vectors with the functions of TBattleListGameActionHandler.
 */
#include "creatures/TBattleListDrawCommand.h"
#include "worldmap/TBattleListGameActionHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamewindow/sidebars/TBattleListDataModel.h"
#include "gamewindow/sidebars/TBattleListDataModelSortFilterProxy.h"
#include "support/TIdleGameSession.h"

#include <benchmark/benchmark.h>


#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <vector>

using zarno::creatures::TBattleListDrawCommand;
using zarno::gamewindow::TBattleListDataModel;
using zarno::gamewindow::TBattleListDataModelSortFilterProxy;

namespace {

constexpr int CreatureCount = 200;
constexpr int ListCount = 5;

class TBattleListBenchmarkSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::creatures::TCreatureStorage> getCreatureStorage() const override { return pCreatures; }
    std::shared_ptr<zarno::creatures::TCreatureStorage> pCreatures
        = std::make_shared<zarno::creatures::TCreatureStorage>();
};

std::shared_ptr<TBattleListBenchmarkSession> battleListBenchmarkSession()
{
    auto pSession = std::make_shared<TBattleListBenchmarkSession>();
    for (int Index = 0; Index < CreatureCount; ++Index) {
        // Ids run from 1000 to 1199 and must match those in battleListBenchmarkFrame. Type and
        // vocation repeat with periods 4 and 5, so each of the 20 combinations occurs ten times.
        auto pCreature = zarno::creatures::TCreature::create(quint32(1000 + Index));
        pCreature->setType(quint8(Index % 4));
        pCreature->setVocation(quint8(Index % 5));
        pSession->pCreatures->addCreature(pCreature);
    }
    return pSession;
}

// The frame's commands; Frame moves a few creatures and their health, so that rows change and reorder.
std::vector<TBattleListDrawCommand> battleListBenchmarkFrame(int Frame)
{
    std::vector<TBattleListDrawCommand> Commands(CreatureCount);
    for (int Index = 0; Index < CreatureCount; ++Index) {
        auto& Command = Commands[size_t(Index)];
        Command.creatureID = quint32(1000 + Index);
        // Names repeat after 37 creatures, so 0, 37 and 74 are all called "Creature 0" and a
        // comparison by name meets ties.
        Command.creatureName = QStringLiteral("Creature %1").arg(Index % 37);
        Command.creatureBecomesVisibleOrder = quint32(Index);
        // One creature in ten moves. In frame 3 these are 3, 13, 23 and so on; creature 13 goes
        // from distance 5 to 0 and from 91 to 94 percent health. In frame 4 it is back at its old
        // values while 4, 14, 24 move, so 40 rows differ between the two frames. Frame 0 adds
        // nothing and is the resting state.
        const bool Moves = Index % 10 == Frame % 10;
        Command.distanceToPlayer = quint32((Index + (Moves ? Frame : 0)) % 8);
        Command.healthProgressbarPercent = float((Index * 7 + (Moves ? Frame : 0)) % 101) / 100.0F;
        Command.isInViewport = true;
    }
    return Commands;
}

zarno::config::TBattleListOptions battleListBenchmarkOptions(int List)
{
    zarno::config::TBattleListOptions Options;
    // The lists 0 to 4 get the first sort keys 2 to 6 and the filters 0 to 4, so no two of them do
    // the same work; the second key is the same for all.
    Options.battleListSortOrder = { 2 + List % 6, 0 };
    Options.battleListFilters = { List % 11 };
    return Options;
}

// The model and five lists' proxies, as the battle-list storage holds them.
struct TBattleListBenchmarkLists
{
    TBattleListBenchmarkLists()
    {
        for (int List = 0; List < ListCount; ++List) {
            auto& Proxy = proxies[size_t(List)];
            Proxy.setSourceModel(&model);
            Proxy.setGameSession(pSession);
            Proxy.setBattleListWidgetOptions(battleListBenchmarkOptions(List));
        }
    }
    std::shared_ptr<TBattleListBenchmarkSession> pSession = battleListBenchmarkSession();
    // Declared before the proxies, so it is destroyed after them and no proxy outlives its source
    // model.
    TBattleListDataModel model;
    std::array<TBattleListDataModelSortFilterProxy, ListCount> proxies;
};

void BM_BattleListFrameSteady(benchmark::State& State)
{
    TBattleListBenchmarkLists Lists;
    const auto Commands = battleListBenchmarkFrame(0);
    // The first update fills the empty model. It has to come before the connections below, or its
    // inserted rows would be counted as changes.
    Lists.model.updateDrawCommands(Commands);
    int Signals = 0;
    QObject::connect(&Lists.model, &QAbstractItemModel::dataChanged, [&Signals] { ++Signals; });
    QObject::connect(&Lists.model, &QAbstractItemModel::rowsInserted, [&Signals] { ++Signals; });
    QObject::connect(&Lists.model, &QAbstractItemModel::rowsRemoved, [&Signals] { ++Signals; });
    for (auto _ : State) {
        // The provider builds a new vector every frame.
        auto Frame = Commands;
        // The copy made for this call lies inside the timed loop, so its cost is part of the
        // result here and in the churning benchmark.
        Lists.model.updateDrawCommands(Frame);
        benchmark::DoNotOptimize(Lists.proxies[0].rowCount());
    }
    // The signals are counted over the whole run and checked once at the end; a single one means
    // that identical commands were taken for a change, and the time would not be that of a steady
    // frame.
    if (Signals != 0) {
        State.SkipWithError("a steady frame told the views of a change");
    }
}
BENCHMARK(BM_BattleListFrameSteady)->Unit(benchmark::kMicrosecond);

void BM_BattleListFrameChurning(benchmark::State& State)
{
    TBattleListBenchmarkLists Lists;
    std::vector<std::vector<TBattleListDrawCommand>> Frames;
    // Ten frames make a full round, since the movers are chosen by Frame % 10. Building them here
    // keeps the formatting of the names out of the measurement.
    for (int Frame = 0; Frame < 10; ++Frame) {
        Frames.push_back(battleListBenchmarkFrame(Frame));
    }
    size_t Next = 0;
    for (auto _ : State) {
        // After frame 9 the index wraps to frame 0, so each iteration brings different commands
        // from the one before.
        auto Frame = Frames[Next++ % Frames.size()];
        Lists.model.updateDrawCommands(Frame);
        benchmark::DoNotOptimize(Lists.proxies[0].rowCount());
    }
}
BENCHMARK(BM_BattleListFrameChurning)->Unit(benchmark::kMicrosecond);

// The baseline: for each of the five lists, a copy-if by the same filter and a stable sort by the same two keys.
void BM_StableSortAndCopyIfBaseline(benchmark::State& State)
{
    const auto pSession = battleListBenchmarkSession();
    const auto Commands = battleListBenchmarkFrame(0);
    for (auto _ : State) {
        for (int List = 0; List < ListCount; ++List) {
            const auto Options = battleListBenchmarkOptions(List);
            std::vector<TBattleListDrawCommand> Shown;
            // Room for all commands, so the copying never has to grow the vector; each list still
            // pays for one allocation per iteration.
            Shown.reserve(Commands.size());
            std::copy_if(Commands.begin(), Commands.end(), std::back_inserter(Shown),
                [&](const TBattleListDrawCommand& Command) {
                    const auto pCreature = pSession->pCreatures->findCreature(Command.creatureID);
                    // A command whose creature is not in the storage would be kept. Here every id
                    // is known, so the filter decides in each case.
                    return !pCreature
                        || !zarno::creatures::TBattleListGameActionHandler::isHiddenByFilterKeys(
                            *pCreature, Options.battleListFilters);
                });
            // Sorting comes after filtering, so only the commands that remain are compared.
            zarno::creatures::TBattleListGameActionHandler::sortDrawCommands(Shown, Options);
            benchmark::DoNotOptimize(Shown.data());
        }
    }
}
BENCHMARK(BM_StableSortAndCopyIfBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
