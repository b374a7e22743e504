/*
 * Times two list models against plain vector work. The first pair filters 40,000 appearance types
 * by a name fragment and sorts the matches, once through the proxy and once with a loop and
 * std::stable_sort under a collator. The second pair replaces a page of 36 objects, once through
 * the slot model and once by assigning a vector of shared pointers. All test data is built before
 * the timed loops, which switch between two filters or two pages so that each round brings a
 * change.
 */
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "config/TClientOptions.h"
#include "gamewindow/container/TAppearanceInstanceListModel.h"
#include "gamewindow/container/TAppearanceTypeListModelSortFilterProxy.h"
#include "player/TPlayerData.h"

#include <benchmark/benchmark.h>

#include <QCollator>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

using zarno::gamewindow::TAppearanceInstanceListModel;
using zarno::gamewindow::TAppearanceTypeFilterOptions;
using zarno::gamewindow::TAppearanceTypeListModelSortFilterProxy;

namespace {

// Ids run from 1 to 40,000 and have to fit a quint16, which ends at 65,535.
constexpr int TypeCount = 40000;
constexpr int PageSlots = 36;

// Names of a few words with numbers, so that the fragment "stone" matches about a fifth of them.
std::vector<zarno::appearances::TAppearanceType> objectListTypes()
{
    static const char* const Words[] = { "stone", "moss", "ember", "reed", "birch" };
    std::vector<zarno::appearances::TAppearanceType> Types;
    Types.reserve(TypeCount);
    // Index 1 gives "ember moss 919" and index 5 "stone stone 595". Names repeat every 1,000
    // types, so each one occurs 40 times and the sort meets many equal keys.
    for (int Index = 0; Index < TypeCount; ++Index) {
        zarno::appearances::TAppearanceType Type;
        Type.id = quint16(Index + 1);
        Type.name = QStringLiteral("%1 %2 %3").arg(QLatin1String(Words[(Index * 7) % 5]))
                        .arg(QLatin1String(Words[Index % 5]))
                        .arg((Index * 7919) % 1000);
        Types.push_back(Type);
    }
    return Types;
}

void typeListFilteredAndSortedByTheProxy(benchmark::State& State)
{
    TAppearanceTypeListModelSortFilterProxy Proxy(true, false, false, std::make_shared<zarno::config::TClientOptions>());
    Proxy.connectToStorages(std::make_shared<zarno::game::TPlayerData>(), nullptr, nullptr, nullptr);
    Proxy.setAppearanceTypes(objectListTypes());
    bool Toggle = false;
    for (auto _ : State) {
        // Another fragment each round, so that the proxy filters and sorts anew.
        Toggle = !Toggle;
        // "ston" and "stone" match the same 8,000 types, so both rounds sort equally many rows.
        Proxy.setFilter(Toggle ? QStringLiteral("stone") : QStringLiteral("ston"), TAppearanceTypeFilterOptions(), false);
        benchmark::DoNotOptimize(Proxy.rowCount());
    }
}
BENCHMARK(typeListFilteredAndSortedByTheProxy)->Unit(benchmark::kMillisecond);

void typeListBaselineCopyIfAndStableSort(benchmark::State& State)
{
    const auto Types = objectListTypes();
    QCollator Collator(QLocale(QLocale::English, QLocale::UnitedStates));
    // Numeric mode compares digit runs as numbers: "stone stone 95" comes before "stone stone
    // 595", which a comparison by characters would reverse.
    Collator.setNumericMode(true);
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        const QString Fragment = Toggle ? QStringLiteral("stone") : QStringLiteral("ston");
        // Pointers into Types spare copying the matches. They stay valid because Types is const
        // and outlives Shown.
        std::vector<const zarno::appearances::TAppearanceType*> Shown;
        for (const auto& Type : Types) {
            if (Type.name.contains(Fragment, Qt::CaseInsensitive)) {
                Shown.push_back(&Type);
            }
        }
        std::stable_sort(Shown.begin(), Shown.end(),
            [&Collator](const auto* pLeft, const auto* pRight) { return Collator.compare(pLeft->name, pRight->name) < 0; });
        benchmark::DoNotOptimize(Shown.data());
    }
}
BENCHMARK(typeListBaselineCopyIfAndStableSort)->Unit(benchmark::kMillisecond);

// Instances point at their type: the types live as long as the program.
const zarno::appearances::TAppearanceType& pageObjectType(quint16 Id)
{
    // A std::map never moves its elements on insertion, so references handed out earlier stay
    // valid while new types are added. A vector could move them when it grows.
    static std::map<quint16, zarno::appearances::TAppearanceType> Types;
    auto Found = Types.find(Id);
    if (Found == Types.end()) {
        zarno::appearances::TAppearanceType Type;
        Type.id = Id;
        // What is stored is the result of completeFrameGroups, not the bare type with only its id
        // set.
        Found = Types.emplace(Id, Type.completeFrameGroups()).first;
    }
    return Found->second;
}

std::vector<TAppearanceInstanceListModel::TObjectPointer> pageObjects(int Offset)
{
    std::vector<TAppearanceInstanceListModel::TObjectPointer> Objects;
    for (int Slot = 0; Slot < PageSlots; ++Slot) {
        // Offset 0 gives ids 100 to 135 and offset 1 gives 101 to 136, so every slot changes its
        // type between the two pages. Each call also makes new instances, so the pages have no
        // pointer in common.
        Objects.push_back(std::make_shared<zarno::appearances::TObjectAppearanceInstance>(
            pageObjectType(quint16(100 + (Slot + Offset) % 50)), zarno::appearances::TAnimationInfo()));
    }
    return Objects;
}

void pageUpdateThroughTheSlotModel(benchmark::State& State)
{
    TAppearanceInstanceListModel Model(std::make_shared<zarno::config::TClientOptions>(), PageSlots, false);
    const auto First = pageObjects(0);
    const auto Second = pageObjects(1);
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        Model.setItems(Toggle ? First : Second);
        benchmark::DoNotOptimize(Model.rowCount());
    }
}
BENCHMARK(pageUpdateThroughTheSlotModel);

void pageUpdateBaselineVectorAssignment(benchmark::State& State)
{
    std::vector<TAppearanceInstanceListModel::TObjectPointer> Page;
    const auto First = pageObjects(0);
    const auto Second = pageObjects(1);
    bool Toggle = false;
    for (auto _ : State) {
        Toggle = !Toggle;
        // Copy assignment raises the reference counts of the new page's objects and lowers those
        // of the old one. Both pages hold 36 entries, so after the first round the vector can
        // reuse its storage.
        Page = Toggle ? First : Second;
        benchmark::DoNotOptimize(Page.data());
    }
}
BENCHMARK(pageUpdateBaselineVectorAssignment);

} // namespace
