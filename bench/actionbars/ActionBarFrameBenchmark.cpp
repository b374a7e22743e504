/*
 * Measures what one frame costs the action bars: three managers, one per place, are handed a
 * timestamp 16 further on in each iteration, over nine bars of fifty buttons. The fixture builds
 * the options, button texts, cooldowns and managers once, outside the timed loop, and the managers
 * share its options, spell storage and session. runManagers checks the number of bars before it
 * measures, because the item count it reports rests on it. It runs once with cooldowns on the
 * spells and once without, and a third benchmark does similar arithmetic over plain records for
 * comparison.
 */
#include "config/TClientOptions.h"
#include "config/hotkeys/TActionBarHotkeyMappings.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "game/session/TGameSessionBase.h"
#include "gamewindow/options/TActionBarManager.h"
#include "gamewindow/options/TActionButtonController.h"
#include "player/TCooldownStorage.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TPlayerData.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"

#include <benchmark/benchmark.h>

#include <QQuickItem>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// A session with the storages a bar reads and nothing that runs.
class TBenchmarkSession : public zarno::game::TGameSessionBase
{
public:
    explicit TBenchmarkSession(zarno::game::TSpellInfoStorage* pSpells)
        : TGameSessionBase(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        , pCooldowns(std::make_shared<zarno::game::TCooldownStorage>(pSpells, nullptr))
    {
    }
    void start() override { }
    void stop() override { }
    void update() override { }
    void updateMovementIntent() override { }
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds&) override { }
    std::shared_ptr<zarno::game::TCooldownStorage> getCooldownStorage() const override { return pCooldowns; }
    std::shared_ptr<zarno::game::TPlayerData> getPlayerData() const override { return pPlayer; }
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return pObjectInfos;
    }

    std::shared_ptr<zarno::game::TCooldownStorage> pCooldowns;
    std::shared_ptr<zarno::game::TPlayerData> pPlayer = std::make_shared<zarno::game::TPlayerData>();
    std::shared_ptr<zarno::container::TObjectAppearanceInstanceInfoStorage> pObjectInfos
        = std::make_shared<zarno::container::TObjectAppearanceInstanceInfoStorage>();
};

// Nine bars of fifty spell buttons in their three places; with Cooling every spell has a long cooldown running.
struct TActionBarsFixture
{
    // The order matters: the options, the button texts and the cooldowns are complete before the
    // first manager is built, because each manager restores its bars from these options within
    // this constructor.
    explicit TActionBarsFixture(bool Cooling)
    {
        using namespace zarno::config;
        // One switch for each place and one for each of its three bars, so 3 x 3 = 9 bars, the
        // number runManagers insists on.
        for (EClientOption Option : { actionBarsShowBottom, actionBarShowBottom1, actionBarShowBottom2,
                 actionBarShowBottom3, actionBarsShowLeft, actionBarShowLeft1, actionBarShowLeft2, actionBarShowLeft3,
                 actionBarsShowRight, actionBarShowRight1, actionBarShowRight2, actionBarShowRight3 }) {
            pOptions->setBoolOption(Option, true);
        }
        std::vector<zarno::game::ESpell> Spells;
        // Spells with parameter hints are left out, since the buttons below supply no parameter.
        // At least one spell must remain, because the button loop takes its index modulo
        // Spells.size().
        for (const auto& Entry : zarno::game::staticSpellInfoTable()) {
            if (Entry.second.parameterHints.isEmpty()) {
                Spells.push_back(Entry.first);
            }
        }
        TActionBarHotkeyMappings Mappings;
        // Next runs on across the bars instead of restarting at each one, and wraps when the
        // spells run out. With 100 spells, bar 1 takes 0 to 49, bar 2 takes 50 to 99 and button 1
        // of bar 3 is back at spell 0.
        size_t Next = 0;
        for (quint8 Bar = 1; Bar <= 9; ++Bar) {
            for (int Button = 1; Button <= 50; ++Button) {
                Mappings.setChatText(Bar, Button, m_Spells.spellFormula(Spells[Next++ % Spells.size()], QString()));
            }
        }
        pOptions->setCurrentActionBarOptions(Mappings);
        if (Cooling) {
            for (zarno::game::ESpell Spell : Spells) {
                // Measured on the frame clock, which starts at 1000 and gains 16 a frame, this end
                // lies about 62.5 million frames ahead, so the cooldowns do not run out during a
                // normal run.
                pSession->pCooldowns->updateSpellCooldownEnd(Spell, 1000000000);
            }
        }
        for (int Place = 0; Place < 3; ++Place) {
            auto& Container = Containers[static_cast<size_t>(Place)];
            // The grid has its name and its place under the container before the manager receives
            // that container. setParentItem sets only the visual parent, not the QObject owner, so
            // the two arrays remain the owners of these items.
            Grids[static_cast<size_t>(Place)].setObjectName(QStringLiteral("actionBarContainer"));
            Grids[static_cast<size_t>(Place)].setParentItem(&Container);
            Managers[static_cast<size_t>(Place)] = std::make_unique<zarno::gamewindow::TActionBarManager>(&Container,
                nullptr, nullptr, pOptions, nullptr, nullptr, &m_Spells, &m_Abilities, Place);
            Managers[static_cast<size_t>(Place)]->restoreLastAktionBarConfiguration();
            Managers[static_cast<size_t>(Place)]->setGameSession(pSession);
        }
    }

