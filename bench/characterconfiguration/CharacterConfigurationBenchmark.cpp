#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/hotkeys/TActionBarOptions.h"
#include "config/widgets/TSidebarOptions.h"
#include "cyclopedia/analysers/TDamageInputStorage.h"
#include "cyclopedia/analysers/TGainWasteStorage.h"
#include "cyclopedia/analysers/THuntingSessionStorage.h"
#include "cyclopedia/analysers/TImpactStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "cyclopedia/analysers/TItemTrackingStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "player/TStatusbarStorage.h"
#include "player/dialogs/TOutfitDialogStorage.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "skillwheel/TSkillWheelStorage.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A store of 10,000 entries, the size of a well-used item price list.
QJsonObject largeStore()
{
    QJsonObject Prices;
    for (int Index = 0; Index < 10000; ++Index) {
        Prices.insert(QString::number(3000 + Index), Index * 17);
    }
    return QJsonObject { { "customSalePrices", Prices } };
}

// The baseline: serialise the same object and write it once through QSaveFile.
void BM_ToJsonAndSaveFile(benchmark::State& State)
{
    QTemporaryDir Directory;
    const QJsonObject Store = largeStore();
    for (auto _ : State) {
        QSaveFile File(Directory.filePath("itemprices.json"));
        File.open(QIODevice::WriteOnly);
        File.write(QJsonDocument(Store).toJson(QJsonDocument::Indented));
        benchmark::DoNotOptimize(File.commit());
    }
}
BENCHMARK(BM_ToJsonAndSaveFile)->Unit(benchmark::kMillisecond);

// One store of 10,000 entries saved the way the manager saves each of its stores: its JSON form through the
// file-system helper. This is the figure to hold against the baseline.
void BM_SaveOneLargeStore(benchmark::State& State)
{
    QTemporaryDir Directory;
    zarno::cyclopedia::TItemPriceStorage Prices(nullptr, nullptr);
    Prices.fromJson(largeStore());
    const zarno::shared::TZarnoFileSystemHelper Files(
        QDir(Directory.path()), std::make_shared<shared::TFileSystemHelper>());
    const QString Path = Directory.filePath("itemprices.json");
    for (auto _ : State) {
        Files.writeJsonDocument(Path, QJsonDocument(Prices.toJson()));
    }
}
BENCHMARK(BM_SaveOneLargeStore)->Unit(benchmark::kMillisecond);

// The manager saving its fifteen stores, one of them large and the rest empty: fifteen files, so it is expected
// to cost more than the single file of the baseline.
void BM_SaveCharacterConfiguration(benchmark::State& State)
{
    QTemporaryDir Directory;
    auto pItemPrices = std::make_shared<zarno::cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    pItemPrices->fromJson(largeStore());
    auto pActionBars = std::make_shared<zarno::config::TActionBarOptions>();
    zarno::config::TCharacterConfigurationManager Manager(
        std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(Directory.path()), std::make_shared<shared::TFileSystemHelper>()),
        pItemPrices,
        std::make_shared<zarno::cyclopedia::TItemTrackingStorage>(
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        std::make_shared<zarno::questlog::TQuestLogStorage>(),
        std::make_shared<zarno::cyclopedia::TGainWasteStorage>(nullptr, nullptr),
        std::make_shared<zarno::cyclopedia::TImpactStorage>(),
        std::make_shared<zarno::cyclopedia::TDamageInputStorage>(),
        std::make_shared<zarno::cyclopedia::THuntingSessionStorage>(nullptr),
        std::make_shared<zarno::cyclopedia::TProgressStorage>(),
        std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>(),
        std::make_shared<zarno::config::TSidebarOptions>(), pActionBars,
        std::make_shared<zarno::game::TStatusbarStorage>(),
        std::make_shared<zarno::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
        std::make_shared<zarno::game::TOutfitDialogStorage>(),
        std::make_shared<zarno::skillwheel::TSkillWheelStorage>());
    Manager.loadConfigurationForCharacter(123456);
    uint32_t Button = 0;
    for (auto _ : State) {
        pActionBars->setFirstVisibleButtonId(1, ++Button);
        Manager.saveConfiguration();
    }
}
BENCHMARK(BM_SaveCharacterConfiguration)->Unit(benchmark::kMillisecond);

} // namespace
