/*
 * Times how the hotkeys options page rebuilds its rows from client options, beside a baseline that
 * creates and deletes the same number of plain QObjects. Both take their keys and texts from the
 * same two functions, so the row data is alike. The page and the options are built once, and each
 * round reads the same options again.
 */
#include "config/TClientOptions.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"

#include <benchmark/benchmark.h>

#include <QKeySequence>
#include <QVariant>

#include <memory>
#include <vector>

using namespace zarno::config;

namespace {

constexpr int RowCount = 500;

QKeySequence hotkeyBenchmarkKey(int Index)
{
    // Distinct for each index: the last row, 499, gets F20 followed by F.
    return QKeySequence(Qt::Key_F1 + Index / 26, Qt::Key_A + Index % 26);
}

QString hotkeyBenchmarkText(int Index)
{
    return QStringLiteral("greetings traveller %1").arg(Index);
}

void BM_HotkeysPageRebuild(benchmark::State& State)
{
    THotkeyOptions Hotkeys;
    // Must be the name used in setKeyBinding below, so that the filled preset is the current one.
    Hotkeys.setCurrentHotkeySetName(QStringLiteral("Large"));
    for (int Index = 0; Index < RowCount; ++Index) {
        TZarnoHotkeyActionSetting Setting;
        Setting.setChatText(hotkeyBenchmarkText(Index), true);
        Hotkeys.setKeyBinding(QStringLiteral("Large"), true, hotkeyBenchmarkKey(Index), Setting);
    }
    TClientOptions Options;
    Options.setHotkeyOptions(Hotkeys);
    THotkeysQMLOptionsPage Page(nullptr, nullptr, nullptr, nullptr);
    // Set before the loop, so all timed reads run in the same mode and the switch itself is not
    // measured.
    Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    for (auto _ : State) {
        Page.readFromClientOptions(Options);
        benchmark::DoNotOptimize(Page.rows().size());
    }
}
BENCHMARK(BM_HotkeysPageRebuild)->Unit(benchmark::kMicrosecond);

// The baseline: the same number of objects with the row's texts as properties, created and deleted.
void BM_PlainObjectsWithRowProperties(benchmark::State& State)
{
    for (auto _ : State) {
        // Declared inside the loop so that deleting the objects is timed along with creating them.
        std::vector<std::unique_ptr<QObject>> Objects;
        Objects.reserve(RowCount);
        for (int Index = 0; Index < RowCount; ++Index) {
            auto pObject = std::make_unique<QObject>();
            // QObject declares none of these names, so each call stores a dynamic property, its
            // value wrapped in a QVariant.
            pObject->setProperty("chatText", hotkeyBenchmarkText(Index));
            pObject->setProperty("firstKeySequence", hotkeyBenchmarkKey(Index));
            pObject->setProperty("secondKeySequence", QKeySequence());
            pObject->setProperty("sendAutomatically", true);
            Objects.push_back(std::move(pObject));
        }
        benchmark::DoNotOptimize(Objects.data());
    }
}
BENCHMARK(BM_PlainObjectsWithRowProperties)->Unit(benchmark::kMicrosecond);

} // namespace