    // The order of the members counts. m_Spells must exist before pSession, whose cooldown storage
    // takes its address, and Managers comes last so that the managers are destroyed before the
    // containers, storages and options they were given pointers to.
    zarno::game::TSpellInfoStorage m_Spells;
    zarno::game::TPassiveAbilityInfoStorage m_Abilities;
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TBenchmarkSession> pSession = std::make_shared<TBenchmarkSession>(&m_Spells);
    std::array<QQuickItem, 3> Containers;
    std::array<QQuickItem, 3> Grids;
    std::array<std::unique_ptr<zarno::gamewindow::TActionBarManager>, 3> Managers;
};

void runManagers(benchmark::State& State, bool Cooling)
{
    TActionBarsFixture Fixture(Cooling);
    size_t Bars = 0;
    for (const auto& pManager : Fixture.Managers) {
        Bars += static_cast<size_t>(pManager->actionBarCount());
    }
    // 9 bars x 50 buttons make the 450 items reported below; with another number of bars the time
    // per item would be wrong, so the run is reported as failed instead.
    if (Bars != 9) {
        State.SkipWithError("the options did not show nine bars");
        return;
    }
    // The clock is simulated, so the work of a frame does not depend on how fast the machine runs
    // the loop.
    qint64 Now = 1000;
    for (auto _ : State) {
        Now += 16;
        for (const auto& pManager : Fixture.Managers) {
            pManager->updateWithTimestamp(Now);
        }
    }
    State.SetItemsProcessed(State.iterations() * 450);
}

void BM_ActionBarManagersAllCooling(benchmark::State& State) { runManagers(State, true); }
void BM_ActionBarManagersNoneCooling(benchmark::State& State) { runManagers(State, false); }

// The baseline: the same remaining-time, percent and compare work over 450 plain records.
struct TPlainButton
{
    qint64 end = 0;
    // Starts at 1 because it is the divisor of the fraction below.
    qint64 total = 1;
    qint64 lastRemaining = 0;
    quint32 percent = 0;
};

void BM_PlainLoopOver450Records(benchmark::State& State)
{
    std::vector<TPlainButton> Buttons(450);
    for (TPlainButton& Button : Buttons) {
        Button.end = 1000000000;
        Button.total = 2000000000;
    }
    qint64 Now = 1000;
    quint64 Changes = 0;
    for (auto _ : State) {
        Now += 16;
        for (TPlainButton& Button : Buttons) {
            const qint64 Remaining = std::max<qint64>(Button.end - Now, 0);
            // A running record loses 16 each frame and passes this test; one whose end has passed
            // stays at 0 and is skipped from then on.
            if (Remaining == Button.lastRemaining) {
                continue;
            }
            Button.lastRemaining = Remaining;
            const double Fraction = std::min(1.0, static_cast<double>(Remaining) / static_cast<double>(Button.total));
            // Rounds down to steps of five. In the first frame 999,998,984 of 2,000,000,000
            // remain, which gives 49 and then 45, so Changes grows by 450; the next change, to 40,
            // comes only after about 6 million frames.
            const auto Percent = (static_cast<quint32>(Fraction * 100.0) / 5) * 5;
            if (Percent != Button.percent) {
                Button.percent = Percent;
                ++Changes;
            }
        }
        // Makes the result count as used, so the compiler cannot drop the loop that produces it.
        benchmark::DoNotOptimize(Changes);
    }
    State.SetItemsProcessed(State.iterations() * 450);
}

} // namespace

BENCHMARK(BM_ActionBarManagersAllCooling);
BENCHMARK(BM_ActionBarManagersNoneCooling);
BENCHMARK(BM_PlainLoopOver450Records);
